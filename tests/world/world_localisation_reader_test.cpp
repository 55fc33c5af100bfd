// The bundled localisation read through the game's own text database: every file, in listing
// order as the program start joins them, for every language column, without a warning; and the
// texts come out as the data means them.
#include "bundledworld.h"

#include "foundation/csvtable.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/text.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
    std::string AllLocalisation()
    {
        // The files are joined byte for byte with nothing put between them, so each must end with
        // a line end; otherwise its last row would run into the first row of the next file.
        const CBundledWorld& w = CBundledWorld::Get();
        std::string sAll;
        for (const std::string& sFile : w.List("localisation"))
        {
            std::ifstream in(w.Path("localisation/" + sFile), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            sAll += text.str();
        }
        return sAll;
    }

    class WorldLocalisationReader : public ::testing::TestWithParam<int>
    {
    protected:
        // Each language runs with a fresh log target, installed before the test body so that
        // warnings raised while the table is built are caught.
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
        }
        void TearDown() override
        {
            // Clears both global settings, so the next language does not start with this one's
            // database or log.
            SetTextDatabase(nullptr);
            SetLogTarget(nullptr);
        }
        CMemoryLogTarget* _pLog = nullptr; // owned by the log once installed
    };

    TEST_P(WorldLocalisationReader, ReadsEveryRowWithoutAWarning)
    {
        int iLanguage = GetParam();
        CTextDatabase* pDatabase = new CTextDatabase();
        SetTextDatabase(pDatabase);
        pDatabase->Build(CsvTable(CString(AllLocalisation().c_str()), iLanguage), iLanguage);
        // Other channels may write freely; on the text warning channel, a duplicate key and an
        // empty key are what fails the test.
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel != _LOG_TEXT_WARNINGS_)
                continue;
            std::string sText = entry._sText.CStr();
            EXPECT_TRUE(sText.find("Duplicate text-key") == std::string::npos) << sText;
            EXPECT_TRUE(sText.find("Empty key") == std::string::npos) << sText;
        }
        // A lower bound, so the database may hold more entries than the world's own key set.
        EXPECT_GE(pDatabase->GetEntryCount(), int(CBundledWorld::Get()._TextKeys.size()));
        CTextForm form(iLanguage, 0, 0, 0);
        // The same three results are expected in every language, so these rows must carry
        // "Lisboa", "Sweden" and "May" in each language's column.
        EXPECT_STREQ(pDatabase->Get("PROV1").GetString(form).CStr(), "Lisboa");
        EXPECT_STREQ(pDatabase->Get("SWE").GetString(form).CStr(), "Sweden");
        EXPECT_STREQ(pDatabase->Get("May").GetString(form).CStr(), "May");
    }

    // Runs the test once per language constant; GetParam() returns it as a plain int.
    INSTANTIATE_TEST_SUITE_P(EveryLanguage, WorldLocalisationReader,
                             ::testing::Values(CTextForm::_LANGUAGE_ENGLISH_, CTextForm::_LANGUAGE_FRENCH_,
                                               CTextForm::_LANGUAGE_GERMAN_, CTextForm::_LANGUAGE_POLISH_,
                                               CTextForm::_LANGUAGE_SPANISH_, CTextForm::_LANGUAGE_ITALIAN_,
                                               CTextForm::_LANGUAGE_SWEDISH_));
} // namespace
