// What the map shows on the provinces of the small map folder: the town rules, the floating
// texts, the province record's objects through a controller's coming and going, the units'
// models (one per state) and their markers' rows, and the position editor's operations.
#include "maprendertest.h"

#include <cmath>
#include <fstream>

#include "database/countrytag.h"
#include "database/unittype.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "military/ship.h"
#include "gamestate/gamestate.h"
#include "maprender/animatedmaptext.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/arrowsegment.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/movearrow.h"
#include "maprender/nudgeeditor.h"
#include "maprender/unitflagmarker.h"
#include "maprender/wavingflag.h"
#include "military/army.h"
#include "military/navy.h"
#include "province/province.h"
#include "province/selection.h"
#include "render/animatedtest.h"
#include "render/scene.h"

namespace
{
// The models the records make, each a one-frame animation of the game folder.
const char* const MODEL_NAMES[] = {"dozirori_city_1_1", "cot", "capital", "seige_idle", "seige_walk", "seige_fire",
                                   "dozirori_1_idle", "dozirori_1_walk", "dozirori_1_fire"};

class CMapObjectsTest : public CMapRenderFixture
{
protected:
    void SetUp() override
    {
        CMapRenderFixture::SetUp();
        std::string sTypes = "objectTypes = {\n"
                             "animatedmaptext = { name = \"ProvinceTaxText\" speed = 0.0625 }\n";
        for (const char* pName : MODEL_NAMES)
        {
            const std::string sFile = std::string("gfx/anims/") + pName + ".zyva";
            _game.Put(sFile, animatedtest::ZyvaText(1, 3, 1.0f, 0));
            sTypes += std::string("animatedType = { name = \"") + pName + "\" xfile = \"" + sFile + "\" }\n";
        }
        sTypes += "arrowType = { name = \"moveArrow\" size = 0.5 }\n}\n";
        EXPECT_TRUE(rendertest::ReadGfxText(*_pGraphics, sTypes).IsEmpty());
    }

    void TearDown() override
    {
        _apUnits.clear();
        _pMap.reset();
        if (CGameState* pState = PeekGameState())
            pState->SetProvinces({});
        ReleaseProvinceList();
        CMapRenderFixture::TearDown();
    }

    // The map built, one live province per template, every province in view.
    CGraphicalMap& BuildWorld()
    {
        CGraphicalMap& map = Build();
        CreateProvinceList(*GetMapLogic());
        GetGameState().SetProvinces(GetProvinceList());
        for (std::int32_t i = 1; i < 6; ++i)
            map.GetProvinceGfx(i)->GetProvinceObject()->SetInView(true);
        return map;
    }

    CProvinceGfx& Record(std::int32_t iId) { return *_pMap->GetProvinceGfx(iId); }

    // A map wide enough for border paths of many points: land 1, 2, 3 side by side above the
    // sea zones 4 (left) and 5 (right).
    void UseWideMap()
    {
        _iWidth = 30;
        _iHeight = 8;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(y < 5 ? 1 + x / 10 : x < 15 ? 4 : 5);
        _sDefinitions = DefaultDefinitions();
    }

    // Every update of the record's refresh period.
    void UpdateFor(CProvinceGfx& record, std::int32_t iFrames)
    {
        for (std::int32_t i = 0; i < iFrames; ++i)
            record.Update(*_pGraphics, nullptr, *_pMap, false);
    }

    template <typename TUnit>
    TUnit& Unit(std::int32_t iProvince, const char* pTag = "SWE")
    {
        auto pUnit = std::make_unique<TUnit>();
        pUnit->SetOwnerTag(CCountryTag(pTag, 1));
        pUnit->PlaceModel(CProvince::FindProvince(iProvince));
        TUnit& unit = *pUnit;
        _apUnits.push_back(std::move(pUnit));
        return unit;
    }

    void Remove(CUnit& unit)
    {
        for (auto it = _apUnits.begin(); it != _apUnits.end(); ++it)
            if (it->get() == &unit)
            {
                unit.SetLocation(nullptr);
                _apUnits.erase(it);
                return;
            }
    }

