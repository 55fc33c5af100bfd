// Shared helpers of the lobby tests: a memory log, records written and read back in the text
// and the binary token form, and the log lines of the lobby channel.
#pragma once

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistent.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"

#include <gtest/gtest.h>

#include <vector>

// The object under the key, in the text form.
inline CString TextOf(std::uint32_t iKey, const CPersistent& object)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteObject(iKey, object);
    }
    return CString(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

// Written under the key in one form and read back into the target.
inline void RoundTrip(std::uint32_t iKey, const CPersistent& object, CPersistent& target, bool bBinary)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_));
        writer.WriteObject(iKey, object);
    }
    CMemoryFile* pFile = new CMemoryFile(&buffer, false, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_);
    CLexer* pLexer = bBinary ? static_cast<CLexer*>(new CBinaryLexer(pFile)) : new CTextLexer(pFile);
    CPersistentReader reader(pLexer, "test");
    reader.ReadStatement();
    reader.ReadObject(target);
    EXPECT_TRUE(reader.HasNoErrors()) << reader.GetErrors();
}

// Reads the text as statements into the object, as a file's top level.
inline void ReadFromText(const CString& sText, CPersistent& target)
{
    CByteBuffer buffer;
    buffer.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "test");
    reader.ReadObject(target);
}

class CLobbyLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
    }
    void TearDown() override { SetLogTarget(nullptr); }

    // The texts logged on the lobby channel, in order, without their line ends.
    std::vector<CString> LobbyLines() const
    {
        std::vector<CString> aLines;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel != _LOG_METASERVER_)
                continue;
            CString sText = entry._sText;
            while (!sText.IsEmpty() && (sText.GetAt(sText.Length() - 1) == '\n'))
                sText = sText.SubString(0, sText.Length() - 1);
            aLines.push_back(sText);
        }
        return aLines;
    }
    bool Logged(const char* pText) const
    {
        for (const CString& sLine : LobbyLines())
        {
            if (sLine == CString(pText))
                return true;
        }
        return false;
    }

    CMemoryLogTarget* _pLog = nullptr;  // owned by the log holder
};
