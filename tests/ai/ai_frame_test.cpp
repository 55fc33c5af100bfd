// The computer players' frame on the small world: the think countdown, the tree's ending and
// its hand-back to the King, plans' shared exclusions, the unit tools' orders, the King's
// start, money and think, the treasury link, units deleted while the tree holds them, the
// controller table, the computer players' own generator and ids, and their walks over copies
// of unit lists.
#include "aitest.h"

#include "ai/aibuildarmyplan.h"
#include "ai/aidomainagent.h"
#include "ai/aiidregistry.h"
#include "ai/aiking.h"
#include "ai/aiplan.h"
#include "ai/aiplayer.h"
#include "ai/aitally.h"
#include "ai/aiunitwalk.h"
#include "command/createunitcommand.h"
#include "command/diplomaticactioncommand.h"
#include "command/mergeunitscommand.h"
#include "command/moveordercommand.h"
#include "command/transfersubunitcommand.h"
#include "diplomacy/proposalrecord.h"
#include "gamestate/gameeventlisteners.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "province/port.h"
#include "session/localhost.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using AITest::CTestPlan;

    // Stands in for a game listener: a test switches its activity with _bActive, and _iThinks
    // counts the thinks. Think sets no new countdown, so one SetThinkCountdown can lead to one
    // think at most.
    class CCountingListener : public CGameEventListener
    {
    public:
        bool IsActive() const override { return _bActive; }
        void Think() override { ++_iThinks; }
        bool _bActive = true;
        int _iThinks = 0;
    };

    // A proposal whose acceptance chance is given.
    class CChanceProposal : public CDiplomaticAction
    {
    public:
        CChanceProposal(const CCountryTag& actor, const CCountryTag& recipient, int iChance)
            : CDiplomaticAction(actor, recipient, CDate("1460.1.1"), _STAGE_SENT_, true), _iChance(iChance)
        {
        }
        std::uint32_t GetType() const override { return _KEYWORD_DECLAREWAR_; }
        std::unique_ptr<CDiplomaticAction> Clone() const override
        {
            // The constructor starts each proposal at the sent stage, so the copy needs its stage
            // set afterwards, or an answered proposal would turn back into a sent one when cloned.
            auto pCopy = std::make_unique<CChanceProposal>(GetActor(), GetRecipient(), _iChance);
            pCopy->SetStage(GetStage());
            return pCopy;
        }
        int AIEvaluate() const override { return _iChance; }
        bool IsProposal() const override { return true; }
        int _iChance;
    };

    class AIFrame : public AITest::CAITest
    {
    };
}

TEST_F(AIFrame, TheCountdownThinksAtExactlyZeroAndOnlyOnActiveDays)
{
    // One run of six days: the countdown it starts with, the one day on which the listener is
    // inactive, and the day its think is due.
    struct SCase
    {
        int _iCountdown;
        int _iInactiveDay;      // 0: none
        int _iThinkDay;         // 0: never within six days
    };
    // An inactive day holds the countdown still: with a countdown of 3 and day 2 inactive, days 1,
    // 3 and 4 count and the think falls on day 4 instead of day 3.
    for (const SCase& test : {SCase{1, 0, 1}, SCase{3, 2, 4}, SCase{3, 0, 3}, SCase{0, 0, 0}})
    {
        CCountingListener listener;
        // The case with 0 leaves the listener as it was constructed, which shows that a listener
        // without a countdown does not think.
        if (test._iCountdown != 0)
            listener.SetThinkCountdown(test._iCountdown);
        int iThinkDay = 0;
        for (int iDay = 1; iDay <= 6; ++iDay)
        {
            listener._bActive = iDay != test._iInactiveDay;
            listener.DailyUpdate();
            // The zero check keeps the first day; without it, each later day would overwrite it,
            // since the count stays at 1.
            if (listener._iThinks == 1 && iThinkDay == 0)
                iThinkDay = iDay;
        }
        EXPECT_EQ(test._iThinkDay, iThinkDay) << test._iCountdown << " " << test._iInactiveDay;
        // Running on past zero must not set off a second think. With a countdown of 1, five more
        // days follow the think.
        EXPECT_LE(listener._iThinks, 1);
    }
}

namespace
{
    // An object of the tree that thinks every day, notes its name and then does what its
    // test asks of it.
    class CDailyObject : public CAIObject
    {
    public:
        // The log is held by reference and shared by the whole tree, so one string shows the order
        // of thinks across levels; it must outlive the objects. Being active with a countdown of 1
        // makes the first daily update think.
        CDailyObject(std::vector<char>& acLog, char cName) : CAIObject(CCountryTag()), _acLog(acLog), _cName(cName)
        {
            _bActive = true;
            SetThinkCountdown(1);
        }
        // These trees stand without a King, so what is tested is the walk of CAIObject alone.
        CAIKing* GetKing() override { return nullptr; }
        void Think() override
        {
            // The name goes into the log before the change is made, so an object that removes
            // itself still shows up on that day.
            _acLog.push_back(_cName);
            // The countdown is set again before the test's function runs, so whatever that
            // function does to the tree, the object is due again the next day.
            SetThinkCountdown(1);
            if (_onThink)
                _onThink();
        }
        // Calls f for every child in a walk of the list itself, as the envoy agents' walks do.
        void WalkChildren(const std::function<void(CAIObject*)>& f)
        {
            _children.Walk([&f](CList<CAIObject*>::CNode* pNode) { f(pNode->GetValue()); });
        }
        std::vector<char>& _acLog;
        char _cName;
        std::function<void()> _onThink;
    };
}

