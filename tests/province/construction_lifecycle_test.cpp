// Work in progress in a province: the progress of the days, completion on the end date, the
// hand-over to a new owner, the loss when troops take the province, the save block read back
// with its ids, what a military construction raises, and the pirates' warning.
#include "province/constructionworld.h"

#include "command/constructbuildingcommand.h"
#include "country/country.h"
#include "gamestate/messagetypedatabase.h"
#include "military/army.h"
#include "military/regiment.h"
#include "military/war.h"
#include "province/buildingconstruction.h"
#include "province/colonyconstruction.h"
#include "province/militaryconstruction.h"
#include "province/missionaryconstruction.h"

#include <string>

namespace
{
    // The tests put their works up through these helpers and then move the calendar with RunDays.
    // They keep plain pointers to the works only to look at them: no test deletes a work, and none
    // reads the pointer once the province's list has lost it.
    class ConstructionLifecycle : public CConstructionWorldTest
    {
    protected:
        void SetUp() override
        {
            // Comes first, because it sets the date 1460.1.1 that Start counts from and the
            // infantry type that StartRegiment uses.
            CConstructionWorldTest::SetUp();
            // AAA holds provinces 1 and 2. Provinces 3 and 4 stay without an owner unless a test
            // gives them one.
            Give(1, "AAA", 3);
            Give(2, "AAA", 3);
            Country("AAA").SetCapital(1);
        }

        // The work for the country in the province from today, done after that many days.
        template <typename TWork>
        static TWork* Start(TWork* pWork, int iProvince, const char* pCountry, int iDays)
        {
            // The country has to be set before the work is added: a colonist enters its country's
            // list at the moment it is placed in a province.
            pWork->SetCountry(Tag(pCountry));
            CDate end = GetGameState().GetDate();
            end.AddDays(iDays);
            pWork->SetDates(GetGameState().GetDate(), end);
            // From here on the province's daily step drives the work and takes it off the list
            // when it ends. The concrete type is returned so that callers can reach its own
            // getters.
            Province(iProvince).AddConstruction(pWork);
            return pWork;
        }

        static CBuildingConstruction* StartTemple(int iProvince, const char* pCountry, int iDays)
        {
            CBuildingConstruction* pWork = new CBuildingConstruction();
            pWork->SetBuilding(Building("temple"));
            return Start(pWork, iProvince, pCountry, iDays);
        }

        // Not static like its neighbours, as it needs the fixture's infantry type. The first id is
        // for the army, the second for the regiment inside it.
        CMilitaryConstruction* StartRegiment(int iProvince, const char* pCountry, int iDays, const CId& idUnit,
                                             const CId& idRegiment)
        {
            CMilitaryConstruction* pWork = new CMilitaryConstruction();
            pWork->SetUnitType(_pInfantry);
            pWork->SetIds(idUnit, idRegiment);
            return Start(pWork, iProvince, pCountry, iDays);
        }

        std::string Save(const char* pName)
        {
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
            // returning a string cannot do.
            EXPECT_TRUE(GetGameState().SaveGame(pName));
            return _user.Get(std::string("save games/") + pName + ".qev");
        }
    };
}

TEST_F(ConstructionLifecycle, ProgressIsTheShareOfDaysElapsedAndTheWorkEndsOnItsDay)
{
    const CBuildingConstruction* pWork = StartTemple(1, "AAA", 10);
    EXPECT_EQ(10, pWork->GetDuration());
    EXPECT_EQ(0, pWork->GetProgress());
    // The days add up from case to case: 5 of 10 gives 50, 3 more make 8 of 10 and 80, 1 more
    // makes 9 of 10 and 90. The tenth day is run separately below, since it ends the work.
    const struct { int iDays; int iProgress; } aCases[] = { { 5, 50 }, { 3, 80 }, { 1, 90 } };
    for (const auto& item : aCases)
    {
        RunDays(item.iDays);
        // Stops the test before the pointer is read, should the work have left the province too
        // early.
        ASSERT_EQ(1, Province(1).GetConstructions().GetCount());
        EXPECT_EQ(item.iProgress, pWork->GetProgress());
    }
    EXPECT_FALSE(Province(1).HasBuilding(Building("temple")));
    RunDays(1);
    EXPECT_TRUE(Province(1).GetConstructions().IsEmpty());
    EXPECT_TRUE(Province(1).HasBuilding(Building("temple")));
    // The building is dated by the day it was finished, 1460.1.1 plus 10 days, not by the day the
    // work began.
    EXPECT_EQ(CDate("1460.1.11"), Province(1).FindBuildingDate(Building("temple")));
}