    const CMapUnitGraphics::SProvinceMarkers& Markers(std::int32_t iProvince)
    {
        return *_pMap->GetUnitGraphics().GetProvinceMarkers(iProvince);
    }

    std::vector<std::unique_ptr<CUnit>> _apUnits;
};
}

TEST(ProvinceGfxRules, TownSizeFortNameAndTurn)
{
    struct SCase
    {
        double fSize;
        std::int32_t iSize;
    };
    for (const SCase& test : {SCase{0, 1}, SCase{5000, 1}, SCase{5000.001, 2}, SCase{20000, 2}, SCase{20000.001, 3}})
        EXPECT_EQ(test.iSize, CProvinceGfx::GetCitySizeLevel(CFixedPoint(test.fSize))) << test.fSize;
    const std::int32_t aiForts[][2] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {9, 3}};
    for (const auto& aiFort : aiForts)
        EXPECT_EQ(aiFort[1], CProvinceGfx::GetFortLevelOf(aiFort[0])) << aiFort[0];
    EXPECT_EQ(CString("dozirori_city_2_3"), CProvinceGfx::GetCityModelName("dozirori", 2, 3, false));
    EXPECT_EQ(CString("easterngfx_colony_1"), CProvinceGfx::GetCityModelName("easterngfx", 3, 3, true));
    EXPECT_FLOAT_EQ(34 * 0.02f * 3.1415927f, CProvinceGfx::GetCityTurn(1234));
}

TEST_F(CMapObjectsTest, AMapTextRisesFadesAndFinishesOnItsSteps)
{
    std::unique_ptr<CAnimatedMapText> pText(CAnimatedMapText::Create(*_pGraphics, nullptr, "ProvinceTaxText", "+12", nullptr));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(nullptr, CAnimatedMapText::Create(*_pGraphics, nullptr, "NoSuchText", "+12", nullptr));
    struct SStep
    {
        std::int32_t iSteps;     // in all
        float fProgress;
        float fAlpha;
        bool bFinished;
    };
    std::int32_t iDone = 0;
    for (const SStep& step : {SStep{8, 1.0f, 1.0f, false}, SStep{12, 1.5f, 1.0f, false}, SStep{14, 1.75f, 0.5f, false},
                              SStep{16, 2.0f, 0.0f, false}, SStep{17, 2.0f, 0.0f, true}})
    {
        for (; iDone < step.iSteps; ++iDone)
            pText->Step(1.0f);
        EXPECT_FLOAT_EQ(step.fProgress, pText->GetProgress()) << step.iSteps;
        EXPECT_FLOAT_EQ(step.fAlpha, pText->GetAlpha()) << step.iSteps;
        EXPECT_FLOAT_EQ(2.0f - step.fAlpha, pText->GetTextScale()) << step.iSteps;
        EXPECT_EQ(step.bFinished, pText->IsFinished()) << step.iSteps;
    }
    EXPECT_EQ(CString("+12"), pText->GetText());
    // Setting the time back keeps the finished mark.
    pText->SetTime(0.0f);
    EXPECT_EQ(0.0f, pText->GetTime());
    EXPECT_EQ(0.0f, pText->GetProgress());
    EXPECT_TRUE(pText->IsFinished());
}

TEST_F(CMapObjectsTest, RecordsSpreadTheirRefreshesOverOneHundredAndFiftyUpdates)
{
    const std::int32_t iBefore = CProvinceGfx::GetLiveCount();
    std::vector<std::unique_ptr<CProvinceGfx>> apRecords;
    for (std::int32_t i = 0; i < 152; ++i)
        apRecords.push_back(std::make_unique<CProvinceGfx>(nullptr, nullptr));
    EXPECT_EQ(iBefore + 152, CProvinceGfx::GetLiveCount());
    EXPECT_EQ((iBefore + 0) % 150, apRecords[0]->GetRefreshCounter());
    EXPECT_EQ((iBefore + 151) % 150, apRecords[151]->GetRefreshCounter());
    EXPECT_EQ(CString("NON"), CString(apRecords[0]->GetFlagTag().GetLetters()));
    apRecords.clear();
    EXPECT_EQ(iBefore, CProvinceGfx::GetLiveCount());
}

