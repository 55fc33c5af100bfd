// What a unit shows of itself on a screen, over a small map with a recording graphical map:
// the answer to a move order (the legal or illegal marker and sound; only a legal one posts
// its command, and an illegal one no message), the selection's marker and click sound, the
// selection going over to the fleet an army boards, the tooltip's entries (a foreign owner's
// flag mark, the men, the ships, the units aboard left out) and the subunit list.
#include "gamestate/smallworld.h"

#include "command/moveordercommand.h"
#include "country/countrytest.h"
#include "country/leader.h"
#include "gamestate/graphicalmapbase.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "province/selection.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundsystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    // Fills the rim of the grid in SetUp, so none of the numbered provinces touches the edge of
    // the map.
    const int K = MapTest::BLACK;

    // Keeps what the units ask of the map.
    class CUnitOnMapRecorder : public CGraphicalMapBase
    {
    public:
        // Width and height repeat the 10 by 6 grid that SetUp hands to UseSmallMap; change the two
        // together.
        std::int32_t GetMapWidth() const override { return 10; }
        std::int32_t GetMapHeight() const override { return 6; }
        float GetTerrainHeight(float, float) const override { return 0.0f; }
        void RebuildColorLayer() override {}
        void UpdateOwnerColors() override {}
        void AddSelectionMarker(CUnit& unit) override { _asCalls.push_back("marker " + Name(unit)); }
        void RemoveSelectionMarker(CUnit& unit) override { _asCalls.push_back("no marker " + Name(unit)); }
        void ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal) override
        {
            // The whole call becomes one string, so a test can compare outcome, unit and target at
            // once: a legal order of the army First to province 2 gives "legal First 2".
            _asCalls.push_back(std::string(bLegal ? "legal " : "illegal ") + Name(unit) + " " + std::to_string(target.GetId()));
        }
        static std::string Name(const CUnit& unit) { return unit.GetName().ToStdString(); }
        // Calls stand in the order they came, markers and orders mixed, and pile up until a test
        // clears the list.
        std::vector<std::string> _asCalls;
    };

    // Keeps the names of the sounds started.
    class CUnitOnMapSounds : public CNullSoundSystem
    {
    public:
        // Both overloads write to the same list and the second argument of the other one is
        // dropped, so a test cannot tell which form was used.
        void Play(std::int32_t iId) override { _aiPlayed.push_back(iId); }
        void Play(std::int32_t iId, std::int32_t) override { _aiPlayed.push_back(iId); }
        // Turns the recorded ids back into names by asking for the id of each entry of SOUNDS. An
        // id that matches none of the five adds nothing, so an empty result means none of these
        // sounds was started, not that the system stayed silent.
        std::vector<std::string> Names() const
        {
            std::vector<std::string> asNames;
            for (std::int32_t iId : _aiPlayed)
                for (const char* pName : SOUNDS)
                    if (GetSoundId(CString(pName), false) == iId)
                        asNames.push_back(pName);
            return asNames;
        }
        // Used twice: SetUp registers these names and Names looks them up again. A sound left out
        // here would be missing from the results without an error.
        static constexpr const char* SOUNDS[] = {"army_click", "boat_click", "army_move", "navy_move", "illegal_moveorder"};
        std::vector<std::int32_t> _aiPlayed;
    };

    // Joins the small world to a recording map, a recording sound system and a selection of its
    // own. SWE is the player and DAN the foreigner, which decides who is heard and whose units
    // carry a flag mark.
    class UnitOnMap : public CSmallWorldTest
    {
    protected:
        // Land 1 to 4 in a row along the top, seas 5 (under 1 and 2) and 6 (under 3 and 4).
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            UseSmallMap(10, 6, {K, K, K, K, K, K, K, K, K, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 5, 5, 5, 5, 6, 6, 6, 6, K,
                                K, 5, 5, 5, 5, 6, 6, 6, 6, K,
                                K, K, K, K, K, K, K, K, K, K}, 7, 5);
            for (int i = 1; i <= 6; ++i)
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
            for (int i = 1; i <= 3; ++i)
                Give(i, "SWE");
            Give(4, "DAN");
            GetGameState().SetPlayerTag(Tag("SWE"));
            StartSession(CSession::_MODE_HOST_);
            // The program gets the address of a fixture member, so TearDown has to take it back
            // before the fixture goes.
            SetCurrentGraphicalMap(&_map);
            // The names are the program's: given once, as the sound definitions give them.
            static const bool s_bNamed = [] {
                // SetUp runs for each test, but the static initialiser runs once in the process,
                // so the names are not added again. The ids follow the order of SOUNDS, from 900
                // for army_click to 904 for illegal_moveorder.
                std::int32_t iId = 900;
                for (const char* pName : CUnitOnMapSounds::SOUNDS)
                    AddSound(CString(pName), iId++);
                return true;
            }();
            (void)s_bNamed;
            // A new recorder for each test, so no sounds carry over from the one before.
            _pSounds = new CUnitOnMapSounds();
            SetSoundSystem(_pSounds);
        }

        void TearDown() override
        {
            // Goes first, while the units exist and the recorder is still the current map, because
            // deselecting a unit calls the map to take its marker away.
            _selection.Clear();
            // The holder owned the recorder, so _pSounds must not be used from here on.
            SetSoundSystem(nullptr);
            SetCurrentGraphicalMap(nullptr);
            RemoveKeepingSessions();
            CSmallWorldTest::TearDown();
        }

        // Gives the unit iSubUnits subunits of raw strength 1000, which is 1 in fixed point or a
        // thousand men. With a count of 0 the unit is empty and the test adds its own subunits.
        template <typename TUnit>
        TUnit* Named(const char* pName, const char* pCountry, int iProvince, int iSubUnits)
        {
            TUnit* pUnit = RaiseUnit<TUnit>(pCountry, iProvince, std::vector<std::int32_t>(iSubUnits, 1000));
            pUnit->SetName(CString(pName));
            return pUnit;
        }

        // Hides the base helper of the same name: the base raises the unit with no strengths and
        // the subunits are added here, regiments to an army and ships to a navy. The ships get no
        // unit type.
        template <typename TUnit>
        TUnit* RaiseUnit(const char* pCountry, int iProvince, const std::vector<std::int32_t>& aiStrengths)
        {
            TUnit* pUnit = CSmallWorldTest::RaiseUnit<TUnit>(pCountry, iProvince, {});
            for (std::int32_t iRaw : aiStrengths)
            {
                // The cast gives both branches a common type; CRegiment and CShip pointers do not
                // convert to each other.
                CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
                pSubUnit->SetStrength(CFixedPoint::FromRaw(iRaw));
                pUnit->AddSubUnit(pSubUnit);
            }
            return pUnit;
        }

        static void War(const char* pFirst, const char* pSecond) { StartWar("War", {pFirst}, {pSecond}); }

        CUnitOnMapRecorder _map;
        CUnitOnMapSounds* _pSounds = nullptr;   // owned by the sound holder
        CSelection _selection;
    };
}

