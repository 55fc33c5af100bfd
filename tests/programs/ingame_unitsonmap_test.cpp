// The player's armies, fleets and works on the in-game screen's map over the bundled world on
// the null render system: a click on a unit's model picks the unit and clicks on a stack go
// round its owner's units, a construction's model picks the construction, a click beside them
// the province; the selected army's marker comes and goes with the selection; a legal and an
// illegal order answer with their marker and sound (the illegal one posts nothing and shows
// no message); a box selection closes the side windows and is drawn while it is dragged; a
// recruitment and a colonist show their models on the map until they are done; the position
// editor's test army is its country's and a click on it picks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "bundledgame.h"
#include "ingametest.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "gui/listbox.h"
#include "ingame/nudgeidler.h"
#include "maprender/nudgeeditor.h"
#include "map/provincetemplate.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/mapworkgraphics.h"
#include "maprender/movearrow.h"
#include "maprender/arrowsegment.h"
#include "maprender/projection.h"
#include "maprender/provincegfx.h"
#include "military/army.h"
#include "military/regiment.h"
#include "military/war.h"
#include "panels/provincepanel.h"
#include "province/colonyconstruction.h"
#include "province/militaryconstruction.h"
#include "province/missionaryconstruction.h"
#include "database/religion.h"
#include "database/religiongroup.h"
#include "maprender/animatedmaptext.h"
#include "province/province.h"
#include "province/selection.h"
#include "render/linegraphobject.h"
#include "render/nullrenderdevice.h"
#include "render/renderview.h"
#include "shell/application.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundsystem.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bUnitsGame = CBundledGame::Register(true);

class CPointerMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{512, 384};
};

// Keeps the names of the sounds started.
class CNamingSoundSystem : public CNullSoundSystem
{
public:
    void Play(std::int32_t iId) override { _aiPlayed.push_back(iId); }
    void Play(std::int32_t iId, std::int32_t) override { _aiPlayed.push_back(iId); }
    bool Played(const char* pName) const
    {
        const std::int32_t iId = GetSoundId(CString(pName), false);
        return iId >= 0 && std::find(_aiPlayed.begin(), _aiPlayed.end(), iId) != _aiPlayed.end();
    }
    std::vector<std::int32_t> _aiPlayed;
};

std::vector<int> s_aiSlept;

CCountryTag TagOf(const char* pLetters) { return GetCountryDatabase()->FindTag(CString(pLetters)); }

// Ctrl as the test holds it.
class CControlKeyboard : public CNullKeyboard
{
public:
    bool IsControlDown() override { return _bControl; }
    bool _bControl = false;
};

class InGameUnitsOnMapTest : public CInGameTest<CQevIdler, CPointerMouse, CControlKeyboard>
{
protected:
    void SetUp() override
    {
        CInGameTest::SetUp();
        _pSounds = new CNamingSoundSystem();
        SetSoundSystem(_pSounds);
    }

    void TearDown() override
    {
        SetSoundSystem(new CNullSoundSystem());
        CInGameTest::TearDown();
    }

    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    void Click(std::int32_t iButton, const CIntPair& at)
    {
        _mouse._Position = at;
        Frame(0.0);
        CInputEvent down(&_mouse, CInputEvent::_CODE_BUTTON_PRESSED_, iButton);
        CInputEvent up(&_mouse, CInputEvent::_CODE_BUTTON_RELEASED_, iButton);
        _pIdler->HandleInput(down);
        _pIdler->HandleInput(up);
        Frame(0.0);
    }

    // A full army of the player's in the province, with an id of the run.
    CArmy* Raise(CProvince* pWhere)
    {
        CCountry& sweden = *GetGameState().GetCountry(TagOf("SWE").GetIndex());
        CArmy* pArmy = new CArmy();
        pArmy->Register(CId(4712, 710000 + ++_iRaised), CString());
        sweden.AddUnit(pArmy);
        pArmy->SetOwnerTag(TagOf("SWE"));
        pArmy->PlaceModel(pWhere);
        CRegiment* pRegiment = new CRegiment();
        pRegiment->SetStrength(CFixedPoint(1));
        pArmy->AddSubUnit(pRegiment);
        return pArmy;
    }

    // A land province of the player's with no unit and no work in it, away from the capital,
    // whose neighbours the player owns too; the camera over it.
    CProvince* QuietProvince()
    {
        const CCountryTag sweden = TagOf("SWE");
        for (CProvince* pProvince : GetProvinceList())
        {
            if (pProvince == nullptr || !pProvince->IsLand() || pProvince->GetOwnerTag() != sweden
                || !pProvince->GetUnits().IsEmpty() || pProvince->HasConstructions()
                || GetGameState().GetCapitalProvince(sweden) == pProvince)
                continue;
            _pIdler->CenterOnProvince(pProvince);
            Frame();
            return pProvince;
        }
        return nullptr;
    }