TEST_F(CMapObjectsTest, AControlledProvinceShowsItsTownAndLosesEverythingWithItsController)
{
    BuildWorld();
    CProvince& province = *CProvince::FindProvince(1);
    province.SetController(CCountryTag("SWE", 1), CDate(), false);
    CProvinceGfx& record = Record(1);
    record.GetTemplate()->_city = CMapPoint(1.5f, 0.5f);
    UpdateFor(record, 150);
    // No country of that culture: the fall-back town, at the city point, turned by its id.
    ASSERT_NE(record.GetCityModel(), nullptr);
    EXPECT_EQ(CString("dozirori_city_1_1"), record.GetCityModelName());
    const CMatrix4& local = *record.GetCityModel()->GetLocalMatrix();
    const CIntPoint& centre = record.GetTemplate()->GetCentre();
    EXPECT_FLOAT_EQ(1.5f - static_cast<float>(centre.x), local.m[3][0]);
    EXPECT_FLOAT_EQ(0.5f - static_cast<float>(centre.y), local.m[3][2]);
    EXPECT_NEAR(std::cos(CProvinceGfx::GetCityTurn(1)), local.m[0][0], 1e-5f);
    ASSERT_NE(record.GetFlag(), nullptr);
    EXPECT_EQ(1, record.GetFlagTag().GetIndex());
    ASSERT_NE(record.GetSiegeModel(), nullptr);
    EXPECT_FALSE(record.GetSiegeModel()->IsVisible());
    // The changed flag makes a new flag at once and is cleared by the update.
    CWavingFlag* pOldFlag = record.GetFlag();
    record.GetTemplate()->_bRebuild = true;
    UpdateFor(record, 1);
    EXPECT_NE(pOldFlag, record.GetFlag());
    EXPECT_FALSE(record.GetTemplate()->_bRebuild);
    // Without a controller every object goes; it comes back with the controller.
    province.SetController(CCountryTag(), CDate(), false);
    UpdateFor(record, 1);
    EXPECT_EQ(nullptr, record.GetCityModel());
    EXPECT_EQ(nullptr, record.GetFlag());
    EXPECT_EQ(nullptr, record.GetSiegeModel());
    EXPECT_EQ(-1, record.GetCachedSizeLevel());
    EXPECT_TRUE(record.GetCityModelName().IsEmpty());
    province.SetController(CCountryTag("SWE", 1), CDate(), false);
    UpdateFor(record, 150);
    EXPECT_NE(nullptr, record.GetCityModel());
    EXPECT_NE(nullptr, record.GetFlag());
}

TEST_F(CMapObjectsTest, QueuedTextsFollowOneAnotherAndAProvinceOutOfViewDropsThem)
{
    CGraphicalMap& map = BuildWorld();
    CProvinceGfx& record = Record(2);
    ASSERT_NE(nullptr, record.AddMapText("ProvinceTaxText", map, true, CString("+3")));
    ASSERT_NE(nullptr, record.AddMapText("ProvinceTaxText", map, true, CString("+4")));
    EXPECT_EQ(nullptr, record.AddMapText("NoSuchText", map, false, CString("+5")));
    // Speed 0.0625 at game speed 0: the first reaches progress 1 on its eighth step.
    UpdateFor(record, 7);
    EXPECT_EQ(2, record.GetQueuedTexts().GetCount());
    EXPECT_FALSE(record.GetQueuedTexts().GetTail()->GetValue()->IsVisible());
    UpdateFor(record, 1);
    EXPECT_EQ(1, record.GetQueuedTexts().GetCount());
    EXPECT_EQ(1, record.GetActiveTexts().GetCount());
    UpdateFor(record, 1);
    EXPECT_TRUE(record.GetQueuedTexts().GetHead()->GetValue()->IsVisible());
    // The province scrolls out of view: every text goes at once.
    record.GetProvinceObject()->SetInView(false);
    UpdateFor(record, 1);
    EXPECT_TRUE(record.GetQueuedTexts().IsEmpty());
    EXPECT_TRUE(record.GetActiveTexts().IsEmpty());
}

