// The King's request market: pool requests served from the King and from lower holders, the
// filing order, withdrawn requests, holders leaving during a serving, the candidates' exchange
// sort, army requests (nearest first, never facing an enemy, what a plan gives up, the
// defence plan's garrisons), fleet requests wanting transports and the province requests.
#include "aitest.h"

#include "ai/aibuildarmyplan.h"
#include "ai/aidefendplan.h"
#include "ai/aigenocideplan.h"
#include "ai/aiplanblockade.h"
#include "ai/aiplanbuildmanufactory.h"
#include "ai/aiprovincerequest.h"
#include "ai/airequest.h"
#include "ai/aisendcolonistplan.h"
#include "ai/aisendmerchantplan.h"
#include "ai/aisendmissionaryplan.h"
#include "ai/aiunitrequest.h"
#include "command/createunitcommand.h"
#include "command/transfersubunitcommand.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"
#include "province/provincegroup.h"

#include <memory>
#include <vector>

namespace
{
    using AITest::CTestPlan;

    // A holder that leaves the holder lists as soon as it pays.
    class CLeavingPlan : public CTestPlan
    {
    public:
        using CTestPlan::CTestPlan;
        // Pays through the base class first, so the money is booked, and only then takes itself
        // out of the King's money holders. Called from a serving, this changes the holder list
        // while ProcessRequests is still walking it.
        void SubMoney(float fAmount) override
        {
            CTestPlan::SubMoney(fAmount);
            GetKing()->RemoveHolder(CAIKing::_REQUEST_MONEY_, this);
        }
    };

    // Differs from CTestPlan only in its IsDefendPlan answer, which puts its armies under the
    // garrison rules of the defence plan.
    class CTestDefendPlan : public CTestPlan
    {
    public:
        using CTestPlan::CTestPlan;
        bool IsDefendPlan() const override { return true; }
    };

    // The fixture leaves the King to each test: SpawnKing must run before Plan, Pending or
    // Holders, since all three go through _pKing.
    class AIMarket : public AITest::CAITest
    {
    protected:
        // A started plan of the weight that keeps the money given.
        template <typename TPlan = CTestPlan>
        TPlan& Plan(float fWeight, std::int32_t iType = CAIPlan::_PLAN_DEFEND_)
        {
            // The plan is handed to the King through AddChild and is not deleted by the tests, so
            // the reference returned is good only while the King lives. The weight is set last,
            // but still before the test files a request, because requests and holders are ranked
            // by it.
            TPlan* pPlan = new TPlan(_pKing.get(), iType);
            pPlan->AttachToParent(_pKing.get());
            _pKing->AddChild(pPlan);
            pPlan->SpawnChildren();
            pPlan->SetWeight(fWeight);
            return *pPlan;
        }

        // Copies the King's list so that a test can index and compare it. The pointers still
        // belong to the market: a serving that meets a request removes it, so take a fresh copy
        // after ProcessRequests.
        std::vector<CAIRequest*> Pending(int iCategory) const
        {
            const CList<CAIRequest*>& pending = _pKing->GetPendingRequests(iCategory);
            return std::vector<CAIRequest*>(pending.begin(), pending.end());
        }

        std::vector<CAIObject*> Holders(int iCategory) const
        {
            const CList<CAIObject*>& holders = _pKing->GetHolders(iCategory);
            return std::vector<CAIObject*>(holders.begin(), holders.end());
        }

        // Sweden 1, 2 and 5, 6; Denmark 3 next to the first; 4 nobody's; the groups built.
        void UseSplitRow()
        {
            // Wide enough that no distance wraps around the map's east-west seam.
            constexpr int K = AITest::K;
            UseSmallMap(14, 3, {K, K, K, K, K, K, K, K, K, K, K, K, K, K,
                                K, 1, 2, 3, 4, 5, 6, K, K, K, K, K, K, K,
                                K, K, K, K, K, K, K, K, K, K, K, K, K, K}, 7, 7);
            // Ownership comes before BuildProvinceGroups because the groups are formed from it.
            // Sweden ends with two groups, 1 with 2 and 5 with 6, cut apart by Denmark's 3 and the
            // unowned 4.
            for (int i : {1, 2, 5, 6})
                Give(i, "SWE");
            Give(3, "DAN");
            BuildProvinceGroups();
            _bGroups = true;
        }

