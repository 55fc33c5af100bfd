// Finding the province under the mouse: the province objects of the blocks in view, then the
// ground pixel under the point (the nearest drawn pixel, x wrapping, the flag over pixels
// without land), and the graphical map keeping the last province while the mouse stays on it.
#include "maprendertest.h"

#include "gamestate/gamestate.h"
#include "province/province.h"

namespace
{
class CPickingTest : public CMapRenderFixture
{
protected:
    // 20 x 10: land 1 (x < 10) and 2 above row 7, sea 3 below; at (15, 2) a peak (colour 255),
    // at (16, 2) a colour no terrain lists.
    void SetUp() override
    {
        CMapRenderFixture::SetUp();
        _iWidth = 20;
        _iHeight = 10;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        _aTerrainIndices.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
            {
                _aGrid.push_back(y >= 7 ? 3 : x < 10 ? 1 : 2);
                _aTerrainIndices.push_back(y >= 7 ? 1 : y == 2 && x == 15 ? 255 : y == 2 && x == 16 ? 77 : 0);
            }
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
        _sTerrain = std::string(maprendertest::TWO_LANDS) + "peak = { color = { 255 } movement_cost = 1.0 }\n";
        Build();
    }

    // The id of the record picked at the screen point over the map point (relative to the
    // camera), -1 for none; the flag as it was left, starting from bFlag.
    int Pick(float fDX, float fDZ, bool& bFlag)
    {
        const CProvinceGfx* pRecord = Manager().PickProvince(ScreenPoint(fDX, fDZ), &_view, bFlag);
        return pRecord != nullptr ? pRecord->GetProvinceId() : -1;
    }

    // The camera over the map point, the view from above, one draw pass so picking may start.
    void LookAt(float fX, float fZ)
    {
        CMapCamera& camera = Camera(fX, fZ, 20.0f);
        TopView(50.0f);
        Manager().RenderMap(camera, _view);
    }
};
}

TEST_F(CPickingTest, BeforeTheFirstDrawPassNothingIsPicked)
{
    Camera(4.0f, 3.0f, 20.0f);
    TopView(50.0f);
    bool bFlag = false;
    EXPECT_EQ(-1, Pick(0.0f, 0.0f, bFlag));
}

TEST_F(CPickingTest, TheGroundPixelUnderThePoint)
{
    struct SCase
    {
        float fX, fZ;       // the camera
        int iId;
        bool bFlag;         // the flag after a pick that started with it false
    };
    const SCase aCases[] = {
        {4.0f, 3.0f, 1, false},   {14.0f, 3.0f, 2, false},
        {-3.0f, 3.0f, 2, false},  // x -3 is x 17
        {23.0f, 3.0f, 1, false},  // x 23 is x 3
        {4.0f, 8.0f, 3, false},   // the sea zone's pixel
        {15.0f, 2.0f, -1, true},  // the peak's colour 255
        {16.0f, 2.0f, -1, true},  // no terrain
        {4.0f, -5.0f, -1, false}, {4.0f, 12.0f, -1, false}};
    for (const SCase& test : aCases)
    {
        LookAt(test.fX, test.fZ);
        bool bFlag = false;
        EXPECT_EQ(test.iId, Pick(0.0f, 0.0f, bFlag)) << test.fX << " " << test.fZ;
        EXPECT_EQ(test.bFlag, bFlag) << test.fX << " " << test.fZ;
    }
    // Off the map the flag is left as it was.
    LookAt(4.0f, -5.0f);
    bool bFlag = true;
    EXPECT_EQ(-1, Pick(0.0f, 0.0f, bFlag));
    EXPECT_TRUE(bFlag);
}

TEST_F(CPickingTest, TheDrawnLeftHalfOfAPixelPicksThatPixel)
{
    // The pixel (10, 3) of province 2 is drawn from x 9.5 to 10.5.
    LookAt(10.0f, 3.0f);
    bool bFlag = false;
    EXPECT_EQ(2, Pick(-0.4f, 0.0f, bFlag));
    EXPECT_EQ(1, Pick(-0.6f, 0.0f, bFlag));
    // The same through the province objects once the update pass has placed them.
    Manager().UpdateMap(*_pCamera, _view, true);
    ASSERT_FALSE(Manager().GetVisibleBlocks().empty());
    const CVector2 point = ScreenPoint(-0.4f, 0.0f);
    EXPECT_LT(0.0f, _pGraphics->PickInView(Manager().GetProvinceGfx(2)->GetProvinceObject(), point, &_view));
    EXPECT_GT(0.0f, _pGraphics->PickInView(Manager().GetProvinceGfx(1)->GetProvinceObject(), point, &_view));
    EXPECT_EQ(2, Pick(-0.4f, 0.0f, bFlag));
}

