// The shadow map on the null device: when it is made (pixel shader 2.0, a float target, the
// effect file), the pass from the light with the targets set back, the receiving passes'
// states and matrices, shadows switched off at run time, and a device reset.
#include "rendertest.h"

#include <cstring>

#include "render/camera.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effectparameters.h"
#include "render/light.h"
#include "render/meshpart.h"
#include "render/objecttype.h"

using namespace rendertest;

namespace
{
// Two techniques with empty shader bodies are enough here, since the tests look at recorded calls,
// states and parameters and at no pixels. The names matter: the receiving test expects
// RenderShadowToScene to be the technique in use.
const char* const _SHADOW_EFFECT_ =
    "technique RenderShadow\n{\n pass P0\n {\n  state CULLMODE NONE\n"
    "  vertex {{\nvoid main() {}\n  }}\n  fragment {{\nvoid main() {}\n  }}\n }\n}\n"
    "technique RenderShadowToScene\n{\n pass P0\n {\n"
    "  vertex {{\nvoid main() {}\n  }}\n  fragment {{\nvoid main() {}\n  }}\n }\n}\n";

// The high word 0xFFFF marks a pixel shader version, then come a major and a minor byte: 0x0200 is
// 2.0 and 0x0104 is 1.4.
constexpr std::uint32_t _PS_2_0_ = 0xFFFF0200u;
constexpr std::uint32_t _PS_1_4_ = 0xFFFF0104u;

// A part that only says it was drawn alone.
class CCountedPart : public CMeshPart
{
public:
    // Takes the address of the fixture's device pointer rather than the device, so a draw is
    // recorded on whichever device that pointer names at that moment.
    explicit CCountedPart(CNullRenderDevice** ppDevice) : _ppDevice(ppDevice) {}
    std::int32_t GetTextureId() const override { return -1; }
    std::int32_t GetEffectKey() const override { return -1; }
    void ApplyTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*) override {}
    void ApplyNamedTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CString&) override {}
    void Draw(CGraphics&, CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CColor*, bool) override {}
    // Puts the draw into the device's own call list, where its place between EffectPass and
    // EffectEnd can be checked.
    void DrawSubset(CRenderDevice&) override { (*_ppDevice)->Record("DrawSubset"); }

private:
    CNullRenderDevice** _ppDevice;
};

class CPartType : public CObjectType
{
public:
    explicit CPartType(CMeshPart* pPart) : _pPart(pPart) {}
    // The type owns the part. A CCaster built on the same part holds just the pointer and must not
    // delete it.
    ~CPartType() override { delete _pPart; }
    void RegisterResources(std::vector<CMeshPart*>& aLoaded) override
    {
        // The index is taken before the push, so it equals the slot the part is about to fill:
        // with an empty list it is 0 and aLoaded[0] is this part.
        _pPart->SetIndex(static_cast<std::int32_t>(aLoaded.size()));
        aLoaded.push_back(_pPart);
    }

private:
    CMeshPart* _pPart;
};

class CCaster : public CTransformObject
{
public:
    // The list holds the one part passed in, and Show() is called at once so that tests need not
    // make the caster visible themselves.
    explicit CCaster(CMeshPart* pPart) : _aParts{pPart} { Show(); }
    CEffectList* GetEffectList() override { return &_aParts; }

private:
    CEffectList _aParts;
};

