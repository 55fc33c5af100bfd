// The projected markers: growth, pulse, fade and end of a marker, the texture factor and
// matrix it draws with, the states it leaves behind, and its one hand-over to the graphics
// object's timed objects.
#include <algorithm>
#include <cmath>
#include <string>

#include "gametypestest.h"
#include "maprender/projection.h"
#include "maprender/projectiontype.h"
#include "maprender/provincemesh.h"
#include "render/camera.h"
#include "render/renderview.h"

using namespace gametypestest;

namespace
{
// Reads marker types from short key texts and checks them at chosen times, either by asking the
// type for size and alpha or by rendering a marker and looking at the calls the device recorded.
// The clock is the test factory's s_fNow: a marker takes its start time from it when constructed
// and its age from it at each Render, so a test sets it before the step it is meant for. ReadType
// comes first in each fixture test, as it makes the graphics object that Target and the device
// calls use. Texture factor and matrix are static functions and are tested without a device.
class Projection : public GameTypesFixture
{
protected:
    // A projection type of the keys, read through the game's factory and loaded.
    CProjectionType& ReadType(const std::string& sKeys)
    {
        if (_pGraphics == nullptr)
            MakeQevGraphics();
        // Names must differ within a test, since the table tests read one type after another into
        // the same graphics object.
        const std::string sName = "p" + std::to_string(++_iTypes);
        EXPECT_EQ(CString(), rendertest::ReadGfxText(*_pGraphics, "objectTypes = { projectionType = { name = \"" + sName
                                                                         + "\" " + sKeys + " } }\n"));
        _pGraphics->LoadAllTypes();
        auto* pType = dynamic_cast<CProjectionType*>(_pGraphics->GetObjectType(CString(sName)));
        EXPECT_NE(pType, nullptr);
        return *pType;
    }

    // The pulse of a type of that lowest alpha and speed.
    static float Pulse(float fLowest, float fSpeed, float fSincePhase)
    {
        // The sine is moved from -1 .. 1 to 0 .. 1 and then stretched over fLowest .. 1. With 0.4
        // as the lowest a pulse starts at 0.4 + 0.5 x 0.6 = 0.7, and a speed of 3 repeats it about
        // every 2 / 3 second.
        return fLowest + (std::sin(fSincePhase * fSpeed * 3.14f) + 1.0f) * 0.5f * (1.0f - fLowest);
    }

    // The last value a call of the name set before the first draw, for the leading
    // arguments given (a render state; a stage and its state).
    std::uint32_t BeforeDraw(const char* pName, std::uint32_t iFirst, std::int64_t iSecond = -1)
    {
        // Comes back unchanged when no such call was made before the draw, so a state that was
        // never set fails the comparison.
        std::uint32_t iValue = 0xDEADu;
        // The value follows the leading arguments: at index 1 after a render state, at index 2
        // after a stage and its state.
        const std::size_t iAt = iSecond < 0 ? 1 : 2;
        for (const auto& call : Device().GetCalls())
        {
            // Render puts the states back after drawing, so calls past this point would hide the
            // values the draw was made with.
            if (call._sName == "DrawPrimitiveUP")
                break;
            // The search goes on after a match, because a later call for the same state replaces
            // the earlier one.
            if (call._sName == pName && call._aiArgs[0] == iFirst
                && (iSecond < 0 || call._aiArgs[1] == static_cast<std::uint32_t>(iSecond)))
                iValue = call._aiArgs[iAt];
        }
        return iValue;
    }

    // A province mesh of 3 x 3 cells about the origin, the target of the markers.
    CProvinceMesh& Target()
    {
        // Made at first use, because the mesh needs the graphics object that ReadType creates;
        // call ReadType before this.
        if (!_pTarget)
        {
            // Nine cells of two triangles each, which is where the 18 primitives of the draw test
            // come from.
            std::vector<CIntPoint> aCells;
            for (int z = -1; z <= 1; ++z)
                for (int x = -1; x <= 1; ++x)
                    aCells.emplace_back(x, z);
            _pTarget = std::make_unique<CProvinceMesh>(nullptr, _pGraphics, aCells, CIntPoint(8, 8),
                                                       std::vector<float>(17 * 17, 0.0f), 17, 5, 0);
        }
        return *_pTarget;
    }