        void TearDown() override
        {
            // The groups go before the base class takes the world down, and only when UseSplitRow
            // built them.
            if (_bGroups)
                ClearProvinceGroups();
            AITest::CAITest::TearDown();
        }

        bool _bGroups = false;
    };
}

TEST_F(AIMarket, AMoneyRequestTakesTheKingsPoolThenAHolderRankingMoreThanATenthBelow)
{
    // The requester weighs 5, and the margin is a difference of 0.1, not a share of the weight:
    // 4.85 lies below 4.9 and pays, 4.95 does not, nor does an equal 5. A tenth of 5 would have
    // put the limit at 4.5 and refused 4.85.
    const struct
    {
        float _fHolderWeight;
        float _fReceived;
    } cases[] = {{4.85f, 100.0f}, {4.95f, 60.0f}, {5.0f, 60.0f}, {1.0f, 100.0f}};
    for (const auto& test : cases)
    {
        CAIKing& king = SpawnKing();
        king.AddMoney(110.0f);
        CTestPlan& holder = Plan(test._fHolderWeight);
        // The transfer comes out of the pool: 110 - 50 leaves 60 with the King. A request for 100
        // therefore empties the pool and is 40 short, which only the holder's 50 can cover.
        king.TransferMoney(&holder, 50.0f);
        CTestPlan& requester = Plan(5.0f);
        king.RequestMoney(&requester, 100.0f);
        king.ProcessRequests(CAIKing::_REQUEST_MONEY_);
        EXPECT_FLOAT_EQ(test._fReceived, requester._fMoney) << test._fHolderWeight;
        EXPECT_FLOAT_EQ(0.0f, king.GetMoney());
        if (test._fReceived == 100.0f)
        {
            // The met request is gone; the holder that gave asks for as much again.
            EXPECT_EQ(nullptr, requester.RequestLink(CAIKing::_REQUEST_MONEY_));
            // The holder paid 40 of its 50, so it keeps 10 and now has a request of its own for
            // the 40 it gave up.
            ASSERT_NE(nullptr, holder.RequestLink(CAIKing::_REQUEST_MONEY_)) << test._fHolderWeight;
            EXPECT_FLOAT_EQ(40.0f, holder.RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());
            EXPECT_FLOAT_EQ(10.0f, holder._fMoney);
        }
        else
        {
            ASSERT_NE(nullptr, requester.RequestLink(CAIKing::_REQUEST_MONEY_));
            // A request served in part stays filed with only what is still missing: 100 - 60 = 40.
            EXPECT_FLOAT_EQ(40.0f, requester.RequestLink(CAIKing::_REQUEST_MONEY_)->GetWeight());
            EXPECT_FLOAT_EQ(50.0f, holder._fMoney);
        }
        // A plan that receives money holds money: after the holder of a lower priority.
        EXPECT_EQ((std::vector<CAIObject*>{&holder, &requester}), Holders(CAIKing::_REQUEST_MONEY_));
        // Each case needs a King of its own, with an empty pool and no plans. After this, holder
        // and requester must not be touched.
        _pKing->Shutdown();
        _pKing.reset();
    }
}