class GraphicsShadowsTest : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // Saved before the directory changes below, because TearDown has to return to it.
        _sCwd = std::filesystem::current_path();
        _folder.Write("gfx/FX/shadowmap.fx",
                      std::vector<std::uint8_t>(_SHADOW_EFFECT_, _SHADOW_EFFECT_ + std::strlen(_SHADOW_EFFECT_)));
        // The effect is looked up relative to the working directory, so this must come before a
        // test calls Make, which builds the graphics object.
        std::filesystem::current_path(_folder.Path(""));
    }

    void TearDown() override
    {
        // The graphics object was given a pointer to _settings, so it goes before the base fixture
        // is torn down. A null pointer is fine here, as delete then does nothing.
        delete _pGraphics;
        _pGraphics = nullptr;
        std::filesystem::current_path(_sCwd);
        GraphicsFixture::TearDown();
    }

    // The graphics object over a device with that pixel shader and, when asked, float targets.
    CGraphics& Make(std::uint32_t iPixelShader, bool bFloatTargets, bool bShadowsAsked = true)
    {
        // The settings and the device's abilities must be in place before the CGraphics
        // constructor runs, because the shadow resources are decided there: tests read
        // AreShadowsSupported straight after Make with no call in between.
        _settings.SetShadows(bShadowsAsked);
        _pSystem = new CNullRenderSystem();
        SDeviceCaps caps;
        caps._iPixelShaderVersion = iPixelShader;
        _pSystem->SetDeviceCaps(caps);
        _pSystem->SetFloatTargets(bFloatTargets);
        // Overwrites the pointer without deleting an earlier object, so a test that calls Make
        // again has to delete the old one first.
        _pGraphics = new CGraphics(nullptr, &_settings, _pSystem);
        // Refreshed on each Make, since a new render system brings its own device. The counted
        // parts read this same pointer when they draw.
        _pDevice = &Device();
        return *_pGraphics;
    }

    // A scene of one caster and, when asked, a light pointing down and to the side.
    void FillScene(bool bWithLight)
    {
        // One part serves both sides: the type registers it, which gives it its index, and the
        // caster lists it for drawing. Make must have run before, as _pGraphics is used here and
        // _pDevice when the part draws.
        CCountedPart* pPart = new CCountedPart(&_pDevice);
        _pGraphics->RegisterObjectType("caster", new CPartType(pPart));
        CCaster* pCaster = new CCaster(pPart);
        _scene.AddObject(pCaster);
        _scene.QueueObject(pCaster);
        // Not a unit vector: its length is the root of 1.25, about 1.118. Distances counted in
        // directions, such as the 60 in the shadow pass test, are longer than that many units.
        _light.SetLightDirection(0.0f, -1.0f, 0.5f);
        if (bWithLight)
            _scene.AddLight(&_light);
    }

    std::size_t RenderStateCalls() const { return _pDevice->CountCalls("SetRenderState"); }

    rendertest::CScratchFolder _folder;
    std::filesystem::path _sCwd;
    CNullRenderDevice* _pDevice = nullptr;
    CLight _light;
    // Declared after _light and therefore destroyed before it, so the light pointer handed to
    // AddLight stays valid for as long as the scene exists.
    CScene _scene;
};
}

// Starts from a setup that has everything and takes away one requirement per case, so a failing
// case points at a single check in the constructor.
TEST_F(GraphicsShadowsTest, MadeOnlyWithPixelShaderTwoAFloatTargetAndTheEffect)
{
    struct SCase
    {
        const char* _pName;
        std::uint32_t _iPixelShader;
        bool _bFloatTargets;
        bool _bEffectFile;
        bool _bSupported;
    };
    // The case without the effect file has to stay last: the loop deletes the file and nothing
    // writes it back, so a case placed after it would run without the effect too.
    const SCase aCases[] = {
        {"everything there", _PS_2_0_, true, true, true},
        {"pixel shader 1.4", _PS_1_4_, true, true, false},
        {"no float target", _PS_2_0_, false, true, false},
        {"no effect file", _PS_2_0_, true, false, false},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        if (!test._bEffectFile)
            std::filesystem::remove(_folder.Path("gfx/FX/shadowmap.fx"));
        // Without this the "shadows enabled" line logged by the first case would still be found in
        // the later ones.
        _pLog->Clear();
        CGraphics& graphics = Make(test._iPixelShader, test._bFloatTargets);
        EXPECT_EQ(graphics.AreShadowsSupported(), test._bSupported);
        // Make asks for shadows in each of these cases, so a false here was written back by the
        // graphics object itself.
        EXPECT_EQ(_settings.GetShadows(), test._bSupported) << "shadows off in the settings when unsupported";
        EXPECT_EQ(_pLog->Contains("Hardware supports \"shadowmapping\", shadows enabled."), test._bSupported);
        EXPECT_EQ(graphics.GetShadowTexture() != nullptr, test._bSupported);
        EXPECT_EQ(graphics.GetShadowEffect() != nullptr, test._bSupported);
        // The shader version is checked before anything is created, so a refusal at that point
        // leaves no texture or depth surface behind.
        if (test._iPixelShader == _PS_1_4_)
        {
            EXPECT_EQ(_pDevice->CountCalls("CreateTexture") + _pDevice->CountCalls("CreateDepthStencilSurface"), 0u);
        }
        if (test._bSupported)
        {
            EXPECT_EQ(graphics.GetShadowTexture()->GetWidth(), 2048u);
            // The map stores one 16-bit float per texel, which is why a device without float
            // targets is turned down.
            EXPECT_EQ(graphics.GetShadowTexture()->GetFormat(), _FMT_R16F_);
            const std::vector<CNullRenderDevice::SCall> aDepth = _pDevice->GetCalls("CreateDepthStencilSurface");
            ASSERT_EQ(aDepth.size(), 1u);
            // The depth surface has the size of the map, 2048 by 2048, as the two are bound
            // together during the pass.
            EXPECT_EQ(aDepth[0]._aiArgs, (std::vector<std::uint32_t>{2048, 2048, _FMT_D16_}));
        }
        // Deleted here because the next Make replaces the pointer. Nulling it keeps TearDown from
        // deleting the same object twice.
        delete _pGraphics;
        _pGraphics = nullptr;
    }
    // Not asked for in the settings: never made, whatever the device offers.
    CGraphics& graphics = Make(_PS_2_0_, true, false);
    EXPECT_FALSE(graphics.AreShadowsSupported());
    EXPECT_EQ(_pDevice->CountCalls("CreateDepthStencilSurface"), 0u);
}