    int _iTypes = 0;
    // Owned by the fixture, so the mesh outlives the markers that the tests put on it.
    std::unique_ptr<CProvinceMesh> _pTarget;
};
}

TEST_F(Projection, GrowsPulsesAndFadesAsItsTypeSays)
{
    struct SCase
    {
        const char* pKeys;
        float fElapsed;       // since the start
        float fSincePhase;    // since the pulses began
        float fSize;          // of the square
        float fAlpha;         // -1: finished
    };
    // The rows below set neither the lowest alpha nor the speed, so 0.4 and 3 are the type's
    // defaults. Half a second in, the sine of 4.71 is almost -1, which makes this pulse about 0.4,
    // its low point, and half of it about 0.2.
    const float fPulse = Pulse(0.4f, 3.0f, 0.5f);
    const SCase aCases[] = {
        // 0.1 + 0.5 x 4.9 one second into two seconds of growth, unpulsed while growing.
        {"expanding = 2 size = 5 pulsating = yes", 1.0f, 0.0f, 2.55f, 1.0f},
        {"expanding = 2 size = 5 pulsating = yes", 2.5f, 0.5f, 5.0f, fPulse},
        {"expanding = 2 size = 5", 2.5f, 0.5f, 5.0f, 1.0f},
        // No fade: gone right after the duration.
        {"duration = 3 fadeout = 0", 2.99f, 0.5f, 5.0f, 1.0f},
        {"duration = 3 fadeout = 0", 3.01f, 0.5f, 5.0f, -1.0f},
        // Half way through the fade: half the pulse, pulsating or not.
        {"duration = 3 fadeout = 1", 3.5f, 0.5f, 5.0f, fPulse * 0.5f},
        {"duration = 3 fadeout = 1 pulsating = yes", 3.5f, 0.5f, 5.0f, fPulse * 0.5f},
        {"duration = 3 fadeout = 1", 4.0f, 0.5f, 5.0f, -1.0f},
        // A duration of 0 lasts for ever.
        {"duration = 0 fadeout = 1", 1.0e6f, 0.5f, 5.0f, 1.0f},
    };
    for (const SCase& c : aCases)
    {
        CProjectionType& type = ReadType(c.pKeys);
        bool bGrowing = false;
        // The size also tells whether the marker is still growing, through the second argument.
        EXPECT_FLOAT_EQ(c.fSize, type.GetSquareSize(c.fElapsed, bGrowing)) << c.pKeys << " at " << c.fElapsed;
        // All these types have a full size of 5, given or by default, so a smaller square means
        // growth.
        EXPECT_EQ(c.fSize < 5.0f, bGrowing) << c.pKeys;
        // The pulse depends on the difference between the first and third arguments; 100 is just a
        // base for both. The size is passed along because a growing square does not pulse: in the
        // first row a pulse would give 0.7, but 1 is expected.
        const float fAlpha = type.GetAlpha(100.0f + c.fSincePhase, c.fElapsed, 100.0f, c.fSize);
        // A finished marker is reported by a negative alpha; its sign is what counts, not its
        // amount.
        if (c.fAlpha < 0.0f)
            EXPECT_LT(fAlpha, 0.0f) << c.pKeys << " at " << c.fElapsed;
        else
            EXPECT_NEAR(c.fAlpha, fAlpha, 1e-5f) << c.pKeys << " at " << c.fElapsed;
    }
}

TEST_F(Projection, APulseStaysBetweenItsLowestAlphaAndOne)
{
    CProjectionType& type = ReadType("pulsating = yes pulseLowest = 0.4");
    // Both start at the opposite end of the range, so that the first samples replace them.
    float fLowest = 1.0f;
    float fHighest = 0.0f;
    // Four seconds in steps of 0.01 cover about six pulses with some 67 samples each, close enough
    // together to come within 0.01 of both ends.
    for (int i = 0; i < 400; ++i)
    {
        const float fAlpha = type.GetAlpha(static_cast<float>(i) * 0.01f, 10.0f, 0.0f, 5.0f);
        fLowest = std::min(fLowest, fAlpha);
        fHighest = std::max(fHighest, fAlpha);
    }
    EXPECT_GE(fLowest, 0.4f);
    EXPECT_LE(fHighest, 1.0f);
    // The two checks above would also pass for an alpha stuck at 1; these two show that the pulse
    // really reaches both ends.
    EXPECT_LT(fLowest, 0.41f);
    EXPECT_GT(fHighest, 0.99f);
}

