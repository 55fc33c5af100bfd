// A fixture for the localisation tests: a memory log target installed for the test and a
// fresh text database, both removed again afterwards.
#pragma once

#include "foundation/csvtable.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/text.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"

#include <gtest/gtest.h>

class CLocalisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        _pDatabase = new CTextDatabase();
        SetTextDatabase(_pDatabase);
    }

    void TearDown() override
    {
        SetTextDatabase(nullptr);
        SetLogTarget(nullptr);
    }

    // Builds the installed database from csv text for one language.
    void Load(const CString& sCsv, int iLanguage = CTextForm::_LANGUAGE_ENGLISH_)
    {
        _pDatabase->Build(CsvTable(sCsv, iLanguage), iLanguage);
    }

    // Gives a key one English text (with its variants) outside the csv rules.
    CTextEntry* Define(const CString& sKey, const CString& sMarkup)
    {
        CTextEntry* pEntry = _pDatabase->GetOrAdd(sKey);
        pEntry->AddVariants(sMarkup, CTextForm::_LANGUAGE_ENGLISH_);
        return pEntry;
    }

    // The texts logged on one channel, in order.
    std::vector<CString> Logged(std::uint32_t iChannel) const
    {
        std::vector<CString> aTexts;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel == iChannel)
                aTexts.push_back(entry._sText);
        }
        return aTexts;
    }

    static CTextForm English() { return CTextForm(CTextForm::_LANGUAGE_ENGLISH_, 0, 0, 0); }

    CMemoryLogTarget* _pLog = nullptr;      // owned by the installed holder
    CTextDatabase* _pDatabase = nullptr;    // owned by the installed holder
};
