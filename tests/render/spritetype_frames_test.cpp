// The sprite type and the sprite group over the null device: frame indices, the quad and
// its texture coordinates, the per-texel hit test, reference counting of the texture, and
// what a group writes into its type around a draw.
#include <gtest/gtest.h>

#include "render/spritegroup.h"
#include "render/spritetype.h"
#include "render/spritevertex.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "rendertest.h"

namespace
{
class SpriteTypeTest : public rendertest::GraphicsFixture
{
protected:
    // A type over a texture file of the scratch folder.
    CSpriteType* MakeType(const std::string& sFile, std::uint32_t iFrames = 1)
    {
        CSpriteType* pType = new CSpriteType(_pGraphics, CString(_folder.Path(sFile)));
        _pGraphics->AddSpriteType(CString(sFile), pType);
        if (iFrames != 1)
        {
            CByteBuffer buffer;
            const std::string sText = "noOfFrames = " + std::to_string(iFrames);
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
            reader.ReadObject(*pType);
        }
        return pType;
    }

    void WriteTga(const std::string& sFile, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iColor = 0xFFFFFFFFu)
    {
        _folder.Write(sFile, rendertest::MakeTga32(iWidth, iHeight, std::vector<std::uint32_t>(iWidth * iHeight, iColor)));
    }

    rendertest::CScratchFolder _folder;
};
}

TEST_F(SpriteTypeTest, FrameIndexByStateTimeAndOverride)
{
    MakeGraphics();
    struct SCase
    {
        std::uint32_t iFrames;
        std::uint16_t iFrameOrState;
        float fTime;
        std::int32_t iOverride;
        std::uint32_t iExpected;
    };
    const SCase aCases[] = {
        {1, 5, 0.0f, -1, 0},    // one frame: any frame is the first
        {4, 3, 0.0f, -1, 2},    // frames count from 1
        {4, 6, 0.0f, -1, 1},    // and wrap
        {4, 0, 0.6f, -1, 2},    // animated: 0.6 of the way through four frames
        {4, 0, 1.0f, -1, 0},    // a whole pass comes back to the first
        {4, 3, 0.0f, 0, 0},     // override 0: the first
        {4, 3, 0.0f, 2, 1},     // override n: frame n
        {4, 3, 0.0f, -5, 2},    // other negative overrides keep the index
    };
    for (const SCase& c : aCases)
    {
        CSpriteType type(_pGraphics);
        CByteBuffer buffer;
        const std::string sText = "noOfFrames = " + std::to_string(c.iFrames);
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
        reader.ReadObject(type);
        EXPECT_EQ(type.GetFrameIndex(c.fTime, c.iFrameOrState, c.iOverride), c.iExpected)
            << c.iFrames << " frames, " << c.iFrameOrState << " at " << c.fTime << ", override " << c.iOverride;
    }
}

TEST_F(SpriteTypeTest, TwoGroupsFetchTheTextureTwiceAndBothReleasesDropIt)
{
    MakeGraphics();
    WriteTga("button.tga", 64, 16);
    CSpriteType* pType = MakeType("button.tga", 4);
    CGraphicsObject* pFirst = _pGraphics->CreateGuiObject("button.tga", nullptr, false, CString());
    CGraphicsObject* pSecond = _pGraphics->CreateGuiObject("button.tga", nullptr, false, CString());
    ASSERT_NE(pFirst, nullptr);
    pFirst->Show();
    const std::int32_t iId = pType->GetTextureId();
    ASSERT_GE(iId, 0);
    EXPECT_EQ(pType->GetSize().x, 64);
    EXPECT_EQ(pFirst->GetSize().x, 16);
    EXPECT_EQ(pFirst->GetSize().y, 16);
    pSecond->Show();
    EXPECT_EQ(_pGraphics->GetTextureHandler().GetRefCount(iId), 2);
    EXPECT_EQ(pType->GetRefCount(), 2);
    pFirst->Hide();
    EXPECT_EQ(pType->GetTextureId(), iId);
    pSecond->Hide();
    EXPECT_EQ(pType->GetTextureId(), -1);
    EXPECT_EQ(pType->GetSize().x, 0);
    EXPECT_EQ(_pGraphics->GetTextureHandler().GetRefCount(iId), 0);
    // A group hidden twice gives back only one use.
    pFirst->Hide();
    EXPECT_EQ(pType->GetRefCount(), 0);
}

