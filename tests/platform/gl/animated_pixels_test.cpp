// The animated map sprites and the particle effects drawn by the OpenGL back end under SDL's
// offscreen driver: the bundled animations made into types with their caches in the user
// folder, two frames of one animation, the coloured way through its colour mask, the bundled
// soldier walking, smoke that lights what lies above it, a flash that darkens, and the
// spark swarm. Each frame is also saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "pixeltest.h"
#include "render/animatedobject.h"
#include "render/animatedtype.h"
#include "render/animatedunitmodelbase.h"
#include "render/animationframe.h"
#include "render/camera.h"
#include "render/flareobject.h"
#include "render/foldertypebuilder.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/texturehandler.h"
#include "shell/clock.h"

using namespace pixeltest;

namespace
{
// Each test reads object types into an open graphics device, draws them into a 640 by 480 frame
// and compares a few pixels with bounds on brightness or colour. The fixture supplies a private
// user folder, a clock that stands still until a test assigns it, one view and one scene. Files go
// into the user folder before the type that names them is read, and the camera is placed before
// world points are projected to pixels. Frames are drawn either through the scene's render queue
// or by calling a type directly on the device, and pixels are read after the frame has ended.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// A clock the test moves.
class CTestClock : public CClock
{
public:
    void Start() override {}
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    double Now() override { return s_fNow; }
    bool IsRunning() override { return true; }
    // Static, so one assignment moves all the clocks the factory has handed out, without the test
    // holding a pointer to any of them. The value outlives a test, which is why SetUp puts it back
    // to 0.
    static inline double s_fNow = 0.0;
};

// Replaces only the time source: each call makes a new CTestClock, while folder listing still goes
// to CSystemFactory, so the bundled animations are found on disk as usual.
class CClockFactory : public CFileFactory
{
public:
    CClock* CreateClock() override { return new CTestClock(); }
    std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) override
    {
        return CSystemFactory::ListFiles(sFolder, sSuffix);
    }
};

// Builds an uncompressed true-colour TGA in memory. The texels are 0xAARRGGBB, row by row from the
// top, and the caller must pass exactly iWidth * iHeight of them, as the count is not checked.
// Each side is written as 16 bits, low byte first, so it must stay below 65536.
std::vector<std::uint8_t> Tga32(std::uint32_t iWidth, std::uint32_t iHeight, const std::vector<std::uint32_t>& aTexels)
{
    std::vector<std::uint8_t> aBytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (std::uint32_t iValue : {iWidth, iHeight})
    {
        aBytes.push_back(static_cast<std::uint8_t>(iValue));
        aBytes.push_back(static_cast<std::uint8_t>(iValue >> 8));
    }
    aBytes.push_back(32);
    // The image descriptor: the low four bits give 8 alpha bits, and bit 5 puts the first row at
    // the top. Without bit 5 the rows would be read from the bottom up.
    aBytes.push_back(0x28);
    // The lowest byte goes first, giving the order blue, green, red, alpha: 0xFFFF0000, opaque
    // red, becomes 00 00 FF FF.
    for (std::uint32_t iTexel : aTexels)
        for (int i = 0; i < 4; ++i)
            aBytes.push_back(static_cast<std::uint8_t>(iTexel >> (8 * i)));
    return aBytes;
}

// A square facing the camera (normal -z) of side 2 centred at (x, y, 0) as drawn: stored
// mirrored in x, v from the bottom.
std::string Square(float fX, float fY)
{
    std::string sText;
    // Clockwise from the top left as drawn. The callers' indices 0 1 2 0 2 3 split the square
    // along the diagonal from corner 0 to corner 2, so a change of order here must be matched
    // there.
    const float aCorners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const float aUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Nine numbers a vertex: x, y, 0, 1, the normal and the texture coordinates. For Square(-2, 0)
    // the first corner has x = -(-2 - 1) = 3 and y = 1, with u = 0 and v = 1 - 0 = 1.
    for (int i = 0; i < 4; ++i)
        sText += " " + std::to_string(-(fX + aCorners[i][0])) + " " + std::to_string(fY + aCorners[i][1]) + " 0 1 0 0 -1 "
               + std::to_string(aUv[i][0]) + " " + std::to_string(1.0f - aUv[i][1]);
    return sText;
}

