// The game's graphics object and its small types: the game's keywords of the type factory on
// the bundled interface files, flags and markers made by type name, the flag atlas of the
// bundled flags, the province water square, and the bitmap font's flag and gold icons.
#include <memory>
#include <string>
#include <vector>

#include "gametypestest.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/flagtype.h"
#include "maprender/maskedshieldtype.h"
#include "maprender/projection.h"
#include "maprender/projectiontype.h"
#include "maprender/provincemesh.h"
#include "maprender/provincetype.h"
#include "maprender/qevbitmapfonttype.h"
#include "maprender/unitflagmarker.h"
#include "maprender/wavingflag.h"
#include "render/devicetexture.h"
#include "province/centeroftrade.h"
#include "render/spritevertex.h"

using namespace gametypestest;

namespace
{
// A null device that keeps the corners of every fan of sprite vertices.
class CFanDevice : public CNullRenderDevice
{
public:
    using CNullRenderDevice::CNullRenderDevice;
    // A fan of two triangles has four corners, which is why the copy runs from p to p + 4. The
    // stride check keeps vertices of another layout from being read as CSpriteVertex. The corners
    // are copied because the pointer belongs to the caller and need not stay valid after the draw.
    EDeviceResult DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount, const void* pVertices,
                                  std::uint32_t iStride) override
    {
        if (ePrimitive == _PT_TRIANGLEFAN_ && iStride == sizeof(CSpriteVertex) && iPrimitiveCount == 2)
        {
            const auto* p = static_cast<const CSpriteVertex*>(pVertices);
            aFans.emplace_back(p, p + 4);
        }
        // The call still reaches the base device, so its own handling of draws is unchanged for
        // recorded and unrecorded primitives alike.
        return CNullRenderDevice::DrawPrimitiveUP(ePrimitive, iPrimitiveCount, pVertices, iStride);
    }
    // Holds the fans in draw order until a test clears it, so front() is the first icon drawn and
    // back() the last.
    std::vector<std::vector<CSpriteVertex>> aFans;
};

// Puts a CFanDevice behind the graphics object. The size written to the parameters and the size
// given to the device must agree, and the screen text test depends on the height: its pen stands
// at 768 - 50 = 718.
class CFanSystem : public CNullRenderSystem
{
public:
    CRenderDevice* CreateDevice(std::uint32_t, void*, SPresentParameters& parameters) override
    {
        parameters._iBackBufferWidth = 1024;
        parameters._iBackBufferHeight = 768;
        return new CFanDevice(1024, 768);
    }
};

// Adds to the shared fixture a graphics object filled from the interface files and a
// corner-by-corner comparison of fans.
class GameTypes : public GameTypesFixture
{
protected:
    // The game's graphics object in the game folder with the bundled files read and loaded.
    CQevGraphics& Bundled(CNullRenderSystem* pSystem = nullptr)
    {
        // The paths below are relative, so the working folder has to change before the first file
        // is opened; TearDown of the base fixture puts it back.
        UseGameFolder();
        CQevGraphics& graphics = MakeQevGraphics(pSystem);
        for (const char* pFile : {"interface/fonts.gfx", "interface/map.gfx", "interface/flags.gfx"})
        {
            CPersistentReader reader(new CTextLexer(CString(pFile)), pFile);
            reader.ReadObject(graphics);
            // The reader collects parse errors as text, so an empty string means the file was read
            // without complaint. The file name in the message tells which of the three failed.
            EXPECT_EQ(CString(), reader.GetErrors()) << pFile;
        }
        // Loading waits until all three files are read, so the types of every file are present
        // when it starts.
        graphics.LoadAllTypes();
        return graphics;
    }

