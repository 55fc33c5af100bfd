// The rules of armies and navies: who may fight whom, what a navy can carry, which leader a
// unit takes, eviction, the sums and shares over the subunits, and the daily and monthly
// steps that need neither movement nor combat.
#include "gamestate/smallworld.h"

#include "country/countrytest.h"

#include "country/leader.h"
#include "country/relation.h"
#include "database/unittype.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/war.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
    // Supplies two ship types and a switch for war between two countries. The war is set straight
    // into the relations, without the steps of a real declaration, so a test can turn it on and
    // off between two checks.
    class UnitRules : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // The cog keeps the category a new type starts with; just the second type is read as a
            // transport, so the two can be told apart when ships are counted.
            _pCog = AddUnitType("cog", 1);
            _pTransport = AddUnitType("transport_ship", 2);
            CTextSource source("type = transport");
            _pTransport->Read(*source);
        }

        void TearDown() override
        {
            // The relations may still point to _war, a member of this fixture, so they are emptied
            // before the world is taken down.
            SetWar("SWE", "DAN", nullptr);
            CSmallWorldTest::TearDown();
        }

        // Writes both directions, since either country may be the one asked. A null war means
        // peace. The war object itself is not filled in, so it has no sides to consult.
        void SetWar(const char* pFirst, const char* pSecond, CWar* pWar)
        {
            Country(pFirst).GetRelation(Tag(pSecond).GetIndex())->SetWar(pWar);
            Country(pSecond).GetRelation(Tag(pFirst).GetIndex())->SetWar(pWar);
        }

        // A navy of the country in the province with this many cogs and transports.
        CNavy* RaiseNavy(const char* pCountry, int iProvince, int iCogs, int iTransports)
        {
            CNavy* pNavy = RaiseUnit<CNavy>(pCountry, iProvince, {});
            // Cogs come first, then transports, and tests count on that order: with 2 cogs and 1
            // transport, subunit 2 is the transport. With 0 and 0 the navy has no ships at all.
            for (int i = 0; i < iCogs + iTransports; ++i)
            {
                CShip* pShip = new CShip();
                pShip->SetUnitType(i < iCogs ? _pCog : _pTransport);
                pNavy->AddSubUnit(pShip);
            }
            return pNavy;
        }

        CUnitType* _pCog = nullptr;
        CUnitType* _pTransport = nullptr;
        CWar _war;
    };
}

TEST_F(UnitRules, EngagementAnswersByItsRulesInOrder)
{
    SetWar("SWE", "DAN", &_war);
    CArmy* pSwedes = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pOtherSwedes = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pDanes = RaiseUnit<CArmy>("DAN", 1, {1000});
    // Stands in another province than the Swedes, yet they can engage it below: the test is about
    // who may fight, not about who has met.
    CArmy* pPirates = RaiseUnit<CArmy>("PIR", 2, {1000});
    CNavy* pDanishFleet = RaiseNavy("DAN", 1, 1, 0);
    CNavy* pSwedishFleet = RaiseNavy("SWE", 1, 1, 0);

    // Asked from both sides, because the answer must not depend on who begins.
    EXPECT_TRUE(pSwedes->CanEngage(pDanes));
    EXPECT_TRUE(pDanes->CanEngage(pSwedes));
    EXPECT_TRUE(pSwedes->CanEngage(pPirates));      // outlaws fight everybody
    EXPECT_FALSE(pSwedes->CanEngage(pSwedes));
    EXPECT_FALSE(pSwedes->CanEngage(pOtherSwedes));
    EXPECT_FALSE(pSwedes->CanEngage(pDanishFleet));  // an army and a navy
    EXPECT_FALSE(pSwedishFleet->CanEngage(pDanishFleet));  // navies in a land province (a port)
    EXPECT_FALSE(pSwedes->CanEngage(nullptr));

    // Retreat protects and disarms alike, so both directions turn false. Each flag is taken back
    // before the next is tried, so that one reason at a time explains the refusal.
    pDanes->SetRetreat(true);
    EXPECT_FALSE(pSwedes->CanEngage(pDanes));
    EXPECT_FALSE(pDanes->CanEngage(pSwedes));
    pDanes->SetRetreat(false);
    pDanes->SetEvicted(true);
    EXPECT_FALSE(pSwedes->CanEngage(pDanes));
    EXPECT_FALSE(pDanes->CanEngage(pSwedes));
    pDanes->SetEvicted(false);

    // With retreat and eviction both cleared, peace is the one thing changed since the first
    // check.
    SetWar("SWE", "DAN", nullptr);
    EXPECT_FALSE(pSwedes->CanEngage(pDanes));

    CUnitList danes;
    // An empty list answers no, although none of its units would object.
    EXPECT_FALSE(danes.CanAllEngage(pPirates));
    danes.AddTail(pDanes);
    // Holds in peacetime too, because the target is an outlaw.
    EXPECT_TRUE(danes.CanAllEngage(pPirates));
    danes.AddTail(pDanishFleet);
    // A single unit that cannot fight the target is enough to refuse for the whole list; here it
    // is the fleet against an army.
    EXPECT_FALSE(danes.CanAllEngage(pPirates));
    EXPECT_FALSE(danes.CanAllEngage(nullptr));
}

