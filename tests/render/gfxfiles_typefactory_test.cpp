// The interface description files: the five top-level blocks, the type factory with its
// table and the keys every type reads; and the load modes and reference count of a type.
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/3dobjecttype.h"
#include "render/corneredtilespritetype.h"
#include "render/lighttype.h"
#include "render/resizeablespritetype.h"
#include "render/spritetype.h"
#include "rendertest.h"

namespace
{
// Read dereferences _pGraphics, so each test calls MakeGraphics before it. An empty answer means
// the text was read without an error.
class GfxFileTest : public rendertest::GraphicsFixture
{
protected:
    // Reads the text as one *.gfx file into the graphics object; the reader's errors.
    CString Read(const std::string& sText) { return rendertest::ReadGfxText(*_pGraphics, sText); }
};

// A 3D type a library above the render library would add.
class CTestMeshType : public C3DObjectType
{
};

// Has the signature AddTypeMaker takes. The new type is handed to the caller, and the graphics
// object is not needed to make it.
CPersistent* MakeTestMeshType(CGraphics&) { return new CTestMeshType(); }

// Counts its loads and unloads.
class CCountingType : public CObjectType
{
public:
    // The base class runs first, so the type really changes its state and the counter merely tells
    // how often the mode functions got this far.
    void Load(CGraphics* pGraphics) override
    {
        CObjectType::Load(pGraphics);
        ++iLoads;
    }
    void Unload(CGraphics* pGraphics) override
    {
        CObjectType::Unload(pGraphics);
        ++iUnloads;
    }
    int iLoads = 0;
    int iUnloads = 0;
};
}

TEST_F(GfxFileTest, BlocksRegisterTheirEntriesInFileOrderAcrossBlocksAndFiles)
{
    MakeGraphics();
    // The sprite block is opened twice with the lights between, so "c" must follow "b" in the same
    // list while "sun" goes to a list of its own.
    EXPECT_TRUE(Read("spriteTypes = { spriteType = { name = \"a\" } corneredTileSpriteType = { name = \"b\" } }\n"
                     "lightTypes = { lightType = { name = \"sun\" } }\n"
                     "spriteTypes = { resizeableSpriteType = { name = \"c\" } }\n")
                    .IsEmpty());
    // A second read adds to the registry and does not start it anew, which puts "d" at index 3.
    EXPECT_TRUE(Read("spriteTypes = { spriteType = { name = \"d\" } }").IsEmpty());
    const auto& types = _pGraphics->GetSpriteTypes();
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[0].first, "a");
    EXPECT_NE(dynamic_cast<CSpriteType*>(types[0].second), nullptr);
    EXPECT_EQ(types[1].first, "b");
    EXPECT_NE(dynamic_cast<CCorneredTileSpriteType*>(types[1].second), nullptr);
    EXPECT_EQ(types[2].first, "c");
    EXPECT_NE(dynamic_cast<CResizeableSpriteType*>(types[2].second), nullptr);
    EXPECT_EQ(types[3].first, "d");
    ASSERT_EQ(_pGraphics->GetLightTypes().size(), 1u);
    EXPECT_EQ(_pGraphics->GetLightTypes()[0].first, "sun");
}

TEST_F(GfxFileTest, KeywordsIgnoreCaseNamesKeepItAndTheFirstOfARepeatedNameWins)
{
    MakeGraphics();
    EXPECT_TRUE(Read("SPRITETYPES = { SPRITETYPE = { name = \"Button\" textureFile = \"one.tga\" }\n"
                     "spritetype = { name = \"button\" textureFile = \"two.tga\" }\n"
                     "spriteType = { name = \"Button\" textureFile = \"three.tga\" } }")
                    .IsEmpty());
    const auto& types = _pGraphics->GetSpriteTypes();
    // The repeated "Button" still takes a place in the list; it is only the lookup that stops at
    // the first one, with one.tga. "button" differs in case and is an entry of its own.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(static_cast<CSpriteType*>(_pGraphics->GetSpriteType("Button"))->GetTextureFile(), "one.tga");
    EXPECT_EQ(static_cast<CSpriteType*>(_pGraphics->GetSpriteType("button"))->GetTextureFile(), "two.tga");
    // Names are compared exactly, unlike the keywords, so a third spelling finds nothing.
    EXPECT_EQ(_pGraphics->GetSpriteType("BUTTON"), nullptr);
}