TEST(ProjectionFactor, PutsTheTruncatedAlphaIntoEveryByte)
{
    // 0.5 x 255 = 127.5 is cut to 127, 0x7F, where rounding would give 0x80.
    EXPECT_EQ(0x7F7F7F7Fu, CProjectionType::GetTextureFactor(0.5f));
    EXPECT_EQ(0xFFFFFFFFu, CProjectionType::GetTextureFactor(1.0f));
    EXPECT_EQ(0u, CProjectionType::GetTextureFactor(0.0f));
    // Values outside 0 .. 1 are limited first, so they cannot spill from one byte into the next.
    EXPECT_EQ(0xFFFFFFFFu, CProjectionType::GetTextureFactor(1.5f));
    EXPECT_EQ(0u, CProjectionType::GetTextureFactor(-0.2f));
}

TEST(ProjectionMatrix, LaysTheSquareAboutTheTargetLookingStraightDown)
{
    // A camera at the origin looking obliquely, as the map draws camera-relative.
    const CMatrix4 view = CMatrix4::LookAtLH(CVector3(0, 0, 0), CVector3(0.3f, -1.0f, 0.6f), CVector3(0, 1, 0));
    // With the offset the square's centre lies at (5, 1, -1.5), and its side of 5 reaches 2.5 to
    // each side of it.
    const CVector3 target(4.0f, 1.0f, -2.0f);
    const CVector3 offset(1.0f, 0.0f, 0.5f);
    const float fSide = 5.0f;
    struct SCase
    {
        float fTurn;
        CVector3 point;   // relative to target + offset
        float fU;
        float fV;
    };
    // This is 1 / 4096, added to both coordinates. It is larger than the tolerance of 1e-4 below,
    // so a matrix without it would fail.
    const float fBias = 0.000244140625f;
    // Unturned, u = 0.5 + x / 5 and v = 0.5 - z / 5: the point (-1.25, 0, -2.5) gives 0.25 and 1.
    // The height of -3 in the second row changes nothing, as the projection runs straight down.
    // After a quarter turn u = 0.5 - z / 5 and v = 0.5 - x / 5.
    const SCase aCases[] = {{0.0f, {0, 0, 0}, 0.5f, 0.5f},
                            {0.0f, {2.5f, -3.0f, 0}, 1.0f, 0.5f},
                            {0.0f, {0, 0, 2.5f}, 0.5f, 0.0f},
                            {0.0f, {-1.25f, 0, -2.5f}, 0.25f, 1.0f},
                            // Turned a quarter: the texture's up runs along world x.
                            {3.14159265f / 2.0f, {0, 0, 2.5f}, 0.0f, 0.5f},
                            {3.14159265f / 2.0f, {2.5f, 0, 0}, 0.5f, 0.0f}};
    for (const SCase& c : aCases)
    {
        const CMatrix4 texture = CProjectionType::BuildTextureMatrix(view, target, offset, fSide, c.fTurn);
        const CVector3 world(target.x + offset.x + c.point.x, target.y + offset.y + c.point.y,
                             target.z + offset.z + c.point.z);
        // The same path as on the device: the texture matrix receives positions already in camera
        // space, so it has to undo the view before it can project, and the result is divided by w.
        const CVector4 coords = CVector4(world.x, world.y, world.z, 1.0f).Transformed(view).Transformed(texture);
        EXPECT_NEAR(c.fU + fBias, coords.x / coords.w, 1e-4f) << c.point.x << " " << c.point.z << " " << c.fTurn;
        EXPECT_NEAR(c.fV + fBias, coords.y / coords.w, 1e-4f) << c.point.x << " " << c.point.z << " " << c.fTurn;
    }
}