TEST_F(AIFrame, TheTreesDayStepsEachChildInOrderAsTheListStandsWhenTheWalkReachesIt)
{
    // A root with children a, b and c, c with children x and y; the first think of the
    // thinker (a unless said) changes the tree.
    struct SCase
    {
        const char* _pName;
        std::function<void(CDailyObject& root, std::vector<CDailyObject*>& apObjects)> _change;
        const char* _pDay;          // the thinks of the day of the change
        const char* _pNextDay;
        std::size_t _iThinker = 1;  // in apObjects: r, a, b, c, x, y
    };
    const SCase aCases[] = {
        {"nothing", [](CDailyObject&, std::vector<CDailyObject*>&) {}, "rabcxy", "rabcxy"},
        {"a later sibling leaves", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects) { root.RemoveChild(apObjects[2]); },
         "racxy", "racxy"},
        {"a child is added", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             // The new object is active with a countdown of 1. Added while a thinks, it sits
             // behind c when the walk gets there, and so thinks on the very day it was made.
             apObjects.push_back(new CDailyObject(root._acLog, 'd'));
             root.AddChild(apObjects.back());
         },
         "rabcxyd", "rabcxyd"},
        {"a sibling moves to the end", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             // Removed and added again, b sits behind c. The walk meets it once, at its new place:
             // r, a, c with x and y, then b.
             root.RemoveChild(apObjects[2]);
             root.AddChild(apObjects[2]);
         },
         "racxyb", "racxyb"},
        {"a grandchild leaves and another comes", [](CDailyObject&, std::vector<CDailyObject*>& apObjects)
         {
             // The change is made while a thinks, before the walk enters c. The list of c is then
             // y, z, and that is what the same day steps through.
             apObjects[3]->RemoveChild(apObjects[4]);
             apObjects.push_back(new CDailyObject(apObjects[0]->_acLog, 'z'));
             apObjects[3]->AddChild(apObjects.back());
         },
         "rabcyz", "rabcyz"},
        {"the thinking child leaves", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects) { root.RemoveChild(apObjects[1]); },
         "rabcxy", "rbcxy"},
        // The last child's update had no next node to read: what it adds waits a day.
        {"the last child adds one", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             apObjects.push_back(new CDailyObject(root._acLog, 'd'));
             root.AddChild(apObjects.back());
         },
         "rabcxy", "rabcxyd", 3},
        {"an earlier sibling leaves", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects) { root.RemoveChild(apObjects[1]); },
         "rabcxy", "rbcxy", 2},
        {"an earlier sibling leaves and comes back", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             // Here b thinks while c is still ahead. Put back behind c, a is met a second time,
             // and since its think had set the countdown to 1 again, it thinks twice that day.
             root.RemoveChild(apObjects[1]);
             root.AddChild(apObjects[1]);
         },
         "rabcxya", "rbcxya", 2},
        {"every child leaves", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             // The thinker a is among those removed, while its own update is still running. The
             // walk must get on from a removed node and find nothing more.
             for (std::size_t i : {1, 2, 3})
                 root.RemoveChild(apObjects[i]);
         },
         "ra", "r"},
        {"a later sibling leaves in a walk of the list", [](CDailyObject& root, std::vector<CDailyObject*>& apObjects)
         {
             // This walks the root's list while the daily update is already walking it, so two
             // walks are open when c is taken out. The end of the inner walk must not free a node
             // the outer one still needs. With c go x and y, so the day is r, a, b.
             root.WalkChildren([&](CAIObject* pChild)
                               {
                                   if (pChild == apObjects[3])
                                       root.RemoveChild(pChild);
                               });
         },
         "rab", "rab"},
        {"a grandchild leaves in a walk of its list", [](CDailyObject&, std::vector<CDailyObject*>& apObjects)
         {
             // The list of c is walked and changed here before the daily update reaches it; x must
             // be gone by then, and y still gets its turn.
             apObjects[3]->WalkChildren([&](CAIObject* pChild)
                                        {
                                            if (pChild == apObjects[4])
                                                apObjects[3]->RemoveChild(pChild);
                                        });
         },
         "rabcy", "rabcy"},
    };
    for (const SCase& test : aCases)
    {
        std::vector<char> acLog;
        std::vector<CDailyObject*> apObjects;
        // The order of creation fixes the indexes the cases use: 0 is r, 1 to 3 are its children
        // a, b and c, and 4 and 5 are x and y below c.
        for (char cName : {'r', 'a', 'b', 'c', 'x', 'y'})
            apObjects.push_back(new CDailyObject(acLog, cName));
        CDailyObject& root = *apObjects[0];
        for (int i : {1, 2, 3})
            root.AddChild(apObjects[static_cast<std::size_t>(i)]);
        apObjects[3]->AddChild(apObjects[4]);
        apObjects[3]->AddChild(apObjects[5]);
        // The thinker thinks again on the second day, and the change must not be repeated then, or
        // the second expected string would describe a different tree.
        bool bChanged = false;
        apObjects[test._iThinker]->_onThink = [&]()
        {
            if (!bChanged)
                test._change(root, apObjects);
            bChanged = true;
        };
        // After a day no list is left walked, and every one has let its removed nodes go.
        const auto expectSettled = [&]()
        {
            // The list is captured by reference, so objects that the change added are checked too.
            for (const CDailyObject* pObject : apObjects)
            {
                const CList<CAIObject*>& children = pObject->GetChildren();
                EXPECT_FALSE(children.IsWalking()) << test._pName << " " << pObject->_cName;
                // Stepping through the nodes and asking for the count must agree; a removed node
                // kept back for a walk and not let go afterwards would make them differ.
                EXPECT_EQ(std::distance(children.begin(), children.end()), children.GetCount()) << test._pName << " " << pObject->_cName;
            }
        };
        root.DailyUpdate();
        EXPECT_EQ(std::string(test._pDay), std::string(acLog.begin(), acLog.end())) << test._pName;
        expectSettled();
        acLog.clear();
        root.DailyUpdate();
        EXPECT_EQ(std::string(test._pNextDay), std::string(acLog.begin(), acLog.end())) << test._pName;
        expectSettled();
        // Every object is deleted once: the children still linked with their parents.
        std::vector<CDailyObject*> apLoose;
        // The loose objects are collected before any is deleted, because deleting a parent takes
        // its children along and the search reads every object's list. With no change only r is
        // loose; when every child leaves, r, a, b and c are, and x and y go with c.
        for (CDailyObject* pObject : apObjects)
        {
            bool bLinked = false;
            for (CDailyObject* pParent : apObjects)
                bLinked = bLinked || pParent->GetChildren().Find(pObject) != nullptr;
            if (!bLinked)
                apLoose.push_back(pObject);
        }
        for (CDailyObject* pObject : apLoose)
            delete pObject;
    }
}