TEST_F(CMapObjectsTest, OneModelOfEachStateShowsAmongAProvincesUnits)
{
    BuildWorld();
    std::vector<CArmy*> apMoving;
    std::vector<CArmy*> apIdle;
    for (int i = 0; i < 3; ++i)
    {
        CArmy& army = Unit<CArmy>(3);
        army.SetPath({1}, true);
        apMoving.push_back(&army);
    }
    for (int i = 0; i < 2; ++i)
        apIdle.push_back(&Unit<CArmy>(3));
    UpdateFor(Record(3), 1);
    const CMapUnitGraphics& units = _pMap->GetUnitGraphics();
    const auto countShown = [&](const std::vector<CArmy*>& apArmies) {
        int iShown = 0;
        for (CArmy* pArmy : apArmies)
        {
            EXPECT_NE(units.GetModel(pArmy), nullptr);
            iShown += units.GetModel(pArmy) != nullptr && units.GetModel(pArmy)->IsVisible() ? 1 : 0;
        }
        return iShown;
    };
    EXPECT_EQ(1, countShown(apMoving));
    EXPECT_EQ(1, countShown(apIdle));
    EXPECT_EQ(CString("walk"), units.GetModel(apMoving[0])->GetRequestedAnimation());
    EXPECT_EQ(CString("idle"), units.GetModel(apIdle[0])->GetRequestedAnimation());
    EXPECT_EQ(CString("dozirori_1"), CMapUnitGraphics::GetModelName(*apIdle[0]));
}

TEST_F(CMapObjectsTest, MarkerRowsFillCompactAndKeepSlotSix)
{
    BuildWorld();
    std::vector<CArmy*> apIdle;
    for (int i = 0; i < 8; ++i)
        apIdle.push_back(&Unit<CArmy>(1));
    const auto& markers = Markers(1);
    struct SCase
    {
        const char* pWhat;
        std::function<void()> change;
        std::vector<int> aiSlots;     // of apIdle in row 0, -1 for none
    };
    const auto slotOf = [&](CUnit* pUnit) {
        for (int i = 0; i < CMapUnitGraphics::_SLOTS_; ++i)
            if (markers._aTable[0][i]._pUnit == pUnit)
                return i;
        return -1;
    };
    // Seven get a marker, the eighth none.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(i, slotOf(apIdle[static_cast<std::size_t>(i)]));
    EXPECT_EQ(-1, slotOf(apIdle[7]));
    EXPECT_EQ(8u, markers._kinds.size());
    EXPECT_EQ(7u, markers._markers.size());
    // The marker over an army: slot 0 on the idle anchor, 4.5 higher, 1.0 further.
    const CProvinceTemplate::SMarkerAnchor anchor = Record(1).GetTemplate()->GetMarkerAnchor(0);
    const CMatrix4& local = *markers._aTable[0][0]._pMarker->GetLocalMatrix();
    EXPECT_FLOAT_EQ(anchor.x, local.m[3][0]);
    EXPECT_FLOAT_EQ(anchor.height + 4.5f, local.m[3][1]);
    EXPECT_FLOAT_EQ(anchor.z + 1.0f, local.m[3][2]);
    EXPECT_EQ(2, markers._aTable[0][0]._pMarker->GetOrder());
    // One of the seven leaves: slot 1 stays free, the eighth still has none.
    CUnit* pSecond = apIdle[2];   // in slot 2
    CUnit* pSeventh = apIdle[6];  // in slot 6
    Remove(*apIdle[1]);
    EXPECT_EQ(nullptr, markers._aTable[0][1]._pUnit);
    EXPECT_EQ(-1, slotOf(apIdle[7]));
    // The next arrangement of the row (the first army marches off) moves slots 1 to 5
    // down; slot 6 stays.
    apIdle[0]->SetPath({2}, true);
    EXPECT_EQ(0, slotOf(pSecond));
    EXPECT_EQ(nullptr, markers._aTable[0][4]._pUnit);
    EXPECT_EQ(6, slotOf(pSeventh));
    // A lone marker in slot 6 stays there through every compaction.
    for (int i : {2, 3, 4, 5})
        Remove(*apIdle[static_cast<std::size_t>(i)]);
    ASSERT_EQ(6, slotOf(pSeventh));
    CArmy& another = Unit<CArmy>(1);
    EXPECT_EQ(6, slotOf(pSeventh));
    EXPECT_EQ(0, slotOf(&another));
    // Retreating keeps the row and sets the marker's layer to 2.
    another.SetRetreat(true);
    EXPECT_EQ(0, slotOf(&another));
    EXPECT_EQ(CUnitFlagMarker::_STATE_RETREATING_, markers._aTable[0][0]._pMarker->GetState());
    // Moving takes the marker to the moving row.
    another.SetPath({2}, true);
    EXPECT_EQ(-1, slotOf(&another));
    EXPECT_EQ(apIdle[0], markers._aTable[1][0]._pUnit);
    EXPECT_EQ(&another, markers._aTable[1][1]._pUnit);
}