    // Compares corners in order, so the same rectangle started at another corner fails. The size
    // is asserted first because the loop indexes four entries; that assertion leaves this helper
    // but not the calling test. Depth is not compared.
    static void ExpectFan(const std::vector<CSpriteVertex>& aFan, const CSpriteVertex (&aExpected)[4])
    {
        ASSERT_EQ(4u, aFan.size());
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(aExpected[i].x, aFan[static_cast<std::size_t>(i)].x) << i;
            EXPECT_FLOAT_EQ(aExpected[i].y, aFan[static_cast<std::size_t>(i)].y) << i;
            EXPECT_FLOAT_EQ(aExpected[i].u, aFan[static_cast<std::size_t>(i)].u) << i;
            EXPECT_FLOAT_EQ(aExpected[i].v, aFan[static_cast<std::size_t>(i)].v) << i;
        }
    }
};
}

TEST_F(GameTypes, TheGameFactoryMakesTheGameTypesOfTheBundledFiles)
{
    CQevGraphics& graphics = Bundled();
    // The factory returns a base pointer, so the cast is the real check: a keyword mapped to
    // another class gives null here.
    auto* pFlag = dynamic_cast<CFlagType*>(graphics.GetObjectType(CQevGraphics::_STANDARD_FLAG_));
    ASSERT_NE(pFlag, nullptr);
    EXPECT_EQ(80, pFlag->GetVertexCount());
    EXPECT_FLOAT_EQ(4.0f, pFlag->GetWidth());
    auto* pProjection = dynamic_cast<CProjectionType*>(graphics.GetObjectType("selection_projection"));
    ASSERT_NE(pProjection, nullptr);
    EXPECT_TRUE(pProjection->IsAdditive());
    // An id alone proves little; looking it up in the texture handler shows that the texture
    // behind it was really loaded.
    EXPECT_NE(nullptr, graphics.GetTextureHandler().GetTexture(pProjection->GetTextureId()));
    auto* pShield = dynamic_cast<CMaskedShieldType*>(graphics.GetSpriteType("GFX_shield"));
    ASSERT_NE(pShield, nullptr);
    EXPECT_EQ(CIntPair(64, 64), pShield->GetFrameSize());
    EXPECT_EQ(CIntPair(64, 64), pShield->GetMaskSize());
    EXPECT_NE(nullptr, pShield->GetMaskEffect());
    EXPECT_NE(nullptr, dynamic_cast<CProvinceType*>(graphics.GetObjectType("Provinces")));
    EXPECT_NE(nullptr, dynamic_cast<CProvinceWaterType*>(graphics.GetObjectType("ProvinceWater")));
    // Without this check the loop below would pass with no fonts at all.
    ASSERT_FALSE(graphics.GetBitmapFonts().empty());
    for (const auto& [sName, pFont] : graphics.GetBitmapFonts())
    {
        auto* pGameFont = dynamic_cast<CQevBitmapFontType*>(pFont);
        ASSERT_NE(pGameFont, nullptr) << sName;
        EXPECT_NE(nullptr, graphics.GetTextureHandler().GetTexture(pGameFont->GetGoldTextureId())) << sName;
    }
    // The global accessor must give the very object built by this fixture, hence the comparison of
    // addresses.
    EXPECT_EQ(&graphics, GetQevGraphics());
}

TEST_F(GameTypes, MakesFlagsAndMarkersOnlyOfTypesOfTheirKind)
{
    CQevGraphics& graphics = Bundled();
    CScene scene;
    // Creating the flag also enters it in the scene, which the count below confirms; the marker
    // made next brings the scene to two objects.
    CWavingFlag* pFlag = graphics.CreateWavingFlag(&scene, CQevGraphics::_STANDARD_FLAG_, CCountryTag("SWE", 1));
    ASSERT_NE(pFlag, nullptr);
    EXPECT_EQ(CCountryTag("SWE", 1), pFlag->GetCountry());
    EXPECT_EQ(1u, scene.GetObjects().count(pFlag));
    CProjection* pMarker = graphics.CreateProjection("selection_projection", &scene, pFlag);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pFlag, pMarker->GetTarget());
    EXPECT_EQ(2u, scene.GetObjects().size());

    // The name exists but belongs to a projection, so the flag maker must refuse it by kind. The
    // second call uses a name that does not exist, and that one must also leave a log entry.
    EXPECT_EQ(nullptr, graphics.CreateWavingFlag(&scene, "selection_projection", CCountryTag()));
    EXPECT_EQ(nullptr, graphics.CreateProjection("NoSuchMarker", &scene, nullptr));
    EXPECT_TRUE(_pLog->Contains("NoSuchMarker"));
    // Still the flag and the marker from above: a refused request must not leave an object in the
    // scene.
    EXPECT_EQ(2u, scene.GetObjects().size());
}