TEST_F(AIMarket, RequestsAreFiledByPriorityAndARepeatedOneGrowsInsteadOfASecond)
{
    CAIKing& king = SpawnKing();
    CTestPlan& first = Plan(3.0f);
    CTestPlan& best = Plan(5.0f);
    CTestPlan& second = Plan(3.0f);
    CTestPlan& last = Plan(1.0f);
    // Filed in the order 3, 5, 3, 1, the requests must come out as 5, 3, 3, 1. The two plans of
    // weight 3 show that equals keep their order of arrival.
    for (CTestPlan* pPlan : {&first, &best, &second, &last})
        king.RequestMoney(pPlan, 10.0f);
    // Adds to the request already filed, 10 + 15 = 25, and leaves it in its place ahead of the
    // second plan of equal weight.
    king.RequestMoney(&first, 15.0f);
    // A negative amount never makes a negative weight.
    king.RequestMoney(&last, -50.0f);
    const std::vector<CAIRequest*> apPending = Pending(CAIKing::_REQUEST_MONEY_);
    ASSERT_EQ(4u, apPending.size());
    EXPECT_EQ(&best, apPending[0]->GetOwner());
    EXPECT_EQ(&first, apPending[1]->GetOwner());
    EXPECT_EQ(&second, apPending[2]->GetOwner());
    EXPECT_EQ(&last, apPending[3]->GetOwner());
    EXPECT_FLOAT_EQ(25.0f, apPending[1]->GetWeight());
    // 10 - 50 stops at 0. A request of weight 0 counts as done, yet it stays in the list until a
    // serving removes it, so the count above is still four.
    EXPECT_FLOAT_EQ(0.0f, apPending[3]->GetWeight());
    EXPECT_TRUE(apPending[3]->IsDone());

    // Each category has a class of its own; there is none outside 0 to 8.
    for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
    {
        // CreateRequest files nothing with the King, so the caller owns the result. ForgetOwner at
        // the end of the round unties it from the plan before the unique_ptr deletes it.
        std::unique_ptr<CAIRequest> pRequest(CAIKing::CreateRequest(&first, i));
        ASSERT_NE(nullptr, pRequest);
        EXPECT_EQ(i, pRequest->GetCategory());
        // Armies and fleets are the two categories served through the alternative route; for the
        // other seven the answer must be false.
        EXPECT_EQ(i == CAIKing::_REQUEST_ARMIES_ || i == CAIKing::_REQUEST_FLEETS_, pRequest->IsServedByFulfilAlt()) << i;
        pRequest->ForgetOwner();
    }
    EXPECT_EQ(nullptr, CAIKing::CreateRequest(&first, 9));
    EXPECT_EQ(nullptr, CAIKing::CreateRequest(&first, -1));
}

TEST_F(AIMarket, AWithdrawnPlansRequestGoesAtTheNextServingAndItHoldsNoMore)
{
    CAIKing& king = SpawnKing();
    king.AddMoney(10.0f);
    CTestPlan& plan = Plan(2.0f);
    king.TransferMoney(&plan, 5.0f);
    king.RequestMoney(&plan, 30.0f);
    // Fetched before the shutdown, because afterwards the plan no longer has a link to its
    // request.
    CAIRequest* pRequest = plan.RequestLink(CAIKing::_REQUEST_MONEY_);
    // Ending the plan only detaches the request: it remains in the King's list without an owner,
    // and the next serving drops it. Code that walks the pending list must therefore expect
    // detached entries.
    plan.Shutdown();
    EXPECT_EQ(nullptr, plan.RequestLink(CAIKing::_REQUEST_MONEY_));
    EXPECT_TRUE(pRequest->IsDetached());
    EXPECT_TRUE(Holders(CAIKing::_REQUEST_MONEY_).empty());
    ASSERT_EQ(1u, Pending(CAIKing::_REQUEST_MONEY_).size());
    king.ProcessRequests(CAIKing::_REQUEST_MONEY_);
    EXPECT_TRUE(Pending(CAIKing::_REQUEST_MONEY_).empty());
    // Nothing went to the ended plan; its money came back.
    EXPECT_FLOAT_EQ(10.0f, king.GetMoney());
    // Nothing is checked after this call; it shows that the King's own pass gets through after one
    // of its plans has ended.
    king.Think();
}

TEST_F(AIMarket, AHolderLeavingWhileItPaysLetsTheWalkGoOnToTheNext)
{
    CAIKing& king = SpawnKing();
    king.AddMoney(60.0f);
    CLeavingPlan& leaving = Plan<CLeavingPlan>(1.0f);
    CTestPlan& next = Plan(2.0f);
    king.TransferMoney(&leaving, 10.0f);
    // The two transfers use up the whole pool of 60, so the request for 30 can be met by holders
    // alone. The lowest weight pays first: the leaving plan gives its 10 and drops out of the
    // list, then the next one gives 20 of its 50.
    king.TransferMoney(&next, 50.0f);
    CTestPlan& requester = Plan(9.0f);
    king.RequestMoney(&requester, 30.0f);
    king.ProcessRequests(CAIKing::_REQUEST_MONEY_);
    EXPECT_FLOAT_EQ(30.0f, requester._fMoney);
    EXPECT_FLOAT_EQ(0.0f, leaving._fMoney);
    EXPECT_FLOAT_EQ(30.0f, next._fMoney);
    // The leaving plan is gone and the requester, now holding money, stands behind the holder of
    // lower weight.
    EXPECT_EQ((std::vector<CAIObject*>{&next, &requester}), Holders(CAIKing::_REQUEST_MONEY_));
}

