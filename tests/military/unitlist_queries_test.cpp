// The queries over a list of units: sums, the subunit-weighted means, the enemy filters and
// the computer player's work lists.
#include "gamestate/smallworld.h"

#include "country/relation.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/unitlist.h"
#include "military/war.h"

#include <vector>

namespace
{
    class UnitListQueries : public CSmallWorldTest
    {
    protected:
        void TearDown() override
        {
            // The relations hold a pointer to _war, a member of this fixture. It is cleared while
            // the countries still exist, before the base class takes the world down.
            SetWar(nullptr);
            CSmallWorldTest::TearDown();
        }

        // Each country keeps its own relation to the other, so the war has to be entered on both
        // sides, and nullptr ends it on both.
        void SetWar(CWar* pWar)
        {
            Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetWar(pWar);
            Country("DAN").GetRelation(Tag("SWE").GetIndex())->SetWar(pWar);
        }

        // An army of the country with regiments of these morales (thousandths).
        CArmy* ArmyWithMorale(const char* pCountry, std::initializer_list<std::int32_t> aiMorale)
        {
            // The army is raised empty and filled by hand because RaiseUnit takes strengths, not
            // morale. The added regiments keep the full strength of 1 that a new one has.
            CArmy* pArmy = RaiseUnit<CArmy>(pCountry, 1, {});
            for (std::int32_t iMorale : aiMorale)
            {
                CRegiment* pRegiment = new CRegiment();
                pRegiment->SetMorale(CFixedPoint::FromRaw(iMorale));
                pArmy->AddSubUnit(pRegiment);
            }
            return pArmy;
        }

        CWar _war;
    };
}

TEST_F(UnitListQueries, MeansAreWeightedByTheUnitsSubUnits)
{
    CUnitList list;
    EXPECT_EQ(CFixedPoint(0), list.GetAverageMorale());
    EXPECT_EQ(0, list.GetTransportSize());
    EXPECT_EQ(CFixedPoint(0), list.GetTotalStrength());
    // A unit without subunits: 0, and no division.
    list.AddTail(RaiseUnit<CArmy>("SWE", 1, {}));
    EXPECT_EQ(CFixedPoint(0), list.GetAverageMorale());
    EXPECT_EQ(CFixedPoint(0), list.GetMercenaryShare());
    EXPECT_EQ(CFixedPoint(0), list.GetAverageSailSpeed());

    list.AddTail(ArmyWithMorale("SWE", {2000, 2000, 2000}));
    list.AddTail(ArmyWithMorale("SWE", {4000}));
    // Each unit's mean counts once per subunit: (3 x 2000 + 1 x 4000) / 4 = 2500, where a plain
    // mean of the two armies would give 3000. The empty army at the head of the list adds no
    // weight.
    EXPECT_EQ(CFixedPoint::FromRaw(2500), list.GetAverageMorale());
    EXPECT_EQ(4, list.GetTransportSize());
    EXPECT_EQ(4, list.GetNumSubUnits());
    EXPECT_EQ(4, list.GetNumArmySubUnits());
    EXPECT_EQ(0, list.GetNumNavySubUnits());
    EXPECT_EQ(CFixedPoint(4), list.GetTotalArmyStrength());

    // One mercenary of four regiments in the units' own shares 1/3 and 0 weighs 0.333 x 3 / 4.
    list.GetHead()->GetNext()->GetValue()->GetSubUnit(0)->SetMercenary(true);
    // The army with three regiments is second in the list, behind the empty one. Its share is
    // already cut to 0.333, so 0.999 / 4 = 0.24975, which is cut again to 249 thousandths rather
    // than 250.
    EXPECT_EQ(CFixedPoint::FromRaw(249), list.GetMercenaryShare());
}

TEST_F(UnitListQueries, OnlyUnitsOfCountriesAtWarWithTheCountryCount)
{
    CUnitList list;
    list.AddTail(RaiseUnit<CArmy>("DAN", 1, {1000, 900}));          // 1.9
    list.AddTail(RaiseUnit<CArmy>("DAN", 2, {1000, 1000, 900}));    // 2.9
    list.AddTail(RaiseUnit<CArmy>("SWE", 1, {1000}));
    // Without a war the Danish armies count for nothing, and the Swedish one is the country's own.
    EXPECT_EQ(0, list.GetStrengthOfRelation(Tag("SWE")));
    EXPECT_EQ(0, list.GetNumSubUnitsOfRelation(Tag("SWE")));

    SetWar(&_war);
    // Each unit's fraction is dropped as it is added: 1.9 gives 1, then 1 + 2.9 gives 3 (not 4).
    EXPECT_EQ(3, list.GetStrengthOfRelation(Tag("SWE")));
    // Subunits are counted whole, whatever their strength, so the 2 and 3 Danish regiments give 5
    // where the strength gives 3.
    EXPECT_EQ(5, list.GetNumSubUnitsOfRelation(Tag("SWE")));
    // The country's own units never count against it.
    EXPECT_EQ(1, list.GetStrengthOfRelation(Tag("DAN")));
    EXPECT_EQ(1, list.GetNumSubUnitsOfRelation(Tag("DAN")));

    // Pirates and natives count against every other country.
    CUnitList outlaws;
    outlaws.AddTail(RaiseUnit<CArmy>("PIR", 1, {1000}));
    outlaws.AddTail(RaiseUnit<CArmy>("NAT", 1, {1000, 1000}));
    // The war set above is only between SWE and DAN, so these 3, one pirate and two native
    // regiments, count without any war being entered.
    EXPECT_EQ(3, outlaws.GetStrengthOfRelation(Tag("SWE")));
    EXPECT_EQ(3, outlaws.GetNumSubUnitsOfRelation(Tag("DAN")));
}