TEST_F(GraphicsShadowsTest, ShadowPassDrawsFromTheLightAndSetsTheTargetsBack)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    ASSERT_TRUE(graphics.AreShadowsSupported());
    FillScene(true);
    // The test binds targets of its own, so that putting them back can be told apart from leaving
    // none bound.
    CDeviceTexture* pTarget = _pDevice->CreateTexture(64, 64, 1, _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_);
    CDeviceTexture* pDepth = _pDevice->CreateDepthStencilSurface(64, 64, _FMT_D16_);
    _pDevice->SetRenderTarget(pTarget);
    _pDevice->SetDepthStencilSurface(pDepth);
    // Forgets the calls made while creating and binding, so the sequence below holds just those of
    // the pass.
    _pDevice->ClearCalls();
    // The focus (500, 0, 500) lies far from the point the light aims at, so a view matrix built
    // from the focus would fail the comparison further down.
    graphics.RenderShadow(graphics.GetMainView(), &_scene, CVector3(500.0f, 0.0f, 500.0f), 0.0f);

    std::vector<std::string> aSequence;
    // State and transform calls are left out, which lets their number and order change without
    // breaking this test. What stays is the frame of the pass.
    for (const CNullRenderDevice::SCall& call : _pDevice->GetCalls())
        if (call._sName != CString("SetRenderState") && call._sName != CString("SetTransform"))
            aSequence.push_back(call._sName.ToStdString());
    // The light's targets are bound before BeginScene and the old ones return after EndScene, in
    // reverse order: depth surface first, then render target.
    EXPECT_EQ(aSequence, (std::vector<std::string>{"SetRenderTarget", "SetDepthStencilSurface", "BeginScene", "Clear",
                                                   "EffectPass", "DrawSubset", "EffectEnd", "EndScene",
                                                   "SetDepthStencilSurface", "SetRenderTarget"}));
    const std::vector<CNullRenderDevice::SCall> aClears = _pDevice->GetCalls("Clear");
    EXPECT_EQ(aClears[0]._aiArgs[1], static_cast<std::uint32_t>(_CLEAR_TARGET_ | _CLEAR_ZBUFFER_));
    // White sets each channel to 1, so a texel that no caster covers holds 1 after the pass.
    EXPECT_EQ(aClears[0]._aiArgs[2], 0xFFFFFFFFu);
    EXPECT_EQ(_pDevice->GetRenderTarget(), pTarget);
    EXPECT_EQ(_pDevice->GetDepthStencilSurface(), pDepth);
    // The light aims at the fixed point (0, 0, 30), not at the focus handed in: the eye
    // stands 60 directions back from it.
    const CVector3 eye = CVector3(0.0f, 0.0f, 30.0f) - CVector3(0.0f, -1.0f, 0.5f) * 60.0f;
    // With these numbers the eye is (0, 0, 30) - (0, -60, 30) = (0, 60, 0). The up vector is the x
    // axis, at a right angle to the light's direction, so the look-at matrix is well defined.
    EXPECT_EQ(*_light.GetShadowView(), CMatrix4::LookAtLH(eye, eye + CVector3(0.0f, -1.0f, 0.5f), CVector3(1, 0, 0)));
    // The casters were drawn with the light's matrices.
    const CEffectParameters::SValue* pProjection = graphics.GetShadowEffect()->GetParameters().Find("ProjectionMatrix");
    // Has to stop the test on failure, since the next line reads through the pointer.
    ASSERT_NE(pProjection, nullptr);
    // Compares all 16 floats bit for bit: the effect must get the light's matrix as it is, neither
    // transposed nor computed anew.
    EXPECT_EQ(std::memcmp(pProjection->_afValues, &_light.GetShadowProjection()->m[0][0], sizeof(float) * 16), 0);
    // Both surfaces are unbound before they are released, so the device is not left pointing at
    // them.
    _pDevice->SetRenderTarget(nullptr);
    _pDevice->SetDepthStencilSurface(nullptr);
    pTarget->Release();
    pDepth->Release();
}