TEST_F(GameTypes, MakesUnitModelsWithItsOwnAtlasOutsideTheSceneAndWalkersThatKnowTheirOwner)
{
    CQevGraphics& graphics = Bundled();
    CScene scene;
    CScene markers;
    // The scene does not hold the model, so the test owns it. Both scenes are declared earlier and
    // therefore outlive it, as locals are destroyed in reverse order.
    std::unique_ptr<CAnimatedUnitModel> pModel(graphics.CreateAnimatedUnitModel("dozirori_1", &scene, &markers));
    ASSERT_NE(nullptr, pModel);
    EXPECT_EQ(0u, scene.GetObjects().count(pModel.get()));
    ASSERT_NE(nullptr, pModel->GetFlagMarker());
    // The flag marker goes into the second scene, not the one given for the model, and points at
    // the graphics object's own atlas rather than a copy.
    EXPECT_EQ(1u, markers.GetObjects().count(pModel->GetFlagMarker()));
    EXPECT_EQ(&graphics.GetFlagAtlas(), pModel->GetFlagMarker()->GetAtlas());

    // Declared before the walker, which keeps a pointer to it, so the owner is still alive when
    // the walker is destroyed.
    CCenterOfTrade construction(nullptr);
    std::unique_ptr<CAnimatedUnitModel2> pWalker(
        graphics.CreateAnimatedUnitModel2(&construction, "dozirori_1", &scene, &markers));
    ASSERT_NE(nullptr, pWalker);
    EXPECT_EQ(&construction, pWalker->GetOwnerObject());
    EXPECT_EQ(0u, scene.GetObjects().count(pWalker.get()));
}

TEST_F(GameTypes, LoadsTheFlagAtlasFromTheBundledFlagsOfTheCountries)
{
    CQevGraphics& graphics = Bundled();
    // The countries have to be loaded before LoadFlags, which builds the atlas from them. Three
    // tags need three cells, giving a 2 x 2 grid with one to spare; the "---" entry at index 0
    // takes none, so index 1 lands in the first cell.
    LoadCountries({"SWE", "DAN", "ENG"});
    graphics.LoadFlags();
    const CFlagAtlas& atlas = graphics.GetFlagAtlas();
    ASSERT_EQ(CIntPair(2, 2), atlas.GetGridSize());
    const CDeviceTexture& texture = *atlas.GetTexture();
    ASSERT_EQ(128u, texture.GetWidth());
    // Texels lie row by row, so (8, 56) is entry 56 * 128 + 8 = 7176. The fixed 128 holds because
    // the width was asserted just above.
    const auto At = [&](std::uint32_t x, std::uint32_t y) { return texture.GetTexels()[y * 128 + x]; };
    // Sweden: colour 1 over colour 3 with a disc of colour 2, in a dark rim; Denmark beside it.
    EXPECT_EQ(0xFF141414u, At(0, 0));
    EXPECT_EQ(0xFF285AC8u, At(8, 8));
    EXPECT_EQ(0xFF142D64u, At(8, 56));
    EXPECT_EQ(0xFF6496FFu, At(32, 32));
    // A cell is 128 / 2 = 64 texels wide, so adding 64 to x reads the same spot in the second
    // cell, that of the second tag.
    EXPECT_EQ(0xFFC82828u, At(64 + 8, 8));
    EXPECT_FALSE(_pLog->Contains("Missing flag"));
}

