#include "historytest.h"
#include "database/typedatabaserelease.h"

#include <algorithm>

#include "database/buildingdatabase.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "history/diplomatichistory.h"
#include "history/historydatabase.h"
#include "history/warhistorytarget.h"

namespace
{
template <typename TLoad>
void LoadCommon(const char* pName, TLoad load)
{
    const CString sPath = CString("common\\") + pName;
    if (!CHostPath::Exists(CHostPath::ForReading(sPath)))
        return;
    CPersistentReader reader(new CTextLexer(sPath), sPath);
    load(reader);
}
}

// The bundled world's history through the real readers: it loads without a reader error
// and without a name the databases do not know, and moving it back to an earlier date and forward again gives the same state.
TEST_F(CHistoryTest, BundledWorldHistoryLoadsCleanlyAndReplaysToTheSameState)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    CTempFolder user;
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
    CHostPath::ClearCache();

    // The type databases that history names, so that their tags are known.
    ReleaseTypeDatabases();
    InitModifierKinds();
    SetModifierKindsComplete();
    // Groups and tables: discovered_by, technology_group and the table levels name them.
    LoadCommon("technology.txt", [](CPersistentReader& r) { GetTechnologyDatabase()->Load(r); });
    ASSERT_GT(GetTechnologyDatabase()->GetGroupCount(), 1);
    LoadCommon("policies.txt", [](CPersistentReader& r) { GetPolicyDatabase()->Load(r); });
    LoadCommon("cultures.txt", [](CPersistentReader& r) { GetCultureDatabase()->Load(r); });
    LoadCommon("religion.txt", [](CPersistentReader& r) { GetReligionDatabase()->Load(r); });
    LoadCommon("governments.txt", [](CPersistentReader& r) { GetGovernmentDatabase()->Load(r); });
    LoadCommon("ideas.txt", [](CPersistentReader& r) { GetIdeaDatabase()->Load(r); });
    LoadCommon("tradegoods.txt", [](CPersistentReader& r) { GetTradeGoodsDatabase()->Load(r); });
    LoadCommon("buildings.txt", [](CPersistentReader& r) { GetBuildingDatabase()->Load(r); });
    _pLog->Clear();

    // Provinces up to the highest file number, countries by the tags of their files.
    int iProvinceCount = 1;
    for (const CString& sPath : CHistoryDatabase::ListHistoryFiles("Provinces"))
    {
        const CString sName = sPath.SubString(sPath.ReverseFind('\\') + 1, sPath.Length());
        iProvinceCount = std::max(iProvinceCount, sName.ToInt() + 1);
    }
    std::vector<CString> aTags;
    for (const CString& sPath : CHistoryDatabase::ListHistoryFiles("Countries"))
    {
        CString sTag = sPath.SubString(sPath.ReverseFind('\\') + 1, sPath.Length()).SubString(0, 3);
        sTag.ToUpper();
        if (std::find(aTags.begin(), aTags.end(), sTag) == aTags.end())
            aTags.push_back(sTag);
    }
    ASSERT_GT(iProvinceCount, 100);
    ASSERT_GT(aTags.size(), 10u);
    _pWorld = std::make_unique<CHistoryTargetSet>(iProvinceCount, aTags);

    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
    {
        const std::string sText = entry._sText.ToStdString();
        EXPECT_EQ(sText.find("Unexpected"), std::string::npos) << sText;
        EXPECT_EQ(sText.find("Malformed"), std::string::npos) << sText;
        // Unknown groups, tables, cultures, tags and history commands.
        EXPECT_EQ(sText.find("Unknown"), std::string::npos) << sText;
    }
    EXPECT_GT(pDatabase->GetDiplomacyRoot()->GetChildCount(), 0);
    EXPECT_GT(pDatabase->GetInactiveWars().GetCount(), 0);

    const CString sEmpty = _pWorld->Describe();
    const CDate start("1453.5.30");
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, start);
    const CString sAtStart = _pWorld->Describe();
    EXPECT_NE(sAtStart, sEmpty);
    EXPECT_GT(pDatabase->GetActiveWars().GetCount(), 0);
    EXPECT_FALSE(_pWorld->GetDiplomacy()->GetRelations().empty());
    EXPECT_EQ(_pWorld->GetProvince(1)->GetOwner(), CString("POR"));
    EXPECT_EQ(_pWorld->GetProvince(1)->GetCulture(), CString("Portuguese"));
    EXPECT_EQ(_pWorld->GetProvince(1)->GetTownName(), CString("Lisboa"));
    EXPECT_EQ(_pWorld->GetCountry(_pWorld->FindCountryIndex("FRA"))->GetCapital(), 16);
    // A discovered_by that names neither a group nor a country is kept under no group.
    EXPECT_EQ(_pWorld->GetProvince(1)->GetDiscoveryDate("western"), CDate("1.1.1"));
    for (int i = 1; i < iProvinceCount; ++i)
        EXPECT_EQ(_pWorld->GetProvince(i)->GetDiscoveryDate(CString()), DATE_NEVER) << "province " << i;

    pDatabase->Execute(start, CDate("1399.1.1"));
    EXPECT_NE(_pWorld->Describe(), sAtStart);
    pDatabase->Execute(CDate("1399.1.1"), start);
    EXPECT_EQ(_pWorld->Describe(), sAtStart);

    // Past the start and back again, then all the way back to nothing.
    pDatabase->Execute(start, DATE_NEVER);
    pDatabase->Execute(DATE_NEVER, start);
    EXPECT_EQ(_pWorld->Describe(), sAtStart);
    pDatabase->Execute(start, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, DATE_BEGINNING);
    EXPECT_EQ(_pWorld->Describe(), sEmpty);

    DestroyHistoryDatabase();
    ReleaseTypeDatabases();
    CHostPath::SetGameFolder(CString());
    CHostPath::ClearCache();
#endif
}