TEST_F(UnitRules, AStacksOwnersAreItsUnitsAfterEveryChangeAndDecideTheWarTest)
{
    CArmy* pSwedes = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pDanes = RaiseUnit<CArmy>("DAN", 1, {1000});
    CArmy* pPirates = RaiseUnit<CArmy>("PIR", 2, {1000});
    CNavy* pFleet = RaiseNavy("DAN", 1, 1, 0);
    CProvince& here = Province(1);
    // The steps build on each other: a change stays in force for those after it, so their order
    // matters.
    struct SStep
    {
        const char* pWhat;
        std::function<void()> fChange;
    };
    // The first step changes nothing and checks the state as raised. Later, when the Danish army
    // turns Swedish, DAN must remain among the owners because its fleet is still there; once the
    // fleet sails, SWE alone is left, and the war that is still on finds no opponent in the
    // province.
    const SStep aSteps[] = {
        {"Swedes and Danes at peace", [] {}},
        {"at war", [&] { SetWar("SWE", "DAN", &_war); }},
        {"at peace again", [&] { SetWar("SWE", "DAN", nullptr); }},
        {"pirates come", [&] { pPirates->SetLocation(&here); }},
        {"pirates go", [&] { pPirates->SetLocation(&Province(2)); }},
        {"the Danish army turns Swedish", [&] { pDanes->SetOwnerTag(Tag("SWE")); }},
        {"at war with the fleet's Danes", [&] { SetWar("SWE", "DAN", &_war); }},
        {"the fleet sails", [&] { pFleet->SetLocation(&Province(2)); }},
        {"pirates come again", [&] { pPirates->SetLocation(&here); }},
        {"the pirates' army leaves the list", [&] { here.RemoveUnit(pPirates); }},
        {"and is put back", [&] { here.AddUnit(pPirates); }},
        {"the Swedes turn pirates", [&] { pSwedes->SetOwnerTag(Tag("PIR")); }},
    };
    for (const SStep& step : aSteps)
    {
        step.fChange();
        // The expected owners are worked out afresh from the units present, without using the list
        // that the province keeps.
        std::vector<CCountryTag> aWalked;
        for (const CUnit* pUnit : here.GetUnits())
        {
            // An owner is taken once however many units it has here, so a duplicate in the kept
            // list would show up as a difference.
            if (std::find(aWalked.begin(), aWalked.end(), pUnit->GetOwnerTag()) == aWalked.end())
                aWalked.push_back(pUnit->GetOwnerTag());
        }
        std::vector<CCountryTag> aKept = here.GetUnitOwners();
        // Which owner comes first is not part of the rule, so both lists are sorted before they
        // are compared.
        const auto ByIndex = [](const CCountryTag& a, const CCountryTag& b) { return a.GetIndex() < b.GetIndex(); };
        std::sort(aWalked.begin(), aWalked.end(), ByIndex);
        std::sort(aKept.begin(), aKept.end(), ByIndex);
        EXPECT_EQ(aWalked, aKept) << step.pWhat;
        for (const CUnit* pUnit : here.GetUnits())
        {
            bool bWar = false;
            // The slow answer, pair by pair: true once some unit here has another owner with whom
            // this unit's country is at war. The owners' list has to give the same result without
            // looking at the units.
            for (const CUnit* pOther : here.GetUnits())
                bWar = bWar || (pOther->GetOwnerTag().GetIndex() != pUnit->GetOwnerTag().GetIndex()
                                && Country(pUnit->GetOwnerTag().GetLetters()).IsAtWarWith(pOther->GetOwnerTag()));
            EXPECT_EQ(bWar, pUnit->IsAtWarWithAnyOf(here.GetUnitOwners())) << step.pWhat << " " << pUnit->GetOwnerTag().GetText();
        }
    }
}