TEST_F(GfxFileTest, AMakerAddedFromAboveWorksInAnyBlockAndUnknownKeysAreSkipped)
{
    MakeGraphics();
    // The maker has to be known before the text is read, since the keyword is looked up during
    // reading.
    _pGraphics->AddTypeMaker(_KEYWORD_MESHTYPE_, &MakeTestMeshType);
    const CString sErrors = Read("spriteTypes = { spriteType = { name = \"a\" } meshType = { name = \"m\" }\n"
                                 "  frame = { name = \"f\" } spriteType = { name = \"b\" } }\n"
                                 "objectTypes = { meshType = { name = \"n\" } }\n"
                                 "sounds = { x = 1 }\n");
    const auto& types = _pGraphics->GetSpriteTypes();
    // The entries are a, m and b. The unknown "frame" block is passed over with its content, and
    // the sprite type after it is still read.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[1].first, "m");
    EXPECT_NE(dynamic_cast<CTestMeshType*>(types[1].second), nullptr);
    EXPECT_EQ(types[2].first, "b");
    ASSERT_EQ(_pGraphics->GetObjectTypes().size(), 1u);
    // The same maker serves the objectTypes block; the block decides which registry receives the
    // type.
    EXPECT_NE(dynamic_cast<CTestMeshType*>(_pGraphics->GetObjectType("n")), nullptr);
    // "frame" names no type, and "sounds" is no block of these files.
    EXPECT_NE(sErrors.Find("Unexpected"), CString::npos);
    EXPECT_NE(sErrors.Find("frame"), CString::npos);
    EXPECT_NE(sErrors.Find("sounds"), CString::npos);
}

TEST_F(GfxFileTest, ATypeWithErrorsInItsBlockIsRegisteredAndReadingGoesOn)
{
    MakeGraphics();
    // The unknown key carries a block of its own. It must be skipped up to its closing brace, or
    // noOfFrames behind it and the entry "b" would be lost.
    const CString sErrors = Read("spriteTypes = { spriteType = { name = \"a\" colour = { 1 2 } noOfFrames = 2 }\n"
                                 "spriteType = { name = \"b\" } }");
    EXPECT_NE(sErrors.Find("Unexpected"), CString::npos);
    ASSERT_EQ(_pGraphics->GetSpriteTypes().size(), 2u);
    EXPECT_EQ(static_cast<CSpriteType*>(_pGraphics->GetSpriteType("a"))->GetFrameCount(), 2u);
}

TEST_F(GfxFileTest, AnEntryOfAnotherRegistryIsDroppedWithALine)
{
    MakeGraphics();
    Read("spriteTypes = { lightType = { name = \"sun\" } spriteType = { name = \"a\" } }");
    // The light is made inside a sprite block and ends up in neither registry, while its neighbour
    // "a" is kept.
    ASSERT_EQ(_pGraphics->GetSpriteTypes().size(), 1u);
    EXPECT_TRUE(_pGraphics->GetLightTypes().empty());
    EXPECT_TRUE(_pLog->Contains("does not belong in this block"));
}