TEST_F(ConstructionLifecycle, ANewOwnerTakesTheWorkOverAndTroopsTakingTheProvinceEndIt)
{
    CBuildingConstruction* pWork = StartTemple(2, "AAA", 30);
    Province(2).ChangeOwner(Tag("BBB"), GetGameState().GetDate(), true);
    // The same work carries on under the new owner: it is neither dropped nor started again, so
    // the pointer is still good for the next check.
    ASSERT_EQ(1, Province(2).GetConstructions().GetCount());
    EXPECT_EQ(Tag("BBB"), pWork->GetCountry());

    // The owner at war loses its province's controller to the enemy's troops: the work is gone.
    StartWar("War", { "AAA" }, { "BBB" });
    Province(2).TakeProvince(Tag("AAA"));
    EXPECT_EQ(Tag("AAA"), Province(2).GetControllerTag());
    EXPECT_TRUE(Province(2).GetConstructions().IsEmpty());
    // One day more than the 30 the work was to take, so a work that had merely left the list but
    // still ran would have put up its temple by now.
    RunDays(31);
    EXPECT_FALSE(Province(2).HasBuilding(Building("temple")));
}

TEST_F(ConstructionLifecycle, ARegimentAppearsOnItsDayUnderTheIdsItWasOrderedWith)
{
    StartRegiment(2, "AAA", 3, CId(4712, 900), CId(4712, 901));
    RunDays(2);
    // Until the last day the ids are held by the work alone; no object can be found under them.
    EXPECT_EQ(nullptr, FindIdObject(CId(4712, 900)));
    EXPECT_TRUE(Country("AAA").GetUnits().IsEmpty());
    RunDays(1);
    ASSERT_EQ(1, Country("AAA").GetUnits().GetCount());
    CUnit* pUnit = Country("AAA").GetUnits().GetHead()->GetValue();
    EXPECT_TRUE(pUnit->IsArmy());
    // Compares addresses: the unit in the country's list and the one registered under the ordered
    // id must be one object.
    EXPECT_EQ(pUnit, FindIdObject(CId(4712, 900)));
    EXPECT_EQ(&Province(2), pUnit->GetLocation());
    ASSERT_EQ(1, pUnit->GetSubUnits().GetCount());
    const CSubUnit* pRegiment = pUnit->GetSubUnits().GetHead()->GetValue();
    EXPECT_EQ(pRegiment, FindIdObject(CId(4712, 901)));
    EXPECT_EQ(_pInfantry, pRegiment->GetUnitType());
    EXPECT_EQ(&Province(2), pRegiment->GetHome());
    EXPECT_FALSE(pRegiment->IsMercenary());
    EXPECT_TRUE(Province(2).GetConstructions().IsEmpty());
}

