#include "province/provincerulesfixture.h"

#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"
#include "gamestate/message.h"
#include "gamestate/nullgameidler.h"
#include "province/port.h"
#include "province/selection.h"

#include <vector>

// The selection of map objects and the port that hands its clicks on to its fleets.
namespace
{
    // A selectable of a kind that counts what the selection does with it.
    class CCountingSelectable final : public CSelectable
    {
    public:
        // The kind and the selectable flag are fixed per object, so a test can set up any mix
        // without real units.
        explicit CCountingSelectable(int iKind, bool bSelectable = true) : _iKind(iKind), _bSelectable(bSelectable) {}

        int GetKind() const override { return _iKind; }
        bool IsSelectable() const override { return _bSelectable; }
        CTooltip GetTooltip(CProvince*) const override { return CTooltip(); }
        void OnSelected(CSelection&) override { ++_iSelected; }
        void OnDeselected() override { ++_iDeselected; }
        // Keeps the target and ignores the flag, so the tests check where an order went but not
        // how it was given.
        void OnOrder(CProvince* pTarget, bool) override { _apOrders.push_back(pTarget); }
        CString GetName() const override { return "counting"; }

        int _iKind;
        bool _bSelectable;
        int _iSelected = 0;
        int _iDeselected = 0;
        std::vector<CProvince*> _apOrders;
    };

    // A screen with a selection that remembers where the map went.
    class CSelectingScreen : public CNullGameIdler
    {
    public:
        void CenterOnProvince(CProvince* pProvince) override { _apCentred.push_back(pProvince); }
        // Without this override the province would have no selection of this screen to work on
        // when it handles a message.
        CSelection* GetSelection() override { return &_selection; }

        CSelection _selection;
        std::vector<CProvince*> _apCentred;
    };

    class ProvinceSelectionTest : public CProvinceRulesTest
    {
    protected:
        // The player has to be known, because the port treats his fleets differently from foreign
        // ones and messages are ignored unless he is a party to them.
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            GetGameState().SetPlayerTag(Tag("AAA"));
            Give(1, "AAA");
            Province(1).CreatePort(5);
        }

        // Clearing calls the objects, so it must come before the base teardown removes the units.
        // Objects local to a test are gone by then, and a test that selects such objects has to
        // clear the selection itself.
        void TearDown() override
        {
            _selection.Clear();
            CProvinceRulesTest::TearDown();
        }

        // A navy of the country lying in province 1's port.
        CNavy& Fleet(const char* pCountry)
        {
            // The country gets the raw pointer, and the tests do not delete it. New fleets join
            // the end of the harbour list, so the order of the Fleet() calls is the order
            // Harbour() returns.
            CNavy* pNavy = new CNavy();
            Country(pCountry).AddUnit(pNavy);
            pNavy->SetOwnerTag(Tag(pCountry));
            pNavy->PlaceModel(&Province(1));
            return *pNavy;
        }

        std::vector<CNavy*> Harbour() const
        {
            const CList<CNavy*>& navies = Province(1).GetPort()->GetNavies();
            return std::vector<CNavy*>(navies.begin(), navies.end());
        }

        std::vector<CSelectable*> Selected() const { return Selected(_selection); }
        // The static form serves the tests that look at a screen's selection in place of the
        // fixture's.
        static std::vector<CSelectable*> Selected(const CSelection& selection)
        {
            return std::vector<CSelectable*>(selection.GetObjects().begin(), selection.GetObjects().end());
        }

        CSelection _selection;
    };
}