TEST_F(AIFrame, APlanSubscribedAfterTheKingIsCalledFirstAndAUnitsAgentHearsBeforeEveryone)
{
    std::vector<std::string> asCalls;
    struct CNoting : public CGameEventListener
    {
        CNoting(std::vector<std::string>& asCalls, const char* pName) : _asCalls(asCalls), _pName(pName) {}
        void OnArmyArrived(CUnit*) override { _asCalls.push_back(_pName); }
        std::vector<std::string>& _asCalls;
        const char* _pName;
    };
    CNoting king(asCalls, "king");
    CNoting plan(asCalls, "plan");
    king.Subscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_, false);
    // The second argument decides the place: true puts the listener in front of those already
    // there, false behind them. So the plan is called first although it subscribed last.
    plan.Subscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_, true);
    NotifyUnitArrived(RaiseUnit<CArmy>("SWE", 1, {1000}));
    EXPECT_EQ((std::vector<std::string>{"plan", "king"}), asCalls);
    // Both listeners are locals, so they leave the event's list before they go out of scope; a
    // later arrival would otherwise call a dead object.
    king.Unsubscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_);
    plan.Unsubscribe(CGameEventListener::_EVENT_ARMY_ARRIVED_);
}

TEST_F(AIFrame, TheKingTakesTheCountrysUnitsProvincesAndTreasuryAndFollowsItsOwnerChanges)
{
    Give(1, "SWE");
    Give(2, "SWE");
    Country("SWE").AddToTreasury(CFixedPoint(80));
    CUnit* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pNavy = RaiseUnit<CNavy>("SWE", 2, {1000});
    // The units, provinces and money are all in place before the King is spawned, so what follows
    // checks what he collects at his start, without a think in between.
    CAIKing& king = SpawnKing();
    EXPECT_TRUE(king.IsActive());
    EXPECT_EQ(&king, pArmy->GetAIAgent());
    EXPECT_EQ(1, king.GetArmies()->GetCount());
    // The Admiral that took the navy ended with the standing children: the King files it itself.
    EXPECT_EQ(&king, pNavy->GetAIAgent());
    EXPECT_EQ(2, king.GetProvinces().GetCount());
    EXPECT_EQ(&king, Province(1).GetAIHolder());
    EXPECT_FLOAT_EQ(80.0f, king.GetMoney());
    // Its id is of the computer players' own kind.
    EXPECT_EQ(AI_ID_TYPE, king.GetId().GetType());
    // The King's id is found through the computer players' own registry and not through the game's
    // lookup, so the two kinds of id stay apart.
    EXPECT_EQ(nullptr, FindIdObject(king.GetId()));
    EXPECT_EQ(&king, FindAIObject(king.GetId()));

    // Province 3 starts with another country so that both directions are tested while the King
    // runs: one province comes to Sweden and one leaves.
    Give(3, "DAN");
    Province(3).ChangeOwner(Tag("SWE"), GetGameState().GetDate(), true);
    Province(1).ChangeOwner(Tag("DAN"), GetGameState().GetDate(), true);
    std::vector<CProvince*> apHeld(king.GetProvinces().begin(), king.GetProvinces().end());
    // The order counts here: province 2 keeps its place and the newly won province 3 is added
    // behind it.
    EXPECT_EQ((std::vector<CProvince*>{&Province(2), &Province(3)}), apHeld);
    EXPECT_EQ(&king, Province(3).GetAIHolder());

    // Gone, the King leaves no province or unit naming it.
    _pKing->Shutdown();
    _pKing.reset();
    EXPECT_EQ(nullptr, Province(2).GetAIHolder());
    EXPECT_EQ(nullptr, pArmy->GetAIAgent());
}

TEST_F(AIFrame, TreasuryChangesReachTheKingAndTheDailyUpdateAbsorbsOnlyWholeDifferences)
{
    Give(1, "SWE");
    CAIPlayer player(Tag("SWE"));
    // The country must know its computer player before the treasury changes, as this link carries
    // each change on to the King.
    Country("SWE").SetAI(&player);
    player.SpawnKing();
    CAIKing& king = *player.GetKing();
    Country("SWE").AddToTreasury(CFixedPoint(100));
    EXPECT_FLOAT_EQ(100.0f, king.GetMoney());
    Country("SWE").AddToTreasury(CFixedPoint(-50));
    EXPECT_FLOAT_EQ(50.0f, king.GetMoney());
    // Called with zero, the link leaves the pool at 50.
    player.OnTreasuryChanged(0.0f);
    EXPECT_FLOAT_EQ(50.0f, king.GetMoney());

    // The pool half a unit ahead of the treasury stays; one and a half ahead, it follows.
    // What the army-building plan was given out of the pool counts as held.
    auto held = [&king] { return king.GetMoney() + king.GetBuildArmyPlan()->GetMoney(); };
    king.AddMoney(0.5f);
    king.DailyUpdate();
    EXPECT_FLOAT_EQ(50.5f, held());
    EXPECT_GT(king.GetBuildArmyPlan()->GetMoney(), 0.0f);
    // The 0.5 from before is still there, so this makes 51.5 against a treasury of 50. A
    // difference of 1.5 is more than a whole unit, and the update brings the sum back to 50.
    king.AddMoney(1.0f);
    king.DailyUpdate();
    EXPECT_FLOAT_EQ(50.0f, held());
    // The player is a local object; the country must let go of it before it is destroyed.
    Country("SWE").SetAI(nullptr);
}