TEST_F(Projection, DrawsTheTargetWithTheMarkerAndRestoresEveryState)
{
    struct SCase
    {
        const char* pKeys;
        std::uint32_t iSource;
        std::uint32_t iDestination;
    };
    // The two kinds of marker differ in their blend factors; the other states checked are the same
    // for both.
    for (const SCase& c : {SCase{"additative = yes", _BLEND_ONE_, _BLEND_ONE_},
                           SCase{"additative = no", _BLEND_SRCALPHA_, _BLEND_INVSRCALPHA_}})
    {
        CProjectionType& type = ReadType(std::string("textureFile = \"gfx/none.tga\" ") + c.pKeys);
        CProjection projection(&type, &Target());
        // Dropped here so that calls made while loading and building do not count as part of the
        // draw.
        Device().ClearCalls();
        projection.Render(_pGraphics, &Device(), projection.GetWorldMatrix(), 0.0f, 0, 0);

        // Drawn: the target's nine cells, with the states of the marker.
        const auto aDraws = Device().GetCalls("DrawPrimitiveUP");
        ASSERT_EQ(1u, aDraws.size()) << c.pKeys;
        EXPECT_EQ(18u, aDraws[0]._aiArgs[1]);
        // Read from the recorded calls, because by now the device itself holds the restored values
        // again.
        EXPECT_EQ(c.iSource, BeforeDraw("SetRenderState", _RS_SRCBLEND_)) << c.pKeys;
        EXPECT_EQ(c.iDestination, BeforeDraw("SetRenderState", _RS_DESTBLEND_)) << c.pKeys;
        EXPECT_EQ(0u, BeforeDraw("SetRenderState", _RS_ZENABLE_)) << c.pKeys;
        EXPECT_EQ(0u, BeforeDraw("SetRenderState", _RS_ZWRITEENABLE_)) << c.pKeys;
        // Four coordinates divided by the last one, as the matrix test does by hand.
        EXPECT_EQ(static_cast<std::uint32_t>(_TTFF_COUNT4_ | _TTFF_PROJECTED_),
                  BeforeDraw("SetTextureStageState", 0, _TSS_TEXTURETRANSFORMFLAGS_));
        // The coordinates come from the camera-space position and not from the mesh, which is why
        // the texture matrix is built with the view.
        EXPECT_EQ(static_cast<std::uint32_t>(_TSS_TCI_CAMERASPACEPOSITION_),
                  BeforeDraw("SetTextureStageState", 0, _TSS_TEXCOORDINDEX_));
        // The target may reach beyond the marker's square, where the coordinates leave 0 .. 1;
        // clamping repeats the texture's edge there instead of the whole marker.
        EXPECT_EQ(static_cast<std::uint32_t>(_TADDRESS_CLAMP_), BeforeDraw("SetSamplerState", 0, _SAMP_ADDRESSU_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TADDRESS_CLAMP_), BeforeDraw("SetSamplerState", 0, _SAMP_ADDRESSV_));

        // Everything as the scene pass expects it afterwards.
        CRenderDevice& device = Device();
        // These are fixed values, not ones saved before the draw: a new state set in Render needs
        // its own reset and a check here.
        EXPECT_EQ(1u, device.GetRenderState(_RS_ZENABLE_));
        EXPECT_EQ(1u, device.GetRenderState(_RS_ZWRITEENABLE_));
        EXPECT_EQ(0u, device.GetRenderState(_RS_ALPHABLENDENABLE_));
        EXPECT_EQ(static_cast<std::uint32_t>(_BLEND_SRCALPHA_), device.GetRenderState(_RS_SRCBLEND_));
        EXPECT_EQ(static_cast<std::uint32_t>(_BLEND_INVSRCALPHA_), device.GetRenderState(_RS_DESTBLEND_));
        EXPECT_EQ(0xFFFFFFFFu, device.GetRenderState(_RS_TEXTUREFACTOR_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TADDRESS_WRAP_), device.GetSamplerState(0, _SAMP_ADDRESSU_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TADDRESS_WRAP_), device.GetSamplerState(0, _SAMP_ADDRESSV_));
        EXPECT_EQ(0u, device.GetTextureStageState(0, _TSS_TEXCOORDINDEX_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TTFF_DISABLE_), device.GetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TOP_MODULATE_), device.GetTextureStageState(0, _TSS_COLOROP_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TA_CURRENT_), device.GetTextureStageState(0, _TSS_COLORARG2_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TA_CURRENT_), device.GetTextureStageState(0, _TSS_ALPHAARG2_));
        EXPECT_EQ(CMatrix4(), device.GetTransform(_TS_TEXTURE0_));
        EXPECT_EQ(nullptr, device.GetTexture(0));
    }
}