TEST_F(ConstructionLifecycle, NothingIsRaisedForACountryThatIsGoneOrUnderAnIdInUse)
{
    // Two works in province 2: one for a country that loses all its land, one whose ids a
    // unit already holds (as a save or a peer could name them).
    StartRegiment(3, "BBB", 2, CId(4712, 910), CId(4712, 911));
    // This is the land BBB loses again below, before the second day on which its regiment would be
    // due.
    Give(3, "BBB", 1);
    StartRegiment(2, "AAA", 2, CId(4712, 920), CId(4712, 921));
    CArmy holder;
    // Only the regiment's id, 921, is taken; the army's id, 920, stays free. One clash must be
    // enough to stop the whole order.
    holder.Register(CId(4712, 921), CString());
    Province(3).SetOwner(Tag("AAA"), GetGameState().GetDate(), false, false);
    RunDays(2);
    EXPECT_TRUE(Country("BBB").GetUnits().IsEmpty());
    EXPECT_TRUE(Country("AAA").GetUnits().IsEmpty());
    EXPECT_EQ(&holder, FindIdObject(CId(4712, 921)));
    // No army may be left registered under the free id without its regiment.
    EXPECT_EQ(nullptr, FindIdObject(CId(4712, 920)));
    // A work that can raise nothing still ends on its day; it does not wait and try again.
    EXPECT_TRUE(Province(2).GetConstructions().IsEmpty());
    EXPECT_TRUE(Province(3).GetConstructions().IsEmpty());
    int iRefused = 0;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        iRefused += sLine.find("names an id another object holds") != std::string::npos ? 1 : 0;
    // One line for the refused order. The work of the country without land must not add a line of
    // this kind.
    EXPECT_EQ(1, iRefused);
}

TEST_F(ConstructionLifecycle, SavedWorksComeBackWithTheirKindsDatesIdsAndCountries)
{
    StartRegiment(2, "AAA", 40, CId(4712, 930), CId(4712, 931));
    StartTemple(1, "AAA", 60);
    CColonyConstruction* pColonist = new CColonyConstruction();
    // The origin differs from the target, province 3, so that the saved "from" key cannot be
    // mistaken for the fallback to the target.
    pColonist->SetOrigin(&Province(1));
    pColonist->SetCountry(Tag("AAA"));
    pColonist->SetDates(GetGameState().GetDate(), CDate("1460.3.1"));
    Province(3).AddConstruction(pColonist);
    CMissionaryConstruction* pMissionary = new CMissionaryConstruction();
    pMissionary->SetDates(GetGameState().GetDate(), CDate("1462.1.1"));
    Province(4).AddConstruction(pMissionary);   // no country: the key is left out
    RunDays(10);
    // Saved in the middle of the work, so that progress has something to lose: 10 of 40 days must
    // read back as 25.
    const std::string sFirst = Save("works");
    EXPECT_NE(std::string::npos, sFirst.find("military_construction=")) << sFirst;
    EXPECT_NE(std::string::npos, sFirst.find("from=1")) << sFirst;

    ASSERT_TRUE(GetGameState().LoadGame("works"));
    // After the load each work is fetched again from its province; the pointers from before are
    // not used any more.
    ASSERT_EQ(1, Province(2).GetConstructions().GetCount());
    // The list holds the common base class, so the cast is what proves that the kind of work
    // survived.
    const auto* pMilitary = dynamic_cast<const CMilitaryConstruction*>(Province(2).GetConstructions().GetHead()->GetValue());
    ASSERT_NE(nullptr, pMilitary);
    EXPECT_EQ(_pInfantry, pMilitary->GetUnitType());
    EXPECT_EQ(CId(4712, 930), pMilitary->GetUnitId());
    EXPECT_EQ(CId(4712, 931), pMilitary->GetRegimentId());
    EXPECT_EQ(Tag("AAA"), pMilitary->GetCountry());
    EXPECT_EQ(40, pMilitary->GetDuration());
    EXPECT_EQ(25, pMilitary->GetProgress());
    EXPECT_TRUE(pMilitary->IsJustLoaded());
    const auto* pTemple = dynamic_cast<const CBuildingConstruction*>(Province(1).GetConstructions().GetHead()->GetValue());
    ASSERT_NE(nullptr, pTemple);
    EXPECT_EQ(Building("temple"), pTemple->GetBuilding());
    const auto* pColony = dynamic_cast<const CColonyConstruction*>(Province(3).GetConstructions().GetHead()->GetValue());
    ASSERT_NE(nullptr, pColony);
    EXPECT_EQ(&Province(1), pColony->GetOrigin());
    EXPECT_EQ(CDate("1460.3.1"), pColony->GetEndDate());
    // The country's own list of colonists must be filled again by the load, and with the very
    // object that stands in the province.
    ASSERT_EQ(1u, Country("AAA").GetColonyConstructions().size());
    EXPECT_EQ(pColony, Country("AAA").GetColonyConstructions().front());
    ASSERT_EQ(1, Province(4).GetConstructions().GetCount());
    // A missing country key reads back as index 0, the tag of no country.
    EXPECT_EQ(0, Province(4).GetConstructions().GetHead()->GetValue()->GetCountry().GetIndex());
    // Compares the whole text, so a lost, added or reordered field shows up. No day may pass
    // between the load and this second save.
    EXPECT_EQ(sFirst, Save("works2"));

    // The regiment raised after the load carries the saved ids.
    RunDays(30);
    // 10 days before the save and 30 after it make up the 40 of the order.
    EXPECT_NE(nullptr, dynamic_cast<CArmy*>(FindIdObject(CId(4712, 930))));
}