TEST_F(GfxFileTest, CommonKeysLoadTypeExactlyAndNoRefCount)
{
    MakeGraphics();
    struct SCase
    {
        const char* pLoadType;
        std::uint32_t iExpected;
    };
    // Only the exact upper-case words count: INGAME gives 2, but ingame gives 0, the same as an
    // empty value.
    const SCase aCases[] = {{"FRONTEND", 1}, {"INGAME", 2}, {"ingame", 0}, {"Frontend", 0}, {"", 0}};
    std::string sText = "spriteTypes = {";
    // Each load type doubles as the name of its entry. That works because names keep their case,
    // so "INGAME" and "ingame" can be looked up separately.
    for (const SCase& c : aCases)
        sText += std::string(" spriteType = { name = \"") + c.pLoadType + "\" loadType = \"" + c.pLoadType + "\" }";
    sText += " spriteType = { name = \"n\" norefcount = yes } }";
    EXPECT_TRUE(Read(sText).IsEmpty());
    for (const SCase& c : aCases)
        EXPECT_EQ(_pGraphics->GetSpriteType(c.pLoadType)->GetLoadType(), c.iExpected) << c.pLoadType;
    EXPECT_TRUE(_pGraphics->GetSpriteType("n")->IsNoRefCount());
    EXPECT_FALSE(_pGraphics->GetSpriteType("INGAME")->IsNoRefCount());
}

TEST_F(GfxFileTest, LoadModesLoadOnceAndUnloadOnlyWhatIsLoaded)
{
    MakeGraphics();
    // Its load type is left unset, so it is bound to no mode: at the end it loads in mode 2 and
    // unloads in mode 1.
    CCountingType always;
    CCountingType frontEnd;
    frontEnd.SetLoadType(CObjectType::_LOAD_FRONTEND_);
    // The answer tells whether a load took place: not in the other mode, once in its own, and not
    // again while it is loaded.
    EXPECT_FALSE(frontEnd.LoadForMode(_pGraphics, 2));
    EXPECT_TRUE(frontEnd.LoadForMode(_pGraphics, 1));
    EXPECT_FALSE(frontEnd.LoadForMode(_pGraphics, 1));
    EXPECT_EQ(frontEnd.iLoads, 1);
    // Unloading follows the same rule: the other mode leaves the type loaded, and a second unload
    // in its own mode does nothing. The counters confirm that the virtual functions ran once each.
    EXPECT_FALSE(frontEnd.UnloadForMode(_pGraphics, 2));
    EXPECT_TRUE(frontEnd.UnloadForMode(_pGraphics, 1));
    EXPECT_FALSE(frontEnd.UnloadForMode(_pGraphics, 1));
    EXPECT_EQ(frontEnd.iUnloads, 1);
    EXPECT_TRUE(always.LoadForMode(_pGraphics, 2));
    EXPECT_TRUE(always.UnloadForMode(_pGraphics, 1));
}

TEST_F(GfxFileTest, ReleaseAnswersTheDecrementedCountWhichStaysAtZero)
{
    CCountingType type;
    type.AddRef();
    // One reference goes from 1 to 0. A further Release answers -1 but stores 0, so the third
    // answers -1 again and not -2, and a later AddRef starts from zero.
    EXPECT_EQ(type.Release(), 0);
    EXPECT_EQ(type.Release(), -1);
    EXPECT_EQ(type.GetRefCount(), 0);
    EXPECT_EQ(type.Release(), -1);
    EXPECT_EQ(type.GetRefCount(), 0);
}

TEST_F(GfxFileTest, NoFramesReadsAsOneFrameWithALine)
{
    MakeGraphics();
    // Each of the three sprite types is given zero, since each must correct the value to one frame
    // on its own.
    Read("spriteTypes = { spriteType = { name = \"s\" noOfFrames = 0 }\n"
         "resizeableSpriteType = { name = \"r\" noOfFrames = 0 }\n"
         "corneredTileSpriteType = { name = \"c\" noOfFrames = 0 } }");
    EXPECT_EQ(static_cast<CSpriteType*>(_pGraphics->GetSpriteType("s"))->GetFrameCount(), 1u);
    EXPECT_EQ(static_cast<CResizeableSpriteType*>(_pGraphics->GetSpriteType("r"))->GetFrameCount(), 1u);
    EXPECT_EQ(static_cast<CCorneredTileSpriteType*>(_pGraphics->GetSpriteType("c"))->GetFrameCount(), 1u);
    EXPECT_TRUE(_pLog->Contains("noOfFrames = 0 is read as 1"));
}
