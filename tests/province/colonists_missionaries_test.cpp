// Colonists and missionaries on the small world: where a country may send them and what the
// panels say, their costs and times, the orders that send them, and what their one draw
// decides on arrival (a colony founded or grown, natives provoked, a province converted or
// in revolt).
#include "province/constructionworld.h"

#include "command/sendcolonistcommand.h"
#include "command/sendmissionarycommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/culturedatabase.h"
#include "database/religiondatabase.h"
#include "foundation/random.h"
#include "military/army.h"
#include "province/buildingconstruction.h"
#include "province/colonyconstruction.h"
#include "province/militaryconstruction.h"
#include "province/missionaryconstruction.h"

#include <string>

namespace
{
    constexpr int ENVOY_COLONIST = 0;
    constexpr int ENVOY_MISSIONARY = 2;

    // The map: 1 and 2 are ours, 3 lies between 1 and 4 (the other country's), 4 borders
    // nobody of ours, 5 is a sea zone.
    class ColonistsMissionaries : public CConstructionWorldTest
    {
    protected:
        void SetUp() override
        {
            CConstructionWorldTest::SetUp();
            LoadReligions("christian = { catholic = { } orthodox = { } } pagan = { animist = { annex = yes } }");
            LoadCultures("scandinavian = { danish swedish }\nbaltic = { latvian }\n");
            for (int i = 1; i <= 5; ++i)
                Attach(i);
            Border(Template(3), 1);
            Border(Template(3), 4);
            Border(Template(1), 3);
            Border(Template(4), 3);
            Give(1, "AAA", 3);
            Give(2, "AAA", 3);
            Give(4, "BBB", 3);
            for (int i : { 1, 2, 4 })
                Province(i).SetCitySize(CFixedPoint(5000), false, false);
            CCountry& country = Country("AAA");
            country.SetCapital(1);
            country.SetReligion(GetReligionDatabase()->Find("catholic"));
            country.SetPrimaryCulture(GetCultureDatabase()->Find("swedish"));
            country.SetEnvoys(ENVOY_COLONIST, CFixedPoint(2));
            country.SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(2));
            for (int i = 1; i <= 4; ++i)
                Province(i).SetDiscoveredBy(Tag("AAA"), true);
            Province(3).SetBaseTax(CFixedPoint(5), false);
            Province(3).SetReligion(GetReligionDatabase()->Find("animist"), false);
            Province(3).SetCulture(GetCultureDatabase()->Find("latvian"), false);
            for (const char* pKey : { "NOTOWN", "UNDERCONSTR", "NOMONEY", "NOCOLONISTS", "NOPORTOTHERCONTINENT", "NOTYOURS",
                                      "MISS_BUILD", "EXPENROUTE", "OURRELIGION", "MISCOLONY", "NOMISS" })
                Define(pKey, pKey);
            Define("COL_CONST_TIP_FROM_SHIP", "On the way to $LOCATION$");
            Define("COL_CONST_TIP", "Settling at $CHANCE$%");
            Define("COL_ORIG", "from $COUNTRY$");
        }

        CProvinceTemplate& Template(int iId) { return *_templates[iId]; }

        // The day before the work's end, then its day.
        static void RunToEnd(const CConstruction& work)
        {
            CDate eve = work.GetEndDate();
            eve.AddDays(-1);
            GetGameState().SetDate(eve);
            RunDays(1);
        }

        // A colonist of the country sent to province 3, arriving after its travel time.
        static const CConstruction& SendColonist()
        {
            Country("AAA").SendColonist(Province(3));
            return *Province(3).GetConstructions().GetTail()->GetValue();
        }

        static int ColonistChance() { return (Country("AAA").GetColonistPlacementChance(Province(3)) * CFixedPoint(100)).ToInt(); }
    };
}

