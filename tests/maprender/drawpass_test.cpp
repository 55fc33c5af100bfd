// The draw pass, the highlight and the graphical map's frame on the null device: the states
// the passes leave, the scenes drawn near and far, the options that count only when set in
// both the user's flags and the screen's mask, and placing objects on a province.
#include "maprendertest.h"

#include "render/scene.h"
#include "render/transformobject.h"

namespace
{
// Counts how often the scene pass draws it, and keeps the depth test it was drawn with.
class CCountingObject : public CTransformObject
{
public:
    void Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t) override
    {
        ++_iRenders;
        _iDepthTest = pDevice->GetRenderState(_RS_ZENABLE_);
    }
    int _iRenders = 0;
    std::uint32_t _iDepthTest = 0;
};

class CDrawPassTest : public CMapRenderFixture
{
protected:
    void SetUp() override
    {
        CMapRenderFixture::SetUp();
        // 20 x 10: land 1 left of x 10, land 2 right of it, sea 3 in the last three rows.
        _iWidth = 20;
        _iHeight = 10;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(y >= 7 ? 3 : x < 10 ? 1 : 2);
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
    }

    void TearDown() override
    {
        CMapRenderFixture::TearDown();
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(0xFFFF);
    }

    // The values the pass set one render state to, in order.
    std::vector<std::uint32_t> StateValues(ERenderState eState) const
    {
        std::vector<std::uint32_t> aiValues;
        for (const CNullRenderDevice::SCall& call : const_cast<CDrawPassTest*>(this)->Device().GetCalls("SetRenderState"))
            if (call._aiArgs[0] == eState)
                aiValues.push_back(call._aiArgs[1]);
        return aiValues;
    }

    std::size_t DepthClears()
    {
        std::size_t iCount = 0;
        for (const CNullRenderDevice::SCall& call : Device().GetCalls("Clear"))
            iCount += call._aiArgs[1] == _CLEAR_ZBUFFER_ ? 1 : 0;
        return iCount;
    }

    CCountingObject* AddCounting(int iScene)
    {
        CCountingObject* pObject = new CCountingObject();
        _pMap->GetScene(iScene).AddObject(pObject);
        pObject->Show();
        _pMap->GetScene(iScene).QueueObject(pObject);
        return pObject;
    }
};
}

TEST_F(CDrawPassTest, TheDrawPassLeavesTheDepthOnAndBlendingOff)
{
    Build();
    CMapCamera& camera = Camera(5.0f, 3.0f, 40.0f);
    TopView(50.0f);
    CRenderDevice& device = Device();
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_ZFUNC_, _CMP_ALWAYS_);
    Manager().RenderMap(camera, _view);
    EXPECT_EQ(1u, device.GetRenderState(_RS_ZWRITEENABLE_));
    EXPECT_EQ(1u, device.GetRenderState(_RS_ZENABLE_));
    EXPECT_EQ(0u, device.GetRenderState(_RS_ALPHABLENDENABLE_));
    EXPECT_EQ(static_cast<std::uint32_t>(_CMP_LESSEQUAL_), device.GetRenderState(_RS_ZFUNC_));
    EXPECT_EQ(static_cast<std::uint32_t>(_CULL_NONE_), device.GetRenderState(_RS_CULLMODE_));
    // Both samplers point-sampled without mips; the name texts' pass, which runs last near
    // the ground, filters the font on sampler 0.
    EXPECT_EQ(static_cast<std::uint32_t>(_TEXF_POINT_), device.GetSamplerState(1, _SAMP_MINFILTER_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TEXF_POINT_), device.GetSamplerState(1, _SAMP_MAGFILTER_));
    for (std::uint32_t iSampler : {0u, 1u})
        EXPECT_EQ(static_cast<std::uint32_t>(_TEXF_NONE_), device.GetSamplerState(iSampler, _SAMP_MIPFILTER_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TEXF_LINEAR_), device.GetSamplerState(0, _SAMP_MINFILTER_));
    EXPECT_EQ(0u, device.GetSamplerState(0, _SAMP_MIPMAPLODBIAS_));
    EXPECT_EQ(*_view.GetCamera()->GetViewMatrix(), device.GetTransform(_TS_VIEW_));
    EXPECT_EQ(CMatrix4(), device.GetTransform(_TS_WORLD_));
}