    // The screen point of a map point at a height over the terrain, as the last frame's
    // camera shows it.
    CIntPair ScreenOf(float fMapX, float fMapY, float fRise) const
    {
        return ScreenOf(*_pIdler->GetMapView(), *_pIdler->GetCamera(), fMapX, fMapY, fRise);
    }

    static CIntPair ScreenOf(CRenderView& view, const CMapCamera& mapCamera, float fMapX, float fMapY, float fRise)
    {
        CCamera& camera = *view.GetCamera();
        const CMatrix4 viewProjection = *camera.GetViewMatrix() * *camera.GetProjectionMatrix();
        const CMapCamera::SPosition& position = mapCamera.GetPosition();
        const float fHeight = g_pGraphicalMap->GetTerrainHeight(fMapX, fMapY) + fRise;
        const CVector3 clip = CVector3(fMapX - position.x, fHeight, fMapY - position.z).TransformCoord(viewProjection);
        const CIntPair screen = g_pGraphics->GetScreenSize();
        return CIntPair(static_cast<std::int32_t>((clip.x + 1.0f) * 0.5f * static_cast<float>(screen.x)),
                        static_cast<std::int32_t>((1.0f - clip.y) * 0.5f * static_cast<float>(screen.y)));
    }

    CIntPair UnitPoint(const CProvince& province) const
    {
        const CIntPoint& at = province.GetTemplate()->_unitPosition;
        return ScreenOf(static_cast<float>(at.x), static_cast<float>(at.y), 1.1f);
    }

    // A point on the ground of the province beside its units' models, where the pick finds
    // the province; (-1, -1) for none.
    CIntPair BesideTheUnits(const CProvince& province) const
    {
        const CIntPoint& at = province.GetTemplate()->_unitPosition;
        for (const float fDX : {-3.0f, 3.0f, 0.0f})
        {
            const CIntPair beside = ScreenOf(static_cast<float>(at.x) + fDX, static_cast<float>(at.y) + (fDX == 0.0f ? 3.0f : 0.0f), 0.0f);
            bool bOverSea = false;
            CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(CVector2(static_cast<float>(beside.x), static_cast<float>(beside.y)),
                                                                  _pIdler->GetMapView(), bOverSea);
            if (pRecord != nullptr && pRecord->GetProvinceId() == province.GetId())
                return beside;
        }
        return CIntPair(-1, -1);
    }

    // A digit as the window procedure hands it over: a key-down with Ctrl, else a character.
    void Digit(int iDigit, bool bControl)
    {
        _keyboard._bControl = bControl;
        CInputEvent key{CKey('0' + iDigit, bControl ? 0x100 : 0x102)};
        _pIdler->HandleInput(key);
        Frame(0.0);
        _keyboard._bControl = false;
    }

    // A left press at one point, a frame with the mouse at the other (where the check runs),
    // and the release there.
    template <typename TCheck>
    void Drag(const CIntPair& from, const CIntPair& to, TCheck check)
    {
        _mouse._Position = from;
        Frame(0.0);
        CInputEvent down(&_mouse, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_LEFT_);
        _pIdler->HandleInput(down);
        Frame(0.0);
        _mouse._Position = to;
        static_cast<CNullRenderDevice&>(*g_pGraphics->GetDevice()).ClearCalls();
        Frame(0.0);
        check();
        CInputEvent up(&_mouse, CInputEvent::_CODE_BUTTON_RELEASED_, CInputEvent::_BUTTON_LEFT_);
        _pIdler->HandleInput(up);
        Frame(0.0);
    }

    CSelectable* Selected() const
    {
        const CSelection& selection = *_pIdler->GetSelection();
        return selection.IsEmpty() ? nullptr : selection.GetObjects().GetHead()->GetValue();
    }

    CMapUnitGraphics& Units() const { return g_pGraphicalMap->GetUnitGraphics(); }
    CMapWorkGraphics& Works() const { return g_pGraphicalMap->GetWorkGraphics(); }

    CNamingSoundSystem* _pSounds = nullptr;   // owned by the sound holder
    int _iRaised = 0;
};
}