TEST_F(UnitRules, ANavyCarriesOneRegimentPerTransportShip)
{
    struct SCase
    {
        int _iTransports;
        int _iAboard;       // regiments of an army already aboard
        int _iRegiments;
        bool _bOtherOwner;
        bool _bCanCarry;
    };
    // Regiments aboard and newcomers are added up against the transports: 1 + 2 fits into 3, 1 + 3
    // does not. A foreign army is refused even with room enough, and an army without regiments
    // fits a navy without transports.
    const SCase aCases[] = {
        {2, 0, 3, false, false}, {3, 0, 3, false, true}, {3, 0, 3, true, false},
        {3, 1, 2, false, true}, {3, 1, 3, false, false}, {0, 0, 0, false, true},
    };
    for (const SCase& c : aCases)
    {
        // The two cogs are there to be ignored: in the first case the navy has four ships, but
        // only two carry, so three regiments are too many.
        CNavy* pNavy = RaiseNavy("SWE", 1, 2, c._iTransports);
        EXPECT_EQ(c._iTransports, pNavy->GetNumTransports());
        if (c._iAboard > 0)
        {
            // The regiments get no strength here; their number is what fills the ships.
            CArmy* pAboard = RaiseUnit<CArmy>("SWE", 1, {});
            for (int i = 0; i < c._iAboard; ++i)
                pAboard->AddSubUnit(new CRegiment());
            pNavy->LoadArmy(pAboard);
        }
        CArmy* pArmy = RaiseUnit<CArmy>(c._bOtherOwner ? "DAN" : "SWE", 1, {});
        for (int i = 0; i < c._iRegiments; ++i)
            pArmy->AddSubUnit(new CRegiment());
        EXPECT_EQ(c._bCanCarry, pNavy->CanCarry(pArmy)) << c._iTransports << " " << c._iAboard << " " << c._iRegiments;
    }
}

TEST_F(UnitRules, AUnitTakesALeaderOfItsKindWhoIsFree)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pOtherArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CNavy* pNavy = RaiseNavy("SWE", 1, 1, 0);
    CLeader general;
    CLeader admiral;
    // The general needs no such call: a leader left at his initial type is one an army accepts.
    admiral.SetType(CLeader::_TYPE_ADMIRAL_);
    EXPECT_TRUE(pArmy->CanTakeLeader(&general));
    EXPECT_FALSE(pArmy->CanTakeLeader(&admiral));
    EXPECT_TRUE(pNavy->CanTakeLeader(&admiral));
    EXPECT_FALSE(pNavy->CanTakeLeader(&general));
    pOtherArmy->SetLeader(&general);
    // Asked again after the other army took him: a leader in use is refused to others, but not to
    // the unit he already leads.
    EXPECT_FALSE(pArmy->CanTakeLeader(&general));
    EXPECT_TRUE(pOtherArmy->CanTakeLeader(&general));
    // The leader is a local of this test, so the army must let go of him before he is gone.
    pOtherArmy->SetLeader(nullptr);
}