TEST_F(GraphicsShadowsTest, SceneWithoutLightLeavesTheMapAlone)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    FillScene(false);
    // Making the device records calls as well. They are dropped so that an empty list means the
    // two shadow calls did nothing.
    _pDevice->ClearCalls();
    graphics.RenderShadow(graphics.GetMainView(), &_scene, CVector3(), 0.5f);
    graphics.RenderShadowedScene(graphics.GetMainView(), &_scene);
    // Without a light the pass ends before it binds or clears anything, so even the clear to white
    // is missing.
    EXPECT_TRUE(_pDevice->GetCalls().empty());
}

TEST_F(GraphicsShadowsTest, ShadowsOffAtRunTimeChangeNoState)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    ASSERT_TRUE(graphics.AreShadowsSupported());
    FillScene(true);
    // Switched off after the resources were made, so what is tested is the check on each call and
    // not the one in the constructor.
    _settings.SetShadows(false);
    _pDevice->ClearCalls();
    EXPECT_FALSE(graphics.RenderShadowToScene(graphics.GetMainView()->GetCamera(), &_light));
    // Ending a pass that was refused must do nothing. If it wrote its closing states regardless,
    // the call list would not be empty.
    graphics.EndRenderShadowToScene();
    graphics.RenderShadow(graphics.GetMainView(), &_scene, CVector3(), 0.0f);
    graphics.RenderShadowedScene(graphics.GetMainView(), &_scene);
    EXPECT_TRUE(_pDevice->GetCalls().empty());
    EXPECT_NE(graphics.GetShadowTexture(), nullptr) << "the resources stay";
}