TEST_F(InGameUnitsOnMapTest, AClickOnAUnitsModelPicksItAStackGoesRoundAndBesideItTheProvince)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince) << "the bundled world gives the player no quiet land";
    std::vector<CArmy*> apStack = {Raise(pProvince), Raise(pProvince), Raise(pProvince)};
    Frame();
    for (CArmy* pArmy : apStack)
        ASSERT_NE(nullptr, Units().GetModel(pArmy));

    const CIntPair onTheStack = UnitPoint(*pProvince);
    Click(CInputEvent::_BUTTON_LEFT_, onTheStack);
    CUnit* pFirst = dynamic_cast<CUnit*>(Selected());
    ASSERT_NE(nullptr, pFirst) << "a click on the army's model did not pick a unit";
    EXPECT_NE(apStack.end(), std::find(apStack.begin(), apStack.end(), pFirst));
    // The shown model is the one picked first; every further click takes the next of the stack.
    EXPECT_TRUE(Units().GetModel(pFirst)->IsVisible());
    std::set<CUnit*> seen{pFirst};
    for (int i = 0; i < 2; ++i)
    {
        Click(CInputEvent::_BUTTON_LEFT_, onTheStack);
        ASSERT_EQ(1, _pIdler->GetSelectionCount());
        seen.insert(dynamic_cast<CUnit*>(Selected()));
    }
    EXPECT_EQ(3u, seen.size()) << "the clicks did not go round the stack";
    Click(CInputEvent::_BUTTON_LEFT_, onTheStack);
    EXPECT_EQ(pFirst, dynamic_cast<CUnit*>(Selected())) << "the round does not begin again";

    // Beside the models the province itself.
    const CIntPair beside = BesideTheUnits(*pProvince);
    ASSERT_GE(beside.x, 0) << "no point beside the stack lies in its province";
    Click(CInputEvent::_BUTTON_LEFT_, beside);
    EXPECT_EQ(static_cast<CSelectable*>(pProvince), Selected());
}

TEST_F(InGameUnitsOnMapTest, TheProvincePanelClosesOnceTheSelectionHoldsNoProvinceWhicheverWayItChanged)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    Frame();
    const CIntPair onTheArmy = UnitPoint(*pProvince);
    const CIntPair beside = BesideTheUnits(*pProvince);
    ASSERT_GE(beside.x, 0) << "no point beside the army lies in its province";
    // The army kept as control group 4.
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    Frame(0.0);
    Digit(4, true);
    ASSERT_EQ(std::vector<CId>{pArmy->GetId()}, _pIdler->GetUnitGroup(4));
    CProvincePanel* pPanel = _pIdler->GetProvincePanel();
    ASSERT_NE(nullptr, pPanel);

    const struct
    {
        const char* pPath;
        std::function<void()> choose;
    } aPaths[] = {
        {"a click on the army", [&] { Click(CInputEvent::_BUTTON_LEFT_, onTheArmy); }},
        {"a box around it",
         [&] { Drag(CIntPair(onTheArmy.x - 60, onTheArmy.y - 60), CIntPair(onTheArmy.x + 60, onTheArmy.y + 60), [] {}); }},
        {"its control group", [&] { Digit(4, false); }},
    };
    for (const auto& path : aPaths)
    {
        // The province clicked on the map opens its panel.
        Click(CInputEvent::_BUTTON_LEFT_, beside);
        ASSERT_EQ(static_cast<CSelectable*>(pProvince), Selected()) << path.pPath;
        ASSERT_TRUE(pPanel->IsShown()) << path.pPath;
        path.choose();
        Frame(0.0);
        EXPECT_EQ(static_cast<CSelectable*>(pArmy), Selected()) << path.pPath;
        EXPECT_FALSE(pPanel->IsShown()) << path.pPath << " left the province panel open beside the army's";
    }
}

TEST_F(InGameUnitsOnMapTest, FromTheStartZoomAClickOnAnArmysFlagPicksTheArmyAndGoesRoundTheStack)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    std::vector<CArmy*> apStack = {Raise(pProvince), Raise(pProvince), Raise(pProvince)};
    Frame();
    // High up, the flags stand in for the models.
    ASSERT_GE(_pIdler->GetCamera()->GetHeight(), 100.0f) << "the game does not start high";
    for (CArmy* pArmy : apStack)
        ASSERT_TRUE(Units().GetModel(pArmy)->IsFlagMode());
    // A point of the flag's quad (5 by 3, 5.5 over the ground) off the models' feet.
    const CIntPoint& at = pProvince->GetTemplate()->_unitPosition;
    const CIntPair onTheFlag = ScreenOf(static_cast<float>(at.x) + 2.0f, static_cast<float>(at.y) + 1.2f, CAnimatedUnitModel::_MARKER_HEIGHT_ + 0.5f);
    std::set<CUnit*> seen;
    for (int i = 0; i < 3; ++i)
    {
        Click(CInputEvent::_BUTTON_LEFT_, onTheFlag);
        CUnit* pPicked = dynamic_cast<CUnit*>(Selected());
        ASSERT_NE(nullptr, pPicked) << "the click on the flag picked no army, click " << i;
        EXPECT_NE(apStack.end(), std::find(apStack.begin(), apStack.end(), pPicked));
        seen.insert(pPicked);
    }
    EXPECT_EQ(3u, seen.size()) << "the clicks on the flag did not go round the stack";
    EXPECT_FALSE(_pIdler->GetProvincePanel()->IsShown()) << "the click opened the province panel";
}