TEST_F(UnitRules, OutlawsAreNeverEvicted)
{
    const char* const apTags[] = {"SWE", "PIR", "NAT"};
    for (const char* pTag : apTags)
    {
        CArmy* pArmy = RaiseUnit<CArmy>(pTag, 1, {1000});
        pArmy->SetEvicted(true);
        // For PIR and NAT the call is accepted but has no effect, so a caller cannot take the flag
        // for granted after setting it.
        EXPECT_EQ(std::string(pTag) == "SWE", pArmy->IsEvicted()) << pTag;
    }
    CArmy rebels;
    // Rebels are tried with a tag made by hand on an army that stands nowhere; the owner's tag
    // alone must decide.
    rebels.SetOwnerTag(CCountryTag("REB", 9));
    rebels.SetEvicted(true);
    EXPECT_FALSE(rebels.IsEvicted());
}

TEST_F(UnitRules, SumsAndSharesOverTheSubUnits)
{
    // Without ships there is nothing to divide by, and the averages have to come out as zero.
    CNavy* pEmpty = RaiseNavy("SWE", 1, 0, 0);
    EXPECT_EQ(CFixedPoint(0), pEmpty->GetMercenaryShare());
    EXPECT_EQ(CFixedPoint(0), pEmpty->GetAverageMorale());
    EXPECT_EQ(CFixedPoint(0), pEmpty->GetAverageSailSpeed());

    CTextSource source("sail_speed = 7");
    _pCog->Read(*source);
    CNavy* pNavy = RaiseNavy("SWE", 1, 2, 1);
    pNavy->GetSubUnit(0)->SetMercenary(true);
    pNavy->GetSubUnit(0)->SetMorale(CFixedPoint(2));
    pNavy->GetSubUnit(2)->SetStrength(CFixedPoint::FromRaw(400));
    // One ship in three, cut to thousandths: 0.333. Ships count equally here, whatever their
    // strength.
    EXPECT_EQ(CFixedPoint::FromRaw(333), pNavy->GetMercenaryShare());
    EXPECT_EQ(CFixedPoint::FromRaw(1333), pNavy->GetAverageMorale());
    // (7 + 7 + 0) / 3 is 4.666 with the rest cut off, not rounded up to 4.667. The transport adds
    // no speed but is still divided by, and its strength of 0.4 does not weigh in.
    EXPECT_EQ(CFixedPoint::FromRaw(4666), pNavy->GetAverageSailSpeed());
    // Strength is summed by category, while the count further down takes the weakened transport as
    // one whole ship.
    EXPECT_EQ(CFixedPoint(2), pNavy->GetStrengthOfCategory(_pCog->GetCategory()));
    EXPECT_EQ(CFixedPoint::FromRaw(400), pNavy->GetStrengthOfCategory(CUnitType::_TYPE_TRANSPORT_));
    EXPECT_EQ(1, pNavy->CountSubUnitsOfCategory(CUnitType::_TYPE_TRANSPORT_));
    EXPECT_EQ(CString("3"), pNavy->GetSizeText());

    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000, 250, 900});
    // Measured against a full 1000 for each regiment: 0 + 750 + 100. The size below is the rest in
    // men, 1000 + 250 + 900.
    EXPECT_EQ(CFixedPoint::FromRaw(850), pArmy->GetMissingStrength());
    EXPECT_EQ(CString("2,150"), pArmy->GetSizeText());
}