TEST_F(GraphicsShadowsTest, ReceivingPassDarkensAndProjectsIntoTheLight)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    FillScene(true);
    CCamera& camera = *graphics.GetMainView()->GetCamera();
    // A null light is refused with false, before the real light is tried with the same camera.
    EXPECT_FALSE(graphics.RenderShadowToScene(&camera, nullptr)) << "not a light";
    ASSERT_TRUE(graphics.RenderShadowToScene(&camera, &_light));
    CEffect* pEffect = graphics.GetShadowEffect();
    EXPECT_TRUE(pEffect->IsActive());
    EXPECT_EQ(pEffect->GetTechniqueName(pEffect->GetTechnique()), CString("RenderShadowToScene"));
    // The receivers are drawn over a scene whose depth is already there, so the pass leaves the
    // depth buffer unwritten.
    EXPECT_EQ(_pDevice->GetRenderState(_RS_ZWRITEENABLE_), 0u);
    EXPECT_EQ(_pDevice->GetRenderState(_RS_ALPHABLENDENABLE_), 1u);
    // Zero and inverse source colour give target * (1 - source): an output of 0.4 leaves 0.6 of
    // the pixel, and black leaves it unchanged. The pass can darken but never brighten.
    EXPECT_EQ(_pDevice->GetRenderState(_RS_SRCBLEND_), static_cast<std::uint32_t>(_BLEND_ZERO_));
    EXPECT_EQ(_pDevice->GetRenderState(_RS_DESTBLEND_), static_cast<std::uint32_t>(_BLEND_INVSRCCOLOR_));
    const CEffectParameters& parameters = pEffect->GetParameters();
    ASSERT_NE(parameters.Find("ShadowTexture"), nullptr);
    EXPECT_EQ(parameters.Find("ShadowTexture")->_pTexture, graphics.GetShadowTexture());
    // A point in the camera's view space lands where the light sees its world position.
    const CVector3 world(3.0f, 0.0f, 28.0f);
    // The shader starts from view space, so the matrix must undo the camera's view and then apply
    // the light's view and projection. The world point, sent through both routes, has to end at
    // the same place.
    const CVector3 view = world.TransformCoord(*camera.GetViewMatrix());
    const CVector3 expected = world.TransformCoord(*_light.GetShadowView() * *_light.GetShadowProjection());
    CMatrix4 toLight;
    // The parameter keeps its value as plain floats, so the 16 are copied into a matrix to
    // transform with.
    std::memcpy(&toLight.m[0][0], parameters.Find("ViewToLightProjectionMatrix")->_afValues, sizeof(float) * 16);
    const CVector3 actual = view.TransformCoord(toLight);
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);

    graphics.EndRenderShadowToScene();
    EXPECT_FALSE(pEffect->IsActive());
    EXPECT_EQ(_pDevice->GetRenderState(_RS_ALPHABLENDENABLE_), 0u);
    // Switching blending off is not enough: the factors must also return to source alpha and its
    // inverse, or a later draw that enables blending would darken instead.
    EXPECT_EQ(_pDevice->GetRenderState(_RS_SRCBLEND_), static_cast<std::uint32_t>(_BLEND_SRCALPHA_));
    EXPECT_EQ(_pDevice->GetRenderState(_RS_DESTBLEND_), static_cast<std::uint32_t>(_BLEND_INVSRCALPHA_));
    EXPECT_EQ(_pDevice->GetRenderState(_RS_ZWRITEENABLE_), 1u);
}