TEST_F(ColonistsMissionaries, WhereAColonistMayGoAndWhatThePanelSays)
{
    CCountry& country = Country("AAA");
    EXPECT_TRUE(country.CanColonize(Province(3)));
    EXPECT_FALSE(country.CanColonize(Province(5)));   // a sea zone
    EXPECT_FALSE(country.CanColonize(Province(1)));   // our own city
    EXPECT_FALSE(country.CanColonize(Province(4)));   // another country's city
    EXPECT_EQ("NOTOWN", country.GetColonizeText(Province(4)).ToStdString());

    // A city nobody owns may take colonists; one nobody of ours borders may not.
    Province(4).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false);
    EXPECT_TRUE(country.CanColonize(Province(3)));
    Border(Template(4), 2, CAdjacency::_KIND_NORMAL_);
    EXPECT_TRUE(country.CanColonize(Province(4)));

    Province(3).SetDiscoveredBy(Tag("AAA"), false);
    EXPECT_FALSE(country.CanColonize(Province(3)));
    Province(3).SetDiscoveredBy(Tag("AAA"), true);

    // Troops being raised do not stand in the way; a building does.
    CMilitaryConstruction* pTroops = new CMilitaryConstruction();
    Province(3).AddConstruction(pTroops);
    EXPECT_TRUE(country.CanColonize(Province(3)));
    CBuildingConstruction* pBuilding = new CBuildingConstruction();
    Province(3).AddConstruction(pBuilding);
    EXPECT_FALSE(country.CanColonize(Province(3)));
    EXPECT_EQ("UNDERCONSTR", country.GetColonizeText(Province(3)).ToStdString());
    Province(3).GetConstructions().Remove(Province(3).GetConstructions().Find(pBuilding));
    delete pBuilding;

    // The text tests the money and the colonists, then the way there.
    EXPECT_EQ(CFixedPoint(150), country.GetColonistCost(Province(3)));   // no map: 2000 away, factor 3
    EXPECT_EQ("NOMONEY", country.GetColonizeText(Province(3)).ToStdString());
    country.AddToTreasury(CFixedPoint(150));
    country.SetEnvoys(ENVOY_COLONIST, CFixedPoint::FromRaw(900));
    EXPECT_EQ("NOCOLONISTS", country.GetColonizeText(Province(3)).ToStdString());
    EXPECT_FALSE(country.CanSendColonist(Province(3)));
    country.SetEnvoys(ENVOY_COLONIST, CFixedPoint(1));
    EXPECT_TRUE(country.CanSendColonist(Province(3)));
    EXPECT_EQ("", country.GetColonizeText(Province(3)).ToStdString());
    Province(1).SetOwner(Tag("BBB"), GetGameState().GetDate(), false, false);
    EXPECT_EQ("NOPORTOTHERCONTINENT", country.GetColonizeText(Province(3)).ToStdString());
}

TEST_F(ColonistsMissionaries, ChancesCostsAndTimesWithoutAMap)
{
    CCountry& country = Country("AAA");
    // 0.35; a province of another culture group and religion gains nothing; the primary
    // culture's group adds 0.05, the culture 0.05 more, the religion 0.05.
    const struct { const char* pCulture; const char* pReligion; int iChance; } aCases[] = {
        { "latvian", "animist", 35 }, { "danish", "animist", 40 }, { "swedish", "animist", 45 }, { "swedish", "catholic", 50 },
    };
    for (const auto& item : aCases)
    {
        Province(3).SetCulture(GetCultureDatabase()->Find(item.pCulture), false);
        Province(3).SetReligion(GetReligionDatabase()->Find(item.pReligion), false);
        EXPECT_EQ(CFixedPoint::FromRaw(item.iChance * 10), country.GetColonistPlacementChance(Province(3))) << item.pCulture;
    }
    // Without modifiers the missionary's chance is held at its floor.
    EXPECT_EQ(CFixedPoint::FromRaw(10), country.GetMissionaryPlacementChance(Province(2)));
    EXPECT_EQ(1201, country.GetColonistTravelTime(Province(3)));   // 2000 x 0.6, + 1
    EXPECT_EQ(4720, country.GetMissionaryTime(Province(2)));       // 720 + 2000 x 2
    EXPECT_EQ(CFixedPoint(100), country.GetMissionaryCost(Province(2)));
}

