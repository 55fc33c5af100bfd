/*
 * Replays the bundled history over the provinces and then takes the result through a save and a
 * load. Ownership is kept in two places, as the owner tag on a province and as a list of province
 * ids on a country, so DescribeAll writes both and the tests check both with GetOwnerTag and Owns.
 * StartWorld prepares the world but leaves the history unapplied; each test then runs Execute up
 * to _start itself. The first test moves back and forth between dates and compares texts. The
 * second hands the history to the game with TransferToGame before saving, and compares the bytes
 * of two saves.
 */
#include "bundledgamefixture.h"

#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/exception.h"
#include "gamestate/gamehistoryworld.h"
#include "history/historydatabase.h"
#include "map/map.h"
#include "province/port.h"

// The bundled world's history run over the game's own provinces: owners, controllers, cores,
// values and natives land on the CProvince objects and the countries' lists, and moving back
// and forward again gives the same provinces. A started game saves, loads and saves the same
// bytes with the history inside the province blocks.
namespace
{
// Each tag is followed by a blank, the last one too: a single core gives "POR ", and an empty list
// gives an empty text.
std::string Tags(const std::vector<CCountryTag>& aTags)
{
    std::string sText;
    for (const CCountryTag& tag : aTags)
        sText += tag.GetText().ToStdString() + " ";
    return sText;
}

// What history sets on a province, as text.
std::string Describe(CProvince& province)
{
    std::string sText = std::to_string(province.GetId());
    sText += " owner=" + province.GetOwnerTag().GetText().ToStdString();
    sText += " controller=" + province.GetControllerTag().GetText().ToStdString();
    sText += " cores=" + Tags(province.GetCores());
    // Fixed point values are written as their raw integers, so even the smallest difference shows
    // and no rounding can hide it.
    sText += " tax=" + std::to_string(province.GetBaseTax().GetRaw());
    sText += " manpower=" + std::to_string(province.GetManpower().GetRaw());
    sText += " city=" + std::to_string(province.GetCitySize().GetRaw());
    sText += " natives=" + std::to_string(province.GetNativeSize().GetRaw()) + "/"
             + std::to_string(province.GetNativeFerocity()) + "/" + std::to_string(province.GetNativeHostileness());
    sText += " culture=" + province.GetCulture()->GetTag().ToStdString();
    sText += " religion=" + province.GetReligion()->GetTag().ToStdString();
    sText += " goods=" + province.GetTradeGoods()->GetTag().ToStdString();
    sText += " town=" + province.GetCapital().ToStdString();
    sText += province.IsInEmpire() ? " hre" : "";
    for (const CBuilding* pBuilding : GetBuildingDatabase()->GetList())
        sText += province.HasBuilding(pBuilding) ? " " + pBuilding->GetTag().ToStdString() : "";
    // The tags of the countries that know the province follow each other without a blank; the text
    // is only compared, never read back.
    sText += " found=";
    for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
        sText += province.IsDiscoveredBy(GetCountryDatabase()->GetTag(i)) ? GetCountryDatabase()->GetTag(i).GetText().ToStdString() : "";
    for (const CTechnologyGroup* pGroup : GetTechnologyDatabase()->GetGroups())
        sText += " " + province.GetDiscoveryDate(pGroup).ToString().ToStdString();
    return sText + "\n";
}

// Both tests share this set-up and the start date. Each test gets a fixture object of its own, so
// _start is built anew for each of them.
class HistorySetsBundledProvincesTest : public CBundledGameTest
{
protected:
    // The world as the program sets it up: databases, map, provinces from the map, the
    // history world, the history, the game state's start.
    void StartWorld()
    {
        ASSERT_TRUE(LoadDatabasesAndMap());
        LoadHistory();
        // The date is set before Init, so Init runs with the start as the current date. Neither
        // call replays the history.
        GetGameState().SetDate(_start);
        GetGameState().Init();
    }

    // Asks the country's own list and not the province's owner tag, so a change that reaches only
    // one of the two is noticed.
    bool Owns(const char* pTag, int iId) const
    {
        const std::vector<int>& aiOwned = Country(pTag).GetOwnedProvinces();
        return std::find(aiOwned.begin(), aiOwned.end(), iId) != aiOwned.end();
    }