TEST_F(UnitListQueries, RebelsCountAgainstEveryoneButThemselves)
{
    // The world is built anew so that it contains REB, and no war is set in it. The outlaws
    // therefore count by who they are alone.
    MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\nREB = { }\n", 4);
    CUnitList list;
    list.AddTail(RaiseUnit<CArmy>("REB", 1, {1000, 1000}));
    list.AddTail(RaiseUnit<CArmy>("PIR", 1, {1000}));
    for (const char* pTag : {"SWE", "DAN", "NAT"})
    {
        // Two rebel regiments and one pirate give 3 for each of these, including NAT, which is
        // itself one of the outlaws but has no unit in the list.
        EXPECT_EQ(3, list.GetStrengthOfRelation(Tag(pTag))) << pTag;
        EXPECT_EQ(3, list.GetNumSubUnitsOfRelation(Tag(pTag))) << pTag;
    }
    // Each outlaw counts the other one, never its own.
    EXPECT_EQ(1, list.GetNumSubUnitsOfRelation(Tag("REB")));
    EXPECT_EQ(2, list.GetStrengthOfRelation(Tag("PIR")));
}

TEST_F(UnitListQueries, TheWorkListsFillInOrderAndEmptyAgain)
{
    CUnitList list;
    CArmy* pFirst = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
    CNavy* pSecond = RaiseUnit<CNavy>("SWE", 1, {1000});
    list.AddTail(pFirst);
    list.AddTail(pSecond);
    // Filling copies pointers to each unit's subunits into its work list, in their own order, and
    // records the unit in every subunit. It does not empty the list first, so the caller has to
    // clear between two fillings.
    list.FillAISubUnitLists();
    ASSERT_EQ(2, pFirst->GetAISubUnits().GetCount());
    EXPECT_EQ(pFirst->GetSubUnit(0), pFirst->GetAISubUnits().GetHead()->GetValue());
    EXPECT_EQ(pFirst->GetSubUnit(1), pFirst->GetAISubUnits().GetTail()->GetValue());
    EXPECT_EQ(pSecond, pSecond->GetSubUnit(0)->GetAIWorkUnit());
    // Twice without clearing: every subunit twice.
    list.FillAISubUnitLists();
    EXPECT_EQ(4, pFirst->GetAISubUnits().GetCount());
    EXPECT_EQ(2, pSecond->GetAISubUnits().GetCount());
    list.ClearAISubUnitLists();
    EXPECT_TRUE(pFirst->GetAISubUnits().IsEmpty());
    EXPECT_TRUE(pSecond->GetAISubUnits().IsEmpty());
    // The subunits keep the unit recorded in them.
    EXPECT_EQ(pFirst, pFirst->GetSubUnit(1)->GetAIWorkUnit());
}

namespace
{
    // What the computer players do with the work lists, step by step: a planning day begun
    // (filled at once, or as BeginAIPlanning puts the copy off) and ended, a regiment moved
    // between work lists as CAIKing::MoveRegiment moves it (also outside the day), a real
    // transfer, a destroyed regiment, a deleted army.
    enum EWorkStep
    {
        _BEGIN_,
        _CLEAR_,
        _PLAN_MOVE_,
        _TRANSFER_,
        _DESTROY_,
        _DELETE_ARMY_
    };
    // A step names only what it needs and leaves the other numbers at 0. Do looks up both before
    // it knows the step, so even an unused number must be a valid index: {_DELETE_ARMY_, 0, 2}
    // deletes army 2 and ignores regiment 0.
    struct SWorkStep
    {
        EWorkStep _eStep;
        int _iRegiment = 0;
        int _iArmy = 0;
    };

    // Three armies of 3, 2 and 1 regiments, regiments and armies known by their numbers.
    struct SWorkWorld
    {
        // Deleted armies and destroyed regiments leave a null entry instead of being erased, so
        // the numbers used by later steps keep their meaning.
        std::vector<CArmy*> _apArmies;
        std::vector<CSubUnit*> _apRegiments;

