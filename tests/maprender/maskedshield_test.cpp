// The masked shield: where its mask lies in its frame and how much of the textures the
// quads use, its technique by button state, its hits and transparent points, and the
// country it shows.
#include <string>
#include <vector>

#include "gametypestest.h"
#include "maprender/maskedshield.h"
#include "maprender/maskedshieldtype.h"
#include "render/effect.h"
#include "render/spritevertex.h"

using namespace gametypestest;

namespace
{
// Builds shield types from two generated images whose opaque areas are known, so that each
// expected size, hit and draw can be worked out by hand. ReadType writes the images, reads a type
// that names them and looks it up again; the tests then question the type itself or a shield made
// from it. The geometry and technique tests call static functions and need neither a device nor
// files. The type holds sizes, hit tests and the effect, while a shield adds its country and does
// the drawing.
class MaskedShield : public GameTypesFixture
{
protected:
    // A shield of a 64 x 64 frame opaque in its four left columns and a 48 x 40 mask opaque
    // in its right half.
    CMaskedShieldType& ReadType(const std::string& sKeys = "", bool bLoad = true)
    {
        // A test may read several types; the later ones join the graphics object made for the
        // first.
        if (_pGraphics == nullptr)
            MakeQevGraphics();
        // The top byte is the alpha, so this white is fully transparent and an opaque pixel
        // differs by its 0xFF on top.
        std::vector<std::uint32_t> aFrame(64 * 64, 0x00FFFFFFu);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 4; ++x)
                aFrame[static_cast<std::size_t>(y * 64 + x)] = 0xFFC0A040u;
        std::vector<std::uint32_t> aMask(48 * 40, 0x00FFFFFFu);
        // Columns 24 to 47 are opaque. With the mask at (8, 12) in the frame they cover frame
        // columns 32 to 55 in rows 12 to 51.
        for (int y = 0; y < 40; ++y)
            for (int x = 24; x < 48; ++x)
                aMask[static_cast<std::size_t>(y * 48 + x)] = 0xFFFFFFFFu;
        const std::string sFrame = _folder.Write("frame.tga", rendertest::MakeTga32(64, 64, aFrame));
        const std::string sMask = _folder.Write("mask.tga", rendertest::MakeTga32(48, 40, aMask));
        // A new name for each call, s1, s2 and so on, makes the lookup below find the type just
        // read and not an earlier one.
        const std::string sName = "s" + std::to_string(++_iTypes);
        EXPECT_EQ(CString(), rendertest::ReadGfxText(*_pGraphics, "spriteTypes = { maskedShieldType = { name = \"" + sName + "\" "
                                                                      "textureFile1 = \"" + sFrame + "\" textureFile2 = \""
                                                                      + sMask + "\" effectFile = \"gfx/FX/maskedshield.fx\" "
                                                                      + sKeys + " } }\n"));
        // Without this load the type stays as read, which is the state that the test of the first
        // shield needs.
        if (bLoad)
            _pGraphics->LoadAllTypes();
        auto* pType = dynamic_cast<CMaskedShieldType*>(_pGraphics->GetSpriteType(CString(sName)));
        EXPECT_NE(pType, nullptr);
        return *pType;
    }

    // A member and not a local of ReadType, because a type read without loading opens its images
    // after ReadType has returned.
    rendertest::CScratchFolder _folder;
    int _iTypes = 0;
};
}