TEST_F(ColonistsMissionaries, AColonySettledByItsDrawGrowsWithTheNext)
{
    CCountry& country = Country("AAA");
    const int iChance = ColonistChance();
    ASSERT_TRUE(SeedForDraws({ [iChance](int r) { return r % 100 < iChance; }, [iChance](int r) { return r % 100 < iChance; } }));
    const CFixedPoint fPrestige = country.GetPrestige();
    const CFixedPoint fTreasury = country.GetTreasury();

    // A computer player sends its colonist at no net cost.
    std::unique_ptr<CCommand> pOrder = std::make_unique<CSendColonistCommand>(Tag("AAA"), 3);
    ASSERT_TRUE(pOrder->IsValid());
    pOrder->Execute();
    ASSERT_EQ(1, Province(3).GetConstructions().GetCount());
    const CConstruction& first = *Province(3).GetConstructions().GetHead()->GetValue();
    EXPECT_EQ(CFixedPoint(1), country.GetEnvoys(ENVOY_COLONIST));
    EXPECT_EQ(fTreasury, country.GetTreasury());
    CDate arrival = GetGameState().GetDate();
    arrival.AddDays(1201);
    EXPECT_EQ(arrival, first.GetEndDate());
    EXPECT_EQ(1u, country.GetColonyConstructions().size());
    // A second order waits for the first.
    EXPECT_FALSE(CSendColonistCommand(Tag("AAA"), 3).IsValid());

    const std::uint32_t iDraws = GetRandomCallCount();
    RunToEnd(first);
    EXPECT_EQ(iDraws + 1, GetRandomCallCount());
    EXPECT_EQ(Tag("AAA"), Province(3).GetOwnerTag());
    EXPECT_EQ(arrival, Province(3).FindOwnerDate(Tag("AAA")));
    EXPECT_EQ(CFixedPoint(100), Province(3).GetCitySize());
    EXPECT_EQ(fPrestige + CFixedPoint::FromRaw(50), country.GetPrestige());
    // The colony takes the settlers' culture and religion; the neighbours' owner takes it ill.
    EXPECT_EQ(GetCultureDatabase()->Find("swedish"), Province(3).GetCulture());
    EXPECT_EQ(GetReligionDatabase()->Find("catholic"), Province(3).GetReligion());
    EXPECT_EQ(CFixedPoint(-1), country.GetRelation(Tag("BBB").GetIndex())->GetValue());
    EXPECT_TRUE(country.GetColonyConstructions().empty());
    EXPECT_TRUE(Province(3).GetConstructions().IsEmpty());

    // Our own colony takes more settlers: 100 more, no more prestige.
    EXPECT_TRUE(CSendColonistCommand(Tag("AAA"), 3).IsValid());
    RunToEnd(SendColonist());
    EXPECT_EQ(CFixedPoint(200), Province(3).GetCitySize());
    EXPECT_EQ(fPrestige + CFixedPoint::FromRaw(50), country.GetPrestige());
    EXPECT_EQ(CFixedPoint(-2), country.GetRelation(Tag("BBB").GetIndex())->GetValue());
}

TEST_F(ColonistsMissionaries, AFailedColonistProvokesNativesOnlyWhereOthersStandOrOwn)
{
    const int iChance = ColonistChance();
    Province(3).SetNativeSize(CFixedPoint(5), false);
    Province(3).SetNativeHostileness(20, false);
    const struct { bool bOwned; int iDraws; } aCases[] = { { false, 1 }, { true, 2 } };
    for (const auto& item : aCases)
    {
        if (item.bOwned)
            Province(3).SetOwner(Tag("AAA"), GetGameState().GetDate(), false, false);
        ASSERT_TRUE(SeedForDraws({ [iChance](int r) { return r % 100 >= iChance; } }));
        const std::uint32_t iDraws = GetRandomCallCount();
        RunToEnd(SendColonist());
        EXPECT_EQ(iDraws + item.iDraws, GetRandomCallCount()) << item.bOwned;
        EXPECT_EQ(CFixedPoint(0), Province(3).GetCitySize());
        EXPECT_EQ(item.bOwned ? Tag("AAA").GetIndex() : 0, Province(3).GetOwnerTag().GetIndex());
    }
}

TEST_F(ColonistsMissionaries, TheColonistsTooltipOverItsTargetAndElsewhere)
{
    SendColonist();
    const CConstruction& colonist = *Province(3).GetConstructions().GetHead()->GetValue();
    const std::string sFrom = "\nfrom " + Tag("AAA").GetName().ToStdString();
    EXPECT_EQ("On the way to " + Province(3).GetName().ToStdString() + sFrom,
              colonist.GetTooltip(&Province(1))._sText.ToStdString());
    EXPECT_EQ("Settling at 35.00%" + sFrom, colonist.GetTooltip(&Province(3))._sText.ToStdString());
    // The colony panel shows the colonist under way.
    EXPECT_EQ("Settling at 35.00%" + sFrom, Country("AAA").GetColonizeText(Province(3)).ToStdString());
}