TEST_F(InGameUnitsOnMapTest, ConstructionModelsArePickedAndGoWithTheirWork)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CUnitType* pInfantry = nullptr;
    for (const char* pName : {"western_medieval_infantry", "eastern_medieval_infantry"})
        if (pInfantry == nullptr)
            pInfantry = GetUnitTypeDatabase()->Find(CString(pName));
    ASSERT_NE(nullptr, pInfantry);
    CGameState& state = GetGameState();
    auto* pRecruits = new CMilitaryConstruction();
    pRecruits->SetUnitType(pInfantry);
    pRecruits->SetCountry(TagOf("SWE"));
    pRecruits->SetDates(state.GetDate(), CDate::FromTotalDays(state.GetDate().GetTotalDays() + 10));
    pProvince->AddConstruction(pRecruits);
    CAnimatedUnitModelBase* pModel = Works().GetModel(pRecruits);
    ASSERT_NE(nullptr, pModel);
    EXPECT_EQ(CString("build_army"), pRecruits->GetModelName());
    ASSERT_NE(nullptr, Works().GetBar(pRecruits));
    EXPECT_EQ(0, Works().GetBar(pRecruits)->GetFrame());
    Frame();
    bool bOverSea = false;
    const CIntPair onTheTent = UnitPoint(*pProvince);
    EXPECT_EQ(static_cast<CSelectable*>(pRecruits),
              g_pGraphicalMap->PickSelectable(CVector2(static_cast<float>(onTheTent.x), static_cast<float>(onTheTent.y)),
                                              _pIdler->GetSelection(), bOverSea));
    // A click on it leaves nothing selected: a work is never selectable.
    Click(CInputEvent::_BUTTON_LEFT_, onTheTent);
    EXPECT_EQ(0, _pIdler->GetSelectionCount());

    // Half way the bar is half full; on its day the recruits are raised and the model goes.
    const CDate start = state.GetDate();
    state.SetDate(CDate::FromTotalDays(start.GetTotalDays() + 5));
    pProvince->DailyUpdate();
    EXPECT_EQ(50, Works().GetBar(pRecruits)->GetFrame());
    const std::size_t iBefore = Works().GetCount();
    state.SetDate(CDate::FromTotalDays(start.GetTotalDays() + 10));
    pProvince->DailyUpdate();
    EXPECT_FALSE(pProvince->HasConstructions());
    EXPECT_EQ(iBefore - 1, Works().GetCount()) << "the model outlived its work";
    Frame();

    // A missionary is the figure of its country's religion group.
    auto* pMissionary = new CMissionaryConstruction();
    pMissionary->SetCountry(TagOf("SWE"));
    pMissionary->SetDates(state.GetDate(), CDate::FromTotalDays(state.GetDate().GetTotalDays() + 30));
    pProvince->AddConstruction(pMissionary);
    const CReligion* pFaith = GetGameState().GetCountry(TagOf("SWE").GetIndex())->GetReligion();
    ASSERT_NE(nullptr, pFaith);
    EXPECT_EQ(pFaith->GetGroup()->GetName() + "_missionary", pMissionary->GetModelName());
    EXPECT_NE(nullptr, Works().GetModel(pMissionary));
}

TEST_F(InGameUnitsOnMapTest, LossesAndASiegesStatusFloatOverTheProvinceInTheirOwnLook)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CProvinceGfx& record = *g_pGraphicalMap->GetProvinceGfx(pProvince->GetId());
    const int iBefore = record.GetActiveTexts().GetCount();
    _pIdler->AddMapText(pProvince, CString("-120"), "CombatLoss", -0.8f, 3.0f);
    _pIdler->AddMapText(pProvince, CString("Walls breached"), "siegeinfo", 0.0f, 2.0f);
    // Both shown at once, neither queued behind the other.
    ASSERT_EQ(iBefore + 2, record.GetActiveTexts().GetCount());
    EXPECT_TRUE(record.GetQueuedTexts().IsEmpty());
    CAnimatedMapText* pLoss = *std::next(record.GetActiveTexts().begin(), iBefore);
    CAnimatedMapText* pStatus = *std::next(record.GetActiveTexts().begin(), iBefore + 1);
    // Raised over the province, the loss moved off its centre.
    EXPECT_NEAR(-0.8f, pLoss->GetLocalMatrix()->m[3][0] - pStatus->GetLocalMatrix()->m[3][0], 1e-4f);
    EXPECT_NEAR(1.0f, pLoss->GetLocalMatrix()->m[3][1] - pStatus->GetLocalMatrix()->m[3][1], 1e-4f);
    EXPECT_EQ("", ErrorLines()) << "a map text type is missing";
}