TEST_F(GameTypes, WithoutCountriesTheAtlasIsOneWhiteCell)
{
    // No tags are loaded here, and TearDown releases the database after each test, so the flags of
    // another test cannot reach this atlas.
    CQevGraphics& graphics = Bundled();
    graphics.LoadFlags();
    EXPECT_EQ(CIntPair(1, 1), graphics.GetFlagAtlas().GetGridSize());
    ASSERT_NE(nullptr, graphics.GetFlagAtlas().GetTexture());
    EXPECT_EQ(0xFFFFFFFFu, graphics.GetFlagAtlas().GetTexture()->GetTexels()[0]);
}

TEST_F(GameTypes, TheWaterSquareLiesTwentyUnitsWideAtAHeightOfPointThreeFive)
{
    CQevGraphics& graphics = Bundled();
    auto& water = *dynamic_cast<CProvinceWaterType*>(graphics.GetObjectType("ProvinceWater"));
    const auto* pVertices = static_cast<const CProvinceWaterType::SVertex*>(water.GetSquare().LockVertices());
    ASSERT_NE(pVertices, nullptr);
    // The corners run around the square from (-10, -10), so the indices 0, 1, 2 and 2, 3, 0 split
    // it along the diagonal from corner 0 to corner 2. Reordering the corners means changing the
    // indices too.
    const float aExpected[4][3] = {{-10, 0.35f, -10}, {-10, 0.35f, 10}, {10, 0.35f, 10}, {10, 0.35f, -10}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(aExpected[i][0], pVertices[i].x) << i;
        EXPECT_FLOAT_EQ(aExpected[i][1], pVertices[i].y) << i;
        EXPECT_FLOAT_EQ(aExpected[i][2], pVertices[i].z) << i;
    }
    water.GetSquare().UnlockVertices();
    const auto* pIndices = static_cast<const std::uint16_t*>(water.GetSquare().LockIndices());
    EXPECT_EQ((std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0}), std::vector<std::uint16_t>(pIndices, pIndices + 6));
    water.GetSquare().UnlockIndices();

    // Drops the calls made while loading, so the draw counted below comes from Render alone.
    Device().ClearCalls();
    water.Render(&graphics, &Device(), nullptr, 0.0f, 0, 0);
    const auto aDraws = Device().GetCalls("DrawIndexedPrimitive");
    ASSERT_EQ(1u, aDraws.size());
    // Argument 3 is the number of vertices and argument 5 the number of triangles: four corners,
    // two triangles.
    EXPECT_EQ(4u, aDraws[0]._aiArgs[3]);
    EXPECT_EQ(2u, aDraws[0]._aiArgs[5]);
}

TEST_F(GameTypes, TheProvinceTypeHandsItsValuesToTheMesh)
{
    CQevGraphics& graphics = Bundled();
    auto& type = *dynamic_cast<CProvinceType*>(graphics.GetObjectType("Provinces"));
    CProvinceMesh* pMesh = type.CreateProvinceMesh({CIntPoint(0, 0), CIntPoint(1, 0)}, CIntPoint(3, 2),
                                                   std::vector<float>(5 * 4, 0.0f), 5, 17, 0);
    EXPECT_EQ(&type, pMesh->GetType());
    EXPECT_EQ(&graphics, pMesh->GetGraphics());
    EXPECT_EQ(17, pMesh->GetProvinceId());
    EXPECT_EQ(CIntPoint(3, 2), pMesh->GetOrigin());
    EXPECT_EQ(2, pMesh->GetCellCount());
    // The mesh belongs to the caller. The checks above are all EXPECT, which do not leave the
    // test, so this line is reached even when one fails.
    delete pMesh;
}