TEST_F(CMapObjectsTest, AFleetInPortGetsNoMarker)
{
    BuildWorld();
    CNavy& inPort = Unit<CNavy>(1);
    CNavy& atSea = Unit<CNavy>(4);
    EXPECT_TRUE(Markers(4)._kinds.count(&atSea) == 1);
    const CMapUnitGraphics::SProvinceMarkers* pLand = _pMap->GetUnitGraphics().GetProvinceMarkers(1);
    EXPECT_TRUE(pLand == nullptr || pLand->_kinds.count(&inPort) == 0);
    // A navy's marker is 2.5 above its anchor.
    const CMatrix4& local = *Markers(4)._aTable[0][0]._pMarker->GetLocalMatrix();
    EXPECT_FLOAT_EQ(Record(4).GetTemplate()->GetMarkerAnchor(0).height + 2.5f, local.m[3][1]);
}

TEST(NudgeEditorRules, RotationsWrapOnceAndTheTextScaleStopsAtItsLimits)
{
    const float aafTurns[][3] = {{350, 45, 35}, {10, -45, 325}, {2, -5, 357}, {100, -45, 55}, {355, 5, 0}, {0, -5, 355}};
    for (const auto& afTurn : aafTurns)
        EXPECT_NEAR(afTurn[2], CNudgeEditor::TurnDegrees(afTurn[0] / 360.0f * 6.2831855f, afTurn[1]), 1e-3f)
            << afTurn[0] << " " << afTurn[1];
    float fScale = 2.95f;
    fScale = CNudgeEditor::StepScale(fScale, 1);
    EXPECT_NEAR(3.05f, fScale, 1e-5f);
    EXPECT_EQ(fScale, CNudgeEditor::StepScale(fScale, 1));
    fScale = CNudgeEditor::StepScale(0.35f, -1);
    EXPECT_NEAR(0.25f, fScale, 1e-5f);
    EXPECT_EQ(fScale, CNudgeEditor::StepScale(fScale, -1));
    EXPECT_EQ(1.0f, CNudgeEditor::StepScale(2.0f, 0));
}