TEST_F(ConstructionLifecycle, AColonistLeavesItsCountrysListWhenItEndsOrPassesToAnother)
{
    CColonyConstruction* pColonist = new CColonyConstruction();
    pColonist->SetCountry(Tag("AAA"));
    pColonist->SetDates(GetGameState().GetDate(), CDate("1461.1.1"));
    EXPECT_TRUE(Country("AAA").GetColonyConstructions().empty());   // listed once it stands somewhere
    Province(2).AddConstruction(pColonist);
    EXPECT_EQ(&Province(2), pColonist->GetOrigin());                // no origin: the target
    ASSERT_EQ(1u, Country("AAA").GetColonyConstructions().size());
    Province(2).ChangeOwner(Tag("BBB"), GetGameState().GetDate(), true);
    // The hand-over has to move the entry from one country's list to the other; left in both, the
    // colonist would count twice.
    EXPECT_TRUE(Country("AAA").GetColonyConstructions().empty());
    ASSERT_EQ(1u, Country("BBB").GetColonyConstructions().size());
    StartWar("War", { "AAA" }, { "BBB" });
    Province(2).TakeProvince(Tag("AAA"));
    // Once the work is gone, an entry left here would name a colonist that no longer stands
    // anywhere.
    EXPECT_TRUE(Country("BBB").GetColonyConstructions().empty());
}

TEST_F(ConstructionLifecycle, TooltipsNameWhatIsBuiltAndWhenItIsDone)
{
    Define("MIL_CONST_TIP", "$TYPE$ ready on $DATE$");
    Define("BUILD_CONST_TIP", "$BUILDING$ done on $DATE$");
    // The names come from texts keyed by the tags of the unit type and the building.
    Define("infantry", "Infantry");
    Define("temple", "Temple");
    const CConstruction* pRegiment = StartRegiment(2, "AAA", 31, CId(4712, 940), CId(4712, 941));
    const CConstruction* pTemple = StartTemple(1, "AAA", 59);
    // 31 days lead to 1460.2.1 and 59 to 1460.3.1, as February has 28 days here even in 1460. The
    // expected text uses the date's own formatting, so the test does not fix its form.
    const std::string sEnd = CDate("1460.2.1").ToLocalizedString().ToStdString();
    EXPECT_EQ("Infantry ready on " + sEnd, pRegiment->GetTooltip(&Province(2))._sText.ToStdString());
    EXPECT_EQ("Temple done on " + CDate("1460.3.1").ToLocalizedString().ToStdString(),
              pTemple->GetTooltip(&Province(1))._sText.ToStdString());
    EXPECT_TRUE(pTemple->GetTooltip(&Province(1))._sDelayedText.IsEmpty());
}

