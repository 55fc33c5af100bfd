// The animated type on the null device: the drawable vertices and where each frame begins,
// the frame a time selects, buffers while the type is in use and across a device reset,
// bounds that only grow, the effect's techniques, and the cache below the user folder: written
// on the first load, read on the next, and parsed again when it is refused or stale.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "animatedtest.h"
#include "render/animatedobject.h"
#include "render/animationframe.h"
#include "render/devicebuffer.h"
#include "render/effect.h"
#include "render/effectparameters.h"
#include "render/light.h"

using namespace animatedtest;
using namespace rendertest;

namespace
{
using AnimatedTypeTest = AnimatedFixture;

// Two techniques with one pass each, so one drawing of the type gives exactly one draw call, and
// the technique's name tells the plain way from the coloured one.
const char* const SPECULAR_FX = "technique spec\n{\n    pass P0\n    {\n        state ZENABLE TRUE\n"
                                "        vertex {{\nvoid main() {}\n        }}\n        fragment {{\nvoid main() {}\n        }}\n    }\n}\n"
                                "technique spec_color\n{\n    pass P0\n    {\n        state ZENABLE TRUE\n"
                                "        vertex {{\nvoid main() {}\n        }}\n        fragment {{\nvoid main() {}\n        }}\n    }\n}\n";
}

// The file has nine numbers a vertex and the buffer eight: the fourth, 9 here, is left out. The x
// of the position and of the normal change sign, and the last number becomes 1 - 0.75 = 0.25.
TEST_F(AnimatedTypeTest, VerticesAreMirroredInXWithVFlippedAndEachFrameBeginsAfterTheLast)
{
    WriteGame("gfx/one.zyva", "zyva = { frame = { noOfTriangles = 1 indices = { 0 0 0 } "
                              "vertices = { 1 2 3 9 0.6 0 0.8 0.25 0.75 } } }");
    CAnimatedType* pType = MakeType("one", "gfx/one.zyva");
    ASSERT_NE(pType, nullptr);
    // The first reference builds the buffers; without it the vertex buffer would be null.
    pType->AddRef();
    ASSERT_NE(pType->GetVertexBuffer(), nullptr);
    EXPECT_EQ(BufferFloats(*pType->GetVertexBuffer()), (std::vector<float>{-1, 2, 3, -0.6f, 0, 0.8f, 0.25f, 0.25f}));

    WriteGame("gfx/three.zyva", ZyvaText(3, 100, 10.0f, 0));
    CAnimatedType* pThree = MakeType("three", "gfx/three.zyva");
    pThree->AddRef();
    ASSERT_NE(pThree->GetVertexBuffer(), nullptr);
    // Eight floats make 32 bytes a vertex, so 3 frames of 100 vertices take 9600. The 99 indices
    // of two bytes are there once, shared by the frames.
    EXPECT_EQ(pThree->GetVertexBuffer()->GetSize(), 9600u);
    EXPECT_EQ(pThree->GetIndexBuffer()->GetSize(), 99u * 2u);
    // Frame 2's first vertex stands at byte 6400: (0 + 2) mirrored.
    EXPECT_EQ(BufferFloats(*pThree->GetVertexBuffer())[6400 / 4], -2.0f);
    // 0.2 at 10 frames a second is frame 2, which begins at 2 * 100 * 32 = 6400.
    pThree->SetAnimationTime(0.2f);
    ASSERT_EQ(pThree->GetCurrentFrame(), 2);
    Device().ClearCalls();
    pThree->RenderInstance(&Device(), nullptr);
    const std::vector<CNullRenderDevice::SCall> aStreams = Device().GetCalls("SetStreamSource");
    ASSERT_EQ(aStreams.size(), 1u);
    // The frame is chosen by the byte offset of the stream. That is why the draw call below keeps
    // its base vertex and first index at 0 and can use the same indices for each frame: 33
    // triangles from 99 indices.
    EXPECT_EQ(aStreams[0]._aiArgs, (std::vector<std::uint32_t>{0, 1, 6400, 32}));
    const std::vector<CNullRenderDevice::SCall> aDraws = Device().GetCalls("DrawIndexedPrimitive");
    ASSERT_EQ(aDraws.size(), 1u);
    EXPECT_EQ(aDraws[0]._aiArgs, (std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 0, 0, 100, 0, 33}));
    EXPECT_EQ(Device().GetCalls("SetFVF").back()._aiArgs[0], CAnimatedType::_VERTEX_FORMAT_);
    pType->Release();
    pThree->Release();
}