TEST_F(CMapObjectsTest, TheEditorMovesTheSelectionAndSavedPositionsComeBackAtTheNextStart)
{
    CMapLogic& map = Load();
    std::vector<std::string> asPrinted;
    CNudgeEditor editor(map, nullptr, [&](const CString& sLine) { asPrinted.push_back(sLine.ToStdString()); });
    // Nothing selected: nothing changes.
    const CMapPoint city = map.GetProvinceTemplate(1)->_city;
    editor.MoveX(1);
    EXPECT_EQ(city.x, map.GetProvinceTemplate(1)->_city.x);
    // A land province selects the town, a sea province would select the text.
    CProvinceTemplate& land = *map.GetProvinceTemplate(1);
    editor.Select(&land);
    EXPECT_EQ(CNudgeEditor::_KIND_CITY_, editor.GetKind());
    editor.MoveX(1);
    editor.MoveZ(-1);
    editor.Raise();
    EXPECT_NEAR(city.x + 0.1f, land._city.x, 1e-5f);
    EXPECT_NEAR(city.y - 0.1f, land._city.y, 1e-5f);
    EXPECT_NEAR(0.05f, land._fCityNudge, 1e-5f);
    EXPECT_TRUE(land._bRebuild);
    // The unit position in whole pixels.
    editor.SetKind(CNudgeEditor::_KIND_UNIT_);
    land._unitPosition = CIntPoint(10, 0);
    editor.MoveX(1);
    EXPECT_EQ(11, land._unitPosition.x);
    editor.MoveZ(-1);
    EXPECT_EQ(-1, land._unitPosition.y);
    land._unitPosition = CIntPoint(1, 1);
    // The port turns and wraps.
    editor.SetKind(CNudgeEditor::_KIND_PORT_);
    land._fPortRotation = 350.0f / 360.0f * 6.2831855f;
    EXPECT_EQ(35, editor.Rotate(45));
    // Kept kind over a sea province.
    editor.Select(map.GetProvinceTemplate(4));
    EXPECT_EQ(CNudgeEditor::_KIND_PORT_, editor.GetKind());
    editor.Select(&land);
    const CMapPoint saved = land._city;
    editor.Save();
    ASSERT_EQ(1u, asPrinted.size());
    EXPECT_EQ("Positions saved!.\n", asPrinted[0]);
    // The next start reads the saved file first.
    DestroyMapLogic();
    CMapLogic& again = Load();
    EXPECT_NEAR(saved.x, again.GetProvinceTemplate(1)->_city.x, 0.051f);
    EXPECT_NEAR(saved.y, again.GetProvinceTemplate(1)->_city.y, 0.051f);
    EXPECT_NEAR(0.05f, again.GetProvinceTemplate(1)->_fCityNudge, 1e-3f);
}