TEST_F(AIFrame, DetachingEndsAnActiveChildByDissolvingAndAnInactiveOneByDeletingBothReleased)
{
    CAIKing& king = SpawnKing();
    CTestPlan& active = StartPlan(king);
    CTestPlan& sub = StartPlan(active);
    // Attached and filed with the King but not started, so it is a child that has nothing to
    // dissolve.
    CTestPlan* pInactive = new CTestPlan(&king);
    pInactive->AttachToParent(&king);
    king.AddChild(pInactive);
    // Money in the plan makes a hand-back visible: if the plan were released to a King still
    // active, his pool would show 30 at the end.
    active._fMoney = 30.0f;

    // Naming the class calls the base version directly, even if the King's class overrides it.
    king.CAIObject::DetachChildren();
    EXPECT_TRUE(king.GetChildren().IsEmpty());
    EXPECT_TRUE(active.IsDissolving());
    EXPECT_TRUE(sub.IsDissolving());
    EXPECT_FALSE(pInactive->IsDissolving());
    EXPECT_TRUE(king.IsScheduledForDeletion(&active));
    EXPECT_TRUE(king.IsScheduledForDeletion(&sub));
    EXPECT_TRUE(king.IsScheduledForDeletion(pInactive));
    // The King was made inactive first: nothing was handed back.
    EXPECT_FLOAT_EQ(0.0f, king.GetMoney());
    // The think clears the list of objects to be deleted. From here on the plan may be gone, so
    // the next line uses its address and nothing else of it.
    king.Think();
    EXPECT_FALSE(king.IsScheduledForDeletion(&active));
}

TEST_F(AIFrame, ASubPlanThatDissolvesTakesItsParentPlanAlongOneThatShutsDownDoesNot)
{
    CAIKing& king = SpawnKing();
    CTestPlan& parent = StartPlan(king);
    CTestPlan& done = StartPlan(parent);
    // Shutting down is the ordinary end of a plan that has done its work: the plan itself is
    // scheduled for deletion and its parent carries on.
    done.Shutdown();
    EXPECT_TRUE(parent.IsActive());
    EXPECT_TRUE(king.IsScheduledForDeletion(&done));

    CTestPlan& failing = StartPlan(parent);
    parent._fMoney = 12.0f;
    // Dissolving means failure and climbs upwards: the parent plan dissolves too, and being a
    // child of the King it hands its 12 over to him.
    failing.Dissolve();
    EXPECT_FALSE(parent.IsActive());
    EXPECT_TRUE(king.IsScheduledForDeletion(&failing));
    // The King releases its dissolved child: the money comes back.
    EXPECT_TRUE(king.IsScheduledForDeletion(&parent));
    EXPECT_FLOAT_EQ(12.0f, king.GetMoney());
    EXPECT_TRUE(king.GetChildren().IsEmpty());
    // Lets the King delete the ended plans while he is still running.
    king.Think();
}

TEST_F(AIFrame, ReleaseHandsPoolsUnitsAndProvincesToTheKing)
{
    Give(1, "SWE");
    CAIKing& king = SpawnKing();
    CTestPlan& plan = StartPlan(king);
    CUnit* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    // Taking the army also removes it from the list of whoever held it, so a unit is filed with
    // one holder at a time.
    plan.TakeArmy(pArmy);
    EXPECT_EQ(&plan, pArmy->GetAIAgent());
    EXPECT_TRUE(king.GetArmies()->IsEmpty());
    plan._fMoney = 120.0f;
    // Shutting the plan down carries both parts of the hand-back: the money returns to the King's
    // pool and the army to his list, with its agent changed to match.
    plan.Shutdown();
    EXPECT_FLOAT_EQ(120.0f, king.GetMoney());
    EXPECT_EQ(0, _pKing->_iManpowerCalls);
    EXPECT_EQ(&king, pArmy->GetAIAgent());
    EXPECT_EQ(1, king.GetArmies()->GetCount());
    king.Think();
}

TEST_F(AIFrame, MoneyGoesToAnActivePlanOnlyButEveryPlanIsFiledAsAHolder)
{
    CAIKing& king = SpawnKing();
    king.AddMoney(100.0f);
    CTestPlan* pInactive = new CTestPlan(&king);
    pInactive->AttachToParent(&king);
    king.AddChild(pInactive);
    // The transfer to a plan that is not active moves nothing, neither out of the pool nor into
    // the plan, yet the plan is entered among the money holders.
    king.TransferMoney(pInactive, 50.0f);
    EXPECT_FLOAT_EQ(100.0f, king.GetMoney());
    EXPECT_FLOAT_EQ(0.0f, pInactive->GetMoney());
    EXPECT_NE(nullptr, king.GetHolders(CAIKing::_REQUEST_MONEY_).Find(pInactive));

    CTestPlan& active = StartPlan(king);
    // The same amount to a started plan does move: the pool goes from 100 to 50 and the plan from
    // 0 to 50, so the sum is kept.
    king.TransferMoney(&active, 50.0f);
    EXPECT_FLOAT_EQ(50.0f, king.GetMoney());
    EXPECT_FLOAT_EQ(50.0f, active.GetMoney());
}