TEST_F(SpriteTypeTest, ANoRefCountTypeHoldsItsTextureFromLoadToUnload)
{
    MakeGraphics();
    WriteTga("frame.tga", 32, 32);
    CSpriteType* pType = MakeType("frame.tga");
    CByteBuffer buffer;
    buffer.Append("norefcount = yes", 16);
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
    reader.ReadObject(*pType);
    pType->LoadForMode(_pGraphics, 0);
    EXPECT_GE(pType->GetTextureId(), 0);
    pType->AddRef();
    pType->Release();
    EXPECT_GE(pType->GetTextureId(), 0);
    pType->UnloadForMode(_pGraphics, 0);
    EXPECT_EQ(pType->GetTextureId(), -1);
}

TEST_F(SpriteTypeTest, QuadCropsScaleAndQuarterTurns)
{
    MakeGraphics();
    WriteTga("strip.tga", 64, 32);
    CSpriteType* pType = MakeType("strip.tga", 2);
    pType->AddRef();
    CSpriteVertex aVertices[4];
    ASSERT_TRUE(pType->BuildQuad(1.0f, 1, aVertices));
    // Frame 2 of two: u from 0.5 to 1; the lower edge at y 0; shifted by half a pixel.
    EXPECT_FLOAT_EQ(aVertices[0].x, -0.5f);
    EXPECT_FLOAT_EQ(aVertices[0].y, -0.5f);
    EXPECT_FLOAT_EQ(aVertices[2].x, 31.5f);
    EXPECT_FLOAT_EQ(aVertices[2].y, 31.5f);
    EXPECT_FLOAT_EQ(aVertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(aVertices[2].u, 1.0f);
    EXPECT_FLOAT_EQ(aVertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(aVertices[1].v, 0.0f);

    // Scaled twice, cropped: the lower edge stays at the unscaled cropBottom.
    pType->SetCropRightBottom(4, 8);
    pType->SetCropLeftTop(0, 2);
    ASSERT_TRUE(pType->BuildQuad(2.0f, 0, aVertices));
    EXPECT_FLOAT_EQ(aVertices[0].y, 7.5f);
    EXPECT_FLOAT_EQ(aVertices[1].y, 59.5f);
    EXPECT_FLOAT_EQ(aVertices[2].x, 55.5f);
    EXPECT_FLOAT_EQ(aVertices[1].v, 2.0f / 32.0f);
    EXPECT_FLOAT_EQ(aVertices[0].v, 24.0f / 32.0f);

    // Two quarter turns: the first corner takes the third's coordinates.
    pType->SetCropRightBottom(0, 0);
    pType->SetCropLeftTop(0, 0);
    CSpriteVertex aPlain[4];
    pType->BuildQuad(1.0f, 0, aPlain);
    pType->SetQuarterTurns(2.0f);
    pType->BuildQuad(1.0f, 0, aVertices);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(aVertices[i].u, aPlain[(i + 2) % 4].u);
        EXPECT_FLOAT_EQ(aVertices[i].v, aPlain[(i + 2) % 4].v);
        EXPECT_FLOAT_EQ(aVertices[i].x, aPlain[i].x);
    }
    // A quarter turn of any other value turns nothing.
    pType->SetQuarterTurns(-2.0f);
    pType->BuildQuad(1.0f, 0, aVertices);
    EXPECT_FLOAT_EQ(aVertices[0].u, aPlain[0].u);
    // Cropped away entirely: nothing to draw.
    pType->SetCropLeftTop(0, 32);
    EXPECT_FALSE(pType->BuildQuad(1.0f, 0, aVertices));
    pType->Release();
}

TEST_F(SpriteTypeTest, TransparentTexelOfADxt3FrameAndClampedEdges)
{
    MakeGraphics();
    // 64 x 32, two frames; every texel opaque but column 35, row 5.
    std::vector<std::uint8_t> aBytes = rendertest::MakeDdsHeader(64, 32, 1, 4, "DXT3", 0, 0, 0, 0, 0);
    for (std::uint32_t iBlockRow = 0; iBlockRow < 8; ++iBlockRow)
        for (std::uint32_t iBlockColumn = 0; iBlockColumn < 16; ++iBlockColumn)
        {
            std::uint8_t aiAlpha[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            if (iBlockColumn == 35 / 4 && iBlockRow == 5 / 4)
                aiAlpha[7 / 2] = 0x0F;   // texel 7 of the block: the high nibble
            aBytes.insert(aBytes.end(), aiAlpha, aiAlpha + 8);
            const std::uint8_t aiColour[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
            aBytes.insert(aBytes.end(), aiColour, aiColour + 8);
        }
    _folder.Write("icon.dds", aBytes);
    CSpriteType* pType = MakeType("icon.dds", 2);
    CByteBuffer buffer;
    buffer.Append("transparencecheck = yes", 23);
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
    reader.ReadObject(*pType);
    pType->AddRef();
    EXPECT_TRUE(pType->IsTransparentAt(CVector2(3, 5), 2));
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(3, 5), 1));
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(4, 5), 2));
    // Frame 0 counts as the first.
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(3, 5), 0));
    // Points on or past the inclusive right and bottom edges, or left of the frame, stay in it.
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(32, 31), 2));
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(500, 500), 2));
    EXPECT_FALSE(pType->IsTransparentAt(CVector2(-40, -3), 2));
    // The file's "transparencecheck" wins over an object's wish.
    pType->SetTransparencyCheck(false);
    EXPECT_TRUE(pType->IsTransparentAt(CVector2(3, 5), 2));
    pType->Release();

    CSpriteType unchecked(_pGraphics);
    CByteBuffer noBuffer;
    noBuffer.Append("transparencecheck = no", 22);
    CPersistentReader noReader(new CTextLexer(new CMemoryFile(&noBuffer, false, 0)), "test");
    noReader.ReadObject(unchecked);
    unchecked.SetTransparencyCheck(true);
    EXPECT_FALSE(unchecked.HasTransparencyCheck());
    CSpriteType open(_pGraphics);
    open.SetTransparencyCheck(true);
    EXPECT_TRUE(open.HasTransparencyCheck());
    open.SetAlwaysTransparent();
    EXPECT_TRUE(open.IsTransparentAt(CVector2(0, 0), 1));
}