TEST_F(CMapObjectsTest, ASelectedMovingUnitShowsItsArrowWhichAdvancesAndGoes)
{
    UseWideMap();
    BuildWorld();
    CMapUnitGraphics& units = _pMap->GetUnitGraphics();
    CArmy& army = Unit<CArmy>(1);
    CSelection selection;
    // Selected but standing: no arrow; a unit not selected gets none for its route.
    selection.Add(&army);
    EXPECT_EQ(nullptr, units.GetMoveArrow(&army));
    CArmy& other = Unit<CArmy>(1);
    other.SetPath({2}, true);
    EXPECT_EQ(nullptr, units.GetMoveArrow(&other));

    // A route into 2 and back into 1: one segment a leg, both shown, the last with the head.
    army.SetPath({2, 1}, true);
    CMoveArrow* pArrow = units.GetMoveArrow(&army);
    ASSERT_NE(nullptr, pArrow);
    ASSERT_EQ(2u, pArrow->GetSegments().size());
    for (CArrowSegment* pSegment : pArrow->GetSegments())
        EXPECT_TRUE(pSegment->IsVisible());
    EXPECT_EQ(nullptr, pArrow->GetSegments()[0]->GetHead());
    EXPECT_NE(nullptr, pArrow->GetSegments()[1]->GetHead());
    EXPECT_EQ(0, pArrow->GetProgress());

    // A route as a move order installs it: its first leg ends where the unit stands. That leg
    // has no segment, and walking it fills nothing.
    army.SetPath({1, 2, 1}, true);
    ASSERT_NE(nullptr, units.GetMoveArrow(&army));
    EXPECT_EQ(2u, units.GetMoveArrow(&army)->GetSegments().size());
    _pMap->AdvanceMoveArrow(army, 100, true);
    _pMap->FinishMoveArrowLeg(army);
    EXPECT_EQ(0, units.GetMoveArrow(&army)->GetProgress());
    for (CArrowSegment* pSegment : units.GetMoveArrow(&army)->GetSegments())
        EXPECT_TRUE(pSegment->IsVisible());
    army.SetPath({2, 1}, true);
    pArrow = units.GetMoveArrow(&army);
    ASSERT_NE(nullptr, pArrow);

    // The day's walk: the leg's percent, then the leg passed and ended.
    struct SDay
    {
        std::int32_t iPercent;
        bool bDone;
        bool bEnds;
        std::int32_t iFill;
        std::int32_t iSegmentsShown;
    };
    for (const SDay& day : {SDay{40, false, false, 40, 2}, SDay{63, false, false, 63, 2}, SDay{100, true, true, 100, 1},
                            SDay{20, false, false, 120, 1}, SDay{63, false, false, 163, 1}})
    {
        _pMap->AdvanceMoveArrow(army, day.iPercent, day.bDone);
        if (day.bEnds)
            _pMap->FinishMoveArrowLeg(army);
        EXPECT_EQ(day.iFill, pArrow->GetProgress()) << day.iPercent;
        std::int32_t iShown = 0;
        for (CArrowSegment* pSegment : pArrow->GetSegments())
            iShown += pSegment->IsVisible() ? 1 : 0;
        EXPECT_EQ(day.iSegmentsShown, iShown) << day.iPercent;
    }

    // Deselected at 163: the arrow goes, its fill kept; selected again it starts at 63.
    selection.Remove(&army);
    EXPECT_EQ(nullptr, units.GetMoveArrow(&army));
    EXPECT_EQ(163, units.GetKeptArrowFill(&army));
    selection.Add(&army);
    ASSERT_NE(nullptr, units.GetMoveArrow(&army));
    EXPECT_EQ(63, units.GetMoveArrow(&army)->GetProgress());
    EXPECT_EQ(-1, units.GetKeptArrowFill(&army));
    // A new route for the selected unit carries the fill over.
    army.SetPath({2}, true);
    ASSERT_NE(nullptr, units.GetMoveArrow(&army));
    EXPECT_EQ(1u, units.GetMoveArrow(&army)->GetSegments().size());
    EXPECT_EQ(63, units.GetMoveArrow(&army)->GetProgress());
    // Stopping removes it, with no fill kept; so does the unit going.
    army.StopMoving();
    EXPECT_EQ(nullptr, units.GetMoveArrow(&army));
    EXPECT_EQ(-1, units.GetKeptArrowFill(&army));
    army.SetPath({2}, true);
    ASSERT_NE(nullptr, units.GetMoveArrow(&army));
    selection.Clear();
    EXPECT_EQ(0, units.GetKeptArrowFill(&army));
    Remove(army);
    EXPECT_EQ(-1, units.GetKeptArrowFill(&army));
}