class AnimatedPixelsTest : public GlGraphicsTest
{
protected:
    // The user folder and its variable are ready before Open, and the test clock is installed
    // before the effect types are read or a test creates an object. A fatal failure here skips the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time apart. The folder is
        // emptied first, since an id can come round again and old caches would then be taken for
        // new ones.
        _user = std::filesystem::temp_directory_path() / ("qev-animated-user-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_user);
        std::filesystem::create_directories(_user);
        const char* pUser = std::getenv("QEV_USER_DIR");
        _bHadUser = pUser != nullptr;
        // Copied into a string, because the pointer from getenv may no longer hold after setenv.
        if (_bHadUser)
            _sOldUser = pUser;
        setenv("QEV_USER_DIR", _user.c_str(), 1);
        Open("animated", WIDTH, HEIGHT, "interface/objects.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        InstallSystemFactory(new CClockFactory());
        CTestClock::s_fNow = 0.0;
        CHostPath::ClearCache();
        CPersistentReader reader(new CTextLexer(CString("interface/effects.gfx")), "interface/effects.gfx");
        reader.ReadObject(*_pGraphics);
        EXPECT_TRUE(reader.GetErrors().IsEmpty()) << reader.GetErrors();
        _pGraphics->LoadAllTypes();
        // The camera stands 10 units in front of the origin on the -z side. The cast keeps the
        // aspect ratio at 1.33; integer division would give 1.
        _pView = _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                              CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                              static_cast<float>(WIDTH) / HEIGHT, 1.0f, 100.0f, true);
    }

    // The scene lets go of its objects while the device is still open. The variable is unset if it
    // was unset before, not left empty, and the path cache is cleared last so that the next test
    // finds no path into the deleted folder.
    void TearDown() override
    {
        _scene.RemoveAllObjects();
        CFolderTypeBuilder::DestroyInstance();
        Close();
        if (_bHadUser)
            setenv("QEV_USER_DIR", _sOldUser.c_str(), 1);
        else
            unsetenv("QEV_USER_DIR");
        std::filesystem::remove_all(_user);
        CHostPath::ClearCache();
    }

    void WriteUser(const std::string& sName, const std::vector<std::uint8_t>& aBytes)
    {
        const std::filesystem::path path = _user / sName;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the cache is cleared and anything looks the name up.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(aBytes.data()),
                                                    static_cast<std::streamsize>(aBytes.size()));
        CHostPath::ClearCache();
    }

    void WriteUser(const std::string& sName, const std::string& sText)
    {
        WriteUser(sName, std::vector<std::uint8_t>(sText.begin(), sText.end()));
    }

    void ReadText(const std::string& sText)
    {
        // Declared before the reader, so it is destroyed after it: the memory file reads from this
        // buffer.
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
        reader.ReadObject(*_pGraphics);
        EXPECT_TRUE(reader.GetErrors().IsEmpty()) << reader.GetErrors();
    }

    // The setters alone are not enough: ToScreen and DrawType use the view matrix, so it is
    // rebuilt here. Call this before either of them.
    void LookFrom(const CVector3& eye, const CVector3& lookAt)
    {
        CCamera* pCamera = _pView->GetCamera();
        pCamera->SetEye(eye);
        pCamera->SetLookAt(lookAt);
        pCamera->SetUp(CVector3(0, 1, 0));
        pCamera->UpdateViewMatrix();
    }

    // The queued objects through the view on a cleared frame, read back and saved.
    void DrawQueue(const char* pName, std::uint8_t iBackground, const std::vector<CGraphicsObject*>& apObjects)
    {
        _scene.UpdateTransforms();
        // Drops what an earlier draw queued, so the frame shows only the objects passed in.
        _scene.ClearRenderQueue();
        for (CGraphicsObject* pObject : apObjects)
            _scene.QueueObject(pObject);
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(iBackground, iBackground, iBackground);
        _pGraphics->Render(_pView, &_scene, false);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    // A type drawn directly with the camera's transforms.
    void DrawType(const char* pName, const std::function<void(CRenderDevice&)>& draw)
    {
        CRenderDevice& device = *_pGraphics->GetDevice();
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        // This way goes round the scene and Render, so the camera's matrices and the viewport are
        // set by hand. The world matrix is left to the callback.
        device.SetTransform(_TS_VIEW_, *_pView->GetCamera()->GetViewMatrix());
        device.SetTransform(_TS_PROJECTION_, *_pView->GetCamera()->GetProjectionMatrix());
        device.SetViewport(_pView->CopyViewRecord());
        draw(device);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    // Projects a world point with the current camera, so that tests need no fixed pixel positions.
    // The range -1 to 1 maps to 0 to 640 across and, flipped, to 480 to 0 down: a point at (0, 0)
    // after projection lands on pixel (320, 240).
    CIntPair ToScreen(const CVector3& point)
    {
        CCamera* pCamera = _pView->GetCamera();
        const CVector3 clip = point.TransformCoord(*pCamera->GetViewMatrix() * *pCamera->GetProjectionMatrix());
        return CIntPair(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT));
    }

    // The sum of red, green and blue without alpha, from 0 to 765. A grey of 200 gives 600.
    static int Brightness(std::uint32_t iColor)
    {
        return static_cast<int>(((iColor >> 16) & 0xFF) + ((iColor >> 8) & 0xFF) + (iColor & 0xFF));
    }

    using GlGraphicsTest::At;
    // An overload declared here hides the base class's At(x, y); the using declaration above
    // brings it back.
    std::uint32_t At(const CIntPair& point) const { return At(point.x, point.y); }

    std::filesystem::path _user;
    std::string _sOldUser;
    bool _bHadUser = false;
    CRenderView* _pView = nullptr;
    CScene _scene;
};
}