TEST(MaskedShieldGeometry, CentresTheMaskAndUsesTheImagesShareOfItsTexture)
{
    // Half of what the mask leaves free on each axis: (64 - 48) / 2 = 8 and (64 - 40) / 2 = 12.
    EXPECT_EQ(CIntPair(8, 12), CMaskedShieldType::ComputeMaskOffset(CIntPair(64, 64), CIntPair(48, 40)));
    EXPECT_EQ(CIntPair(0, 0), CMaskedShieldType::ComputeMaskOffset(CIntPair(64, 64), CIntPair(64, 64)));
    // An odd remainder is cut down: (37 - 32) / 2 = 2.5 gives 2.
    EXPECT_EQ(CIntPair(2, 0), CMaskedShieldType::ComputeMaskOffset(CIntPair(37, 20), CIntPair(32, 20)));
    // The share is the image's size over that of its texture, here 64: 48 / 64 = 0.75 and 40 / 64
    // = 0.625.
    EXPECT_FLOAT_EQ(0.75f, CMaskedShieldType::TextureFraction(48));
    EXPECT_FLOAT_EQ(0.625f, CMaskedShieldType::TextureFraction(40));
    EXPECT_FLOAT_EQ(1.0f, CMaskedShieldType::TextureFraction(64));
    EXPECT_FLOAT_EQ(0.0f, CMaskedShieldType::TextureFraction(0));

    CMaskedShieldType::SMaskVertex aQuad[4];
    CMaskedShieldType::BuildMaskQuad(CIntPair(8, 12), CIntPair(48, 40), aQuad);
    // Each row is x, y, z, u0, v0, u1, v1. The corners run from x 8 to 8 + 48 = 56 and from y 12
    // to 12 + 40 = 52. The first coordinates span a whole texture, the second stop at the mask's
    // share of its own, and both v fall to 0 as y grows.
    const float aExpected[4][7] = {{8, 12, 1, 0, 1, 0, 0.625f},
                                   {8, 52, 1, 0, 0, 0, 0},
                                   {56, 52, 1, 1, 0, 0.75f, 0},
                                   {56, 12, 1, 1, 1, 0.75f, 0.625f}};
    for (int i = 0; i < 4; ++i)
    {
        const float aActual[7] = {aQuad[i].x, aQuad[i].y, aQuad[i].z, aQuad[i].u0, aQuad[i].v0, aQuad[i].u1, aQuad[i].v1};
        for (int j = 0; j < 7; ++j)
            EXPECT_FLOAT_EQ(aExpected[i][j], aActual[j]) << i << " " << j;
    }
    // The frame's quad has the same corner order: vertex 1 is at the full height of 64, and vertex
    // 2 carries the width's share, 48 / 64.
    CSpriteVertex aFrame[4];
    CMaskedShield::BuildFrameQuad(CIntPair(48, 64), aFrame);
    EXPECT_FLOAT_EQ(0.75f, aFrame[2].u);
    EXPECT_FLOAT_EQ(1.0f, aFrame[0].v);
    EXPECT_FLOAT_EQ(64.0f, aFrame[1].y);
}

TEST(MaskedShieldTechnique, FollowsTheButtonState)
{
    // States 2, 3 and 4 have techniques of their own; the others tried, 5 among them, fall back to
    // tec0.
    const std::pair<int, const char*> aCases[] = {{0, "tec0"}, {1, "tec0"},    {2, "down"},
                                                  {3, "over"}, {4, "disable"}, {5, "tec0"}};
    for (const auto& [iState, pName] : aCases)
        EXPECT_STREQ(pName, CMaskedShieldType::GetTechniqueName(iState)) << iState;
}

TEST_F(MaskedShield, HitsOnlyStrictlyInsideItsFrame)
{
    CMaskedShieldType& type = ReadType();
    EXPECT_EQ(CIntPair(64, 64), type.GetFrameSize());
    EXPECT_EQ(CIntPair(8, 12), type.GetMaskOffset());
    EXPECT_EQ(64, type.GetSize().x);
    // The frame spans x 100 to 164 and y 50 to 114, and a point on an edge is outside. The 2.0
    // passed to IsInside does not stretch this: x 164 already misses.
    const CVector2 origin(100, 50);
    const std::pair<CVector2, bool> aCases[] = {{{101, 51}, true},  {{163, 113}, true}, {{100, 60}, false},
                                                {{164, 60}, false}, {{120, 50}, false}, {{120, 114}, false}};
    for (const auto& [point, bInside] : aCases)
        EXPECT_EQ(bInside, type.IsInside(point, origin, 2.0f)) << point.x << ", " << point.y;
}