TEST_F(ColonistsMissionaries, AMissionaryConvertsByItsDrawOrLeavesARevolt)
{
    CCountry& country = Country("AAA");
    country.SetUnitType(0, _pInfantry);
    Province(2).AddCore(Tag("AAA"), false);
    Province(2).SetBaseTax(CFixedPoint(7), false);
    Province(2).SetCulture(GetCultureDatabase()->Find("latvian"), false);
    country.AddToTreasury(CFixedPoint(300));
    country.SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(3));
    // The rebels' army and regiments are named as mercenaries: each try draws one of the
    // owner's ten leader names, and the n-th try is "<n> Free Company". The army and the first
    // regiment take "1 Free Company" at the first try (the army's name is no regiment's), the
    // second and third regiment find the names before theirs taken: 1 + 1 + 2 + 3 draws after
    // the missionary's own.
    Define("MERCENARY_NAME", "$NUM$ Free Company");
    const struct { const char* pReligion; bool bSuccess; const char* pCulture; const char* pAfter; std::uint32_t iDraws; } aCases[] = {
        { "orthodox", true, "latvian", "catholic", 1 },  // only the religion
        { "animist", true, "swedish", "catholic", 1 },   // a religion that annexes: the culture too
        { "orthodox", false, "latvian", "orthodox", 8 }, // a revolt of 1 + 7 / 3
    };
    for (const auto& item : aCases)
    {
        Province(2).SetReligion(GetReligionDatabase()->Find(item.pReligion), false);
        Province(2).SetCulture(GetCultureDatabase()->Find("latvian"), false);
        ASSERT_TRUE(country.CanSendMissionary(Province(2))) << item.pReligion;
        const bool bSuccess = item.bSuccess;
        ASSERT_TRUE(SeedForDraws({ [bSuccess](int r) { return (r % 100 < 1) == bSuccess; } }));
        std::unique_ptr<CCommand> pOrder = std::make_unique<CSendMissionaryCommand>(Tag("AAA"), 2);
        ASSERT_TRUE(pOrder->IsValid());
        pOrder->Execute();
        ASSERT_EQ(1, Province(2).GetConstructions().GetCount());
        EXPECT_EQ("EXPENROUTE", country.GetMissionaryText(Province(2)).ToStdString());
        EXPECT_FALSE(CSendMissionaryCommand(Tag("AAA"), 2).IsValid());
        const std::uint32_t iDraws = GetRandomCallCount();
        RunToEnd(*Province(2).GetConstructions().GetHead()->GetValue());
        EXPECT_EQ(iDraws + item.iDraws, GetRandomCallCount()) << item.pReligion;
        EXPECT_EQ(GetReligionDatabase()->Find(item.pAfter), Province(2).GetReligion()) << item.pReligion;
        EXPECT_EQ(GetCultureDatabase()->Find(item.pCulture), Province(2).GetCulture()) << item.pReligion;
    }
    EXPECT_EQ(CFixedPoint(0), country.GetTreasury());
    EXPECT_EQ(CFixedPoint(0), country.GetEnvoys(ENVOY_MISSIONARY));
    ASSERT_EQ(1, Country("REB").GetUnits().GetCount());
    const CUnit* pRebels = Country("REB").GetUnits().GetHead()->GetValue();
    EXPECT_EQ(3, pRebels->GetSubUnits().GetCount());
    EXPECT_EQ("3 Free Company", pRebels->GetSubUnits().GetTail()->GetValue()->GetName().ToStdString());
}

TEST_F(ColonistsMissionaries, TheMissionaryPanelsReasonsInTheirOrder)
{
    CCountry& country = Country("AAA");
    EXPECT_EQ("NOTYOURS", country.GetMissionaryText(Province(4)).ToStdString());
    Province(2).SetReligion(GetReligionDatabase()->Find("catholic"), false);
    EXPECT_EQ("OURRELIGION", country.GetMissionaryText(Province(2)).ToStdString());
    Province(2).SetReligion(GetReligionDatabase()->Find("orthodox"), false);
    EXPECT_EQ("NOMONEY", country.GetMissionaryText(Province(2)).ToStdString());
    EXPECT_FALSE(CSendMissionaryCommand(Tag("AAA"), 2).IsValid());
    country.AddToTreasury(CFixedPoint(100));
    country.SetEnvoys(ENVOY_MISSIONARY, CFixedPoint::FromRaw(999));
    EXPECT_EQ("NOMISS", country.GetMissionaryText(Province(2)).ToStdString());
    EXPECT_FALSE(CSendMissionaryCommand(Tag("AAA"), 2).IsValid());
    country.SetEnvoys(ENVOY_MISSIONARY, CFixedPoint(1));
    EXPECT_EQ("", country.GetMissionaryText(Province(2)).ToStdString());
    EXPECT_TRUE(country.CanSendMissionary(Province(2)));
    Province(2).SetCitySize(CFixedPoint(500), false, false);
    EXPECT_EQ("MISCOLONY", country.GetMissionaryText(Province(2)).ToStdString());
    EXPECT_FALSE(country.CanConvertProvince(Province(2)));
    Province(2).SetCitySize(CFixedPoint(5000), false, false);
    CBuildingConstruction* pBuilding = new CBuildingConstruction();
    Province(2).AddConstruction(pBuilding);
    EXPECT_EQ("MISS_BUILD", country.GetMissionaryText(Province(2)).ToStdString());
    EXPECT_FALSE(CSendMissionaryCommand(Tag("AAA"), 2).IsValid());
}
