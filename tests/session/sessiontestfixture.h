// Shared set-up of the session tests: the command registry filled as at start-up (with the
// test commands), a memory log, an empty sink; everything undone afterwards.
#pragma once

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "recordingcommand.h"
#include "session/commandregistry.h"

#include <gtest/gtest.h>

class CSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        static bool s_bStepAdded = false;
        if (!s_bStepAdded)
        {
            CCommandRegistry::AddRegistrationStep(&RegisterTestCommands);
            s_bStepAdded = true;
        }
        CCommandRegistry::RegisterAll();
        CRecordingCommand::Sink().clear();
        CRecordingCommand::Hook() = nullptr;
        CRecordingCommand::RefusedValue() = -1;
        CRecordingCommand::ClaimsToReadBackUnchanged() = false;
        CRecordingCommand::ClaimsToCloneAsCopy() = false;
    }

    void TearDown() override
    {
        CRecordingCommand::Hook() = nullptr;
        CRecordingCommand::Sink().clear();
        CRecordingCommand::ClaimsToReadBackUnchanged() = false;
        CRecordingCommand::ClaimsToCloneAsCopy() = false;
        CCommandRegistry::GetRegistry().Clear();
        SetLogTarget(nullptr);
    }

    // How many log messages hold the text.
    int CountLog(const char* pText) const
    {
        int iCount = 0;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._sText.Find(CString(pText)) != CString::npos)
                ++iCount;
        }
        return iCount;
    }

    CMemoryLogTarget* _pLog = nullptr;   // owned by the log holder
};