TEST_F(MaskedShield, LetsClicksThroughWhereMaskAndFrameAreBothTransparent)
{
    CMaskedShieldType& type = ReadType();
    struct SCase
    {
        float x;
        float y;
        bool bTransparent;
    };
    // Points are relative to the frame; less (8, 12) they give the mask's pixel. (40, 30) is mask
    // pixel (32, 18), opaque since 32 >= 24, and (10, 30) is (2, 18), clear. Both images are alike
    // in all their rows, so these cases do not show which way the rows run.
    const SCase aCases[] = {
        {40, 30, false},   // the mask's opaque half
        {10, 30, true},    // the mask's clear half over a clear frame
        {2, 30, false},    // the frame's rim, whatever the mask says there
        {60, 5, true},     // beside the mask, a clear frame
        {70, 30, true},    // off the frame
        {-5, 30, true},    // off the frame; the mask's first column is clear
        {50, 60, true},    // below the mask
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(c.bTransparent, type.IsTransparentAt(CVector2(c.x, c.y), 1)) << c.x << ", " << c.y;

    // The point is the opaque one of the first case, so the answer can come from nothing but the
    // key, which is spelled this way in the type's text.
    CMaskedShieldType& always = ReadType("allwaystransparent = yes");
    EXPECT_TRUE(always.IsTransparentAt(CVector2(40, 30), 1));
}

TEST_F(MaskedShield, ATypeNotLoadedYetLoadsForItsFirstShield)
{
    // A button of the interface files makes its shield before any load of the types: the
    // shield still has its frame's size, by which it is clicked.
    CMaskedShieldType& type = ReadType("", false);
    // Nothing has loaded the type before this call, so the sizes checked below come from the load
    // it sets off.
    CGraphicsObject* pObject = type.CreateInstance(CPoint16Value{1024, 768});
    EXPECT_EQ(CIntPair(64, 64), type.GetFrameSize());
    EXPECT_EQ(64, type.GetSize().x);
    delete pObject;
}

TEST_F(MaskedShield, ShowsSwedenUntilGivenACountry)
{
    // A country's number follows its place in this list, from 1. Sweden comes second, which shows
    // that the default is found by its tag and not by a fixed number.
    LoadCountries({"DAN", "SWE"});
    CMaskedShieldType& type = ReadType();
    CGraphicsObject* pObject = type.CreateInstance(CPoint16Value{1024, 768});
    auto* pShield = dynamic_cast<CMaskedShield*>(pObject);
    ASSERT_NE(pShield, nullptr);
    EXPECT_EQ(CCountryTag("SWE", 2), pShield->GetCountry());
    EXPECT_EQ(2, pShield->GetOwner());
    pShield->SetOwner(1);
    EXPECT_EQ(CCountryTag("DAN", 1), pShield->GetCountry());
    EXPECT_EQ(1, pShield->GetOwner());
    // Only two countries exist, so 40 has no tag, yet the shield keeps the number itself. The
    // owner therefore cannot be worked out from the country.
    pShield->SetOwner(40);
    EXPECT_TRUE(pShield->GetCountry().IsNull());
    EXPECT_EQ(40, pShield->GetOwner());
    EXPECT_EQ(-1, GetNullGraphicsObject()->GetOwner());
    delete pObject;
}

TEST_F(MaskedShield, DrawsTheMaskedFlagInTheStatesTechniqueThenTheFrame)
{
    // Has to come before ReadType, whose load looks for the effect file; the fixture itself writes
    // just the two images.
    UseGameFolder();
    LoadCountries({"SWE", "DAN"});
    CMaskedShieldType& type = ReadType();
    auto& graphics = static_cast<CQevGraphics&>(*_pGraphics);
    BuildFlatAtlas(graphics.GetFlagAtlas(), 3, *graphics.GetDevice());
    ASSERT_NE(type.GetMaskEffect(), nullptr);
    CMaskedShield shield(&graphics, CCountryTag("DAN", 2), &type, &graphics.GetFlagAtlas(), CPoint16Value{1024, 768});
    EXPECT_EQ(CVector4(2.0f, 1.0f, 0.5f, 0.0f), shield.GetFlagCoords());
    // Depth test on and depth write off differ on purpose: a Render that left both on or both off
    // would fail the checks at the end of the loop.
    Device().SetRenderState(_RS_ZENABLE_, 1);
    Device().SetRenderState(_RS_ZWRITEENABLE_, 0);
    // One shield goes through all three states, so tec0 after "over" shows that the technique is
    // chosen anew for each draw.
    for (const auto& [iState, pTechnique] : {std::pair<int, const char*>{3, "over"}, {1, "tec0"}, {4, "disable"}})
    {
        Device().ClearCalls();
        const CMatrix4 world;
        shield.Render(&graphics, &Device(), &world, 0.0f, static_cast<std::uint16_t>(iState), 0);
        CEffect& effect = *type.GetMaskEffect();
        EXPECT_EQ(CString(pTechnique), effect.GetTechniqueName(effect.GetTechnique())) << iState;
        const auto aDraws = Device().GetCalls("DrawPrimitiveUP");
        ASSERT_EQ(2u, aDraws.size());
        // The argument is the vertex size in bytes, which tells the two draws apart: 28 is the
        // seven floats of a mask vertex, 20 the smaller sprite vertex of the frame.
        EXPECT_EQ(28u, aDraws[0]._aiArgs[2]);
        EXPECT_EQ(20u, aDraws[1]._aiArgs[2]);
        EXPECT_EQ(1u, Device().GetRenderState(_RS_ZENABLE_));
        EXPECT_EQ(0u, Device().GetRenderState(_RS_ZWRITEENABLE_));
        EXPECT_EQ(0u, Device().GetRenderState(_RS_ALPHABLENDENABLE_));
    }
}