TEST_F(AnimatedTypeTest, TheTimeSelectsTheFrameAndTheAnimationLoops)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    ASSERT_NE(pType, nullptr);
    // Before the buffers exist there is no frame count to divide by.
    pType->SetAnimationTime(0.1f);
    EXPECT_EQ(pType->GetCurrentFrame(), 0);
    // The buffers and the frame count come with this reference; the times below select frames only
    // from here on.
    pType->AddRef();
    struct SCase
    {
        float fTime;
        std::int32_t iFrame;
    };
    // Time * 10 is cut to a whole number and taken modulo 2: 0.25 gives 2 and so frame 0, 0.39
    // gives 3 and so frame 1. 1.0e30 and NaN have no 32-bit integer value, and converting them
    // would be undefined in C++, so they must be caught before the conversion; both give frame 0.
    for (const SCase& test : {SCase{0.05f, 0}, SCase{0.1f, 1}, SCase{0.25f, 0}, SCase{0.39f, 1}, SCase{-1.0f, 0},
                              SCase{1.0e30f, 0}, SCase{std::nanf(""), 0}})
    {
        SCOPED_TRACE(test.fTime);
        pType->SetAnimationTime(test.fTime);
        EXPECT_EQ(pType->GetCurrentFrame(), test.iFrame);
    }
    pType->SetAnimationTime(0.15f);
    EXPECT_TRUE(pType->IsLastFrame());
    pType->Release();
}

TEST_F(AnimatedTypeTest, BuffersLiveWhileTheTypeIsInUseAndComeBackAfterAResetOnlyThen)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    CGraphicsObject* pFirst = pType->CreateInstance();
    CGraphicsObject* pSecond = pType->CreateInstance();
    // Each shown object holds one reference to the type. Hiding the first leaves one, so the
    // buffers stay; hiding the second drops them.
    pFirst->Show();
    pSecond->Show();
    EXPECT_NE(pType->GetVertexBuffer(), nullptr);
    pFirst->Hide();
    EXPECT_NE(pType->GetVertexBuffer(), nullptr);
    pSecond->Hide();
    EXPECT_EQ(pType->GetVertexBuffer(), nullptr);
    EXPECT_EQ(pType->GetIndexBuffer(), nullptr);
    // A release without a reference reports -1 and leaves the count at 0. If it went below, the
    // next Show would only bring it back to 0 and build nothing.
    EXPECT_EQ(pType->Release(), -1);
    EXPECT_EQ(pType->GetRefCount(), 0);
    // Nobody uses the type at this point, so the reset must not bring the buffers back.
    pType->OnResetDevice();
    EXPECT_EQ(pType->GetVertexBuffer(), nullptr);
    pFirst->Show();
    EXPECT_NE(pType->GetVertexBuffer(), nullptr);
    // Losing the device drops the buffers but not the reference of the first object, which is
    // still shown; that reference is what makes the reset build them again.
    pType->OnLostDevice();
    EXPECT_EQ(pType->GetVertexBuffer(), nullptr);
    pType->OnResetDevice();
    EXPECT_NE(pType->GetVertexBuffer(), nullptr);
    // Deleted while shown, the object gives its reference back, and the last buffers go with it.
    delete pFirst;
    delete pSecond;
    EXPECT_EQ(pType->GetVertexBuffer(), nullptr);
}