TEST_F(AIFrame, PlansOfOneSubtreeShareTheirRootsExclusionsAndNames)
{
    CAIKing& king = SpawnKing();
    CTestPlan& root = StartPlan(king);
    CTestPlan& first = StartPlan(root);
    CTestPlan& second = StartPlan(first);
    CTestPlan& alone = StartPlan(king);
    CUnit* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    // The exclusion is made at the bottom of the chain root, first, second, and is kept for the
    // whole chain: asking first or root gives the same answer. The plan alone is its own root and
    // knows nothing of it.
    second.ExcludeUnit(pArmy);
    EXPECT_TRUE(first.IsExcluded(pArmy));
    EXPECT_TRUE(root.IsExcluded(pArmy));
    EXPECT_FALSE(alone.IsExcluded(pArmy));
    EXPECT_EQ(&root, second.GetRootPlan());
    // Two plans below the same root do not outrank each other, so the answer is 0. Between
    // different roots the weight decides, and root with weight 2 comes out ahead of alone.
    EXPECT_EQ(0.0f, first.IsHigherPriority(second));
    root.SetWeight(2.0f);
    EXPECT_EQ(1.0f, root.IsHigherPriority(alone));

    // The number given to a plan selects its name. These plans are built on the stack and not
    // attached to the King, so nothing else may delete them.
    EXPECT_EQ(CString("_CAI_PLAN_TRANSPORT_"), CTestPlan(&king, 6).GetName());
    EXPECT_EQ(CString("_CAI_PLAN_UNDEFINED_"), CTestPlan(&king, 83).GetName());
    EXPECT_EQ(CString("_CAI_PLAN_AIR_AIR_SUPPLY_"), CTestPlan(&king, 82).GetName());
    EXPECT_EQ(CString("King"), king.GetName());
    CAIDomainAgent agent(&king);
    EXPECT_EQ(CString("Agent"), agent.GetName());
    EXPECT_TRUE(agent.IsDomainAgent());
}

TEST_F(AIFrame, SendUnitOrdersTheSearchedPathShortOfTheTarget)
{
    UseRow();
    CAIKing& king = SpawnKing();
    CUnit* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pEmpty = RaiseUnit<CArmy>("SWE", 1, {});
    std::vector<std::int32_t> aPath;

    // Both refusals come before any path is searched: the first because the army already stands in
    // the target, the second because an army without regiments is not alive.
    EXPECT_EQ(CAIObject::_SEND_NOTHING_TO_DO_, king.SendUnit(pArmy, &Province(1), aPath, 0));
    EXPECT_EQ(CAIObject::_SEND_NOT_ALIVE_, king.SendUnit(pEmpty, &Province(6), aPath, 0));
    EXPECT_TRUE(Posted().IsEmpty());

    // From 1 to 6 along the row the path is 2, 3, 4, 5, 6. Stopping two short drops 5 and 6, which
    // leaves three orders, for 2, 3 and 4.
    EXPECT_EQ(CAIObject::_SEND_ORDERED_, king.SendUnit(pArmy, &Province(6), aPath, 2));
    std::vector<const CMoveOrderCommand*> apMoves = PostedOf<CMoveOrderCommand>();
    ASSERT_EQ(3u, apMoves.size());
    EXPECT_EQ(2, apMoves[0]->GetTarget());
    // The first order clears whatever path the unit had; the later ones must not, or each would
    // wipe out the step before it.
    EXPECT_TRUE(apMoves[0]->IsClear());
    EXPECT_FALSE(apMoves[1]->IsClear());
    EXPECT_EQ(4, apMoves[2]->GetTarget());
    Posted().DeleteAll();

    // Two provinces away and two short: a unit on its way is stopped.
    pArmy->SetPath({2}, true);
    // The path to 3 is 2, 3, and taking two off leaves nothing to order. The army was already
    // moving, so a cancel command is posted, although the answer is that there was nothing to do.
    EXPECT_EQ(CAIObject::_SEND_NOTHING_TO_DO_, king.SendUnit(pArmy, &Province(3), aPath, 2));
    ASSERT_EQ(1, Posted().GetCount());
    EXPECT_EQ(_KEYWORD_CANCEL_MOVEMENT_, Posted().GetHead()->GetValue()->GetType());
    // Four calls made two searches: the one for province 6 and the last one for province 3. The
    // two refusals at the start cost none.
    EXPECT_EQ(2, GetAITally()._iPathSearches);
}

TEST_F(AIFrame, AnArmyInItsTargetIsTakenAndOneElsewhereIsNot)
{
    CAIKing& king = SpawnKing("DAN");
    CTestPlan& plan = StartPlan(king);
    CUnit* pHere = RaiseUnit<CArmy>("DAN", 1, {1000});
    CUnit* pThere = RaiseUnit<CArmy>("DAN", 2, {1000});
    EXPECT_TRUE(plan.TakeOrTransport(pHere, &Province(1)));
    EXPECT_EQ(&plan, pHere->GetAIAgent());
    // An army elsewhere is refused and left untouched. It has no agent at all, since it was raised
    // after the King had started and he has not thought since.
    EXPECT_FALSE(plan.TakeOrTransport(pThere, &Province(1)));
    EXPECT_EQ(nullptr, pThere->GetAIAgent());
}

TEST_F(AIFrame, ANavyWithoutArmiesHandedBackGoesFreeAndTheNextThinkAdoptsIt)
{
    CAIKing& king = SpawnKing();
    CTestPlan& plan = StartPlan(king);
    CUnit* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000});
    plan.TakeFleet(pNavy);
    ASSERT_EQ(&plan, pNavy->GetAIAgent());
    // The call reports success, but the navy is filed with nobody: it leaves the plan's list, does
    // not enter the King's and has no agent until the King next thinks.
    EXPECT_TRUE(king.TakeFleet(pNavy));
    EXPECT_EQ(nullptr, pNavy->GetAIAgent());
    EXPECT_TRUE(plan._fleets.IsEmpty());
    EXPECT_TRUE(king.GetFleets()->IsEmpty());
    king.Think();
    EXPECT_EQ(&king, pNavy->GetAIAgent());
    EXPECT_EQ(1, king.GetFleets()->GetCount());
}