TEST_F(AnimatedPixelsTest, TheBundledAnimationsBecomeTypesAndLeaveTheirCachesInTheUserFolder)
{
    CFolderTypeBuilder* pBuilder = new CFolderTypeBuilder();
    CFolderTypeBuilder::SetInstance(pBuilder);
    pBuilder->BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    pBuilder->BuildTextureTypes("gfx\\anims\\", _pGraphics);
    for (const char* pName : {"dozirori_1_idle", "dozirori_1_walk", "dozirori_1_fire", "seige_idle", "seige_walk", "seige_fire"})
    {
        SCOPED_TRACE(pName);
        // The cast gives null both for a name with no type and for a type of another kind, so one
        // check covers both.
        CAnimatedType* pType = dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType(pName));
        ASSERT_NE(pType, nullptr);
        EXPECT_FALSE(pType->GetAnimation().GetFrames().empty());
        EXPECT_NE(pType->GetEffect(), nullptr);
        // SetUp emptied the folder, so a cache found here was written during this test.
        EXPECT_TRUE(std::filesystem::exists(_user / "gfx" / "anims" / (std::string(pName) + ".zyvab")));
    }
    EXPECT_TRUE(dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("seige_fire"))->HasLocator("zyv_cannon_locator_1"));
    EXPECT_EQ(pBuilder->GetTexturePath("dozirori_1"), CString("gfx\\anims\\dozirori_1.dds"));
    EXPECT_FALSE(_pLog->Contains("Animation"));
    EXPECT_FALSE(_pLog->Contains("Couldn't"));
    // A second start reads the caches: the same frames, nothing parsed or written.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(_user / "gfx/anims/seige_fire.zyvab");
    ReadText("objectTypes = { animatedType = { name = \"again\" xfile = \"gfx\\anims\\\\seige_fire.zyva\" } }");
    CAnimatedType* pAgain = dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("again"));
    EXPECT_EQ(pAgain->GetAnimation().GetFrames().size(), 8u);
    EXPECT_EQ(pAgain->GetAnimation().GetFrames()[3]->GetVertices(),
              dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("seige_fire"))->GetAnimation().GetFrames()[3]->GetVertices());
    // An unchanged write time shows that the second load left the cache file alone.
    EXPECT_EQ(std::filesystem::last_write_time(_user / "gfx/anims/seige_fire.zyvab"), written);
}