// The expected boxes show where the bounds start: the minimum at 10000 and the maximum at -1000,
// and vertices only ever push them outwards. Depths of -2000 and -3000 never raise the maximum
// above its -1000, and an x of 20000 and 30000 leaves the minimum at 10000.
TEST_F(AnimatedTypeTest, BoundsOnlyGrowAndThePickTestsTheBox)
{
    struct SCase
    {
        const char* pName;
        const char* pVertices;
        CVector4 minimum;
        CVector4 maximum;
    };
    // The drawn x is the file's x mirrored.
    const SCase aCases[] = {
        {"within one", "1 -1 1 0 0 0 0 0 0 -1 1 -1 0 0 0 0 0 0", CVector4(-1, -1, -1, 0), CVector4(1, 1, 1, 0)},
        {"far behind", "0 0 -2000 0 0 0 0 0 0 0 0 -3000 0 0 0 0 0 0", CVector4(0, 0, -3000, 0), CVector4(0, 0, -1000, 0)},
        {"far to the right", "-20000 0 0 0 0 0 0 0 0 -30000 0 0 0 0 0 0 0 0", CVector4(10000, 0, 0, 0),
         CVector4(30000, 0, 0, 0)},
    };
    int i = 0;
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        const std::string sName = "bounds" + std::to_string(i++);
        WriteGame("gfx/" + sName + ".zyva",
                  std::string("zyva = { frame = { indices = { 0 1 1 } vertices = { ") + test.pVertices + " } } }");
        CAnimatedType* pType = MakeType(sName, "gfx/" + sName + ".zyva");
        ASSERT_NE(pType, nullptr);
        pType->AddRef();
        // Fills the buffers a second time. The bounds are carried over and not begun again, so the
        // same vertices must leave them unchanged.
        pType->OnLostDevice();
        pType->OnResetDevice();
        EXPECT_EQ(pType->GetBoundingBoxMin(), test.minimum);
        EXPECT_EQ(pType->GetBoundingBoxMax(), test.maximum);
        pType->Release();
    }
    // The type has no references and no buffers now; the pick works from the bounds, which outlast
    // them. Its box runs from -1 to 1 on each axis.
    CAnimatedType* pType = dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("bounds0"));
    EXPECT_EQ(pType->Pick(0, 5, 0, 1, 0, 0, nullptr, 0), -1.0f);
    EXPECT_EQ(pType->Pick(0, 5, 0, 0, 1, 0, nullptr, 0), -1.0f);
    // The box's top is 4 below the origin of the ray, yet the answer is 1: it marks a hit and is
    // not a distance. A miss gives -1, as for the ray that points away from the box.
    EXPECT_EQ(pType->Pick(0, 5, 0, 0, -1, 0, nullptr, 0), 1.0f);
    // A ray that starts inside the box is a hit too.
    EXPECT_EQ(pType->Pick(0.5f, 0, 0, 0, 0, 1, nullptr, 0), 1.0f);
}

TEST_F(AnimatedTypeTest, WithoutTheEffectTheFrameIsDrawnFixedFunctionAndTheColouredWayNot)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    EXPECT_EQ(pType->GetEffect(), nullptr);
    pType->AddRef();
    Device().ClearCalls();
    // The coloured way exists only as a technique of the effect, so without one it draws nothing,
    // while the plain way falls back on the fixed pipeline.
    pType->RenderInstanceColored(CVector4(), CVector4(), CVector4(), nullptr, nullptr);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 0u);
    pType->RenderInstance(&Device(), nullptr);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 1u);
    // Alpha from the current colour while drawing, modulated again afterwards.
    EXPECT_EQ(Device().GetTextureStageState(0, _TSS_ALPHAOP_), static_cast<std::uint32_t>(_TOP_MODULATE_));
    // The state read after drawing is already the restored one, so the selection in between can
    // only be found in the recorded calls.
    bool bSelected = false;
    for (const CNullRenderDevice::SCall& call : Device().GetCalls("SetTextureStageState"))
        bSelected = bSelected || call._aiArgs == std::vector<std::uint32_t>{0, _TSS_ALPHAOP_, _TOP_SELECTARG2_};
    EXPECT_TRUE(bSelected);
    pType->Release();
}

TEST_F(AnimatedTypeTest, TheEffectDrawsEveryPassWithTheMatricesAndTheMapLight)
{
    // Written before the type is made, because the type loads its effect while it is being
    // created.
    WriteGame("gfx/FX/specular.fx", SPECULAR_FX);
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    ASSERT_NE(pType->GetEffect(), nullptr);
    ASSERT_NE(pType->GetLight(), nullptr);
    EXPECT_FALSE(pType->GetLight()->IsVisible());
    pType->AddRef();
    const CMatrix4 world = CMatrix4::Translation(1, 2, 3);
    pType->SetRenderMatrix(world);
    // The view is read from the device while drawing, so it has to be set before RenderInstance.
    Device().SetTransform(_TS_VIEW_, CMatrix4::Translation(0, 0, 5));
    Device().ClearCalls();
    pType->RenderInstance(&Device(), nullptr);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 1u);
    EXPECT_EQ(pType->GetEffect()->GetTechniqueName(pType->GetEffect()->GetTechnique()), CString("spec"));
    // A reference and not a copy: the check of Color2 after the second drawing reads the values
    // set by then.
    const CEffectParameters& parameters = pType->GetEffect()->GetParameters();
    const CEffectParameters::SValue* pWorld = parameters.Find("WorldMatrix");
    ASSERT_NE(pWorld, nullptr);
    // Elements 12 to 14 of a matrix are its translation. World and view together give z = 3 + 5 =
    // 8 in element 14.
    EXPECT_EQ(pWorld->_afValues[12], 1.0f);
    EXPECT_EQ(parameters.Find("WorldViewMatrix")->_afValues[14], 8.0f);
    // The light's direction normalised, its colours.
    EXPECT_EQ(parameters.Find("LightDirection")->_afValues[1], -1.0f);
    EXPECT_EQ(parameters.Find("LightColor")->_afValues[1], 0.5f);
    EXPECT_EQ(parameters.Find("LightAmbient")->_afValues[2], 0.3f);
    // The camera stands where the view matrix maps to the origin: a view that moves by 5 in z puts
    // it at -5.
    EXPECT_EQ(parameters.Find("CameraPosition")->_afValues[2], -5.0f);
    EXPECT_EQ(Device().GetRenderState(_RS_ALPHABLENDENABLE_), 1u);

    Device().ClearCalls();
    // Both ways share one effect, so each drawing must select its own technique; the one left by
    // the plain drawing would be wrong here.
    pType->RenderInstanceColored(CVector4(1, 0, 0, 1), CVector4(0, 1, 0, 1), CVector4(0, 0, 1, 1), nullptr, nullptr);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 1u);
    EXPECT_EQ(pType->GetEffect()->GetTechniqueName(pType->GetEffect()->GetTechnique()), CString("spec_color"));
    EXPECT_EQ(parameters.Find("Color2")->_afValues[1], 1.0f);
    pType->Release();
}