TEST_F(AIFrame, UnitsDeletedWhileTheTreeHoldsThemLeaveNoTraces)
{
    CAIKing& king = SpawnKing();
    CTestPlan& plan = StartPlan(king);
    CTestPlan& other = StartPlan(king);
    CUnit* pKings = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pPlans = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
    CUnit* pTaker = RaiseUnit<CArmy>("SWE", 1, {});
    king.TakeArmy(pKings);
    plan.TakeArmy(pPlans);
    // A unit can be held by one object and excluded by another, so its deletion has to clear both
    // lists. The two armies cover this for a plan as holder and for the King.
    other.ExcludeUnit(pPlans);
    other.ExcludeUnit(pKings);
    // A regiment planned over to another army, then both armies go.
    for (CUnit* pUnit : Country("SWE").GetUnits())
        pUnit->FillAISubUnitList();
    CSubUnit* pMoved = pPlans->GetSubUnit(0);
    // The move changes the plan and not yet the armies: the taker goes from 0 planned regiments to
    // 1 and the giver from 2 to 1.
    king.MoveRegiment(pTaker->GetId(), pMoved);
    EXPECT_EQ(1, pTaker->GetNumPlannedSubUnits());
    EXPECT_EQ(1, pPlans->GetNumPlannedSubUnits());

    // The planned regiment dies with its army while the taker still lists it, so the taker's
    // planned count must fall back to 0 or it would keep a dead pointer.
    GetGameState().DeleteUnit(pPlans);
    GetGameState().DeleteUnit(pKings);
    EXPECT_TRUE(plan._armies.IsEmpty());
    EXPECT_TRUE(king.GetArmies()->IsEmpty());
    EXPECT_TRUE(other.GetExcludedUnits().IsEmpty());
    EXPECT_EQ(0, pTaker->GetNumPlannedSubUnits());
    pTaker->ClearAISubUnitList();
}

TEST_F(AIFrame, AnotherCountrysPlannedCountIsItsRealOneAndAPlanningDayDoublesNothing)
{
    Give(1, "SWE");
    CUnit* pSwedes = RaiseUnit<CArmy>("SWE", 1, {1000, 1000});
    CUnit* pDanes = RaiseUnit<CArmy>("DAN", 1, {1000, 1000, 1000});
    CAIPlayer player(Tag("SWE"));
    Country("SWE").SetAI(&player);
    player.SpawnKing();
    // Two days, because a list that is filled again without being emptied would show on the
    // second: Sweden's army would count 4 planned regiments instead of 2.
    for (int iDay = 0; iDay < 2; ++iDay)
        player.DailyUpdate();
    EXPECT_EQ(3, pDanes->GetNumPlannedSubUnits());
    EXPECT_EQ(2, pSwedes->GetNumPlannedSubUnits());
    // Planning is closed again by the end of the day and the list is empty, so the planned count
    // of 2 is the army's real one.
    EXPECT_FALSE(pSwedes->IsInAIPlanning());
    EXPECT_TRUE(pSwedes->GetAISubUnits().IsEmpty());
    Country("SWE").SetAI(nullptr);
}

TEST_F(AIFrame, AnAIDayLeavesTheGameGeneratorUnchanged)
{
    Give(1, "SWE");
    Give(2, "DAN");
    RaiseUnit<CArmy>("SWE", 1, {1000});
    CGameState& state = GetGameState();
    state.StartAI();
    state.StartKings();
    state.DailyUpdate();
    // Without a waiting computer player the loop below would run no turn, and the test would pass
    // without having tested anything.
    ASSERT_FALSE(state.GetComputerPlayerQueue().IsEmpty());
    // The state is noted after the daily update, as the game's own day may draw from this
    // generator. What is compared is the computer players' turn alone.
    const std::uint32_t iAfterDay = GetGlobalRandom().GetState();
    const std::uint32_t iCountAfterDay = GetRandomCallCount();
    while (!state.GetComputerPlayerQueue().IsEmpty())
        state.RunAIQueue();
    EXPECT_EQ(iAfterDay, GetGlobalRandom().GetState());
    // The generator's state and the number of calls are both compared, so a draw is noticed even
    // if the state were put back afterwards.
    EXPECT_EQ(iCountAfterDay, GetRandomCallCount());
}

TEST_F(AIFrame, AControllerChangeGivesACountryAComputerPlayerExactlyWhenItIsComputerLed)
{
    Give(1, "SWE");
    CGameState& state = GetGameState();
    state.StartAI();
    state.StartKings();
    ASSERT_NE(nullptr, Country("SWE").GetAI());
    ASSERT_TRUE(Country("SWE").GetAI()->GetKing()->IsActive());
    state.DailyUpdate();
    // Sweden's player must be waiting in the queue when it is removed, as a pointer left behind
    // there is the danger the next step looks for.
    ASSERT_NE(nullptr, state.GetComputerPlayerQueue().Find(Country("SWE").GetAI()));

    // A player takes Sweden over: its computer player leaves the queue and is gone.
    const std::size_t iPlayers = state.GetComputerPlayers().size();
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_REMOTE_);
    EXPECT_EQ(nullptr, Country("SWE").GetAI());
    EXPECT_EQ(iPlayers - 1, state.GetComputerPlayers().size());
    // Running the rest of the queue would touch the deleted player if its entry had stayed.
    while (!state.GetComputerPlayerQueue().IsEmpty())
        state.RunAIQueue();

    // The player leaves: a new computer player with a running King.
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_COMPUTER_);
    ASSERT_NE(nullptr, Country("SWE").GetAI());
    EXPECT_TRUE(Country("SWE").GetAI()->GetKing()->IsActive());
    EXPECT_EQ(iPlayers, state.GetComputerPlayers().size());
}