// An empty selection takes any selectable object; after that the first one decides the kind until
// Clear(). The counters show that the hooks run once for each entry and each removal.
TEST_F(ProvinceSelectionTest, ASelectionKeepsToTheKindOfItsFirstObject)
{
    CCountingSelectable army(CSelectable::_KIND_ARMY_);
    CCountingSelectable secondArmy(CSelectable::_KIND_ARMY_);
    CCountingSelectable navy(CSelectable::_KIND_NAVY_);
    CCountingSelectable construction(CSelectable::_KIND_CONSTRUCTION_, false);

    EXPECT_TRUE(_selection.CanAdd(&navy));
    // Refused although the selection is empty, so being selectable is checked apart from the kind.
    EXPECT_FALSE(_selection.CanAdd(&construction));
    _selection.Add(&navy);
    EXPECT_TRUE(navy.IsSelected());
    EXPECT_EQ(1, navy._iSelected);
    // An object that is already in is refused as well, even though its kind fits.
    EXPECT_FALSE(_selection.CanAdd(&navy));
    EXPECT_FALSE(_selection.CanAdd(&army));

    _selection.Clear();
    _selection.Add(&army);
    EXPECT_TRUE(_selection.CanAdd(&secondArmy));
    _selection.Add(&secondArmy);
    _selection.OrderAll(&Province(2), false);
    EXPECT_EQ(std::vector<CProvince*>({&Province(2)}), army._apOrders);
    EXPECT_EQ(std::vector<CProvince*>({&Province(2)}), secondArmy._apOrders);

    _selection.Clear();
    EXPECT_TRUE(_selection.IsEmpty());
    // This single call dates from the first Clear(); the second one must not reach an object that
    // has already left.
    EXPECT_EQ(1, navy._iDeselected);
    EXPECT_EQ(1, army._iDeselected);
    EXPECT_EQ(1, secondArmy._iDeselected);
    EXPECT_FALSE(army.IsSelected());

    // Removing what is not there still deselects it; ordering nobody does nothing.
    _selection.Remove(&army);
    EXPECT_EQ(2, army._iDeselected);
    _selection.OrderAll(&Province(2), true);
    EXPECT_EQ(1u, army._apOrders.size());
}

// On a click the player's fleet nearest the end of the list moves to the front and is selected.
// From a, f, b the first click picks b and leaves b, a, f; the second picks a and leaves a, b, f.
// The foreign fleet f is passed over, and the player's two take turns.
TEST_F(ProvinceSelectionTest, APortClickSelectsThePlayersNextFleet)
{
    CNavy& a = Fleet("AAA");
    CNavy& f = Fleet("BBB");
    CNavy& b = Fleet("AAA");
    ASSERT_EQ(std::vector<CNavy*>({&a, &f, &b}), Harbour());
    CPort& port = *Province(1).GetPort();

    _selection.Add(&port);
    EXPECT_EQ(std::vector<CNavy*>({&b, &a, &f}), Harbour());
    EXPECT_EQ(std::vector<CSelectable*>({&b}), Selected());
    EXPECT_FALSE(port.IsSelected());
    EXPECT_TRUE(b.IsSelected());

    _selection.Clear();
    _selection.Add(&port);
    EXPECT_EQ(std::vector<CNavy*>({&a, &b, &f}), Harbour());
    EXPECT_EQ(std::vector<CSelectable*>({&a}), Selected());
    _selection.Clear();
}

// An empty port cannot be selected, and adding it leaves the selection as it was. With a single
// fleet, even a foreign one, every click selects that fleet.
TEST_F(ProvinceSelectionTest, APortWithOneOrNoFleet)
{
    CPort& port = *Province(1).GetPort();
    EXPECT_FALSE(port.IsSelectable());
    EXPECT_EQ(CSelectable::_KIND_PORT_, port.GetKind());
    _selection.Add(&port);
    EXPECT_TRUE(_selection.IsEmpty());
    EXPECT_FALSE(port.IsSelected());

    CNavy& only = Fleet("BBB");
    for (int iClick = 0; iClick < 2; ++iClick)
    {
        _selection.Clear();
        _selection.Add(&port);
        EXPECT_EQ(std::vector<CSelectable*>({&only}), Selected());
    }
    _selection.Clear();

    // A fleet that is not there changes nothing; one that leaves goes from the port too.
    CNavy stranger;
    port.RemoveNavy(&stranger);
    EXPECT_EQ(std::vector<CNavy*>({&only}), Harbour());
    // The fleet is listed by both the province and its port, and this one call has to clear it
    // from both. The selection was emptied just before, so it holds no pointer to the fleet.
    Province(1).RemoveUnit(&only);
    EXPECT_TRUE(Harbour().empty());
    EXPECT_TRUE(Province(1).GetUnits().IsEmpty());
}