    std::string DescribeAll() const
    {
        std::string sText;
        for (CProvince* pProvince : GetProvinceList())
            sText += Describe(*pProvince);
        for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
        {
            // A sorted copy: taking provinces away and giving them back can change the order of
            // the list, which is no difference in ownership. The country's own list stays
            // untouched.
            std::vector<int> aiOwned = GetCountryDatabase()->Get(i)->GetOwnedProvinces();
            std::sort(aiOwned.begin(), aiOwned.end());
            sText += GetCountryDatabase()->GetTag(i).GetText().ToStdString() + " owns";
            for (int iId : aiOwned)
                sText.append(" ").append(std::to_string(iId));
            sText += "\n";
        }
        return sText;
    }

    const CDate _start = CDate("1453.5.30");
};
}

TEST_F(HistorySetsBundledProvincesTest, HistoryReplaysOntoTheProvincesBothWays)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    // Loading reports bad data by exception; catching it here puts the exception's own text into
    // the test failure.
    try
    {
        StartWorld();
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    // The count belongs to the bundled map, so a map with more or fewer provinces needs a new
    // number here.
    ASSERT_EQ(320u, GetProvinceList().size());
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    // The provinces already exist at this point but no history has run, so this is the text that a
    // return to DATE_BEGINNING must give.
    const std::string sEmpty = DescribeAll();

    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, _start);
    const std::string sAtStart = DescribeAll();
    EXPECT_NE(sEmpty, sAtStart);

    // Lisboa: the undated set-up.
    CProvince& lisboa = Province(1);
    EXPECT_EQ(Tag("POR"), lisboa.GetOwnerTag());
    EXPECT_EQ(Tag("POR"), lisboa.GetControllerTag());
    // Comparing the full text also shows that Portugal is the only core.
    EXPECT_EQ("POR ", Tags(lisboa.GetCores()));
    EXPECT_EQ(CFixedPoint(6), lisboa.GetBaseTax());
    EXPECT_EQ(CFixedPoint(3), lisboa.GetManpower());
    EXPECT_EQ(CFixedPoint(17407), lisboa.GetCitySize());
    EXPECT_EQ(GetCultureDatabase()->Find("Portuguese"), lisboa.GetCulture());
    EXPECT_EQ(GetReligionDatabase()->Find("catholic"), lisboa.GetReligion());
    EXPECT_EQ(GetTradeGoodsDatabase()->Find("wine"), lisboa.GetTradeGoods());
    EXPECT_EQ(CString("Lisboa"), lisboa.GetCapital());
    EXPECT_TRUE(lisboa.HasBuilding(GetBuildingDatabase()->Find("fort1")));
    EXPECT_FALSE(lisboa.HasBuilding(GetBuildingDatabase()->Find("shipyard")));
    // The fort counts once the modifier table is rebuilt, as a starting game does.
    RecalculateProvinces();
    EXPECT_EQ(1, lisboa.GetFortLevel());
    // Guyenne serves as the counterpart without a fort. Describe does not write fort levels, so
    // the recalculation adds nothing to the texts compared below.
    EXPECT_EQ(0, Province(20).GetFortLevel());
    EXPECT_EQ(CDate("1.1.1"), lisboa.GetDiscoveryDate(GetTechnologyDatabase()->FindGroup("western")));
    // DATE_NEVER stands for a group that has not discovered the province, while the western group
    // has a real date.
    EXPECT_EQ(DATE_NEVER, lisboa.GetDiscoveryDate(GetTechnologyDatabase()->FindGroup("new_world")));
    EXPECT_TRUE(Owns("POR", 1));
    // The map gave it its port.
    ASSERT_NE(nullptr, lisboa.GetPort());
    // The port names a sea zone by province id, and that province must not be land.
    EXPECT_FALSE(Province(lisboa.GetPort()->GetSeaZone()).IsLand());
    EXPECT_TRUE(lisboa.HasPort());

    // Azores: owned since 1439.
    EXPECT_EQ(Tag("POR"), Province(207).GetOwnerTag());
    EXPECT_EQ(CFixedPoint(1200), Province(207).GetCitySize());
    // Khwarazm: natives, nobody's.
    CProvince& khwarazm = Province(101);
    EXPECT_TRUE(khwarazm.GetOwnerTag().IsNull());
    EXPECT_EQ(CFixedPoint(9), khwarazm.GetNativeSize());
    EXPECT_EQ(4, khwarazm.GetNativeFerocity());
    EXPECT_EQ(2, khwarazm.GetNativeHostileness());
    // Piemonte lies in the empire, and the empire knows it.
    EXPECT_TRUE(Province(152).IsInEmpire());
    // Membership is also kept twice, as a flag on the province and in the empire, and both must
    // agree.
    EXPECT_TRUE(GetGameState().GetEmpire().IsMember(152));
    // Guyenne is still English.
    EXPECT_EQ(Tag("ENG"), Province(20).GetOwnerTag());
    EXPECT_TRUE(Owns("ENG", 20));

    // Back before the Azores were taken, then before everything, and forward again.
    pDatabase->Execute(_start, CDate("1420.1.1"));
    // 1420 lies before the Azores' owner entry of 1439, so that entry is undone, while Lisboa's
    // undated set-up is older and stays in force.
    EXPECT_TRUE(Province(207).GetOwnerTag().IsNull());
    EXPECT_FALSE(Owns("POR", 207));
    EXPECT_TRUE(Owns("POR", 1));
    pDatabase->Execute(CDate("1420.1.1"), DATE_BEGINNING);
    // The text includes the countries' lists, so these must have been emptied again along with the
    // owner tags.
    EXPECT_EQ(sEmpty, DescribeAll());
    pDatabase->Execute(DATE_BEGINNING, _start);
    EXPECT_EQ(sAtStart, DescribeAll());

    // A hand-over after the start: Guyenne goes to France with its cores, and back.
    pDatabase->Execute(_start, CDate("1454.1.1"));
    EXPECT_EQ(Tag("FRA"), Province(20).GetOwnerTag());
    EXPECT_EQ(Tag("FRA"), Province(20).GetControllerTag());
    // Only France is left among the cores, so the hand-over has to replace the list and not add to
    // it.
    EXPECT_EQ("FRA ", Tags(Province(20).GetCores()));
    EXPECT_TRUE(Owns("FRA", 20));
    EXPECT_FALSE(Owns("ENG", 20));
    pDatabase->Execute(CDate("1454.1.1"), _start);
    // Owner, controller, cores and both countries' lists have to return together for the texts to
    // match.
    EXPECT_EQ(sAtStart, DescribeAll());