TEST_F(CDrawPassTest, AtHeightOneHundredTheMapIsFarFlagsWithoutDepthNoEffects)
{
    Build();
    CCountingObject* pObjects = AddCounting(0);
    CCountingObject* pFlags = AddCounting(1);
    CCountingObject* pLooted = AddCounting(7);
    struct SCase
    {
        float fHeight;
        int iObjects, iFlags, iLooted;
        std::size_t iDepthClears;
    };
    for (const SCase& test : {SCase{100.0f, 0, 1, 0, 0}, SCase{99.5f, 1, 0, 1, 1}, SCase{150.0f, 0, 1, 0, 0}})
    {
        pObjects->_iRenders = pFlags->_iRenders = pLooted->_iRenders = 0;
        CMapCamera& camera = Camera(5.0f, 3.0f, test.fHeight);
        TopView(50.0f);
        Device().ClearCalls();
        _pMap->Render(camera, _view);
        EXPECT_EQ(test.iObjects, pObjects->_iRenders) << test.fHeight;
        EXPECT_EQ(test.iFlags, pFlags->_iRenders) << test.fHeight;
        EXPECT_EQ(test.iLooted, pLooted->_iRenders) << test.fHeight;
        EXPECT_EQ(test.iDepthClears, DepthClears()) << test.fHeight;
        // From afar the flags are drawn with the depth test off, switched on again after them.
        if (test.iFlags == 1)
            EXPECT_EQ(0u, pFlags->_iDepthTest);
        else
            EXPECT_EQ(1u, pObjects->_iDepthTest);
        EXPECT_EQ(1u, Device().GetRenderState(_RS_ZENABLE_));
    }
}

TEST_F(CDrawPassTest, AnOptionCountsOnlyWhenSetInTheFlagsAndInTheMask)
{
    Build();
    CCountingObject* pSecond = AddCounting(2);
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    CMapCamera& camera = Camera(5.0f, 3.0f, 40.0f);
    TopView(50.0f);
    struct SCase
    {
        std::uint32_t iToggle;   // of the user's flags
        std::uint32_t iMask;
        int iRenders;
    };
    for (const SCase& test : {SCase{0, 0xFFFF, 1}, SCase{0, 0xFFEF, 0}, SCase{0x10, 0xFFFF, 0}})
    {
        options.ToggleLayers(test.iToggle);
        options.SetLayerMask(test.iMask);
        pSecond->_iRenders = 0;
        Manager().RenderMap(camera, _view);
        EXPECT_EQ(test.iRenders, pSecond->_iRenders) << std::hex << test.iToggle << " " << test.iMask;
        options.ToggleLayers(test.iToggle);
    }
}

TEST_F(CDrawPassTest, WithShadowsOffTheShadowPassTouchesNothing)
{
    _settings.SetShadows(false);
    Build();
    CMapCamera& camera = Camera(5.0f, 3.0f, 40.0f);
    TopView(50.0f);
    Device().ClearCalls();
    Manager().RenderShadows(camera, _view);
    _pMap->RenderShadowMap(camera, _view);
    EXPECT_TRUE(Device().GetCalls().empty());
}