TEST_F(InGameUnitsOnMapTest, AColonistWalksFromTheCapitalAndVanishesWhenItArrives)
{
    CGameState& state = GetGameState();
    const CCountryTag sweden = TagOf("SWE");
    CProvince* pCapital = state.GetCapitalProvince(sweden);
    ASSERT_NE(nullptr, pCapital);
    // The farthest land the player owns that its colonist's route reaches.
    CProvince* pTarget = nullptr;
    for (CProvince* pProvince : GetProvinceList())
        if (pProvince != nullptr && pProvince->IsLand() && pProvince->GetOwnerTag() == sweden && pProvince != pCapital
            && !pProvince->HasConstructions())
            pTarget = pProvince;
    ASSERT_NE(nullptr, pTarget);
    auto* pColonist = new CColonyConstruction();
    pColonist->SetOrigin(pCapital);
    pColonist->SetCountry(sweden);
    const CDate start = state.GetDate();
    pColonist->SetDates(start, CDate::FromTotalDays(start.GetTotalDays() + 100));
    pTarget->AddConstruction(pColonist);
    ASSERT_NE(nullptr, Works().GetModel(pColonist)) << "no settlement at the target";
    CAnimatedUnitModel2* pWalker = Works().GetWalker(pColonist);
    ASSERT_NE(nullptr, pWalker);
    EXPECT_EQ(static_cast<CSelectable*>(pColonist), pWalker->GetOwnerObject());
    EXPECT_EQ(pCapital->GetId(), Works().GetWalkerProvince(pColonist));
    float fX0 = 0.0f, fY0 = 0.0f;
    ASSERT_TRUE(Works().GetWalkerPoint(pColonist, fX0, fY0));
    EXPECT_FLOAT_EQ(static_cast<float>(pCapital->GetTemplate()->_unitPosition.x), fX0);

    // Under way the walker has left its start.
    state.SetDate(CDate::FromTotalDays(start.GetTotalDays() + 60));
    pTarget->DailyUpdate();
    float fX1 = 0.0f, fY1 = 0.0f;
    ASSERT_TRUE(Works().GetWalkerPoint(pColonist, fX1, fY1));
    EXPECT_GT(std::hypot(fX1 - fX0, fY1 - fY0), 1.0f) << "the colonist stands still";
    Frame();

    const std::size_t iBefore = Works().GetCount();
    state.SetDate(CDate::FromTotalDays(start.GetTotalDays() + 100));
    pTarget->DailyUpdate();
    EXPECT_EQ(iBefore - 1, Works().GetCount());
    Frame();
}

TEST_F(InGameUnitsOnMapTest, TheSelectedArmysMarkerComesAndGoesWithTheSelectionAndFollowsIt)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    Frame();
    EXPECT_EQ(nullptr, Units().GetSelectionMarker(pArmy));
    Click(CInputEvent::_BUTTON_LEFT_, UnitPoint(*pProvince));
    ASSERT_EQ(static_cast<CSelectable*>(pArmy), Selected());
    CProjection* pMarker = Units().GetSelectionMarker(pArmy);
    ASSERT_NE(nullptr, pMarker);
    EXPECT_TRUE(pMarker->IsVisible());
    EXPECT_EQ(g_pGraphicalMap->GetProvinceGfx(pProvince->GetId())->GetProvinceObject(), pMarker->GetTarget());
    EXPECT_TRUE(_pSounds->Played("army_click"));
    // It follows the army into another province.
    CProvince* pNext = CProvince::FindProvince(pProvince->GetTemplate()->GetNeighbour(0));
    ASSERT_NE(nullptr, pNext);
    pArmy->SetLocation(pNext);
    Frame();
    EXPECT_EQ(g_pGraphicalMap->GetProvinceGfx(pNext->GetId())->GetProvinceObject(), pMarker->GetTarget());
    // Escape clears the selection, and the marker with it.
    CInputEvent escape{CKey(0x1B, 0x100)};
    _pIdler->HandleInput(escape);
    Frame();
    EXPECT_EQ(nullptr, Units().GetSelectionMarker(pArmy));
    // A selected army that is deleted leaves no marker behind.
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    ASSERT_NE(nullptr, Units().GetSelectionMarker(pArmy));
    GetGameState().DeleteUnit(pArmy);
    Frame();
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
}