TEST_F(UnitRules, SubUnitsWithoutStrengthAreDeletedUnlessAnArmyKeepsThem)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000, 0, 1, 0});
    // The argument lets an army keep its empty regiments, so all four stay; without it the two at
    // zero go and the others keep their order.
    pArmy->RemoveDestroyedSubUnits(true);
    EXPECT_EQ(4, pArmy->GetNumSubUnits());
    pArmy->RemoveDestroyedSubUnits(false);
    ASSERT_EQ(2, pArmy->GetNumSubUnits());
    EXPECT_EQ(CFixedPoint(1), pArmy->GetSubUnit(0)->GetStrength());
    // Raw 1 is the smallest strength there is and it survives, so the limit is zero itself.
    EXPECT_EQ(CFixedPoint::FromRaw(1), pArmy->GetSubUnit(1)->GetStrength());
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {0, 500});
    // The same argument does not help a navy: its ship at zero is deleted all the same.
    pNavy->RemoveDestroyedSubUnits(true);
    EXPECT_EQ(1, pNavy->GetNumSubUnits());
}

TEST_F(UnitRules, TheDailyStepEndsARetreatOnceStoppedAndQueuesSpentRebels)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    pArmy->SetRetreat(true);
    // A path that still has a province in it means the retreat goes on; the flag falls at the
    // first daily step that finds the path empty.
    pArmy->GetPath().AddTail(2);
    pArmy->DailyUpdate();
    EXPECT_TRUE(pArmy->IsRetreating());
    pArmy->GetPath().Clear();
    pArmy->DailyUpdate();
    EXPECT_FALSE(pArmy->IsRetreating());
    EXPECT_TRUE(GetGameState().GetPendingUnitDeletions().IsEmpty());

    struct SCase
    {
        std::int32_t _iStrength;
        bool _bQueued;
    };
    // The two values lie on either side of the limit: rebels of 99 men are queued for deletion,
    // rebels of 100 stay.
    const SCase aCases[] = {{99, true}, {100, false}};
    for (const SCase& c : aCases)
    {
        GetGameState().GetPendingUnitDeletions().Clear();
        CArmy rebels;
        // An id of its own for each case, 999 and then 1000, so the second army cannot be mistaken
        // for the first.
        rebels.Register(CId(4712, 900 + static_cast<std::uint32_t>(c._iStrength)), CString());
        rebels.SetOwnerTag(CCountryTag("REB", 9));
        CRegiment* pRegiment = new CRegiment();
        pRegiment->SetStrength(CFixedPoint::FromRaw(c._iStrength));
        rebels.AddSubUnit(pRegiment);
        rebels.DailyUpdate();
        EXPECT_EQ(c._bQueued ? 1 : 0, GetGameState().GetPendingUnitDeletions().GetCount()) << c._iStrength;
    }
    // The queued army was a local of the loop and no longer exists, so its entry must not be left
    // for a later step to find.
    GetGameState().GetPendingUnitDeletions().Clear();
}

TEST_F(UnitRules, TheMonthlyStepRecoversMoraleAndCountsMonthsAwayFromTheCoasts)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CSubUnit* pRegiment = pArmy->GetSubUnit(0);
    pRegiment->SetMorale(CFixedPoint(0));
    // Read from the regiment, so the expected recovery follows the unit's real maximum.
    const CFixedPoint fMaximum = pRegiment->GetMaxMorale();
    for (bool bInPlay : {false, true})
    {
        // Morale starts from zero again in both rounds, so each one measures a single month: three
        // tenths of the maximum, whether or not the game is in play.
        GetGameState().SetInPlay(bInPlay);
        pRegiment->SetMorale(CFixedPoint(0));
        pArmy->MonthlyUpdate();
        EXPECT_EQ(CFixedPoint::FromRaw(300) * fMaximum, pRegiment->GetMorale());
    }
    GetGameState().SetInPlay(false);

    // Province 0 stands for the open sea here: it borders nobody.
    CNavy* pAtSea = RaiseNavy("SWE", 0, 1, 0);
    CNavy* pInPort = RaiseNavy("SWE", 1, 1, 0);
    pAtSea->MonthlyUpdate();
    pAtSea->MonthlyUpdate();
    pInPort->MonthlyUpdate();
    // Two monthly steps, two months counted; the fleet in province 1 goes through the same step
    // and stays at zero.
    EXPECT_EQ(2, pAtSea->GetMonthsAtSea());
    EXPECT_EQ(0, pInPort->GetMonthsAtSea());
}
