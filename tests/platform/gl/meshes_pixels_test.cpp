// The bundled models drawn by the OpenGL back end under SDL's offscreen driver: the watch
// tower lit through the models' effect with its texture, the standard bearer's skinned arm at
// two times, and both casting their shadows from the scene's light onto the ground. The
// standard bearer is driven by a test object doing what the map's animated mesh objects will
// do each frame. Each frame is also saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set).
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "pixeltest.h"
#include "render/animatedmeshtype.h"
#include "render/animationcontroller.h"
#include "render/camera.h"
#include "render/effect.h"
#include "render/light.h"
#include "render/meshmaterial.h"
#include "render/meshtype.h"
#include "render/objecttype.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/transformobject.h"
#include "shell/graphicssettings.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// What the map's animated mesh objects do: a clone of the type's controller advanced by the
// frame's time, the frames placed, the type drawn. Its own world matrix stays the identity:
// the skinned vertices carry the placement.
class CBearer : public CTransformObject
{
public:
    CBearer(CAnimatedMeshType* pType, const CMatrix4& place)
        : _pType(pType), _pController(pType->CloneAnimationController()), _place(place)
    {
        Show();
    }
    void Advance(double fSeconds) { _pController->AdvanceTime(fSeconds); }
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t) override
    {
        Draw(pGraphics, pDevice);
    }
    // The shadow pass draws it through the pass's effect.
    void Prepare(CGraphics* pGraphics, std::int32_t) override { Draw(pGraphics, pGraphics->GetDevice()); }
    CAnimationController* GetController() const { return _pController.get(); }

private:
    void Draw(CGraphics* pGraphics, CRenderDevice* pDevice)
    {
        // The frames take the pose this object's controller gives them.
        _pController->AdvanceTime(0.0);
        _pType->UpdateFrameMatrices(_place);
        _pType->Render(pGraphics, pDevice, &_place, 0.0f, 0, 0);
    }

    CAnimatedMeshType* _pType;
    std::unique_ptr<CAnimationController> _pController;
    CMatrix4 _place;
};

class MeshesPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _settings.SetShadows(true);
        Open("meshes", WIDTH, HEIGHT, "interface/models.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        _pGraphics->LoadTypes(CObjectType::_LOAD_INGAME_);
        _pView = _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                              CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                              static_cast<float>(WIDTH) / HEIGHT, 1.0f, 200.0f, true);
        _light.SetType(_LIGHT_DIRECTIONAL_);
        _light.SetDiffuse(0.9f, 0.9f, 0.9f, 1.0f);
        _light.SetAmbient(0.3f, 0.3f, 0.3f, 1.0f);
        _light.SetLightDirection(0.6f, -1.0f, 0.4f);
        _light.Show();
    }

    void TearDown() override
    {
        for (CScene* pScene : {&_casters, &_receivers})
        {
            pScene->ClearLights();
            pScene->DeleteAllObjects();
        }
        Close();
    }

    void LookFrom(const CVector3& eye, const CVector3& lookAt)
    {
        CCamera* pCamera = _pView->GetCamera();
        pCamera->SetEye(eye);
        pCamera->SetLookAt(lookAt);
        pCamera->SetUp(CVector3(0, 1, 0));
        pCamera->UpdateViewMatrix();
    }

    CIntPair ToScreen(const CVector3& point)
    {
        CCamera* pCamera = _pView->GetCamera();
        const CVector3 clip = point.TransformCoord(*pCamera->GetViewMatrix() * *pCamera->GetProjectionMatrix());
        return CIntPair(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT));
    }

    using GlGraphicsTest::At;
    std::uint32_t At(const CVector3& point) { const CIntPair at = ToScreen(point); return At(at.x, at.y); }
    static int Red(std::uint32_t iPixel) { return static_cast<int>((iPixel >> 16) & 0xFF); }

    CGraphicsObject* Place(const char* pType, CScene& scene, const CVector3& position)
    {
        CGraphicsObject* pObject = _pGraphics->CreateObject(pType, &scene);
        EXPECT_NE(pObject, nullptr) << pType;
        if (pObject != nullptr)
        {
            static_cast<CTransformObject*>(pObject)->SetLocalPosition(position);
            pObject->Show();
        }
        return pObject;
    }

    CAnimatedMeshType* Bearer()
    {
        return dynamic_cast<CAnimatedMeshType*>(_pGraphics->GetObjectType("standardBearer"));
    }

    // A flat ground of 40 x 40 about (0, 0, 30), white, made directly from a model file.
    void MakeGround()
    {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "qev-meshes-ground.x";
        std::ofstream(path) << "xof 0303txt 0032\nFrame Ground { Mesh { 4; -20;0;10;, 20;0;10;, 20;0;50;, -20;0;50;;\n"
                               "1; 4;0,1,2,3;; MeshNormals { 1; 0;1;0;; 1; 4;0,0,0,0;; }\n"
                               "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } } }\n";
        _pGraphics->RegisterObjectType("ground", new CMeshType(CString(path.string()), CString(), 0,
                                                               &_pGraphics->GetEffectHandler()));
        std::filesystem::remove(path);
        Place("ground", _receivers, CVector3());
    }

    void Frame(const char* pName, bool bShadows)
    {
        for (CScene* pScene : {&_casters, &_receivers})
        {
            pScene->ClearLights();
            pScene->AddLight(&_light);
            pScene->UpdateTransforms();
            pScene->QueueAllObjects();
        }
        if (bShadows)
            _pGraphics->RenderShadow(_pView, &_casters, CVector3(), 0.0f);
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pGraphics->Render(_pView, &_receivers, false);
        _pGraphics->Render(_pView, &_casters, false);
        if (bShadows && _pGraphics->RenderShadowToScene(_pView->GetCamera(), &_light))
        {
            CCamera* pCamera = _pView->GetCamera();
            _pGraphics->RenderObjectsWithEffect(&_receivers, pCamera->GetViewMatrix(), pCamera->GetProjectionMatrix(),
                                                _pGraphics->GetShadowEffect(), 0);
            _pGraphics->EndRenderShadowToScene();
        }
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    CRenderView* _pView = nullptr;
    CLight _light;
    CScene _casters;
    CScene _receivers;
};
}

TEST_F(MeshesPixelsTest, TheBundledModelsLoad)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    for (const CString& sLine : _pLog->GetLines())
        EXPECT_EQ(sLine.Find("Couldn't"), CString::npos) << sLine;
    auto* pTower = dynamic_cast<CMeshType*>(_pGraphics->GetObjectType("tower"));
    ASSERT_NE(pTower, nullptr);
    ASSERT_TRUE(pTower->IsMeshLoaded());
    ASSERT_EQ(pTower->GetMeshMaterials().size(), 1u);
    EXPECT_NE(pTower->GetMeshMaterials()[0]->GetEffect(), nullptr) << "the models' effect builds";
    CAnimatedMeshType* pBearer = Bearer();
    ASSERT_NE(pBearer, nullptr);
    ASSERT_FALSE(pBearer->GetHierarchy().IsEmpty());
    std::uint16_t iWidth = 0;
    std::uint16_t iHeight = 0;
    pBearer->GetTextTextureSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 64u) << "the banner is the text surface";
    // The second animation file, once the animation cache has it.
    _pGraphics->LoadAnimationSet("gfx/models", {CString("figure_")});
    EXPECT_TRUE(pBearer->AddAnimationFile("figure_raise.x"));
    EXPECT_EQ(pBearer->GetAnimationController()->GetNumAnimationSets(), 2u);
    EXPECT_TRUE(_pGraphics->AreShadowsSupported());
}