TEST_F(UnitOnMap, AnOrderIsAnsweredWithItsMarkerAndSoundAndOnlyALegalOnePostsItsCommand)
{
    CArmy* pArmy = Named<CArmy>("First", "SWE", 1, 1);
    _selection.Add(pArmy);
    // The full lists are compared, so a second marker or a second click from one selection would
    // fail as well.
    EXPECT_EQ((std::vector<std::string>{"marker First"}), _map._asCalls);
    EXPECT_EQ((std::vector<std::string>{"army_click"}), _pSounds->Names());
    _map._asCalls.clear();
    _pSounds->_aiPlayed.clear();

    struct SCase
    {
        int iTarget;
        bool bPosted;
        const char* pMarker;
        const char* pSound;
    };
    // 2 is its country's; 5 is a sea without a fleet to carry it.
    const SCase aCases[] = {{2, true, "legal First 2", "army_move"}, {5, false, "illegal First 5", "illegal_moveorder"}};
    for (const SCase& test : aCases)
    {
        _map._asCalls.clear();
        _pSounds->_aiPlayed.clear();
        // Posted commands add up over the cases, so the check is on the difference: one more for
        // province 2, none for sea 5.
        const int iPostedBefore = Posted().GetCount();
        pArmy->OrderMove(&Province(test.iTarget), false);
        EXPECT_EQ(test.bPosted ? iPostedBefore + 1 : iPostedBefore, Posted().GetCount()) << test.iTarget;
        EXPECT_EQ((std::vector<std::string>{test.pMarker}), _map._asCalls) << test.iTarget;
        EXPECT_EQ((std::vector<std::string>{test.pSound}), _pSounds->Names()) << test.iTarget;
    }
    // Unselected, the order still goes out, without a marker; the sound is the owner's.
    _selection.Clear();
    // Emptied after the deselection, which calls the map itself; what is found below can then only
    // come from OrderMove.
    _map._asCalls.clear();
    _pSounds->_aiPlayed.clear();
    pArmy->OrderMove(&Province(3), false);
    EXPECT_EQ((std::vector<std::string>{}), _map._asCalls);
    EXPECT_EQ((std::vector<std::string>{"army_move"}), _pSounds->Names());
    // A foreign unit's order makes no sound here.
    CArmy* pDane = Named<CArmy>("Dane", "DAN", 4, 1);
    _pSounds->_aiPlayed.clear();
    // Neither the move sound nor the illegal one may be heard, whichever way the order is
    // answered.
    pDane->OrderMove(&Province(5), false);
    EXPECT_TRUE(_pSounds->Names().empty());
}