TEST_F(Projection, WritesItsAlphaIntoTheTextureFactor)
{
    // A lowest alpha of 1 leaves the pulse no room, so the alpha is the fade alone.
    CProjectionType& type = ReadType("duration = 3 fadeout = 1 pulseLowest = 1");
    CProjection projection(&type, &Target());
    // Set after the marker was built, which puts it 3.5 seconds into its life: 1 - (3.5 - 3) / 1 =
    // 0.5, written as 0x7F.
    rendertest::CTestFactory::s_fNow = 3.5;
    Device().ClearCalls();
    projection.Render(_pGraphics, &Device(), projection.GetWorldMatrix(), 0.0f, 0, 0);
    const auto aStates = Device().GetCalls("SetRenderState");
    // Takes the first write of the factor; a later one puts back 0xFFFFFFFF.
    const auto it = std::find_if(aStates.begin(), aStates.end(),
                                 [](const auto& call) { return call._aiArgs[0] == _RS_TEXTUREFACTOR_; });
    ASSERT_NE(it, aStates.end());
    EXPECT_EQ(0x7F7F7F7Fu, it->_aiArgs[1]);
}

TEST_F(Projection, IsHandedToTheTimedObjectsOnceWhenFinishedAndDeletedByThem)
{
    CProjectionType& type = ReadType("duration = 1 fadeout = 0.5");
    CScene scene;
    // Not deleted by the test: the marker passes to the timed objects when it ends, and a delete
    // here would be a second one.
    CProjection* pProjection = new CProjection(&type, &Target());
    scene.AddObject(pProjection);
    pProjection->Show();

    // Inside the fade, which runs from 1 to 1.5, so the marker is still drawn and not handed over.
    rendertest::CTestFactory::s_fNow = 1.2;
    pProjection->Render(_pGraphics, &Device(), pProjection->GetWorldMatrix(), 0.0f, 0, 0);
    EXPECT_FALSE(pProjection->IsFinished());
    EXPECT_EQ(0, _pGraphics->GetTimedObjectCount());

    rendertest::CTestFactory::s_fNow = 1.6;
    Device().ClearCalls();
    // The first of these renders finds the marker finished; the other two must not hand it over
    // again, or it would be listed and deleted more than once.
    for (int i = 0; i < 3; ++i)
        pProjection->Render(_pGraphics, &Device(), pProjection->GetWorldMatrix(), 0.0f, 0, 0);
    EXPECT_TRUE(pProjection->IsFinished());
    EXPECT_TRUE(pProjection->IsHandedOver());
    EXPECT_FALSE(pProjection->IsVisible());
    EXPECT_EQ(0u, Device().CountCalls("DrawPrimitiveUP"));
    EXPECT_EQ(1, _pGraphics->GetTimedObjectCount());

    // Deletes the marker, so pProjection must not be used from here on. The scene's list is empty
    // afterwards too, so no dangling entry stays behind.
    _pGraphics->UpdateTimedObjects();
    EXPECT_EQ(0, _pGraphics->GetTimedObjectCount());
    EXPECT_TRUE(scene.GetObjects().empty());
}

TEST_F(Projection, CountsItsPulsesFromTheEndOfItsGrowth)
{
    CProjectionType& type = ReadType("expanding = 2 pulsating = yes");
    // Has to be set before the marker is built, since its start time is taken there.
    rendertest::CTestFactory::s_fNow = 10.0;
    CProjection projection(&type, &Target());
    EXPECT_FLOAT_EQ(10.0f, projection.GetStartTime());
    // Growth lasts from 10 to 12: the first two renders fall inside it, the last two after it.
    for (const double fNow : {11.0, 11.9, 12.5, 14.0})
    {
        rendertest::CTestFactory::s_fNow = fNow;
        projection.Render(_pGraphics, &Device(), projection.GetWorldMatrix(), 0.0f, 0, 0);
    }
    // Each render during growth moves the phase time along and later ones leave it alone. It is
    // thus the time of the last growing frame, 11.9, and not the computed end at 12.
    EXPECT_FLOAT_EQ(11.9f, projection.GetPhaseTime());
}