TEST_F(CMapObjectsTest, TheArrowsLegsFollowTheBorderPathsUntilOneIsMissing)
{
    UseWideMap();
    BuildWorld();
    CMapUnitGraphics& units = _pMap->GetUnitGraphics();
    CArmy& army = Unit<CArmy>(1);
    // 1 -> 2 -> 1, then 1 again, no neighbour of itself, and the sea zone 4: two legs, and
    // since the sea zone is not reached, the straight leg an army walks aboard, to 15 % and
    // 50 % of the way.
    army.SetPath({2, 1, 1, 4}, true);
    const CMapUnitGraphics::SLegs legs = units.CollectArrowLegs(army);
    ASSERT_EQ((std::vector<std::int32_t>{2, 1, 4}), legs._aiProvinces);
    const CIntPoint& from = CProvince::FindProvince(1)->GetTemplate()->_unitPosition;
    const CIntPoint& to = CProvince::FindProvince(4)->GetTemplate()->_unitPosition;
    ASSERT_EQ(3u, legs._aPoints[2].size());
    EXPECT_FLOAT_EQ(static_cast<float>(from.x), legs._aPoints[2][0].x);
    EXPECT_FLOAT_EQ(from.x + (to.x - from.x) * 0.15f, legs._aPoints[2][1].x);
    EXPECT_FLOAT_EQ(from.y + (to.y - from.y) * 0.5f, legs._aPoints[2][2].z);
    // A route on land that the paths follow to its end gets no straight leg.
    army.SetPath({2}, true);
    EXPECT_EQ(std::vector<std::int32_t>{2}, units.CollectArrowLegs(army)._aiProvinces);
    const CProvinceTemplate& one = *CProvince::FindProvince(1)->GetTemplate();
    const CProvincePath& path = one.GetPathEntry(one.FindNeighbour(2));
    ASSERT_EQ(path._aPoints.size(), legs._aPoints[0].size());
    EXPECT_FLOAT_EQ(static_cast<float>(path._aPoints.front().x), legs._aPoints[0].front().x);
    EXPECT_FLOAT_EQ(static_cast<float>(path._aPoints.back().y), legs._aPoints[0].back().z);
    EXPECT_FLOAT_EQ(_pMap->GetTerrainHeight(legs._aPoints[0][0].x, legs._aPoints[0][0].z), legs._aPoints[0][0].y);

    // Points across the seam come to the side of their segment's origin.
    struct SCase
    {
        float fX, fOrigin, fShifted;
    };
    for (const SCase& test : {SCase{5.0f, 997.0f, 1005.0f}, SCase{996.0f, 3.0f, -4.0f}, SCase{400.0f, 380.0f, 400.0f},
                              SCase{10.0f, 490.0f, 10.0f}, SCase{10.0f, 520.0f, 1010.0f}})
    {
        std::vector<CVector3> aPoints = {CVector3(test.fX, 0.0f, 1.0f)};
        CMapUnitGraphics::KeepNearOrigin(aPoints, test.fOrigin, 1000);
        EXPECT_FLOAT_EQ(test.fShifted, aPoints[0].x) << test.fX << " " << test.fOrigin;
    }
}

TEST_F(CMapObjectsTest, AFleetShowsTheTypeOfItsShipWithTheMostCannons)
{
    BuildWorld();
    const auto typeOf = [&](const char* pName, const std::string& sText) {
        auto pType = std::make_unique<CUnitType>(pName, 1);
        _game.Put(std::string(pName) + ".txt", sText);
        const CString sPath(_game.Join(std::string(pName) + ".txt").c_str());
        CPersistentReader(new CTextLexer(sPath), sPath).ReadObject(*pType);
        return pType;
    };
    const auto pTransport = typeOf("flatboat", "type = transport base_cannons = 0\n");
    const auto pCarrack = typeOf("carrack", "type = big_ship base_cannons = 12\n");
    const auto pGalleon = typeOf("galleon", "type = big_ship base_cannons = 12\n");
    CNavy& navy = Unit<CNavy>(4);
    // No ship, or none with cannons: the cog.
    EXPECT_EQ(CString("cog"), CMapUnitGraphics::GetModelName(navy));
    const auto add = [&](const CUnitType* pType) {
        auto* pShip = new CShip();
        pShip->SetUnitType(pType);
        navy.AddSubUnit(pShip);
    };
    add(pTransport.get());
    EXPECT_EQ(CString("cog"), CMapUnitGraphics::GetModelName(navy));
    // The first of equals wins.
    add(pCarrack.get());
    add(pGalleon.get());
    EXPECT_EQ(CString("carrack"), CMapUnitGraphics::GetModelName(navy));
    while (navy.GetNumSubUnits() > 0)
    {
        CSubUnit* pShip = navy.GetSubUnit(0);
        navy.RemoveSubUnit(pShip);
        delete pShip;
    }
}