TEST_F(UnitOnMap, DeselectingRemovesTheMarkerAndABoardingArmyHandsTheSelectionToItsFleet)
{
    CUnitType* pTransport = AddUnitType("hulk", 1);
    // The type is read from text as a definition would be; this line is what makes the hulk able
    // to carry a regiment.
    CTextSource source("type = transport");
    pTransport->Read(*source);
    CArmy* pArmy = Named<CArmy>("Marchers", "SWE", 1, 1);
    // Raised empty because the helper's ships have no type. The one transport added below is just
    // enough for the army's single regiment.
    CNavy* pFleet = Named<CNavy>("Fleet", "SWE", 5, 0);
    CShip* pShip = new CShip();
    pShip->SetUnitType(pTransport);
    pShip->SetStrength(CFixedPoint(1));
    pFleet->AddSubUnit(pShip);
    _selection.Add(pArmy);
    // The same sea is refused in the test above; the fleet with room waiting there makes the
    // difference.
    ASSERT_TRUE(pArmy->IsLegalDestination(&Province(5)));
    // Executed directly instead of being posted, so the army has its path before the movement loop
    // starts.
    CMoveOrderCommand order(pArmy, 5, true);
    ASSERT_TRUE(order.IsValid());
    order.Execute();
    // The selection is reached through the screen when the army boards. The pointer is taken back
    // at the end, since _selection belongs to this fixture.
    _screen._pSelection = &_selection;
    // The limit of 60 steps makes an army that never arrives fail at the assertion below instead
    // of looping for ever.
    for (int iDay = 0; iDay < 60 && pArmy->IsMoving(); ++iDay)
        pArmy->UpdateMovement();
    ASSERT_EQ(pFleet, pArmy->GetTransport());
    EXPECT_FALSE(pArmy->IsSelected());
    EXPECT_TRUE(pFleet->IsSelected());
    // Exactly one object: the fleet must replace the army, not join it in the selection.
    ASSERT_EQ(1, _selection.GetObjects().GetCount());
    EXPECT_EQ(static_cast<CSelectable*>(pFleet), _selection.GetObjects().GetHead()->GetValue());
    EXPECT_NE(std::find(_map._asCalls.begin(), _map._asCalls.end(), "no marker Marchers"), _map._asCalls.end());
    // Being last shows the order of the handover: the army's marker goes before the fleet's
    // appears.
    EXPECT_EQ("marker Fleet", _map._asCalls.back());
    _screen._pSelection = nullptr;
}