TEST_F(AnimatedPixelsTest, TwoFramesOfAnAnimationDrawTheirOwnShapes)
{
    WriteUser("gfx/test/white.tga", Tga32(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu)));
    WriteUser("gfx/test/move.zyva", "zyva = { speed = 1 textureFile = \"gfx/test/white.tga\"\n"
                                    " frame = { noOfTriangles = 2 indices = { 0 1 2 0 2 3 } vertices = {" + Square(-2, 0) + " } }\n"
                                    " frame = { noOfTriangles = 2 indices = { 0 1 2 0 2 3 } vertices = {" + Square(2, 0) + " } } }");
    ReadText("objectTypes = { animatedType = { name = \"move\" xfile = \"gfx/test/move.zyva\" } }");
    CAnimatedType* pType = dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("move"));
    ASSERT_NE(pType, nullptr);
    ASSERT_NE(pType->GetEffect(), nullptr);
    // Held for the length of the test and paired with the Release at its end, as the texture's
    // load is with ReleaseTexture.
    pType->AddRef();
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    const std::int32_t iWhite = textures.LoadTexture("gfx/test/white.tga", true);
    const CIntPair left = ToScreen(CVector3(-2, 0, 0));
    const CIntPair right = ToScreen(CVector3(2, 0, 0));
    for (int iFrame = 0; iFrame < 2; ++iFrame)
    {
        SCOPED_TRACE(iFrame);
        // Times 0.5 and 1.5 fall in the middle of frames 0 and 1, away from the moment of change
        // where rounding could pick either.
        pType->SetAnimationTime(static_cast<float>(iFrame) + 0.5f);
        ASSERT_EQ(pType->GetCurrentFrame(), iFrame);
        DrawType(iFrame == 0 ? "animated-frame0" : "animated-frame1", [&](CRenderDevice& device) {
            pType->SetRenderMatrix(CMatrix4());
            pType->RenderInstance(&device, textures.GetTexture(iWhite));
        });
        const CIntPair& lit = iFrame == 0 ? left : right;
        const CIntPair& dark = iFrame == 0 ? right : left;
        // The map's light from above and in front: a grey face on black.
        EXPECT_GT(Brightness(At(lit)), 150) << std::hex << At(lit);
        // The squares cover x from -3 to -1 and from 1 to 3, so light at the other centre would
        // mean that the wrong frame was drawn or both were.
        EXPECT_TRUE(Near(At(dark), Rgb(0, 0, 0)));
    }
    textures.ReleaseTexture(iWhite);
    pType->Release();
}

TEST_F(AnimatedPixelsTest, TheColouredWayPaintsTheMasksPartsInTheirColours)
{
    WriteUser("gfx/test/base.tga", Tga32(2, 2, std::vector<std::uint32_t>(4, 0xFFC0C0C0u)));
    // Left column red (the first colour), right column green (the second).
    WriteUser("gfx/test/base_color.tga", Tga32(2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFFFF0000u, 0xFF00FF00u}));
    WriteUser("gfx/test/flag.zyva", "zyva = { speed = 1 textureFile = \"gfx/test/base.tga\"\n"
                                    " frame = { noOfTriangles = 2 indices = { 0 1 2 0 2 3 } vertices = {" + Square(0, 0) + " } } }");
    ReadText("objectTypes = { animatedType = { name = \"flag\" xfile = \"gfx/test/flag.zyva\" } }");
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(_pGraphics->CreateObject("flag", &_scene));
    ASSERT_NE(pObject, nullptr);
    // The mask's red texels take the first colour and its green ones the second. The third has no
    // texels in this mask, so red alone should appear on neither side.
    pObject->SetColors(CColor(0, 0, 1, 1), CColor(1, 1, 0, 1), CColor(1, 0, 0, 1));
    pObject->Show();
    // The animation file names only base.tga, so this checks that the mask beside it was picked up
    // too.
    ASSERT_NE(pObject->GetMaskTexture(), nullptr);
    DrawQueue("animated-colored", 0, {pObject});
    // The square spans -1 to 1 and the mask is two texels wide, so -0.5 and 0.5 are the centres of
    // its columns, where filtering mixes in least of the neighbour. Lighting changes the shades,
    // hence the comparison between channels instead of exact colours.
    const std::uint32_t iLeft = At(ToScreen(CVector3(-0.5f, 0, 0)));
    const std::uint32_t iRight = At(ToScreen(CVector3(0.5f, 0, 0)));
    // Blue on the left, yellow on the right.
    EXPECT_GT(iLeft & 0xFF, ((iLeft >> 16) & 0xFF) + 60) << std::hex << iLeft;
    EXPECT_GT((iRight >> 16) & 0xFF, (iRight & 0xFF) + 60) << std::hex << iRight;
    EXPECT_GT((iRight >> 8) & 0xFF, (iRight & 0xFF) + 60) << std::hex << iRight;
    _pGraphics->DestroyObject(pObject, &_scene);
}