// Both icons start half a pixel left of and below the pen, with y growing upwards. The flag spans
// 23 x 11 pixels: its top is 718 - 3 - 0.5 = 714.5 and its bottom 703.5. The coin spans 15 x 15,
// from 717.5 down to 702.5. The texture's v grows downwards, against y.
TEST(FontIcons, TheFlagHangsThreePixelsBelowThePenAndTheCoinRightBelowIt)
{
    CSpriteVertex aFlag[4];
    CQevBitmapFontType::BuildFlagIcon(100, 718, 0.25f, 0.5f, 0.375f, 0.75f, aFlag);
    const CSpriteVertex aExpectedFlag[4] = {{99.5f, 714.5f, 0, 0.25f, 0.5f},
                                            {99.5f, 703.5f, 0, 0.25f, 0.75f},
                                            {122.5f, 703.5f, 0, 0.375f, 0.75f},
                                            {122.5f, 714.5f, 0, 0.375f, 0.5f}};
    CSpriteVertex aCoin[4];
    CQevBitmapFontType::BuildGoldIcon(124, 718, aCoin);
    const CSpriteVertex aExpectedCoin[4] = {{123.5f, 717.5f, 0, 0, 0},
                                            {123.5f, 702.5f, 0, 0, 1},
                                            {138.5f, 702.5f, 0, 1, 1},
                                            {138.5f, 717.5f, 0, 1, 0}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(aExpectedFlag[i].x, aFlag[i].x) << i;
        EXPECT_FLOAT_EQ(aExpectedFlag[i].y, aFlag[i].y) << i;
        EXPECT_FLOAT_EQ(aExpectedFlag[i].u, aFlag[i].u) << i;
        EXPECT_FLOAT_EQ(aExpectedFlag[i].v, aFlag[i].v) << i;
        EXPECT_FLOAT_EQ(0.0f, aFlag[i].z);
        EXPECT_FLOAT_EQ(aExpectedCoin[i].x, aCoin[i].x) << i;
        EXPECT_FLOAT_EQ(aExpectedCoin[i].y, aCoin[i].y) << i;
        EXPECT_FLOAT_EQ(aExpectedCoin[i].u, aCoin[i].u) << i;
        EXPECT_FLOAT_EQ(aExpectedCoin[i].v, aCoin[i].v) << i;
    }
}

TEST_F(GameTypes, AScreenTextDrawsTheFlagOfAKnownTagAndTheCoinAtThePen)
{
    auto* pSystem = new CFanSystem();
    CQevGraphics& graphics = Bundled(pSystem);
    LoadCountries({"DAN", "SWE"});
    graphics.LoadFlags();
    auto* pFont = dynamic_cast<CQevBitmapFontType*>(graphics.GetFont("Main_14"));
    ASSERT_NE(pFont, nullptr);
    // This unchecked cast is valid because CFanSystem created the device; with the default null
    // system it would be undefined behaviour.
    auto& device = static_cast<CFanDevice&>(*graphics.GetDevice());
    struct SCase
    {
        const char* pText;
        bool bFlag;
    };
    // The pen starts at (100, 768 - 50); the unknown tag draws nothing but takes its 24 pixels.
    for (const SCase& c : {SCase{"@SWE\xA4", true}, SCase{"@ZZZ\xA4", false}, SCase{"@swe\xA4", true}})
    {
        device.aFans.clear();
        device.ClearCalls();
        CIntPair area;
        pFont->DrawScreenText(c.pText, 0, 0, CIntPair(100, 50), CIntPair(300, 0), 0, 0, area);
        // Asserted before front() and back() are used, since both are undefined on an empty
        // vector. A known tag gives flag and coin, an unknown one the coin alone.
        ASSERT_EQ(c.bFlag ? 2u : 1u, device.aFans.size()) << c.pText;
        if (c.bFlag)
        {
            // Two countries: a grid of 2 x 1, Sweden in the right half.
            ASSERT_EQ(CIntPair(2, 1), graphics.GetFlagAtlas().GetGridSize());
            CSpriteVertex aFlag[4];
            // SWE was loaded second, so it has the second of two cells: u from 0.5 to 1, and v
            // over the full height.
            CQevBitmapFontType::BuildFlagIcon(100, 718, 0.5f, 0.0f, 1.0f, 1.0f, aFlag);
            ExpectFan(device.aFans.front(), aFlag);
        }
        CSpriteVertex aCoin[4];
        // The coin stands at 100 + 24 = 124 in all three cases, which shows that the unknown tag
        // moves the pen as far as a drawn flag.
        CQevBitmapFontType::BuildGoldIcon(124, 718, aCoin);
        ExpectFan(device.aFans.back(), aCoin);
    }
}