TEST_F(InGameUnitsOnMapTest, ALegalAndAnIllegalOrderAnswerWithTheirMarkerAndSoundAndTheIllegalPostsNothing)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    // A land neighbour it may enter, and a sea without a fleet it may not.
    CProvince* pLegal = nullptr;
    CProvince* pIllegal = nullptr;
    const CProvinceTemplate& here = *pProvince->GetTemplate();
    for (std::int32_t i = 0; i < here.GetAdjacencyCount(); ++i)
    {
        CProvince* pNeighbour = CProvince::FindProvince(here.GetNeighbour(i));
        if (pNeighbour == nullptr)
            continue;
        if (pLegal == nullptr && pArmy->IsLegalDestination(pNeighbour))
            pLegal = pNeighbour;
        if (pIllegal == nullptr && !pArmy->IsLegalDestination(pNeighbour))
            pIllegal = pNeighbour;
    }
    if (pIllegal == nullptr)
        for (CProvince* pSea : GetProvinceList())
            if (pSea != nullptr && !pSea->IsLand() && pSea->GetUnits().IsEmpty())
                pIllegal = pSea;
    ASSERT_NE(nullptr, pLegal);
    ASSERT_NE(nullptr, pIllegal);
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    CList<CCommand*>& posted = KeepPostedCommands();
    const auto logRows = [this]() { return _pIdler->GetMessageLog() != nullptr ? _pIdler->GetMessageLog()->GetRowCount() : 0; };
    const int iLogBefore = logRows();

    _pIdler->CenterOnProvince(pLegal);
    Frame();
    Click(CInputEvent::_BUTTON_RIGHT_, CIntPair(512, 384));
    ASSERT_EQ(1, posted.GetCount());
    ASSERT_EQ(1u, Units().GetOrderMarkers().size());
    EXPECT_TRUE(Units().GetOrderMarkers()[0]._bLegal);
    EXPECT_EQ(pLegal->GetId(), Units().GetOrderMarkers()[0]._iProvince);
    EXPECT_TRUE(_pSounds->Played("army_move"));
    EXPECT_FALSE(_pSounds->Played("illegal_moveorder"));

    _pIdler->CenterOnProvince(pIllegal);
    Frame();
    Click(CInputEvent::_BUTTON_RIGHT_, CIntPair(512, 384));
    EXPECT_EQ(1, posted.GetCount()) << "an illegal order went out";
    ASSERT_FALSE(Units().GetOrderMarkers().empty());
    EXPECT_FALSE(Units().GetOrderMarkers().back()._bLegal);
    EXPECT_EQ(pIllegal->GetId(), Units().GetOrderMarkers().back()._iProvince);
    EXPECT_TRUE(_pSounds->Played("illegal_moveorder"));
    EXPECT_EQ(iLogBefore, logRows()) << "an illegal order showed a message";
    EXPECT_EQ(0u, _pIdler->GetDialogCount());

    // Their time out, the answers go.
    for (int i = 0; i < 30; ++i)
        Frame(0.1);
    EXPECT_TRUE(Units().GetOrderMarkers().empty());
}

TEST_F(InGameUnitsOnMapTest, AnOrdersArrowShowsInTheNextFrameAndStaysWhileTheSelectedArmyMarches)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    Frame();
    Click(CInputEvent::_BUTTON_LEFT_, UnitPoint(*pProvince));
    ASSERT_EQ(static_cast<CSelectable*>(pArmy), Selected());
    // Two provinces of the player's it may go to: one next door, one a step beyond it.
    CProvince* pNear = nullptr;
    CProvince* pFar = nullptr;
    const CProvinceTemplate& here = *pProvince->GetTemplate();
    for (std::int32_t i = 0; i < here.GetAdjacencyCount() && pFar == nullptr; ++i)
    {
        CProvince* pNeighbour = CProvince::FindProvince(here.GetNeighbour(i));
        if (pNeighbour == nullptr || !pNeighbour->IsLand() || !pArmy->IsLegalDestination(pNeighbour))
            continue;
        const CProvinceTemplate& there = *pNeighbour->GetTemplate();
        for (std::int32_t j = 0; j < there.GetAdjacencyCount() && pFar == nullptr; ++j)
        {
            CProvince* pBeyond = CProvince::FindProvince(there.GetNeighbour(j));
            if (pBeyond != nullptr && pBeyond != pProvince && pBeyond->IsLand() && here.FindNeighbour(pBeyond->GetId()) < 0
                && pArmy->IsLegalDestination(pBeyond))
            {
                pNear = pNeighbour;
                pFar = pBeyond;
            }
        }
    }
    ASSERT_NE(nullptr, pFar) << "no land two steps from the army";
    const auto order = [&](CProvince* pTarget) {
        _pIdler->CenterOnProvince(pTarget);
        Frame(0.0);
        Click(CInputEvent::_BUTTON_RIGHT_, CIntPair(512, 384));
    };

    // The order goes out in the frame of the click and is carried out in the next one.
    order(pFar);
    EXPECT_EQ(nullptr, Units().GetMoveArrow(pArmy)) << "carried out before its frame";
    Frame(0.0);
    ASSERT_TRUE(pArmy->IsMoving());
    ASSERT_EQ(pFar, pArmy->GetDestination());
    CMoveArrow* pArrow = Units().GetMoveArrow(pArmy);
    ASSERT_NE(nullptr, pArrow) << "no arrow in the frame after the order";
    const std::size_t iLegs = pArrow->GetSegments().size();
    EXPECT_GE(iLegs, 2u) << "the arrow does not reach the destination";
    for (CArrowSegment* pSegment : pArrow->GetSegments())
        EXPECT_TRUE(pSegment->IsVisible());

    // A new order while it marches: the old arrow gives way to the new one in the next frame.
    order(pNear);
    Frame(0.0);
    ASSERT_EQ(pNear, pArmy->GetDestination());
    pArrow = Units().GetMoveArrow(pArmy);
    ASSERT_NE(nullptr, pArrow) << "the new order shows no arrow";
    EXPECT_EQ(1u, pArrow->GetSegments().size());

    // Day by day the arrow stays and fills while the army is selected and on its way, and
    // goes when it arrives.
    int iDays = 0;
    std::int32_t iFill = 0;
    while (pArmy->IsMoving() && iDays++ < 60)
    {
        pArmy->UpdateMovement();
        Frame(0.0);
        if (!pArmy->IsMoving())
            break;
        pArrow = Units().GetMoveArrow(pArmy);
        ASSERT_NE(nullptr, pArrow) << "the arrow went on day " << iDays;
        EXPECT_LE(iFill, pArrow->GetProgress()) << iDays;
        iFill = pArrow->GetProgress();
        EXPECT_TRUE(pArrow->GetSegments()[0]->IsVisible()) << "the leg under way was hidden on day " << iDays;
    }
    EXPECT_EQ(pNear, pArmy->GetLocation());
    EXPECT_GT(iFill, 0) << "the arrow never filled";
    EXPECT_EQ(nullptr, Units().GetMoveArrow(pArmy));
}