TEST_F(AnimatedPixelsTest, TheBundledSoldierWalksInHisSkin)
{
    CFolderTypeBuilder* pBuilder = new CFolderTypeBuilder();
    CFolderTypeBuilder::SetInstance(pBuilder);
    pBuilder->BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    pBuilder->BuildTextureTypes("gfx\\anims\\", _pGraphics);
    CAnimatedUnitModelBase* pModel = _pGraphics->CreateUnitModel("dozirori_1", &_scene, 0);
    ASSERT_NE(pModel->GetStateObject("walk"), nullptr);
    EXPECT_TRUE(pModel->SetAnimation("walk", 0));
    pModel->Show();
    LookFrom(CVector3(1.5f, 1.5f, -4), CVector3(0, 1, 0));
    // Moved after the animation is set, so the soldier is drawn one second into his walk and not
    // at its start.
    CTestClock::s_fNow = 1.0;
    const std::vector<CGraphicsObject*> apQueue = {pModel->GetCurrentObject()};
    DrawQueue("animated-soldier-walk", 40, apQueue);
    // The coat at the middle of his body, blue.
    const std::uint32_t iCoat = At(ToScreen(CVector3(0, 1.15f, -0.12f)));
    EXPECT_GT(iCoat & 0xFF, ((iCoat >> 16) & 0xFF) + 30) << std::hex << iCoat;
    EXPECT_TRUE(Near(At(10, 10), Rgb(40, 40, 40)));
    EXPECT_TRUE(pModel->SetAnimation("fire", 0));
    CTestClock::s_fNow = 1.25;
    // The current object is asked for again, as the one fetched for the walk need not be the one
    // that shows the firing.
    DrawQueue("animated-soldier-fire", 40, {pModel->GetCurrentObject()});
    // The model is deleted by the test itself, while the graphics device is still open.
    delete pModel;
}

TEST_F(AnimatedPixelsTest, SmokeLightsWhatLiesAboveItAndAFlashDarkens)
{
    LookFrom(CVector3(0, 0.5f, -10), CVector3(0, 0.5f, 0));
    // Set before the smoke is created and emitted; the draw at 11.5 then shows it 1.5 seconds old.
    CTestClock::s_fNow = 10.0;
    CFlareObject* pSmoke = dynamic_cast<CFlareObject*>(_pGraphics->CreateObject("siege_smoke", &_scene));
    ASSERT_NE(pSmoke, nullptr);
    pSmoke->Emit(3, 48);
    pSmoke->Show();
    CTestClock::s_fNow = 11.5;
    DrawQueue("flare-smoke", 0, {pSmoke});
    const CIntPair emitter = ToScreen(CVector3(0, 0, 0));
    const CIntPair above = ToScreen(CVector3(0, 0.3f, 0));
    EXPECT_GT(Brightness(At(above)), 30) << std::hex << At(above);
    // Points to the side and below stay black, so the light above the emitter comes from the smoke
    // and not from a frame that is lit all over.
    EXPECT_TRUE(Near(At(emitter.x + 200, emitter.y), Rgb(0, 0, 0)));
    EXPECT_TRUE(Near(At(emitter.x, emitter.y + 150), Rgb(0, 0, 0)));

    CFlareObject* pFlash = dynamic_cast<CFlareObject*>(_pGraphics->CreateObject("gun_smoke", &_scene));
    pFlash->Emit(1, 72);
    pFlash->Show();
    CTestClock::s_fNow = 11.52;
    // Darkening cannot show on black, so the background is a grey of 200. Only the flash is
    // queued, which keeps the smoke's light out of the measurement.
    DrawQueue("flare-flash", 200, {pFlash});
    // The untouched background sums to 600, so the pixel must fall below 540, a drop of more than
    // 20 a channel on average.
    EXPECT_LT(Brightness(At(emitter)), 3 * 200 - 60) << std::hex << At(emitter);
    EXPECT_TRUE(Near(At(emitter.x + 250, emitter.y - 150), Rgb(200, 200, 200)));
    _pGraphics->DestroyObject(pSmoke, &_scene);
    _pGraphics->DestroyObject(pFlash, &_scene);
}

TEST_F(AnimatedPixelsTest, TheSparkSwarmTurnsAboveItsOrigin)
{
    CGraphicsObject* pSwarm = _pGraphics->CreateObject("sparks", &_scene);
    ASSERT_NE(pSwarm, nullptr);
    pSwarm->Show();
    LookFrom(CVector3(0, 5, -90), CVector3(0, 5, 0));
    _scene.QueueObject(pSwarm);
    // Three frames are rendered before the one that is checked. The test clock stays at 0 through
    // all of them.
    for (int i = 0; i < 3; ++i)
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->Render(_pView, &_scene, false);
        _pGraphics->EndFrame();
    }
    DrawQueue("particle-swarm", 0, {pSwarm});
    // Samples one pixel in eight each way, 80 by 60 or 4800 points. More than 20 must be lit,
    // which asks for a spread of sparks without fixing where any of them is.
    int iLit = 0;
    for (int y = 0; y < HEIGHT; y += 8)
        for (int x = 0; x < WIDTH; x += 8)
            iLit += Brightness(At(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(iLit, 20);
    _pGraphics->DestroyObject(pSwarm, &_scene);
}
