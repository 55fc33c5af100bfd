// The update pass: the blocks in the view window with the east-west wrap, nothing recomputed
// while the camera stands still, and the province objects placed around the camera with their
// children shown, greyed or left out by the province's view.
#include "maprendertest.h"

#include "render/color.h"
#include "render/scene.h"
#include "render/transformobject.h"

namespace
{
class CUpdatePassTest : public CMapRenderFixture
{
protected:
    // A map of one land province and the sea: 400 x 100 (nine blocks across, three down) or as given.
    void UseLand(int iWidth, int iHeight)
    {
        _iWidth = iWidth;
        _iHeight = iHeight;
        _iMaxProvinces = 3;
        _iSeaStarts = 2;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(y >= _iHeight - 2 ? 2 : 1);
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 }\n";
        Build();
    }

    CMapBlock& Block(int i) { return const_cast<CMapBlock&>(Manager().GetBlock(i)); }

    // A child object of the province's object, in scene 0, with the order value.
    CTransformObject* AddChild(int iProvince, std::int32_t iOrder)
    {
        CTransformObject* pChild = new CTransformObject();
        _pMap->GetScene(0).AddObject(pChild);
        pChild->Show();
        pChild->SetOrder(iOrder);
        pChild->SetLocalPosition(CVector3(1.0f, 2.0f, 3.0f));
        _pMap->PlaceAtProvince(iProvince, pChild, false);
        return pChild;
    }

    bool Queued(CGraphicsObject* pObject)
    {
        const std::deque<CGraphicsObject*>& queue = _pMap->GetScene(0).GetRenderQueue();
        return std::find(queue.begin(), queue.end(), pObject) != queue.end();
    }
};
}

TEST_F(CUpdatePassTest, BlocksInTheWindowAroundTheCameraWrapEastWest)
{
    UseLand(400, 100);
    // At height 0 the window is 105 x 130: half 52 across and 65 down, 30 further down the map.
    CMapCamera& camera = Camera(10.0f, 60.0f, 0.0f);
    TopView(50.0f);
    _pMap->Update(camera, _view);
    // Row 0 (dz = -35 = 30 - 65) is out; of rows 1 and 2 the column centres 25 (dx 15), 375
    // (dx 365, past 400 - 52: -35) and 425 (15 again); 325 (dx 315) and 75 (dx 65) are out.
    EXPECT_EQ((std::vector<std::int32_t>{9, 16, 17, 18, 25, 26}), Manager().GetVisibleBlocks());
    EXPECT_EQ(CVector3(-35.0f, 0.0f, 15.0f), Block(16)._relativeMatrix.GetTranslation());
    EXPECT_EQ(CVector3(35.0f, 0.0f, -15.0f), Block(16)._inverseRelativeMatrix.GetTranslation());
    EXPECT_EQ(CVector3(15.0f, 0.0f, 15.0f), Block(9)._relativeMatrix.GetTranslation());
    EXPECT_FALSE(Block(15)._bVisible);
    EXPECT_TRUE(Block(16)._bVisible);
    const CMatrix4 viewProjection = *_view.GetCamera()->GetViewMatrix() * *_view.GetCamera()->GetProjectionMatrix();
    EXPECT_EQ(Block(16)._relativeMatrix * viewProjection, Block(16)._worldViewProjection);
}

TEST_F(CUpdatePassTest, ACameraStandingStillRecomputesNothingAndPlacesObjectsOnlyWhenTheyMoved)
{
    UseLand(400, 100);
    CMapCamera& camera = Camera(10.0f, 60.0f, 0.0f);
    TopView(50.0f);
    _pMap->Update(camera, _view);
    Block(16)._bVisible = false;
    CGraphicsObject* pObject = Manager().GetProvinceGfx(1)->GetProvinceObject();
    pObject->SetWorldMatrix(CMatrix4::Translation(1000.0f, 0.0f, 0.0f));
    _pMap->Update(camera, _view);
    EXPECT_FALSE(Block(16)._bVisible);
    EXPECT_EQ(1000.0f, pObject->GetWorldMatrix()->m[3][0]);
    // Placing an object on a province makes the next pass place the provinces again.
    AddChild(1, -1);
    _pMap->Update(camera, _view);
    EXPECT_FALSE(Block(16)._bVisible);
    EXPECT_NE(1000.0f, pObject->GetWorldMatrix()->m[3][0]);
    // A move of the camera recomputes the blocks.
    camera.SetPosition(CMapCamera::SPosition{10.5f, 60.0f});
    _pMap->Update(camera, _view);
    EXPECT_TRUE(Block(16)._bVisible);
}