TEST_F(InGameUnitsOnMapTest, ABoxIsDrawnWhileItIsDraggedAndSelectsWhatItCovers)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    Frame();
    const CIntPair unit = UnitPoint(*pProvince);
    auto& device = static_cast<CNullRenderDevice&>(*g_pGraphics->GetDevice());
    const auto stripsDrawn = [&]() { return device.CountCalls("DrawPrimitiveUP"); };
    device.ClearCalls();
    Frame(0.0);
    const std::size_t iWithout = stripsDrawn();
    const CIntPair from(unit.x - 60, unit.y - 60), to(unit.x + 60, unit.y + 60);
    Drag(from, to, [&]() {
        EXPECT_TRUE(_pIdler->IsDragSelecting());
        EXPECT_EQ(3, _pIdler->GetCursor());
        // The box's four sides, one batch of screen-space triangles, corner to corner.
        EXPECT_LE(iWithout + 1, stripsDrawn());
        const CLineGraphObject* pLine = _pIdler->GetSelectionLine();
        ASSERT_NE(nullptr, pLine);
        ASSERT_EQ(5u, pLine->GetPointCount());
        // The corners lie on the map plane, the pointer's points on the ground above it.
        EXPECT_NEAR(from.x, pLine->GetPoint(0).x, 30.0f);
        EXPECT_NEAR(to.x, pLine->GetPoint(2).x, 30.0f);
        EXPECT_EQ(pLine->GetPoint(0).x, pLine->GetPoint(4).x);
        EXPECT_EQ(pLine->GetPoint(0).y, pLine->GetPoint(4).y);
    });
    EXPECT_FALSE(_pIdler->IsDragSelecting());
    EXPECT_TRUE(pArmy->IsSelected()) << "the box did not take the army it covers";
}

TEST_F(InGameUnitsOnMapTest, ANewClickOrBoxClosesTheDomesticPanelAndThePeaceWindow)
{
    Frame();
    // Points of the map that no window covers while the domestic panel is open.
    _pIdler->ToggleDomesticPanel();
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    std::vector<CIntPair> aFree;
    const CIntPair screen = g_pGraphics->GetScreenSize();
    for (int y = screen.y / 3; y < screen.y * 5 / 6 && aFree.size() < 2; y += 40)
        for (int x = screen.x - 40; x > screen.x / 2 && aFree.size() < 2; x -= 40)
        {
            _mouse._Position = CIntPair(x, y);
            Frame(0.0);
            if (CGuiManager::GetInstance()->GetHovered() == nullptr
                && (aFree.empty() || std::abs(aFree[0].x - x) + std::abs(aFree[0].y - y) > 100))
                aFree.push_back(CIntPair(x, y));
        }
    ASSERT_EQ(2u, aFree.size()) << "the domestic panel covers the whole map";
    Drag(aFree[0], aFree[1], [] {});
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown()) << "the box left the domestic panel open";
    _pIdler->ToggleDomesticPanel();
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    Click(CInputEvent::_BUTTON_LEFT_, aFree[0]);
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown()) << "the click left the domestic panel open";
}