TEST_F(AIFrame, ANewArmyAndATransferIntoItInOneSinglePlayerFrameMoveTheRegiment)
{
    auto pLocal = std::make_unique<CSession>("Local", "NoAdress", CSession::_MODE_LOCAL_, 0, 1, 0, 0, CStringHolder("v"));
    pLocal->Connect(0);
    _screen._pSession = pLocal.get();
    // With a screen and its local session set, the King's orders go through the session, and its
    // updates carry them out.
    GetGameState().SetScreen(&_screen);
    CUnit* pGiver = RaiseUnit<CArmy>("SWE", 1, {1000, 1000});
    // The regiment gets an id of its own, so that a command can name it and find it again when it
    // is carried out.
    CSubUnit* pRegiment = RegisterSubUnit(*pGiver, 1, 911);
    CAIKing& king = SpawnKing();
    // The id is chosen before the army exists. That lets the transfer name its target in the same
    // frame, and it relies on the creating command being carried out first.
    const CId idNew(4712, 900);
    king.OrderNewArmy(idNew, 1);
    king.MoveRegiment(idNew, pRegiment);
    pLocal->Update();
    pLocal->Update();
    CUnit* pNew = AsUnit(FindIdObject(idNew));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(pNew, pRegiment->GetUnit());
    EXPECT_EQ(1, pGiver->GetNumSubUnits());
    // The new army joined the King when it was made.
    EXPECT_EQ(nullptr, pNew->GetAIAgent());
    // The new army has no agent yet; the think picks it up, as it does any unit of the country
    // that nobody holds.
    king.Think();
    EXPECT_EQ(&king, pNew->GetAIAgent());
    // The game and the screen let go of the session before the local pointer destroys it.
    GetGameState().SetScreen(nullptr);
    _screen._pSession = nullptr;
}

TEST_F(AIFrame, AProposalIsAcceptedExactlyWhenTheDrawFallsBelowItsChance)
{
    // The answer generator's first draw, modulo 100, decides: seeds are picked whose first
    // draw is 0, 36, 37 and 99.
    auto seedDrawing = [](int iDraw)
    {
        CRandom probe;
        for (std::uint32_t iSeed = 1;; ++iSeed)
        {
            probe.Seed(iSeed);
            if (probe.Next() % 100 == iDraw)
                return iSeed;
        }
    };
    const struct
    {
        int _iChance;
        int _iDraw;
        bool _bAccepted;
    } cases[] = {{0, 0, false}, {-20, 0, false}, {100, 99, true}, {250, 99, true},
                 {37, 0, true}, {37, 36, true}, {37, 37, false}, {37, 99, false}};
    Give(1, "DAN");
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        Country("DAN").ClearPendingList();
        GetGameState().GetProposals().Clear();
        // Seeded right before the answer, so that the first draw after this is the one that
        // decides.
        GetGameState().GetAnswerRandom().Seed(seedDrawing(test._iDraw));
        // Arrived as its command files it: in the list and in the game's record.
        const CChanceProposal proposal(Tag("SWE"), Tag("DAN"), test._iChance);
        GetGameState().GetProposals().File(proposal, GetGameDate());
        // The country is handed a clone of its own and the test gives up ownership of it; the
        // proposal itself stays a local object.
        Country("DAN").AddPendingAction(proposal.Clone().release());
        CAIPlayer player(Tag("DAN"));
        // No King is spawned here: the daily update answers the pending proposal without one.
        player.DailyUpdate();
        ASSERT_EQ(1, Posted().GetCount()) << test._iChance;
        const auto* pAnswer = dynamic_cast<const CDiplomaticActionCommand*>(Posted().GetHead()->GetValue());
        ASSERT_NE(nullptr, pAnswer);
        EXPECT_EQ(test._bAccepted ? CDiplomaticAction::_STAGE_ACCEPTED_ : CDiplomaticAction::_STAGE_REFUSED_,
                  pAnswer->GetAction().GetStage())
            << test._iChance << " against " << test._iDraw;
    }
}

TEST_F(AIFrame, NaviesOfTheSameAgentBoundForTheSameZoneMergeAndAnotherStaysListed)
{
    UseRow();
    Province(1).SetPort(new CPort(&Province(1), 6));
    CAIKing& king = SpawnKing();
    CTestPlan& plan = StartPlan(king);
    std::vector<CUnit*> apNavies;
    for (int i = 0; i < 4; ++i)
    {
        CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000});
        // The navy is added to the port's list only if it is not there yet, so that it cannot
        // stand there twice and be merged twice.
        if (Province(1).GetPort()->GetNavies().Find(pNavy) == nullptr)
            Province(1).GetPort()->GetNavies().AddTail(pNavy);
        plan.TakeFleet(pNavy);
        apNavies.push_back(pNavy);
    }
    // A navy of another agent bound for the same zone is no candidate.
    CNavy* pStranger = RaiseUnit<CNavy>("SWE", 1, {1000});
    if (Province(1).GetPort()->GetNavies().Find(pStranger) == nullptr)
        Province(1).GetPort()->GetNavies().AddTail(pStranger);
    // The last province of a path is where the navy is bound. This one ends in 5 like three of the
    // plan's, so its agent is the only thing that keeps it out of the merge.
    pStranger->SetPath({2, 5}, true);
    apNavies[0]->SetPath({2, 5}, true);
    // The routes differ on purpose: 2, 5 and 5 and 3, 4, 5 all end in 5 and count as the same
    // destination, while 2, 4 starts like the first and ends elsewhere.
    apNavies[1]->SetPath({5}, true);
    apNavies[2]->SetPath({3, 4, 5}, true);
    apNavies[3]->SetPath({2, 4}, true);
    ASSERT_EQ(4, plan._fleets.GetCount());

    EXPECT_TRUE(plan.MergeUnitsAt(apNavies[0], &plan._fleets));
    ASSERT_EQ(1, Posted().GetCount());
    const auto* pMerge = dynamic_cast<const CMergeUnitsCommand*>(Posted().GetHead()->GetValue());
    ASSERT_NE(nullptr, pMerge);
    std::vector<CId> aMerged;
    for (const CUnitRef& unit : pMerge->GetUnits())
        aMerged.push_back(unit.GetId());
    // The navy that the merge was asked for comes first and the others follow in the order they
    // were taken.
    EXPECT_EQ((std::vector<CId>{apNavies[0]->GetId(), apNavies[1]->GetId(), apNavies[2]->GetId()}), aMerged);
    // The taken navies left the list; the one bound elsewhere and the merging one stay.
    EXPECT_EQ(2, plan._fleets.GetCount());
    EXPECT_NE(nullptr, plan._fleets.Find(apNavies[0]));
    EXPECT_NE(nullptr, plan._fleets.Find(apNavies[3]));

    // A navy that is not moving merges nothing.
    Posted().DeleteAll();
    apNavies[3]->SetPath({}, true);
    EXPECT_FALSE(plan.MergeUnitsAt(apNavies[3], &plan._fleets));
    EXPECT_TRUE(Posted().IsEmpty());
}