#endif
}

TEST_F(HistorySetsBundledProvincesTest, AStartedGameSavesLoadsAndSavesTheSameBytes)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    try
    {
        StartWorld();
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, _start);
    // The history is first run up to the start and only then handed over for the same date; from
    // here the provinces carry history of their own, which the save must contain.
    pDatabase->TransferToGame(_start);
    const std::string sAtStart = DescribeAll();
    ASSERT_TRUE(Province(1).HasHistory());

    CGameState& state = GetGameState();
    ASSERT_TRUE(state.SaveGame("started"));
    const std::string sFirst = _user.Get("save games/started.qev");
    // A failure prints only the first 2000 characters, as a whole save would bury the message.
    EXPECT_NE(std::string::npos, sFirst.find("owner=\"POR\"")) << sFirst.substr(0, 2000);
    EXPECT_NE(std::string::npos, sFirst.find("history=")) << sFirst.substr(0, 2000);

    // The save is loaded over the world that wrote it, and the provinces must then read as they
    // did before saving.
    ASSERT_TRUE(state.LoadGame("started"));
    EXPECT_EQ(sAtStart, DescribeAll());
    EXPECT_TRUE(Province(1).HasHistory());
    // A second name keeps the first file as it was.
    ASSERT_TRUE(state.SaveGame("started2"));
    // Equal bytes also cover what Describe leaves out, such as the history blocks. The text
    // comparison above is still needed, because a value missing from both saves would not show
    // here.
    EXPECT_EQ(sFirst, _user.Get("save games/started2.qev"));
#endif
}