TEST_F(CUpdatePassTest, ObjectsAreWrappedIntoTheWindowAroundTheCamera)
{
    struct SCase
    {
        float fX;               // the object's map x; the camera stands at 0
        std::int32_t iWidth;    // of the map
        float fPlaced;
    };
    for (const SCase& test : {SCase{1700.0f, 2000, -300.0f}, SCase{1600.0f, 2000, 1600.0f}, SCase{1601.0f, 2000, -399.0f},
                              SCase{-450.0f, 2000, 1550.0f}, SCase{-400.0f, 2000, -400.0f}, SCase{5000.0f, 2000, 1000.0f},
                              // A map narrower than the window wraps within its own width.
                              SCase{15.0f, 20, -5.0f}, SCase{4.0f, 20, 4.0f}, SCase{-12.0f, 20, 8.0f}})
    {
        CTransformObject object;
        object.Show();
        object.SetLocalPosition(CVector3(test.fX, 0.5f, 7.0f));
        CRenderView view;
        CProvinceManager::PlaceObjectRelative(view, &object, CVector3(0.0f, 0.0f, 2.0f), test.iWidth, 800, -1);
        EXPECT_EQ(CVector3(test.fPlaced, 0.5f, 5.0f), object.GetWorldMatrix()->GetTranslation()) << test.fX;
    }
}

TEST_F(CUpdatePassTest, AProvincesViewDecidesWhichChildrenAreShownAndHowTheyAreTinted)
{
    UseLand(20, 10);
    CProvinceTemplate& province = *Manager().GetProvinceGfx(1)->GetTemplate();
    CTransformObject* pAll = AddChild(1, -1);
    CTransformObject* pFog = AddChild(1, 1);
    CTransformObject* pSeen = AddChild(1, 2);
    CMapCamera& camera = Camera(province.GetCentre().x, province.GetCentre().y, 20.0f);
    TopView(50.0f);
    struct SCase
    {
        std::int32_t iVisibility;
        bool abQueued[3];     // all categories, order 1, order 2
        float fShade;         // of the children drawn
    };
    for (const SCase& test : {SCase{CProvinceTemplate::_VISIBILITY_SEEN_, {true, true, true}, 1.0f},
                              SCase{CProvinceTemplate::_VISIBILITY_FOG_, {true, true, false}, 0.6f},
                              SCase{CProvinceTemplate::_VISIBILITY_UNDISCOVERED_, {false, false, false}, 0.0f}})
    {
        province.SetVisibility(test.iVisibility);
        for (CTransformObject* pChild : {pAll, pFog, pSeen})
            pChild->SetColor(CColor(0.25f, 0.25f, 0.25f, 1.0f), true);
        _pMap->PlaceAtProvince(1, pAll, false);
        _pMap->Update(camera, _view);
        CGraphicsObject* pObject = Manager().GetProvinceGfx(1)->GetProvinceObject();
        EXPECT_TRUE(pObject->IsRendered()) << test.iVisibility;
        const CTransformObject* apChildren[3] = {pAll, pFog, pSeen};
        for (int i = 0; i < 3; ++i)
        {
            CTransformObject* pChild = const_cast<CTransformObject*>(apChildren[i]);
            EXPECT_EQ(test.abQueued[i], Queued(pChild)) << test.iVisibility << " " << i;
            EXPECT_EQ(test.abQueued[i] ? test.fShade : 0.25f, pChild->GetColor()->GetRed()) << test.iVisibility << " " << i;
            // Every child follows its province, shown or not.
            EXPECT_EQ(*pChild->GetLocalMatrix() * *pObject->GetWorldMatrix(), *pChild->GetWorldMatrix());
        }
    }
}

TEST_F(CUpdatePassTest, AfterADeviceResetTheNextPassRecomputes)
{
    UseLand(400, 100);
    CMapCamera& camera = Camera(10.0f, 60.0f, 20.0f);
    TopView(50.0f);
    _pMap->Update(camera, _view);
    ASSERT_TRUE(Block(16)._bVisible);
    Block(16)._bVisible = false;
    Manager().OnLostDevice();
    Manager().OnResetDevice();
    _pMap->Update(camera, _view);
    EXPECT_TRUE(Block(16)._bVisible);
}
