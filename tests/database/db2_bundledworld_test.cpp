/*
 * Loads the bundled world's eight common files through the databases' own loaders and checks that
 * content arrives and that the log is free of five kinds of complaint. The fixture builds on the
 * shared set-up, then moves the game folder from the test fixtures to the repository's data
 * folder, so the names passed to the lexer resolve there. The databases are global, so the order
 * of the loads matters and whatever they hold must be released after the test.
 */
#include "db2testsupport.h"

#include "database/buildingdatabase.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/nativetype.h"
#include "database/nativetypedatabase.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologytable.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/textlexer.h"

#include <iostream>

namespace
{
    // The bundled world's common files, read through the loaders in the start-up order.
    class BundledWorldDatabases : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            // This must come first: the base set-up notes the previous game folder for its
            // tear-down and then selects the fixture folder, which would overwrite a data folder
            // set earlier.
            CDb2Test::SetUp();
            // Three steps up from the source file: tests/database, tests, then the root that holds
            // data.
            _sDataFolder = CString((std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string());
            CHostPath::SetGameFolder(_sDataFolder);
            CHostPath::ClearCache();
        }

        void TearDown() override
        {
            // The base tear-down does not release these three, so without these calls their
            // contents would outlive the test.
            ReleaseGovernmentDatabase();
            ReleasePolicyDatabase();
            ReleaseGraphicalCultureTypeDatabase();
            CDb2Test::TearDown();
        }

        bool Exists(const char* pName) const
        {
            return std::filesystem::exists(std::filesystem::path(_sDataFolder.ToStdString()) / "common" / pName);
        }

        // The caller owns the reader returned; the name keeps the game's backslash form, which the
        // host path layer resolves.
        static CPersistentReader* Open(const char* pName)
        {
            const CString sPath = CString("common\\") + pName;
            return new CPersistentReader(new CTextLexer(sPath), sPath);
        }

        CString _sDataFolder;
    };
}

TEST_F(BundledWorldDatabases, LoadWithoutUnexpectedOrMalformedEntries)
{
    // The assertion stops the test at the first missing file, before a loader tries to open it.
    for (const char* pName : {"technology.txt", "buildings.txt", "tradegoods.txt", "religion.txt", "natives.txt",
                              "policies.txt", "governments.txt", "graphicalculturetype.txt"})
    {
        ASSERT_TRUE(Exists(pName)) << "the bundled world has no common/" << pName;
    }
    // This loader takes over the raw reader and deletes it; the loaders below borrow a reference,
    // so pReader keeps the ownership.
    GetGraphicalCultureTypeDatabase()->Load(Open("graphicalculturetype.txt"));
    std::unique_ptr<CPersistentReader> pReader(Open("technology.txt"));
    // The base set-up leaves the modifier kind list open, and this first technology phase
    // completes it, so it precedes the loaders of modifiers below.
    GetTechnologyDatabase()->Load(*pReader);
    pReader.reset(Open("policies.txt"));
    GetPolicyDatabase()->Load(*pReader);
    pReader.reset(Open("religion.txt"));
    GetReligionDatabase()->Load(*pReader);
    pReader.reset(Open("buildings.txt"));
    GetBuildingDatabase()->Load(*pReader);
    pReader.reset(Open("tradegoods.txt"));
    GetTradeGoodsDatabase()->Load(*pReader);
    pReader.reset(Open("governments.txt"));
    GetGovernmentDatabase()->Load(*pReader);
    GetTechnologyDatabase()->LoadLevels();
    pReader.reset(Open("natives.txt"));
    GetNativeTypeDatabase()->Load(*pReader, 100000);

    EXPECT_GT(GetTechnologyDatabase()->GetTableCount(), 0);
    EXPECT_GT(GetTechnologyDatabase()->GetGroupCount(), 1);
    for (const CTechnologyTable* pTable : GetTechnologyDatabase()->GetTables())
        EXPECT_GT(pTable->GetLevelCount(), 0) << pTable->GetTag();
    EXPECT_GT(GetUnitTypeDatabase()->GetCount(), 0);
    EXPECT_GT(GetBuildingDatabase()->GetCount(), 1);
    EXPECT_GT(GetTradeGoodsDatabase()->GetCount(), 1);
    EXPECT_GT(GetReligionDatabase()->GetReligionCount(), 1);
    EXPECT_GT(GetNativeTypeDatabase()->GetCount(), 1);

    // The data's own errors, for the record.
    for (const auto& entry : _pLog->GetEntries())
    {
        // Errors are only printed here; a logged error fails the test only if it holds one of the
        // texts below.
        if (entry._iChannel == _LOG_ERROR_)
            std::cout << "data error: " << entry._sText.ToStdString();
    }
    EXPECT_EQ(0, CountLog("Unexpected"));
    EXPECT_EQ(0, CountLog("Malformed"));
    EXPECT_EQ(0, CountLog("unknown technology command"));
    EXPECT_EQ(0, CountLog("unknown trade-goods command"));
    EXPECT_EQ(0, CountLog("unknown technology_group"));
}