TEST_F(AIFrame, AWalkOfAUnitListKeepsItsCopyWhileTheListChangesAndNestedWalksKeepTheirOwn)
{
    UseRow();
    std::vector<CUnit*> apUnits;
    for (int i = 0; i < 4; ++i)
        apUnits.push_back(RaiseUnit<CArmy>("SWE", 1, {1000}));
    CList<CUnit*> outer;
    CList<CUnit*> inner;
    for (CUnit* pUnit : apUnits)
        outer.AddTail(pUnit);
    // The inner list holds the last two units in reverse, so its order cannot be mistaken for that
    // of the outer list.
    inner.AddTail(apUnits[3]);
    inner.AddTail(apUnits[2]);
    // Twice: the second time every walk takes room the first gave back.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        // The loop below changes this list, so each round starts from a new copy of outer.
        CList<CUnit*> list = outer;
        std::vector<CUnit*> apOuter;
        std::vector<CUnit*> apInner;
        for (CUnit* pUnit : CAIUnitWalk(list))
        {
            apOuter.push_back(pUnit);
            // The walked list loses its members and gains others; the walk goes on as it was.
            list.Remove(list.Find(pUnit));
            list.AddTail(apUnits[0]);
            for (CUnit* pOther : CAIUnitWalk(inner))
                apInner.push_back(pOther);
            // A walk over an empty list, opened in the middle of another one, must give nothing
            // and leave the outer walk's units alone.
            const CList<CUnit*> empty;
            EXPECT_TRUE(CAIUnitWalk(empty).GetUnits().empty());
        }
        EXPECT_EQ(apUnits, apOuter) << iRound;
        std::vector<CUnit*> apExpected;
        // The inner walk runs once for each of the four outer steps, so its pair of units is
        // expected four times over, eight entries in all.
        for (int i = 0; i < 4; ++i)
            apExpected.insert(apExpected.end(), {apUnits[3], apUnits[2]});
        EXPECT_EQ(apExpected, apInner) << iRound;
    }
}

TEST_F(AIFrame, AnObjectCountsTheUnitsNamingItAndItsEndReachesOneThatChangedHands)
{
    CAIKing& king = SpawnKing();
    CTestPlan& plan = StartPlan(king);
    CUnit* pStays = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pSold = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pTaken = RaiseUnit<CArmy>("SWE", 1, {1000});
    CUnit* pGone = RaiseUnit<CArmy>("SWE", 1, {1000});
    // The count is what a walk of every country's units finds naming the object.
    auto naming = [this](const CAIObject* pObject) {
        int iCount = 0;
        for (int i = 0; i < GetGameState().GetCountryCount(); ++i)
            if (const CCountry* pCountry = GetGameState().GetCountry(i))
                for (const CUnit* pUnit : pCountry->GetUnits())
                    iCount += pUnit->GetAIAgent() == pObject ? 1 : 0;
        return iCount;
    };
    auto expectCounts = [&](const char* pStep) {
        EXPECT_EQ(naming(&plan), plan.GetNamingUnitCount()) << pStep;
        EXPECT_EQ(naming(&king), king.GetNamingUnitCount()) << pStep;
    };
    expectCounts("spawned");
    for (CUnit* pUnit : {pStays, pSold, pTaken, pGone})
        plan.TakeArmy(pUnit);
    expectCounts("taken by the plan");
    ASSERT_EQ(4, plan.GetNamingUnitCount());
    // Naming the same agent again must not count the unit twice; the plan stays at 4.
    pStays->SetAIAgent(&plan);
    expectCounts("given again");
    king.TakeArmy(pTaken);
    expectCounts("taken by the King");
    GetGameState().DeleteUnit(pGone);
    expectCounts("deleted");
    // The unit passes to Denmark without its agent being changed, so it still names the plan,
    // though it is no longer among Sweden's units.
    Country("SWE").RemoveUnit(pSold);
    pSold->SetOwnerTag(Tag("DAN"));
    Country("DAN").AddUnit(pSold);
    expectCounts("changed hands");
    // Of the four, one went to the King and one was deleted. The unit that stayed and the one that
    // changed hands are left.
    ASSERT_EQ(2, plan.GetNamingUnitCount());

    // Deleted outright, the plan leaves no unit of either country naming it.
    king.RemoveChild(&plan);
    delete &plan;
    EXPECT_EQ(nullptr, pStays->GetAIAgent());
    EXPECT_EQ(nullptr, pSold->GetAIAgent());
    // The King's count alone is compared here, since expectCounts would read the plan that has
    // just been deleted.
    EXPECT_EQ(naming(&king), king.GetNamingUnitCount());
}