TEST_F(SpriteTypeTest, InsideTheFrameWithInclusiveEdges)
{
    MakeGraphics();
    WriteTga("strip.tga", 64, 32);
    CSpriteType* pType = MakeType("strip.tga", 2);
    pType->AddRef();
    EXPECT_TRUE(pType->IsInside(CVector2(42, 52), CVector2(10, 20), 1.0f));
    EXPECT_TRUE(pType->IsInside(CVector2(10, 20), CVector2(10, 20), 1.0f));
    EXPECT_FALSE(pType->IsInside(CVector2(43, 20), CVector2(10, 20), 1.0f));
    EXPECT_TRUE(pType->IsInside(CVector2(74, 84), CVector2(10, 20), 2.0f));
    EXPECT_FALSE(pType->IsInside(CVector2(9, 20), CVector2(10, 20), 1.0f));
    pType->Release();
}

TEST_F(SpriteTypeTest, GroupsWriteTheirOwnValuesIntoTheTypeAroundADraw)
{
    MakeGraphics();
    WriteTga("bar.tga", 32, 16);
    CSpriteType* pType = MakeType("bar.tga");
    CSpriteGroup first(CPoint16Value{1024, 768}, pType);
    CSpriteGroup second(CPoint16Value{1024, 768}, pType);
    first.Show();
    second.Show();
    first.SetCropRightBottom(3, 4);
    second.SetCropRightBottom(7, 8);
    first.SetAlpha(0.25f);
    first.SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f), true);
    CMatrix4 world;
    first.Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 0, 0);
    EXPECT_EQ(pType->GetCropRight(), 3);
    EXPECT_EQ(pType->GetCropBottom(), 4);
    // The tint reached the device as the texture factor.
    EXPECT_GE(Device().CountCalls("SetTextureStageState"), 1u);
    second.Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 0, 0);
    EXPECT_EQ(pType->GetCropRight(), 7);
    EXPECT_EQ(pType->GetCropBottom(), 8);
    // Afterwards the draw factor is 1 whatever the group had.
    EXPECT_FLOAT_EQ(pType->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(first.GetAlpha(), 0.25f);

    second.SetScale(2.0f);
    EXPECT_EQ(second.GetSize().x, 64);
    EXPECT_EQ(second.GetSize().y, 32);
    first.SetSpriteRotation(1.0f);
    first.Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 0, 0);
    EXPECT_FLOAT_EQ(pType->GetQuarterTurns(), -1.0f);
    first.Hide();
    second.Hide();
}

TEST_F(SpriteTypeTest, ClickSoundThroughTheGroupAndFramesDrawnAsAFan)
{
    MakeGraphics();
    WriteTga("knob.tga", 16, 16);
    CSpriteType* pType = MakeType("knob.tga");
    CByteBuffer buffer;
    buffer.Append("clicksound = \"click\"", 20);
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
    reader.ReadObject(*pType);
    CSpriteGroup group(CPoint16Value{1024, 768}, pType);
    EXPECT_EQ(group.GetTextureFile(), "click");
    group.Show();
    Device().ClearCalls();
    CMatrix4 world;
    group.Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 0, 0);
    const auto draws = Device().GetCalls("DrawPrimitiveUP");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]._aiArgs[0], static_cast<std::uint32_t>(_PT_TRIANGLEFAN_));
    EXPECT_EQ(draws[0]._aiArgs[1], 2u);
    // Blending was on for the draw only.
    EXPECT_EQ(Device().GetRenderState(_RS_ALPHABLENDENABLE_), 0u);
    group.Hide();
}