TEST_F(AIMarket, TheKingServesEveryDayAndItsManpowerNeverExceedsTheCountrys)
{
    Country("SWE").AddToTreasury(CFixedPoint(100));
    CAIKing& king = SpawnKing();
    CTestPlan& requester = Plan(1.0f);
    king.RequestMoney(&requester, 30.0f);
    // One daily update both fills the pool from the treasury and serves the requests: 100 comes
    // in, 30 goes to the plan, 70 is left.
    king.DailyUpdate();
    EXPECT_FLOAT_EQ(30.0f, requester._fMoney);
    EXPECT_FLOAT_EQ(70.0f, king.GetMoney());
    // The pool follows the treasury with what the plan holds counted.
    king.DailyUpdate();
    // The treasury still stands at 100, as a transfer to a plan moves no money out of it. Without
    // taking off the 30 the plan holds, the pool would climb back to 100 and the same money could
    // be given twice.
    EXPECT_FLOAT_EQ(70.0f, king.GetMoney());

    Country("SWE").SetManpower(CFixedPoint(5));
    king.AddManpower(3.0f);
    EXPECT_FLOAT_EQ(3.0f, king.GetManpower());
    // 3 + 3 would make 6, so the pool is cut to the country's 5.
    king.AddManpower(3.0f);
    EXPECT_FLOAT_EQ(5.0f, king.GetManpower());
}

TEST_F(AIMarket, TheExchangeSortMovesAScoreAheadOnlyWhenStrictlyLower)
{
    std::vector<CArmy> aArmies(4);
    std::array<CAIArmyRequest::SCandidate, CAIArmyRequest::MAX_CANDIDATES> aCandidates{};
    const float afScores[] = {5.0f, 3.0f, 3.0f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i)
        aCandidates[i] = CAIArmyRequest::SCandidate{afScores[i], &aArmies[i]};
    // The array has a fixed size, so the count tells how many entries are filled. Calling the
    // armies 0 to 3, with scores 5 3 3 1, swapping on a strictly lower score gives 1 0 2 3, then 3
    // 0 2 1, then 3 2 0 1 and at last 3 2 1 0. The equal scores end up reversed, where a stable
    // sort would keep 1 before 2.
    CAIArmyRequest::SortCandidates(aCandidates, 4);
    EXPECT_EQ(&aArmies[3], aCandidates[0]._pUnit);
    EXPECT_EQ(&aArmies[2], aCandidates[1]._pUnit);
    EXPECT_EQ(&aArmies[1], aCandidates[2]._pUnit);
    EXPECT_EQ(&aArmies[0], aCandidates[3]._pUnit);
}