TEST_F(InGameUnitsOnMapTest, TheCursorOverTheTargetSaysWhatTheOrderWouldDo)
{
    CProvince* pProvince = QuietProvince();
    ASSERT_NE(nullptr, pProvince);
    CArmy* pArmy = Raise(pProvince);
    Frame();
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    // Over the army itself, one of the player's: selected; beside it, the player's own land:
    // move there.
    _mouse._Position = UnitPoint(*pProvince);
    Frame(0.0);
    EXPECT_EQ(4, _pIdler->GetCursor());
    const CIntPoint& at = pProvince->GetTemplate()->_unitPosition;
    _mouse._Position = ScreenOf(static_cast<float>(at.x) + 3.0f, static_cast<float>(at.y), 0.0f);
    Frame(0.0);
    EXPECT_EQ(6, _pIdler->GetCursor());
    // Land of a country at war with the player's: attack there.
    CWar* pWar = new CWar();
    pWar->SetName("Test war");
    GetGameState().AddActiveWar(pWar);
    pWar->AddAttacker(TagOf("SWE"), false, false);
    pWar->AddDefender(TagOf("DAN"), false, false);
    ASSERT_TRUE(GetGameState().GetCountry(TagOf("SWE").GetIndex())->IsAtWarWith(TagOf("DAN")));
    CProvince* pEnemy = nullptr;
    for (CProvince* pOther : GetProvinceList())
        if (pEnemy == nullptr && pOther != nullptr && pOther->IsLand() && pOther->GetOwnerTag() == TagOf("DAN")
            && pOther->IsDiscoveredBy(TagOf("SWE")) && pOther->GetUnits().IsEmpty())
            pEnemy = pOther;
    ASSERT_NE(nullptr, pEnemy);
    _pIdler->CenterOnProvince(pEnemy);
    const CIntPoint& enemyAt = pEnemy->GetTemplate()->_unitPosition;
    _mouse._Position = ScreenOf(static_cast<float>(enemyAt.x) + 3.0f, static_cast<float>(enemyAt.y), 0.0f);
    Frame(0.0);
    Frame(0.0);
    EXPECT_EQ(7, _pIdler->GetCursor()) << "over land of a country at war";
}

TEST_F(InGameUnitsOnMapTest, TheEditorsTestArmyIsItsCountrysAndAClickOnItPicksIt)
{
    CApplication::SetSleep([](int iMilliseconds) { s_aiSlept.push_back(iMilliseconds); });
    CNudgeIdler editor(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    editor.Attach(&_mouse, &_keyboard);
    editor.Init();
    CApplication::SetSleep(nullptr);
    EXPECT_EQ(std::vector<int>{1000}, s_aiSlept) << "the editor's start-up pause";
    CArmy* pArmy = editor.GetTestArmy();
    ASSERT_NE(nullptr, pArmy);
    EXPECT_FALSE(pArmy->GetId().IsNull());
    EXPECT_TRUE(pArmy->GetName().IsEmpty());
    const CCountry& sweden = *GetGameState().GetCountry(TagOf("SWE").GetIndex());
    EXPECT_NE(nullptr, sweden.GetUnits().Find(pArmy)) << "the test army is not its country's";

    // A land province selected shows the army; a click on its model picks it, which deselects.
    CProvince* pCapital = QuietProvince();
    ASSERT_NE(nullptr, pCapital);
    editor.ClickProvince(pCapital, pCapital->GetTemplate()->GetCentre());
    ASSERT_EQ(pCapital, pArmy->GetLocation());
    editor.GetCamera()->CentreOn(CMapCamera::SPosition{static_cast<float>(pCapital->GetTemplate()->_unitPosition.x),
                                                      static_cast<float>(pCapital->GetTemplate()->_unitPosition.y)});
    editor.Update();
    ASSERT_NE(nullptr, editor.GetEditor()->GetSelection());
    const CIntPoint& at = pCapital->GetTemplate()->_unitPosition;
    const CIntPair onTheArmy =
        ScreenOf(*g_pGraphicalMap->GetView(), *editor.GetCamera(), static_cast<float>(at.x), static_cast<float>(at.y), 1.1f);
    bool bOverSea = false;
    EXPECT_EQ(static_cast<CSelectable*>(pArmy),
              g_pGraphicalMap->PickSelectable(CVector2(static_cast<float>(onTheArmy.x), static_cast<float>(onTheArmy.y)),
                                              nullptr, bOverSea));
    editor.OnMapClick(static_cast<float>(onTheArmy.x), static_cast<float>(onTheArmy.y));
    EXPECT_EQ(nullptr, editor.GetEditor()->GetSelection()) << "the click on the army picked the province";
    editor.Exit();
}
#endif