TEST_F(GraphicsShadowsTest, FixedFunctionPassProjectsTheMapOnStageZeroAndRestores)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    FillScene(true);
    CCamera& camera = *graphics.GetMainView()->GetCamera();
    // Runs before the watching part joins the scene, so what the watcher records comes from
    // RenderShadowedScene alone.
    graphics.RenderShadow(graphics.GetMainView(), &_scene, CVector3(), 0.0f);
    CMatrix4 seen;
    std::uint32_t iIndexSeen = 0;
    std::uint32_t iFlagsSeen = 0;
    // What stage 0 held while the scene was drawn.
    class CWatch : public CMeshPart
    {
    public:
        // The pointers lead to locals of the test, so the part must not be drawn once the test
        // body has ended.
        CWatch(CMatrix4* pMatrix, std::uint32_t* pIndex, std::uint32_t* pFlags)
            : _pMatrix(pMatrix), _pIndex(pIndex), _pFlags(pFlags)
        {
        }
        std::int32_t GetTextureId() const override { return -1; }
        std::int32_t GetEffectKey() const override { return -1; }
        void ApplyTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*) override {}
        void ApplyNamedTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CString&) override {}
        void Draw(CGraphics&, CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CColor*, bool) override {}
        // Reads the states at the moment of drawing. After RenderShadowedScene returns it would be
        // too late, because the stage has been reset by then.
        void DrawSubset(CRenderDevice& device) override
        {
            *_pMatrix = device.GetTransform(_TS_TEXTURE0_);
            *_pIndex = device.GetTextureStageState(0, _TSS_TEXCOORDINDEX_);
            *_pFlags = device.GetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_);
        }

    private:
        CMatrix4* _pMatrix;
        std::uint32_t* _pIndex;
        std::uint32_t* _pFlags;
    };
    CWatch* pWatch = new CWatch(&seen, &iIndexSeen, &iFlagsSeen);
    graphics.RegisterObjectType("watch", new CPartType(pWatch));
    CCaster* pObject = new CCaster(pWatch);
    _scene.AddObject(pObject);
    _scene.QueueObject(pObject);
    graphics.RenderShadowedScene(graphics.GetMainView(), &_scene);
    // The stage takes the camera-space position as its texture coordinate, so the texture matrix
    // has to lead from view space to the map.
    EXPECT_EQ(iIndexSeen, _TSS_TCI_CAMERASPACEPOSITION_);
    // Four coordinates are passed on and divided by the last one, which the checks below do by
    // hand with texture.w.
    EXPECT_EQ(iFlagsSeen, static_cast<std::uint32_t>(_TTFF_COUNT4_ | _TTFF_PROJECTED_));
    // The light's clip centre lands half a texel past the map's centre; its top edge at v = 0.
    const CVector3 world(0.0f, 0.0f, 30.0f);
    // The world point is the one the light aims at, so in the light's view its x and y are 0.
    const CVector4 clip = CVector4(world.x, world.y, world.z, 1.0f)
                              .Transformed(*_light.GetShadowView() * *_light.GetShadowProjection());
    const CVector3 view = world.TransformCoord(*camera.GetViewMatrix());
    const CVector4 texture = CVector4(view.x, view.y, view.z, 1.0f).Transformed(seen);
    // Clip x from -1 to 1 becomes 0 to 1 by halving and adding 0.5. The extra 0.000244140625 is
    // half a texel of the 2048 map, 0.5 / 2048.
    EXPECT_NEAR(texture.x / texture.w, 0.5f * clip.x / clip.w + 0.500244140625f, 1e-4f);
    // The sign flips because clip y grows upwards while v grows downwards: a clip y/w of 1 gives v
    // = 0.000244.
    EXPECT_NEAR(texture.y / texture.w, -0.5f * clip.y / clip.w + 0.500244140625f, 1e-4f);
    // The matrix, coordinate source and transform flags must all be put back, or the next textured
    // draw on stage 0 would still project the map.
    EXPECT_EQ(_pDevice->GetTransform(_TS_TEXTURE0_), CMatrix4());
    EXPECT_EQ(_pDevice->GetTextureStageState(0, _TSS_TEXCOORDINDEX_), 0u);
    EXPECT_EQ(_pDevice->GetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_), static_cast<std::uint32_t>(_TTFF_DISABLE_));
    EXPECT_EQ(_pDevice->GetRenderState(_RS_ALPHABLENDENABLE_), 0u);
}

TEST_F(GraphicsShadowsTest, DeviceResetMakesTheMapAgain)
{
    CGraphics& graphics = Make(_PS_2_0_, true);
    ASSERT_TRUE(graphics.AreShadowsSupported());
    // The depth surface made with the device is dropped from the count, so the 1 expected below is
    // the one made again by the reset.
    _pDevice->ClearCalls();
    const std::int32_t aiSize[2] = {1024, 768};
    graphics.ResetDevice(aiSize, 60, false);
    EXPECT_TRUE(graphics.AreShadowsSupported());
    EXPECT_NE(graphics.GetShadowTexture(), nullptr);
    EXPECT_NE(graphics.GetShadowEffect(), nullptr);
    EXPECT_EQ(_pDevice->CountCalls("CreateDepthStencilSurface"), 1u);
    // The lost-device path too, with the states set after the map there.
    _pDevice->QueueCooperativeLevel(_DEVICE_LOST_);
    _pDevice->QueueCooperativeLevel(_DEVICE_NOT_RESET_);
    // Two calls for the two queued answers: the device is first reported lost, then ready to be
    // reset.
    graphics.CheckDevice();
    graphics.CheckDevice();
    // The list was not cleared in between, so this is a running total: one from ResetDevice and
    // one from the lost-device path.
    EXPECT_EQ(_pDevice->CountCalls("CreateDepthStencilSurface"), 2u);
    EXPECT_NE(graphics.GetShadowTexture(), nullptr);
}