        int ArmyNumber(const CUnit* pUnit) const
        {
            for (std::size_t i = 0; i < _apArmies.size(); ++i)
            {
                if (_apArmies[i] == pUnit)
                    return static_cast<int>(i);
            }
            // -2 marks a unit that is not one of this world's armies, so a stray link shows up in
            // the comparison.
            return pUnit == nullptr ? -1 : -2;
        }
        int RegimentNumber(const CSubUnit* pRegiment) const
        {
            for (std::size_t i = 0; i < _apRegiments.size(); ++i)
            {
                if (_apRegiments[i] == pRegiment)
                    return static_cast<int>(i);
            }
            return -1;
        }

        // Carries out one step on this world. Only _BEGIN_ depends on bLazy: it either fills the
        // work lists at once or lets BeginAIPlanning put the copy off. Everything else is the same
        // code for both worlds, so a difference between them can only come from how the day was
        // begun.
        void Do(const SWorkStep& step, bool bLazy)
        {
            CSubUnit* pRegiment = _apRegiments[static_cast<std::size_t>(step._iRegiment)];
            CArmy* pArmy = _apArmies[static_cast<std::size_t>(step._iArmy)];
            switch (step._eStep)
            {
            case _BEGIN_:
                for (CArmy* pEach : _apArmies)
                {
                    if (pEach == nullptr)
                        continue;
                    if (bLazy)
                        pEach->BeginAIPlanning();
                    else
                        pEach->FillAISubUnitList();
                }
                break;
            case _CLEAR_:
                for (CArmy* pEach : _apArmies)
                {
                    if (pEach != nullptr)
                        pEach->ClearAISubUnitList();
                }
                break;
            case _PLAN_MOVE_:
            {
                // The work unit comes before the real one because a regiment may be planned twice
                // in a day. After {_PLAN_MOVE_, 0, 1}, the step {_PLAN_MOVE_, 0, 2} must take
                // regiment 0 out of army 1's work list, not army 0's. The source has to be read
                // before the work unit is reset below.
                CUnit* pFrom = pRegiment->GetAIWorkUnit() != nullptr ? pRegiment->GetAIWorkUnit() : pRegiment->GetUnit();
                if (pFrom != nullptr)
                    pFrom->GetAISubUnits().Remove(pFrom->GetAISubUnits().Find(pRegiment));
                pRegiment->SetAIWorkUnit(nullptr);
                pArmy->GetAISubUnits().AddTail(pRegiment);
                pRegiment->SetAIWorkUnit(pArmy);
                break;
            }
            case _TRANSFER_:
                // The regiment leaves its holder first. Adding it to the new army straight away
                // would put it in two lists at once.
                pRegiment->GetUnit()->RemoveSubUnit(pRegiment);
                pArmy->AddSubUnit(pRegiment);
                break;
            case _DESTROY_:
                // Strength 0 is what makes RemoveDestroyedSubUnits delete the regiment. Its entry
                // is cleared afterwards, as the pointer is then dead.
                pRegiment->SetStrength(CFixedPoint(0));
                pRegiment->GetUnit()->RemoveDestroyedSubUnits(false);
                _apRegiments[static_cast<std::size_t>(step._iRegiment)] = nullptr;
                break;
            case _DELETE_ARMY_:
                // The regiments go with their army, so their entries are cleared while the army's
                // list can still be walked.
                for (CSubUnit* pEach : pArmy->GetSubUnits())
                    _apRegiments[static_cast<std::size_t>(RegimentNumber(pEach))] = nullptr;
                GetGameState().DeleteUnit(pArmy);
                _apArmies[static_cast<std::size_t>(step._iArmy)] = nullptr;
                break;
            }
        }

        // What the planning reads: each army's planned regiments and whether it plans, and
        // where a regiment's move would take it from. Inside the day a regiment's work unit
        // itself; outside it that only counts as the move's source.
        std::vector<int> Seen() const
        {
            std::vector<int> aiSeen;
            bool bPlanning = false;
            for (const CArmy* pArmy : _apArmies)
            {
                // No army or regiment number and neither planning flag equals -100, so it
                // separates the armies. Without it, a regiment at the end of one list could not be
                // told from one at the start of the next.
                aiSeen.push_back(-100);
                if (pArmy == nullptr)
                    continue;
                // One planning army is enough to make it a planning day. The regiment loop needs
                // the final answer, so it runs only after all armies have been visited.
                bPlanning = bPlanning || pArmy->IsInAIPlanning();
                aiSeen.push_back(pArmy->IsInAIPlanning() ? 1 : 0);
                for (const CSubUnit* pRegiment : pArmy->GetPlannedSubUnits())
                    aiSeen.push_back(RegimentNumber(pRegiment));
            }
            for (const CSubUnit* pRegiment : _apRegiments)
            {
                if (pRegiment == nullptr)
                    continue;
                const CUnit* pWork = pRegiment->GetAIWorkUnit();
                // During a planning day a missing work unit is recorded as missing, so a postponed
                // copy that failed to set it would be noticed. Outside the day the real unit
                // stands in for it.
                aiSeen.push_back(ArmyNumber(bPlanning || pWork != nullptr ? pWork : pRegiment->GetUnit()));
                // This is the same choice _PLAN_MOVE_ makes for its source, so it records where a
                // move would take the regiment from next.
                aiSeen.push_back(ArmyNumber(pWork != nullptr ? pWork : pRegiment->GetUnit()));
            }
            return aiSeen;
        }
    };
}