TEST_F(AnimatedTypeTest, AnEmptyFileNameLoadsNothingAndDrawsNothing)
{
    // The effect file is there, so the missing effect below is not due to a missing file: without
    // an animation the load stops before the effect.
    WriteGame("gfx/FX/specular.fx", SPECULAR_FX);
    CAnimatedType* pType = MakeType("none", "");
    ASSERT_NE(pType, nullptr);
    EXPECT_TRUE(pType->GetAnimation().GetFrames().empty());
    EXPECT_EQ(pType->GetEffect(), nullptr);
    // A reference alone does not make buffers; with no frames there is nothing to fill them with.
    pType->AddRef();
    EXPECT_EQ(pType->GetVertexBuffer(), nullptr);
    Device().ClearCalls();
    pType->RenderInstance(&Device(), nullptr);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 0u);
    pType->Release();
}

TEST_F(AnimatedTypeTest, TheCacheIsWrittenBelowTheUserFolderAndReadOnTheNextLoad)
{
    WriteGame("gfx/anims/walk.zyva", ZyvaText(2, 3, 10.0f, 1));
    CAnimatedType* pFirst = MakeType("first", "gfx\\anims\\walk.zyva");
    ASSERT_EQ(pFirst->GetAnimation().GetFrames().size(), 2u);
    // The cache keeps the name as it was given, backslashes included, with a "b" added; on disk it
    // lies in the matching folders below the user folder.
    EXPECT_EQ(pFirst->GetCacheFile(), CString("gfx\\anims\\walk.zyvab"));
    ASSERT_TRUE(std::filesystem::exists(UserPath("gfx/anims/walk.zyvab")));
    EXPECT_FALSE(std::filesystem::exists(_pGame->Path("game/gfx/anims/walk.zyvab")));

    // A text changed without a newer time: the cache holds.
    const std::filesystem::file_time_type cacheTime = std::filesystem::last_write_time(UserPath("gfx/anims/walk.zyvab"));
    // The new text has five frames and the cache two, so the frame count tells which of them was
    // read. Writing also renews the file's time, hence the step back to ten seconds before the
    // cache.
    WriteGame("gfx/anims/walk.zyva", ZyvaText(5, 3, 10.0f, 1));
    std::filesystem::last_write_time(_pGame->Path("game/gfx/anims/walk.zyva"), cacheTime - std::chrono::seconds(10));
    CAnimatedType* pSecond = MakeType("second", "gfx\\anims\\walk.zyva");
    EXPECT_EQ(pSecond->GetAnimation().GetFrames().size(), 2u);
    // The effect start frame is stored in the cache as well and survives the round trip.
    EXPECT_EQ(pSecond->GetAnimation().GetEffectStartFrame(), 1);
    EXPECT_FALSE(_pLog->Contains("Animation"));

    // A text newer than its cache: parsed again and the cache rewritten.
    std::filesystem::last_write_time(_pGame->Path("game/gfx/anims/walk.zyva"), cacheTime + std::chrono::seconds(10));
    CAnimatedType* pThird = MakeType("third", "gfx\\anims\\walk.zyva");
    EXPECT_EQ(pThird->GetAnimation().GetFrames().size(), 5u);
    EXPECT_TRUE(_pLog->Contains("refused: it is older than gfx\\anims\\walk.zyva"));
    // Reads the cache file itself, since the type's five frames could come from the text alone.
    CAnimationData cached;
    ASSERT_TRUE(cached.ReadZyvabFile(CString(UserPath("gfx/anims/walk.zyvab"))));
    EXPECT_EQ(cached.GetFrames().size(), 5u);
}