TEST_F(CDrawPassTest, TheHighlightAddsTheProvinceOnceMoreJustAboveItsBlock)
{
    Build();
    CMapCamera& camera = Camera(5.0f, 3.0f, 40.0f);
    TopView(50.0f);
    _pMap->Update(camera, _view);
    ASSERT_EQ((std::vector<std::int32_t>{0}), Manager().GetVisibleBlocks());
    Device().ClearCalls();
    Manager().RenderProvinceHighlight(2, true);
    CRenderDevice& device = Device();
    const std::vector<CNullRenderDevice::SCall> aDraws = Device().GetCalls("DrawIndexedPrimitive");
    ASSERT_EQ(1u, aDraws.size());
    // Province 2's 70 quads, two triangles each.
    EXPECT_EQ(140u, aDraws[0]._aiArgs.back());
    CMatrix4 expected = Manager().GetBlock(0)._relativeMatrix;
    expected.m[3][1] += 0.01f;
    EXPECT_EQ(expected, device.GetTransform(_TS_WORLD_));
    EXPECT_NE(std::vector<std::uint32_t>(), StateValues(_RS_TEXTUREFACTOR_));
    EXPECT_EQ((std::vector<std::uint32_t>{0xFF181818u, 0xFFFFFFFFu}), StateValues(_RS_TEXTUREFACTOR_));
    EXPECT_EQ((std::vector<std::uint32_t>{_BLEND_ONE_, _BLEND_SRCALPHA_}), StateValues(_RS_SRCBLEND_));
    EXPECT_EQ((std::vector<std::uint32_t>{_BLEND_ONE_, _BLEND_INVSRCALPHA_}), StateValues(_RS_DESTBLEND_));
    EXPECT_EQ(1u, device.GetRenderState(_RS_ALPHABLENDENABLE_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TOP_MODULATE_), device.GetTextureStageState(0, _TSS_COLOROP_));
    EXPECT_EQ(static_cast<std::uint32_t>(_TA_CURRENT_), device.GetTextureStageState(0, _TSS_ALPHAARG2_));
    // Without its states only the geometry is drawn; a province out of view draws nothing.
    Device().ClearCalls();
    _pMap->HighlightProvinceAndNeighbours(1);
    EXPECT_EQ(2u, Device().GetCalls("DrawIndexedPrimitive").size());
    EXPECT_TRUE(StateValues(_RS_TEXTUREFACTOR_).empty());
    Camera(5.0f, 300.0f, 40.0f);
    _pMap->Update(*_pCamera, _view);
    Device().ClearCalls();
    Manager().RenderProvinceHighlight(2, false);
    EXPECT_TRUE(Device().GetCalls("DrawIndexedPrimitive").empty());
}

TEST_F(CDrawPassTest, APlacedObjectStandsOverItsPointOfACShapedProvince)
{
    // Province 1 is a C open to the east, its centroid (3, 3) in the opening, its centre pixel
    // (3, 1); 2 fills the rest.
    _iWidth = 8;
    _iHeight = 7;
    _iMaxProvinces = 3;
    _iSeaStarts = 3;
    _aGrid.clear();
    _aHeights.clear();
    for (int y = 0; y < _iHeight; ++y)
        for (int x = 0; x < _iWidth; ++x)
        {
            const bool bC = x >= 1 && x <= 6 && y >= 1 && y <= 5 && (x == 1 || y == 1 || y == 5);
            _aGrid.push_back(bC ? 1 : 2);
            _aHeights.push_back(static_cast<std::uint8_t>(10 * x));
        }
    _sDefinitions = DefaultDefinitions();
    _sContinents = "europe = { 1 2 }\n";
    Build();
    CProvinceGfx& record = *_pMap->GetProvinceGfx(1);
    const CProvinceTemplate& province = *record.GetTemplate();
    ASSERT_EQ(CIntPoint(3, 3), province.GetCentroid());
    ASSERT_EQ(CIntPoint(3, 1), province.GetCentre());
    // A model at the city point, placed as the province's models are: its offset from the centre.
    const CIntPoint city(2, 5);
    CTransformObject* pModel = new CTransformObject();
    _pMap->GetScene(0).AddObject(pModel);
    pModel->SetLocalPosition(CVector3(static_cast<float>(city.x - province.GetCentre().x), 0.0f,
                                      static_cast<float>(city.y - province.GetCentre().y)));
    _pMap->PlaceAtProvinceGfx(record, pModel, true);
    EXPECT_EQ(record.GetProvinceObject(), CBasicGraphicsObject::FindParent(pModel));
    const CVector3 world = pModel->GetWorldMatrix()->GetTranslation();
    EXPECT_EQ(static_cast<float>(city.x), world.x);
    EXPECT_EQ(static_cast<float>(city.y), world.z);
    EXPECT_FLOAT_EQ(_pMap->GetTerrainHeightAt(city), world.y);
    EXPECT_TRUE(_pMap->HaveObjectsMoved());
    // An offset of (3.7, -2.2) from the centre samples around the centre + (3, -2).
    const CIntPoint centre = province.GetCentre();
    CTransformObject* pOther = new CTransformObject();
    _pMap->GetScene(0).AddObject(pOther);
    pOther->SetLocalPosition(CVector3(3.7f, 0.0f, -2.2f));
    _pMap->PlaceAtProvince(1, pOther, true);
    EXPECT_FLOAT_EQ(_pMap->GetTerrainHeightAt(CIntPoint(centre.x + 3, centre.y - 2)),
                    pOther->GetLocalMatrix()->m[3][1]);
}