TEST_F(AIMarket, AnArmyRequestTakesTheNearestFreeArmyUntilMetAndNeverOneFacingAnEnemy)
{
    UseSplitRow();
    StartWar("war", {"SWE"}, {"DAN"});
    // Standing in 2, beside Denmark's 3, this army is the closest to the wanted province 1 and
    // must still be passed over.
    CUnit* pFacing = RaiseUnit<CArmy>("SWE", 2, {1000});
    // Raised before the nearer one, so taking the armies in the order they were raised would give
    // the wrong answer.
    CUnit* pFar = RaiseUnit<CArmy>("SWE", 6, {1000});
    CUnit* pNear = RaiseUnit<CArmy>("SWE", 5, {1000});
    CAIKing& king = SpawnKing();
    CTestPlan& requester = Plan(5.0f);
    // One full regiment counts as 1, so the first army leaves 1.2 - 1 = 0.2 to be found. That is
    // under the half that ends a request, and the army in 6 is left alone.
    king.RequestArmies(&requester, 1.2f, &Province(1), 0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    EXPECT_EQ(std::vector<CUnit*>{pNear}, std::vector<CUnit*>(requester._armies.begin(), requester._armies.end()));
    // Below half a regiment's strength the request is met and gone.
    EXPECT_EQ(nullptr, requester.RequestLink(CAIKing::_REQUEST_ARMIES_));
    // The army taken from 5 leaves its group one regiment short: a positive deficit means too few.
    EXPECT_EQ(1, Province(5).GetProvinceGroup()->GetAIDeficit());

    // Another plan's army is no candidate; the one next to the enemy never is.
    CTestPlan& more = Plan(5.0f);
    king.RequestArmies(&more, 10.0f, &Province(1), 0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    EXPECT_EQ(std::vector<CUnit*>{pFar}, std::vector<CUnit*>(more._armies.begin(), more._armies.end()));
    EXPECT_EQ(&king, pFacing->GetAIAgent());
    ASSERT_NE(nullptr, more.RequestLink(CAIKing::_REQUEST_ARMIES_));
    // The only free army left covers 1 of the 10, and the request waits with 9.
    EXPECT_FLOAT_EQ(9.0f, more.RequestLink(CAIKing::_REQUEST_ARMIES_)->GetWeight());
}

TEST_F(AIMarket, APlansArmyGoesOnlyWhenThePlanGivesItUpAndRanksAtLeastOneBelow)
{
    // The requester weighs 5. A holder at 4.0 is a full 1 below and loses its army, one at 4.5 is
    // not. The other rows use weight 0, so rank cannot be the reason for the refusal: there it is
    // the plan's own answer, the requester's exclusion of the unit, or the holder being a
    // transport plan.
    const struct
    {
        std::int32_t _iType;
        bool _bProtects;
        float _fHolderWeight;
        bool _bExcluded;
        bool _bTaken;
    } cases[] = {
        {CAIPlan::_PLAN_DEFEND_, true, 4.0f, false, true},
        {CAIPlan::_PLAN_DEFEND_, true, 4.5f, false, false},
        {CAIPlan::_PLAN_DEFEND_, false, 0.0f, false, false},
        {CAIPlan::_PLAN_DEFEND_, true, 0.0f, true, false},
        {CAIPlan::_PLAN_TRANSPORT_, true, 0.0f, false, false},
    };
    for (const auto& test : cases)
    {
        CUnit* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
        CAIKing& king = SpawnKing();
        struct CTransportPlan : CTestPlan
        {
            using CTestPlan::CTestPlan;
            // Follows the row's type, so that one class can serve as both the defence and the
            // transport holder.
            bool IsTransportPlan() const override { return _iType == CAIPlan::_PLAN_TRANSPORT_; }
        };
        CTransportPlan& holder = Plan<CTransportPlan>(test._fHolderWeight, test._iType);
        holder._bProtects = test._bProtects;
        holder.TakeArmy(pArmy);
        CTestPlan& requester = Plan(5.0f);
        if (test._bExcluded)
            requester.ExcludeUnit(pArmy);
        king.RequestArmies(&requester, 1.0f, &Province(2), 0);
        king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
        // The cast gives both branches of the conditional a common pointer type.
        EXPECT_EQ(test._bTaken ? static_cast<CAIObject*>(&requester) : &holder, pArmy->GetAIAgent())
            << test._iType << " " << test._bProtects << " " << test._fHolderWeight << " " << test._bExcluded;
        _pKing->Shutdown();
        _pKing.reset();
        // Deleted after the King that could still refer to it, and before the next case, which
        // must find no army but its own.
        GetGameState().DeleteUnit(pArmy);
    }
}

TEST_F(AIMarket, OnlyTheDefenceAndBlockadePlansAnswerTheReleaseTestAndMayGiveTheirUnitsUp)
{
    CAIKing& king = SpawnKing();
    const struct
    {
        const char* _pPlan;
        // These plans are never added to the King; the table owns them and destroys them while the
        // King is still alive.
        std::unique_ptr<CAIPlan> _pObject;
        bool _bGives;
    } cases[] = {
        {"defend", std::make_unique<CAIDefendPlan>(&king), true},
        {"blockade", std::make_unique<CAIPlanBlockade>(&king), true},
        {"army building", std::make_unique<CAIBuildArmyPlan>(&king), false},
        {"religion", std::make_unique<CAIGenocidePlan>(&king), false},
        {"building", std::make_unique<CAIPlanBuildManufactory>(&king), false},
        {"missionary", std::make_unique<CAISendMissionaryPlan>(&king), false},
        {"colonist", std::make_unique<CAISendColonistPlan>(&king), false},
        {"merchant", std::make_unique<CAISendMerchantPlan>(&king), false},
    };
    // ProtectsUnits reads the other way round from its effect: a plan that answers true may have
    // its units taken, one that answers false keeps them whatever its rank.
    for (const auto& test : cases)
        EXPECT_EQ(test._bGives, test._pObject->ProtectsUnits()) << test._pPlan;
}

TEST_F(AIMarket, TheDefencePlanKeepsAGarrisonTheGroupNeedsAndLeavesWhatItCannotSpareBehind)
{
    UseSplitRow();
    CUnit* pArmy = RaiseUnit<CArmy>("SWE", 2, {1000, 1000, 1000});
    CAIKing& king = SpawnKing();
    CTestDefendPlan& defence = Plan<CTestDefendPlan>(1.0f);
    defence._bProtects = true;
    defence.TakeArmy(pArmy);
    CTestPlan& requester = Plan(5.0f);
    CProvinceGroup* pGroup = Province(2).GetProvinceGroup();
    ASSERT_NE(nullptr, pGroup);
    // The split is worked out on the army's planned list of regiments, so the list has to be
    // filled before the serving. It is cleared again at the end of the test.
    pArmy->FillAISubUnitList();
    // The new army's id must name no unit the test raised.
    SetIdCounterFrom(CId(RUNTIME_ID_TYPE, 1000));

    // The group is already one short, so the defence plan gives nothing and no order is posted.
    // The request stays filed, which is why the second serving below needs no new one.
    pGroup->SetAIDeficit(1);
    pGroup->SetAINeeded(2);
    king.RequestArmies(&requester, 1.0f, &Province(5), 0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    EXPECT_EQ(&defence, pArmy->GetAIAgent());
    EXPECT_TRUE(Posted().IsEmpty());

    // One regiment to spare: the other two stay in a new army and the one goes.
    pGroup->SetAIDeficit(-1);
    pGroup->SetAINeeded(0);
    king.ProcessRequests(CAIKing::_REQUEST_ARMIES_);
    // The original army is the one that changes hands, and the garrison moves out into the new
    // one. Of three regiments two are transferred, which makes one create order and two transfers.
    EXPECT_EQ(&requester, pArmy->GetAIAgent());
    const std::vector<const CCreateUnitCommand*> apNew = PostedOf<CCreateUnitCommand>();
    const std::vector<const CTransferSubunitCommand*> apMoves = PostedOf<CTransferSubunitCommand>();
    ASSERT_EQ(1u, apNew.size());
    ASSERT_EQ(2u, apMoves.size());
    // Both transfers have to name the same receiver, or the garrison would be scattered.
    EXPECT_EQ(apMoves[0]->GetReceivingUnit(), apMoves[1]->GetReceivingUnit());
    // The orders are only posted here, so it is the planned count, not the real regiments, that
    // shows the army reduced to one.
    EXPECT_EQ(1, pArmy->GetNumPlannedSubUnits());
    // Giving up the spare regiment uses up the surplus: -1 + 1 = 0.
    EXPECT_EQ(0, pGroup->GetAIDeficit());
    pArmy->ClearAISubUnitList();
}

TEST_F(AIMarket, AFleetRequestWantingTransportsPassesNaviesWithoutOne)
{
    CUnitType* pTransport = AddCategoryType("cog", 1, "transport");
    CUnitType* pWarship = AddCategoryType("carrack", 2, "big_ship");
    CNavy* pWar = RaiseUnit<CNavy>("SWE", 1, {1000});
    CNavy* pCarrier = RaiseUnit<CNavy>("SWE", 2, {1000});
    // By strength alone the warship would do, since one full ship exceeds the 0.5 asked for. Only
    // its category rules it out.
    pWar->GetSubUnit(0)->SetUnitType(pWarship);
    pCarrier->GetSubUnit(0)->SetUnitType(pTransport);
    CAIKing& king = SpawnKing();
    CTestPlan& requester = Plan(5.0f);
    // Asks for a strength of 0.5 and for one transport; both must be covered before the request is
    // done.
    king.RequestFleets(&requester, 0.5f, 1, &Province(3), 0);
    king.ProcessRequests(CAIKing::_REQUEST_FLEETS_);
    EXPECT_EQ(std::vector<CUnit*>{pCarrier}, std::vector<CUnit*>(requester._fleets.begin(), requester._fleets.end()));
    // The strength gained and the transport met it: the request is done and gone.
    EXPECT_EQ(nullptr, requester.RequestLink(CAIKing::_REQUEST_FLEETS_));
}

TEST_F(AIMarket, AProvinceRequestGetsTheNearestByGroupAndTheGiverAsksForAnother)
{
    UseSplitRow();
    CAIKing& king = SpawnKing();
    const std::shared_ptr<CCombat> siege = std::make_shared<CSiegeCombat>();
    siege->CreateSides();
    // For a wanted province 1 the groups rank as follows: its own holds 1 and 2, Denmark's 3
    // touches that group and is linked, while 5 lies beyond the unowned 4 and is not. Province 4
    // belongs to no group, so distance decides: 5 is one step away and 2 is two.
    const struct
    {
        int _iWanted;
        std::vector<int> _aiHeld;
        bool _bSafe;
        bool _bSiegeAt2;
        int _iGiven;
    } cases[] = {
        {1, {5, 3, 2}, false, false, 2},   // its own group
        {1, {5, 3}, false, false, 3},      // a linked group before an unlinked one
        {1, {5}, false, false, 5},
        {1, {5, 3, 2}, false, true, 3},    // a siege weighs more than a linked group
        {4, {2, 5}, false, false, 5},      // no group wanted: the nearest
        {1, {5, 3, 2}, true, true, 3},     // safe: the besieged never
        {1, {3, 5}, true, false, 3},
    };
    for (const auto& test : cases)
    {
        if (test._bSiegeAt2)
            Province(2).SetSiege(siege);
        CTestPlan& giver = Plan(1.0f);
        // The province the giver will name when it asks for a replacement.
        giver._pWanted = &Province(6);
        for (int i : test._aiHeld)
        {
            // Safe provinces are held apart from ordinary ones, so the giver must adopt them by
            // the call that matches the kind of request.
            if (test._bSafe)
                giver.AdoptProvince2(&Province(i));
            else
                giver.AdoptProvince1(&Province(i));
        }
        CTestPlan& requester = Plan(5.0f);
        // The request is built by hand and never filed, so the test owns it and can offer it this
        // one giver directly, without the King's ranking.
        std::unique_ptr<CAIProvinceRequest> pRequest(test._bSafe ? new CAISafeProvinceRequest(&requester, &Province(test._iWanted))
                                                                 : new CAIProvinceRequest(&requester, &Province(test._iWanted)));
        // The weight is the number of provinces wanted: one handover makes the request done, and
        // the giver is left with one province fewer.
        pRequest->SetWeight(1.0f);
        pRequest->Fulfil(&giver);
        EXPECT_TRUE(pRequest->IsDone());
        EXPECT_EQ(&requester, Province(test._iGiven).GetAIHolder()) << test._iWanted << " given " << test._iGiven;
        EXPECT_EQ(static_cast<int>(test._aiHeld.size()) - 1, giver._provinces.GetCount());
        // The giver asks its King for a province of its choice.
        const int iCategory = test._bSafe ? CAIKing::_REQUEST_SAFE_PROVINCE_ : CAIKing::_REQUEST_PROVINCE_;
        ASSERT_NE(nullptr, giver.RequestLink(iCategory));
        // The cast holds for both categories, as the safe request is derived from the ordinary
        // one.
        EXPECT_EQ(&Province(6), static_cast<CAIProvinceRequest*>(giver.RequestLink(iCategory))->GetProvince());
        // The request outlives this step, so it must let go of its owner before that plan is shut
        // down.
        pRequest->ForgetOwner();
        giver.Shutdown();
        requester.Shutdown();
        king.Think();
        // The provinces and the siege are shared by all the rows; a siege left at 2 would change
        // the choice in the next one.
        if (test._bSiegeAt2)
            Province(2).ClearSiege();
    }
}