TEST_F(AnimatedTypeTest, ARefusedOrReadOnlyCacheIsReplacedFromTheText)
{
    WriteGame("gfx/anims/walk.zyva", ZyvaText(2, 3, 10.0f, 0));
    MakeType("first", "gfx/anims/walk.zyva");
    const std::string sCache = UserPath("gfx/anims/walk.zyvab");
    // Format 1.3.
    {
        // Opened for reading and writing so that the file is changed in place; opening it for
        // writing only would empty it. Only the byte at offset 8 changes.
        std::fstream stream(sCache, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(8);
        stream.put(3);
    }
    // Makes the cache newer than its text, so that the refusal comes from the format and not from
    // the age.
    std::filesystem::last_write_time(sCache, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    CAnimatedType* pSecond = MakeType("second", "gfx/anims/walk.zyva");
    EXPECT_EQ(pSecond->GetAnimation().GetFrames().size(), 2u);
    EXPECT_TRUE(_pLog->Contains("is not that of format 1.4"));
    CAnimationData cached;
    ASSERT_TRUE(cached.ReadZyvabFile(CString(sCache)));

    // Read-only, and stale: written over all the same.
    WriteGame("gfx/anims/walk.zyva", ZyvaText(3, 3, 10.0f, 0));
    // The cache is now a minute old and the text just written, so it counts as stale. The time is
    // set before the write permission is taken away.
    std::filesystem::last_write_time(sCache, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(60));
    std::filesystem::permissions(sCache, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    CAnimatedType* pThird = MakeType("third", "gfx/anims/walk.zyva");
    EXPECT_EQ(pThird->GetAnimation().GetFrames().size(), 3u);
    // Three frames read from the file show that the read-only cache was really replaced; the
    // type's own frames would be right even if the writing had failed.
    CAnimationData rewritten;
    ASSERT_TRUE(rewritten.ReadZyvabFile(CString(sCache)));
    EXPECT_EQ(rewritten.GetFrames().size(), 3u);
}

TEST_F(AnimatedTypeTest, ATextOutsideTheGameFoldersIsReadButNeverCached)
{
    const std::string sOutside = WriteGame("outside.zyva", ZyvaText(2, 3, 10.0f, 0));
    // Not loaded itself: it makes sure that the gfx folder exists, which a path through "gfx/.."
    // needs on POSIX systems.
    WriteGame("gfx/inside.zyva", ZyvaText(1, 3, 10.0f, 0));
    for (const std::string& sName : {sOutside, std::string("gfx/../outside.zyva")})
    {
        SCOPED_TRACE(sName);
        // Cleared each round, so that the message found below belongs to this name and not to the
        // one before.
        _pLog->Clear();
        CAnimatedType* pType = MakeType("out" + std::to_string(sName.size()), sName);
        EXPECT_EQ(pType->GetAnimation().GetFrames().size(), 2u);
        EXPECT_TRUE(_pLog->Contains("is not cached: its name leaves the game's folders"));
    }
    // Neither place may hold a cache: not beside the text, and not in the user folder under the
    // name that is left once "gfx/.." is resolved.
    EXPECT_FALSE(std::filesystem::exists(sOutside + "b"));
    EXPECT_FALSE(std::filesystem::exists(UserPath("outside.zyvab")));
}

TEST_F(AnimatedTypeTest, UnloadClearsTheAnimationAndLoadReadsItAgain)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 1));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    pType->AddRef();
    // Moves off frame 0 first; otherwise the 0 after Unload would not show that the current frame
    // is set back.
    pType->SetAnimationTime(0.15f);
    ASSERT_EQ(pType->GetCurrentFrame(), 1);
    pType->Unload(_pGraphics);
    EXPECT_TRUE(pType->GetAnimation().GetFrames().empty());
    EXPECT_EQ(pType->GetCurrentFrame(), 0);
    EXPECT_EQ(pType->GetFrameCount(), 0);
    EXPECT_EQ(pType->GetEffectStartFrame(), 0);
    // Load can follow Unload on the same type: the frames and the effect start frame are read in
    // again.
    pType->Load(_pGraphics);
    EXPECT_EQ(pType->GetAnimation().GetFrames().size(), 2u);
    EXPECT_EQ(pType->GetEffectStartFrame(), 1);
    pType->Release();
}