TEST_F(UnitListQueries, APlanningDayWhoseCopyWaitsReadsAsOneFilledAtOnce)
{
    // Regiments 0 to 2 start in army 0, 3 and 4 in army 1, and 5 in army 2. In the second case
    // regiment 0 is planned for army 1 and 3 for army 0, the day ends, 0 really joins army 1, and
    // the next day plans it on to army 2.
    const std::vector<std::vector<SWorkStep>> aCases{
        {{_BEGIN_}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        {{_BEGIN_}, {_PLAN_MOVE_, 0, 1}, {_PLAN_MOVE_, 3, 0}, {_CLEAR_}, {_TRANSFER_, 0, 1}, {_BEGIN_}, {_PLAN_MOVE_, 0, 2}, {_CLEAR_}},
        {{_BEGIN_}, {_DESTROY_, 1}, {_PLAN_MOVE_, 2, 2}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        // A move outside the day leaves a regiment in another army's work list.
        {{_BEGIN_}, {_CLEAR_}, {_PLAN_MOVE_, 4, 0}, {_BEGIN_}, {_PLAN_MOVE_, 4, 2}, {_CLEAR_}, {_TRANSFER_, 4, 0},
         {_BEGIN_}, {_PLAN_MOVE_, 1, 1}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        {{_BEGIN_}, {_TRANSFER_, 5, 0}, {_PLAN_MOVE_, 5, 1}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        {{_BEGIN_}, {_BEGIN_}, {_PLAN_MOVE_, 2, 2}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        {{_BEGIN_}, {_PLAN_MOVE_, 0, 1}, {_PLAN_MOVE_, 0, 2}, {_CLEAR_}, {_TRANSFER_, 0, 2}, {_BEGIN_}, {_DESTROY_, 0}, {_CLEAR_}},
        {{_BEGIN_}, {_PLAN_MOVE_, 3, 2}, {_DELETE_ARMY_, 0, 2}, {_PLAN_MOVE_, 4, 0}, {_CLEAR_}, {_BEGIN_}, {_CLEAR_}},
        {{_TRANSFER_, 1, 2}, {_BEGIN_}, {_PLAN_MOVE_, 1, 0}, {_CLEAR_}, {_PLAN_MOVE_, 2, 1}, {_TRANSFER_, 2, 2}, {_BEGIN_}, {_CLEAR_}},
    };
    int iCase = 0;
    for (const std::vector<SWorkStep>& aSteps : aCases)
    {
        SWorkWorld worlds[2];
        for (SWorkWorld& world : worlds)
        {
            // The inner lists spell out their type because a range-for cannot deduce one from
            // nested braces.
            for (std::initializer_list<std::int32_t> aiStrengths : {std::initializer_list<std::int32_t>{1000, 900, 800},
                                                                    std::initializer_list<std::int32_t>{700, 600},
                                                                    std::initializer_list<std::int32_t>{500}})
            {
                CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, aiStrengths);
                world._apArmies.push_back(pArmy);
                for (CSubUnit* pRegiment : pArmy->GetSubUnits())
                    world._apRegiments.push_back(pRegiment);
            }
        }
        int iStep = 0;
        for (const SWorkStep& step : aSteps)
        {
            worlds[0].Do(step, false);
            worlds[1].Do(step, true);
            // The worlds own different objects, so they are compared through the numbers from
            // Seen(), never by pointer. Checking after each step names the exact one where they
            // part.
            ASSERT_EQ(worlds[0].Seen(), worlds[1].Seen()) << "case " << iCase << " step " << iStep;
            ++iStep;
        }
        for (SWorkWorld& world : worlds)
        {
            for (CArmy* pArmy : world._apArmies)
            {
                // A null entry is an army that a _DELETE_ARMY_ step has already deleted. The rest
                // are removed here, so that the next case starts with newly raised armies.
                if (pArmy == nullptr)
                    continue;
                pArmy->ClearAISubUnitList();
                GetGameState().DeleteUnit(pArmy);
            }
        }
        ++iCase;
    }
}