// With no battle or siege running there is no unit to show, so the province itself is selected and
// the map is centred on it. It makes no difference whether the player is the actor or the target.
TEST_F(ProvinceSelectionTest, AMessageTakesThePlayerToTheProvince)
{
    CSelectingScreen screen;
    GetGameState().SetScreen(&screen);
    CCountingSelectable other(CSelectable::_KIND_NAVY_);
    screen._selection.Add(&other);
    const auto Message = [](const char* pActor, const char* pTarget) {
        return CMessage(nullptr, CList<CMessageValue>(), Tag(pActor), &Province(2), Tag(pTarget), CString(), CId());
    };

    // Neither side is the player's: nothing happens.
    Province(2).GoToBattle(Message("BBB", "PIR"));
    EXPECT_TRUE(screen._apCentred.empty());

    Province(2).GoToSiege(Message("BBB", "AAA"));
    EXPECT_EQ(std::vector<CProvince*>({&Province(2)}), screen._apCentred);
    ASSERT_EQ(1, screen._selection.GetObjects().GetCount());
    EXPECT_EQ(&Province(2), screen._selection.GetObjects().GetHead()->GetValue());
    // The earlier selection was replaced, not added to.
    EXPECT_EQ(1, other._iDeselected);

    // Asked again: the province is the one selected object.
    Province(2).GoToBattle(Message("AAA", "BBB"));
    // The map is centred a second time, but the province is not entered twice.
    EXPECT_EQ(2u, screen._apCentred.size());
    EXPECT_EQ(1, screen._selection.GetObjects().GetCount());
    screen._selection.Clear();
    // The screen is a local object, so the game state has to drop its pointer before the test
    // returns.
    GetGameState().SetScreen(nullptr);
}

// While the battle or siege runs, its message takes the player to his own unit in it.
TEST_F(ProvinceSelectionTest, ARunningBattleOrSiegeTakesThePlayerToHisUnitInIt)
{
    CSelectingScreen screen;
    GetGameState().SetScreen(&screen);
    Give(2, "BBB");
    CArmy* pEnemy = RaiseUnit<CArmy>("BBB", 2, {1000});
    CArmy* pOwn = RaiseUnit<CArmy>("AAA", 2, {1000});
    const auto Message = [](const char* pActor, const char* pTarget) {
        return CMessage(nullptr, CList<CMessageValue>(), Tag(pActor), &Province(2), Tag(pTarget), CString(), CId());
    };

    // The player defends: his side is searched first, and the view goes to the unit.
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    // The sides have to exist before units can be added to them.
    pBattle->CreateSides();
    pBattle->AddAttackerUnit(pEnemy);
    pBattle->AddDefenderUnit(pOwn);
    Province(2).SetBattle(pBattle);
    Province(2).GoToBattle(Message("BBB", "AAA"));
    // The enemy army stands in the same battle and must not be picked.
    EXPECT_EQ(std::vector<CSelectable*>({pOwn}), Selected(screen._selection));
    EXPECT_EQ(std::vector<CProvince*>({&Province(2)}), screen._apCentred);

    // A besieger's unit is selected where it stands; the view does not move.
    screen._selection.Clear();
    // Forgets the first centring, so that the empty check further down speaks for the siege alone.
    screen._apCentred.clear();
    // The battle is linked in three places: its sides hold the units, the units refer to the
    // battle, and so does the province. All three are undone before the siege takes over, or the
    // old battle could still be found.
    pBattle->GetAttacker().RemoveUnit(pEnemy, false);
    pBattle->GetDefender().RemoveUnit(pOwn, false);
    pEnemy->ClearBattle();
    pOwn->ClearBattle();
    Province(2).ClearBattle();
    const std::shared_ptr<CCombat> pSiege = std::make_shared<CSiegeCombat>();
    pSiege->CreateSides();
    // The player's army is now on the attacking side, the reverse of the battle above.
    pSiege->AddAttackerUnit(pOwn);
    Province(2).SetSiege(pSiege);
    Province(2).GoToSiege(Message("AAA", "BBB"));
    EXPECT_EQ(std::vector<CSelectable*>({pOwn}), Selected(screen._selection));
    EXPECT_TRUE(screen._apCentred.empty());
    // The defender of the siege is shown the province.
    Province(2).GoToSiege(Message("BBB", "AAA"));
    // The same siege is still running with the player's army in it. The message now names him as
    // the target, and the province replaces the army in the selection.
    EXPECT_EQ(std::vector<CSelectable*>({&Province(2)}), Selected(screen._selection));

    pSiege->GetAttacker().RemoveUnit(pOwn, false);
    pOwn->ClearSiege();
    Province(2).ClearSiege();
    screen._selection.Clear();
    GetGameState().SetScreen(nullptr);
}