// The order to build: the work starts today for the owner, ends its building time of months
// ahead and is paid at once; a second order while it runs is refused and costs nothing.
TEST_F(ConstructionLifecycle, TheBuildOrderStartsThePaidWorkForTheOwnerAndOnlyOnce)
{
    Give(1, "AAA");
    CCountry& owner = Country("AAA");
    // The treasury can only be added to, so the difference is added: from 120 it would take 380 to
    // reach 500.
    owner.AddToTreasury(CFixedPoint(500) - owner.GetTreasury());
    CConstructBuildingCommand order(Building("temple"), 1);
    ASSERT_TRUE(order.IsValid());
    order.Execute();

    ASSERT_EQ(1, Province(1).GetConstructions().GetCount());
    const auto* pWork = dynamic_cast<const CBuildingConstruction*>(Province(1).GetConstructions().GetHead()->GetValue());
    ASSERT_NE(nullptr, pWork);
    EXPECT_EQ(Building("temple"), pWork->GetBuilding());
    EXPECT_EQ(Tag("AAA"), pWork->GetCountry());
    // Two calendar months from 1460.1.1, which is 59 days.
    EXPECT_EQ(CDate("1460.3.1"), pWork->GetEndDate());
    const CFixedPoint fPaid = CFixedPoint(500) - owner.GetTreasury();
    EXPECT_EQ(owner.GetBuildCost(Building("temple")), fPaid);
    // Without this, a cost of zero on both sides would pass the comparison above.
    EXPECT_LT(CFixedPoint(0), fPaid);

    // A different building, so the refusal comes from the work already running and not from asking
    // for the temple twice.
    CConstructBuildingCommand again(Building("fort1"), 1);
    EXPECT_FALSE(again.IsValid());
    // Carried out in spite of the refusal, the order must still change nothing.
    again.Execute();
    EXPECT_EQ(1, Province(1).GetConstructions().GetCount());
    EXPECT_EQ(CFixedPoint(500) - fPaid, owner.GetTreasury());

    // No building of that name, or a province outside the game: refused.
    EXPECT_FALSE(CConstructBuildingCommand(nullptr, 2).IsValid());
    EXPECT_FALSE(CConstructBuildingCommand(Building("temple"), 99).IsValid());

    RunDays(60);
    EXPECT_TRUE(Province(1).HasBuilding(Building("temple")));
}

// Pirates raised beside a province of the local player warn him once, however many of his
// provinces they border; beside nobody's land they raise no message.
TEST_F(ConstructionLifecycle, PiratesRaisedBesideThePlayersLandWarnHimOnceAndElsewhereNobody)
{
    GetMessageTypeDatabase()->Load(*Reader("messagetypes.txt", "PIRATES = { }\n"));
    GetMessageTypeDatabase()->Enable();
    GetGameState().SetScreen(&_screen);
    GetGameState().SetPlayerTag(Tag("AAA"));
    // 3 borders both of the player's provinces, 4 only the unowned 3.
    CProvinceTemplate& between = Attach(3);
    Border(between, 1);
    Border(between, 2);
    Border(Attach(4), 3);
    // Each call clears the log, so it counts only the warnings since the call before.
    const auto warnings = [this]
    {
        int iWarnings = 0;
        for (const std::string& sLine : Lines(_LOG_GAME_))
            iWarnings += sLine.find("PIRATES") != std::string::npos ? 1 : 0;
        _pLog->Clear();
        return iWarnings;
    };
    // The two landings fall on different days so that their warnings can be told apart.
    StartRegiment(3, "PIR", 1, CId(4712, 930), CId(4712, 931));
    StartRegiment(4, "PIR", 2, CId(4712, 940), CId(4712, 941));
    RunDays(1);
    EXPECT_NE(nullptr, FindIdObject(CId(4712, 930)));
    // Province 3 touches two of the player's provinces; a warning for each border would give 2.
    EXPECT_EQ(1, warnings());
    RunDays(1);
    // Shows that the pirates did land, so the zero below means silence and not a failed work.
    EXPECT_NE(nullptr, FindIdObject(CId(4712, 940)));
    EXPECT_EQ(0, warnings());
    // These settings are global and would outlast the test, so they are put back by hand.
    GetGameState().SetPlayerTag(CCountryTag());
    GetGameState().SetScreen(nullptr);
    ReleaseMessageTypeDatabase();
}