TEST_F(UnitOnMap, TheTooltipListsTheUnitsStandingTogetherWithForeignOwnersMarked)
{
    CArmy* pOwn = Named<CArmy>("Guard", "SWE", 2, 2);
    Named<CArmy>("Raiders", "DAN", 2, 1);
    Named<CNavy>("Ships", "SWE", 5, 3);
    const std::string sLand = pOwn->GetTooltip(nullptr)._sText.ToStdString();
    // The men by cavalry, infantry and artillery under the name.
    ASSERT_EQ(0u, sLand.find("Guard\n (")) << sLand;
    // Index 7 is the opening bracket, after five letters, a line break and a space. From "Guard\n
    // (0/2000/0)\n" this would cut "(0/2000/0", whose two slashes separate three numbers. The
    // assertion above has to hold first, or the offset means nothing.
    const std::string sMen = sLand.substr(7, sLand.find(")\n") - 7);
    EXPECT_EQ(2, std::count(sMen.begin(), sMen.end(), '/')) << sLand;
    EXPECT_NE(std::string::npos, sLand.find("@DAN(")) << sLand;
    EXPECT_NE(std::string::npos, sLand.find(") - Raiders\n")) << sLand;
    // Guard was raised first and so stands first in the province.
    EXPECT_LT(sLand.find("Guard"), sLand.find("Raiders")) << "not in the province's order";
    EXPECT_TRUE(pOwn->GetTooltip(nullptr)._sDelayedText.IsEmpty());

    // At sea the fleet counts its ships, and an army aboard is not listed.
    CNavy* pShips = static_cast<CNavy*>(Province(5).GetUnits().GetHead()->GetValue());
    // Raised after the fleet was taken from the head of the province's list, when the fleet was
    // the one unit there; the cast to CNavy relies on that.
    CArmy* pAboard = Named<CArmy>("Aboard", "SWE", 5, 1);
    pShips->LoadArmy(pAboard);
    const std::string sSea = pShips->GetTooltip(nullptr)._sText.ToStdString();
    // An exact match: three ships, no flag mark for the player's own fleet, and no line for the
    // army aboard.
    EXPECT_EQ("Ships\n #3\n", sSea);
    pShips->UnloadArmy(pAboard);
}

TEST_F(UnitOnMap, TheSubunitListHasALineASubunitUpToFifty)
{
    // Two regiments more than the limit, so the list really has to be cut.
    CArmy* pArmy = Named<CArmy>("Host", "SWE", 1, 52);
    const std::string sList = pArmy->GetSubUnitListText().ToStdString();
    // Counting line breaks also shows that no extra line is added for the two left out.
    EXPECT_EQ(50, std::count(sList.begin(), sList.end(), '\n'));
    const CSubUnit* pFirst = pArmy->GetSubUnit(0);
    EXPECT_EQ(0u, sList.find((pFirst->GetName() + " " + pFirst->GetSizeText() + " (").ToStdString())) << sList;
}

TEST_F(UnitOnMap, ABattlesLossesFloatBesideEachOtherOverTheProvinceAsCombatLossTexts)
{
    War("SWE", "DAN");
    CArmy* pSwedes = Named<CArmy>("Swedes", "SWE", 3, 2);
    CArmy* pDanes = Named<CArmy>("Danes", "DAN", 3, 2);
    const std::shared_ptr<CCombat> pBattle = GetGameState().GetCombatManager().CreateCombat(&Province(3), CCombat::_KIND_LAND_, pSwedes, pDanes);
    ASSERT_NE(nullptr, pBattle);
    // Drops whatever raising the battle may have written, leaving the loss texts alone to be
    // compared.
    _screen._asMapTexts.clear();
    pBattle->GetAttacker().ShowLossText(CFixedPoint(1234));
    pBattle->GetDefender().ShowLossText(CFixedPoint(56));
    // Below one man nothing shows.
    pBattle->GetDefender().ShowLossText(CFixedPoint::FromRaw(500));
    // The loss is shown negated, with the attacker's text at -0.8 and the defender's at 0.8. Raw
    // 500 is half a man, and the list having two entries proves that the third call added none.
    EXPECT_EQ((std::vector<std::string>{"CombatLoss 3 -1234 -0.8 3", "CombatLoss 3 -56 0.8 3"}), _screen._asMapTexts);
}