TEST_F(CPickingTest, TheMapKeepsTheLastProvinceWhileThePointStaysOnIt)
{
    LookAt(4.0f, 3.0f);
    Manager().UpdateMap(*_pCamera, _view, true);
    bool bFlag = false;
    const CVector2 inside = ScreenPoint(1.0f, 0.0f);
    const CVector2 outside = ScreenPoint(8.0f, 0.0f);
    const CProvinceGfx* pFirst = _pMap->PickProvince(inside, &_view, bFlag);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(1, pFirst->GetProvinceId());
    // The manager would find nothing now; the map asks its last province's object first.
    Manager().UpdateProvinceMapObjects(0);
    EXPECT_EQ(pFirst, _pMap->PickProvince(inside, &_view, bFlag));
    EXPECT_EQ(nullptr, _pMap->PickProvince(outside, &_view, bFlag));
    // A miss is kept too, so the next pick asks the manager again.
    EXPECT_EQ(nullptr, _pMap->PickProvince(inside, &_view, bFlag));
}

TEST_F(CPickingTest, ACulledProvinceObjectIsNotHitTheGroundStillFindsIt)
{
    LookAt(4.0f, 3.0f);
    Manager().UpdateMap(*_pCamera, _view, true);
    CGraphicsObject* pObject = Manager().GetProvinceGfx(1)->GetProvinceObject();
    const CVector2 point = ScreenPoint(0.0f, 0.0f);
    EXPECT_LT(0.0f, _pGraphics->PickInView(pObject, point, &_view));
    pObject->SetInView(false);
    EXPECT_EQ(-1.0f, _pGraphics->PickInView(pObject, point, &_view));
    bool bFlag = false;
    EXPECT_EQ(1, Pick(0.0f, 0.0f, bFlag));
}

TEST_F(CPickingTest, AClickSelectsTheProvinceUnlessARunningGameHidesIt)
{
    CreateProvinceList(*GetMapLogic());
    CGameState& state = GetGameState();
    state.SetProvinces(GetProvinceList());
    LookAt(14.0f, 3.0f);
    Manager().UpdateMap(*_pCamera, _view, true);
    _pMap->SetView(&_view);
    bool bFlag = false;
    // The front end shows the whole map.
    EXPECT_EQ(static_cast<CSelectable*>(CProvince::FindProvince(2)), _pMap->PickSelectable(ScreenPoint(0.0f, 0.0f), nullptr, bFlag));
    // A running game keeps a province the player's country has not discovered.
    state.SetNotifyScreen(true);
    EXPECT_EQ(nullptr, _pMap->PickSelectable(ScreenPoint(0.0f, 0.0f), nullptr, bFlag));
    state.SetNotifyScreen(false);
    // Off the map there is nothing to select.
    LookAt(14.0f, -20.0f);
    Manager().UpdateMap(*_pCamera, _view, false);
    EXPECT_EQ(nullptr, _pMap->PickSelectable(ScreenPoint(0.0f, 0.0f), nullptr, bFlag));
    state.SetProvinces({});
    ReleaseProvinceList();
}

TEST_F(CPickingTest, TheMapPointUnderTheScreenPointIsTheGroundsUnwrapped)
{
    float fX = 0.0f, fZ = 0.0f;
    // Before a draw pass there is no camera to go by.
    Camera(4.0f, 3.0f, 20.0f);
    TopView(50.0f);
    EXPECT_FALSE(_pMap->ScreenToMap(ScreenPoint(0.0f, 0.0f), &_view, fX, fZ));
    const float aafCases[][4] = {{4.0f, 3.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 2.5f, -1.25f}, {18.0f, 5.0f, 4.0f, 3.0f}};
    for (const auto& afCase : aafCases)
    {
        LookAt(afCase[0], afCase[1]);
        ASSERT_TRUE(_pMap->ScreenToMap(ScreenPoint(afCase[2], afCase[3]), &_view, fX, fZ));
        // x past the map's width stays as it is: a box across the seam keeps its extent.
        EXPECT_NEAR(afCase[0] + afCase[2], fX, 0.02f) << afCase[0] << " " << afCase[2];
        EXPECT_NEAR(afCase[1] + afCase[3], fZ, 0.02f) << afCase[1] << " " << afCase[3];
    }
}