TEST_F(MeshesPixelsTest, TheTowerIsLitWithItsTexture)
{
    Place("tower", _casters, CVector3());
    LookFrom(CVector3(6, 5, -8), CVector3(0, 2, 0));
    Frame("mesh-tower", false);
    const std::uint32_t iFront = At(CVector3(0.0f, 1.5f, -1.0f));
    const std::uint32_t iSide = At(CVector3(1.0f, 1.5f, 0.0f));
    // Stone: more red than blue; the face towards the light brighter than the one away.
    EXPECT_GT(Red(iFront), 60);
    EXPECT_GT(Red(iFront), static_cast<int>(iFront & 0xFF));
    EXPECT_GT(Red(iFront), Red(iSide) + 20);
    EXPECT_GT(Red(iSide), 10) << "the ambient light";
    EXPECT_TRUE(Near(At(2, 2), 0xFF000000u));
    // Two squares of the checker side by side differ.
    bool bTwoShades = false;
    for (int x = -5; x <= 5 && !bTwoShades; ++x)
        bTwoShades = !Near(At(CVector3(x * 0.1f, 1.5f, -1.0f)), iFront, 8);
    EXPECT_TRUE(bTwoShades);
}

TEST_F(MeshesPixelsTest, TheStandardBearersArmWaves)
{
    CAnimatedMeshType* pType = Bearer();
    ASSERT_NE(pType, nullptr);
    CBearer* pBearer = new CBearer(pType, CMatrix4());
    _casters.AddObject(pBearer);
    LookFrom(CVector3(0.5f, 1.5f, -6.0f), CVector3(0.5f, 1.5f, 0.0f));
    // At rest the arm reaches out sideways; a second later it points up.
    const CVector3 reach(1.2f, 1.6f, -0.1f);
    const CVector3 up(0.4f, 2.4f, -0.1f);
    Frame("mesh-arm-0", false);
    const std::uint32_t iReachAtRest = At(reach);
    const std::uint32_t iUpAtRest = At(up);
    pBearer->Advance(1.0);
    Frame("mesh-arm-1", false);
    EXPECT_GT(Red(iReachAtRest), 60);
    EXPECT_TRUE(Near(iUpAtRest, 0xFF000000u));
    EXPECT_TRUE(Near(At(reach), 0xFF000000u));
    EXPECT_GT(Red(At(up)), 60);
    // The banner on the chest shows its white surface.
    EXPECT_TRUE(Near(At(CVector3(0.0f, 1.1f, -0.26f)), 0xFFFFFFFFu, 8));
}

TEST_F(MeshesPixelsTest, TheModelsCastShadowsOnTheGround)
{
    ASSERT_TRUE(_pGraphics->AreShadowsSupported());
    MakeGround();
    Place("tower", _casters, CVector3(-4.0f, 0.0f, 30.0f));
    CAnimatedMeshType* pType = Bearer();
    ASSERT_NE(pType, nullptr);
    _casters.AddObject(new CBearer(pType, CMatrix4::Scaling(2, 2, 2) * CMatrix4::Translation(4.0f, 0.0f, 30.0f)));
    LookFrom(CVector3(0, 22, 14), CVector3(1, 0, 31));
    Frame("mesh-shadows-off", false);
    // Where the light, coming down along (0.6, -1, 0.4), passes the tower's top and the
    // bearer's chest on its way to the ground.
    const CVector3 towerShadow(-4.0f + 0.6f * 3.4f, 0.0f, 30.0f + 0.4f * 3.4f);
    const CVector3 bearerShadow(4.0f + 0.6f * 2.4f, 0.0f, 30.0f + 0.4f * 2.4f);
    const CVector3 open(-8.0f, 0.0f, 36.0f);
    const std::uint32_t iUnshadowed = At(towerShadow);
    EXPECT_TRUE(Near(iUnshadowed, At(open), 6)) << "the ground is lit alike without shadows";
    Frame("mesh-shadows", true);
    EXPECT_LT(Red(At(towerShadow)), Red(At(open)) * 3 / 4);
    EXPECT_LT(Red(At(bearerShadow)), Red(At(open)) * 3 / 4);
    EXPECT_TRUE(Near(At(open), iUnshadowed, 6)) << "the lit ground stays as it was";
}
