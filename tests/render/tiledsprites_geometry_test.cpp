// The resizeable tiled sprite and the cornered tile sprite: the quads they build for a size
// and a frame, their caps, their hit rectangles, and what they do without a texture.
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/corneredtilespriteobject.h"
#include "render/corneredtilespritetype.h"
#include "render/resizeablespriteobject.h"
#include "render/resizeablespritetype.h"
#include "rendertest.h"

namespace
{
class TiledSpriteTest : public rendertest::GraphicsFixture
{
protected:
    void ReadInto(CPersistent& type, const std::string& sText)
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
        reader.ReadObject(type);
    }

    std::string Texture(std::uint32_t iWidth, std::uint32_t iHeight)
    {
        std::string sName = "t";
        sName += std::to_string(iWidth) + "x" + std::to_string(iHeight) + ".tga";
        return _folder.Write(sName, rendertest::MakeTga32(iWidth, iHeight,
                                                          std::vector<std::uint32_t>(iWidth * iHeight, 0xFF808080u)));
    }

    // A loaded type of the texture with the keys.
    template <typename T>
    T* Make(std::uint32_t iWidth, std::uint32_t iHeight, const std::string& sKeys)
    {
        T* pType = new T(_pGraphics);
        _pGraphics->AddSpriteType("t", pType);
        ReadInto(*pType, "textureFile = \"" + Texture(iWidth, iHeight) + "\" " + sKeys);
        pType->LoadForMode(_pGraphics, 0);
        return pType;
    }

    rendertest::CScratchFolder _folder;
};

struct SRect
{
    float fLeft, fBottom, fRight, fTop, fU0, fU1, fVTop, fVBottom;
};

// The resizeable sprite's quads: bottom-left, top-left, top-right, ..., bottom-right.
std::vector<SRect> Quads(const std::vector<CSpriteVertex>& aVertices)
{
    std::vector<SRect> aQuads;
    for (std::size_t i = 0; i + 5 < aVertices.size(); i += 6)
        aQuads.push_back({aVertices[i].x, aVertices[i].y, aVertices[i + 2].x, aVertices[i + 2].y, aVertices[i].u,
                          aVertices[i + 2].u, aVertices[i + 2].v, aVertices[i].v});
    return aQuads;
}
}

TEST_F(TiledSpriteTest, ResizeableRowsColumnsAndPartialPieces)
{
    MakeGraphics();
    CResizeableSpriteType* pType = Make<CResizeableSpriteType>(32, 16, "");
    std::vector<CSpriteVertex> aVertices;
    struct SCase
    {
        std::int32_t iWidth, iHeight;
        std::size_t iQuads;
    };
    // Tile 32 x 16: columns while 32 pixels are left, rows while (r + 1) 16 <= SY, then
    // the rests of SX - right edge and SY + 1 - rows x 16.
    const SCase aCases[] = {
        {0, 0, 1},      // still the first whole tile
        {32, 16, 2},    // one tile and a partial row one texel high
        {100, 40, 12},  // 3 columns (+1 partial) x 2 rows (+1 partial)
        {65, 15, 2},    // one column plus a partial one of 32; one row, no rest
    };
    for (const SCase& c : aCases)
    {
        pType->SetTargetSize(CIntPair(c.iWidth, c.iHeight));
        pType->BuildQuads(0.0f, 1, aVertices);
        EXPECT_EQ(aVertices.size(), c.iQuads * 6) << c.iWidth << " x " << c.iHeight;
    }
    pType->SetTargetSize(CIntPair(32, 16));
    pType->BuildQuads(0.0f, 1, aVertices);
    const std::vector<SRect> aQuads = Quads(aVertices);
    ASSERT_EQ(aQuads.size(), 2u);
    // The whole tile one pixel larger each way, its top-left corner at (0, th + 1).
    EXPECT_FLOAT_EQ(aQuads[0].fLeft, 0.0f);
    EXPECT_FLOAT_EQ(aQuads[0].fRight, 33.0f);
    EXPECT_FLOAT_EQ(aQuads[0].fTop, 17.0f);
    EXPECT_FLOAT_EQ(aQuads[0].fBottom, 0.0f);
    EXPECT_FLOAT_EQ(aQuads[0].fVBottom, 1.0f);
    // The partial row: two pixels high from a whole tile's top edge, the frame's top 1/16.
    EXPECT_FLOAT_EQ(aQuads[1].fTop, 1.0f);
    EXPECT_FLOAT_EQ(aQuads[1].fBottom, -1.0f);
    EXPECT_FLOAT_EQ(aQuads[1].fVBottom, 1.0f / 16.0f);

    // Negative sizes are none; strict inside on every side.
    pType->SetTargetSize(CIntPair(-5, 20));
    EXPECT_EQ(pType->GetTargetSize(), CIntPair(0, 20));
    pType->SetTargetSize(CIntPair(50, 20));
    EXPECT_FALSE(pType->IsInside(CVector2(10, 15), CVector2(10, 10), 1.0f));
    EXPECT_TRUE(pType->IsInside(CVector2(11, 15), CVector2(10, 10), 1.0f));
    EXPECT_FALSE(pType->IsInside(CVector2(60, 15), CVector2(10, 10), 1.0f));
    EXPECT_EQ(pType->GetSize().x, 32);
}

TEST_F(TiledSpriteTest, ResizeableFramesByTimeAndTheirTileWidth)
{
    MakeGraphics();
    CResizeableSpriteType* pType = Make<CResizeableSpriteType>(128, 32, "noOfFrames = 4");
    std::vector<CSpriteVertex> aVertices;
    pType->SetTargetSize(CIntPair(32, 31));
    pType->BuildQuads(0.5f, 0, aVertices);
    ASSERT_FALSE(aVertices.empty());
    EXPECT_FLOAT_EQ(aVertices[0].u, 0.5f);   // the third frame of four
    pType->BuildQuads(1.0f, 0, aVertices);
    EXPECT_FLOAT_EQ(aVertices[0].u, 0.0f);
    // A frame past the last is the first.
    pType->BuildQuads(0.0f, 9, aVertices);
    EXPECT_FLOAT_EQ(aVertices[0].u, 0.0f);

    CResizeableSpriteType* pTwo = Make<CResizeableSpriteType>(128, 32, "noOfFrames = 2");
    pTwo->SetTargetSize(CIntPair(200, 31));
    pTwo->BuildQuads(0.0f, 1, aVertices);
    const std::vector<SRect> aQuads = Quads(aVertices);
    ASSERT_GE(aQuads.size(), 3u);
    EXPECT_FLOAT_EQ(aQuads[0].fRight - aQuads[0].fLeft, 65.0f);
    // With several frames a rest wider than a tile is a further whole tile, and the partial
    // column never reaches into the next frame.
    EXPECT_FLOAT_EQ(aQuads[2].fLeft, 128.0f);
    EXPECT_LE(aQuads.back().fU1, 0.5f);
    EXPECT_FLOAT_EQ(aQuads.back().fRight, 200.0f);
}

TEST_F(TiledSpriteTest, ResizeableCapsItsQuadsAndDrawsNothingWithoutATexture)
{
    MakeGraphics();
    CResizeableSpriteType* pType = Make<CResizeableSpriteType>(2, 2, "");
    std::vector<CSpriteVertex> aVertices;
    pType->SetTargetSize(CIntPair(400, 400));
    pType->BuildQuads(0.0f, 1, aVertices);
    EXPECT_EQ(aVertices.size(), CResizeableSpriteType::_MAX_QUADS_ * 6);

    CResizeableSpriteType* pMissing = new CResizeableSpriteType(_pGraphics);
    _pGraphics->AddSpriteType("missing", pMissing);
    ReadInto(*pMissing, "textureFile = \"" + _folder.Path("none.tga") + "\" size = { x = 100 y = 50 }");
    pMissing->LoadForMode(_pGraphics, 0);
    Device().ClearCalls();
    pMissing->Render(_pGraphics, _pGraphics->GetDevice(), nullptr, 0.0f, 0, 0);
    pMissing->Render(_pGraphics, _pGraphics->GetDevice(), nullptr, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 0u);
    std::size_t iLines = 0;
    for (const CString& sLine : _pLog->GetLines())
        iLines += sLine.Find("has no texture size") != CString::npos ? 1 : 0;
    EXPECT_EQ(iLines, 1u);
}

TEST_F(TiledSpriteTest, ResizeableObjectHandsItsSizeToTheType)
{
    MakeGraphics();
    CResizeableSpriteType* pType = Make<CResizeableSpriteType>(32, 16, "size = { x = 70 y = 20 }");
    CGraphicsObject* pObject = pType->CreateInstance(CPoint16Value{1024, 768});
    EXPECT_EQ(pObject->GetSize().x, 70);
    pObject->SetVariant(90 | (30 << 16));
    pObject->Update();
    EXPECT_EQ(pType->GetTargetSize(), CIntPair(90, 30));
    delete pObject;
}

TEST_F(TiledSpriteTest, CorneredSixteenRowsForWholeAndPartialSizes)
{
    MakeGraphics();
    // 32 x 32, borders 8: inner tiles 16 x 16.
    CCorneredTileSpriteType* pType = Make<CCorneredTileSpriteType>(32, 32, "borderSize = { x = 8 y = 8 }");
    struct SCase
    {
        std::int32_t iWidth, iHeight;
        std::size_t iQuads;
    };
    const SCase aCases[] = {
        // corners, one tile on each edge, one centre tile, a last row of zero height
        {32, 32, 10},
        // 2 inner columns + a partial of 4, 1 inner row + a partial of 6: 4 corners, top
        // and bottom 3 each, left and right 2 each, centre 3, last row 3
        {52, 38, 20},
        // narrower than the texture: no top or bottom edge and no last row
        {20, 48, 4 + 4 + 2},
    };
    for (const SCase& c : aCases)
    {
        pType->SetTargetSize(CIntPair(c.iWidth, c.iHeight));
        pType->BuildGeometry(1);
        EXPECT_EQ(pType->GetVertices().size(), c.iQuads * 6) << c.iWidth << " x " << c.iHeight;
    }
    // The partial pieces of 52 x 38: rx 4 at the right end of the top edge.
    pType->SetTargetSize(CIntPair(52, 38));
    pType->BuildGeometry(0);
    const std::vector<CSpriteVertex>& aVertices = pType->GetVertices();
    // Quad 7 (index 6) is the top edge's partial tile: x 40 .. 44, y -1 .. 8.
    EXPECT_FLOAT_EQ(aVertices[6 * 6 + 0].x, 40.0f - 0.5f);
    EXPECT_FLOAT_EQ(aVertices[6 * 6 + 2].x, 44.0f - 0.5f);
    EXPECT_FLOAT_EQ(aVertices[6 * 6 + 1].y, 1.0f - 0.5f);
    EXPECT_FLOAT_EQ(aVertices[6 * 6 + 0].y, -8.0f - 0.5f);
    EXPECT_FLOAT_EQ(aVertices[6 * 6 + 2].u, 12.0f / 32.0f);
    // The first corner: u 0 .. 8/32, v 0 .. 9/32.
    EXPECT_FLOAT_EQ(aVertices[2].u, 8.0f / 32.0f);
    EXPECT_FLOAT_EQ(aVertices[0].v, 9.0f / 32.0f);
}

TEST_F(TiledSpriteTest, CorneredFramesRebuildsAndTheCornersOnlyCase)
{
    MakeGraphics();
    CCorneredTileSpriteType* pType =
        Make<CCorneredTileSpriteType>(128, 32, "noOfFrames = 4 borderSize = { x = 4 y = 4 } size = { x = 64 y = 64 }");
    // The load built frame 0.
    EXPECT_EQ(pType->GetBuildCount(), 1u);
    EXPECT_FALSE(pType->GetVertices().empty());
    pType->BuildGeometry(3);
    EXPECT_FLOAT_EQ(pType->GetVertices()[0].u, 0.5f);
    pType->BuildGeometry(5);
    EXPECT_FLOAT_EQ(pType->GetVertices()[0].u, 0.0f);

    // The same frame and size draw without building again; a new size or frame builds.
    CMatrix4 world;
    pType->Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 2, 0);
    const std::uint32_t iBuilds = pType->GetBuildCount();
    pType->Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 2, 0);
    pType->SetTargetSize(CIntPair(64, 64));
    pType->Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 2, 0);
    EXPECT_EQ(pType->GetBuildCount(), iBuilds);
    pType->SetTargetSize(CIntPair(80, 64));
    pType->Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 2, 0);
    EXPECT_EQ(pType->GetBuildCount(), iBuilds + 1);
    pType->Render(_pGraphics, _pGraphics->GetDevice(), &world, 0.0f, 3, 0);
    EXPECT_EQ(pType->GetBuildCount(), iBuilds + 2);

    // Borders as wide as the texture leave no inner tile: the four corners alone.
    CCorneredTileSpriteType* pThin = Make<CCorneredTileSpriteType>(16, 16, "borderSize = { x = 8 y = 2 }");
    pThin->SetTargetSize(CIntPair(100, 100));
    pThin->BuildGeometry(0);
    EXPECT_EQ(pThin->GetVertices().size(), 4u * 6);
}

TEST_F(TiledSpriteTest, CorneredCapAndInclusiveInside)
{
    MakeGraphics();
    CCorneredTileSpriteType* pType = Make<CCorneredTileSpriteType>(4, 4, "borderSize = { x = 1 y = 1 }");
    pType->SetTargetSize(CIntPair(400, 400));
    pType->BuildGeometry(0);
    EXPECT_EQ(pType->GetVertices().size(), CCorneredTileSpriteType::_MAX_QUADS_ * 6);
    EXPECT_LT(pType->GetVertices().size(), static_cast<std::size_t>(CCorneredTileSpriteType::_SCRATCH_VERTICES_));
    pType->SetTargetSize(CIntPair(50, 20));
    EXPECT_TRUE(pType->IsInside(CVector2(10, 10), CVector2(10, 10), 1.0f));
    EXPECT_TRUE(pType->IsInside(CVector2(60, 30), CVector2(10, 10), 1.0f));
    EXPECT_FALSE(pType->IsInside(CVector2(61, 30), CVector2(10, 10), 1.0f));
}

TEST_F(TiledSpriteTest, CorneredObjectPlacesItsTopLeftCornerAndWritesItsColour)
{
    MakeGraphics();
    CCorneredTileSpriteType* pType = Make<CCorneredTileSpriteType>(32, 32, "borderSize = { x = 8 y = 8 }");
    CGraphicsObject* pObject = pType->CreateInstance(CPoint16Value{1024, 768});
    pObject->SetVariant(200 | (120 << 16));
    pObject->SetPosition(CIntPair(100, 50));
    EXPECT_FLOAT_EQ(pObject->GetLocalMatrix()->m[3][0], 100.0f - 512.0f);
    EXPECT_FLOAT_EQ(pObject->GetLocalMatrix()->m[3][1], 384.0f - 50.0f);
    pObject->SetWorldMatrix(*pObject->GetLocalMatrix());
    EXPECT_FLOAT_EQ(pObject->GetPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(pObject->GetPosition().y, 50.0f);
    EXPECT_EQ(pObject->HitTest(300, 170, nullptr, 0, 0, 0, nullptr, 0), 1.0f);
    EXPECT_EQ(pObject->HitTest(301, 170, nullptr, 0, 0, 0, nullptr, 0), 0.0f);
    pObject->Update();
    EXPECT_EQ(pType->GetTargetSize(), CIntPair(200, 120));
    delete pObject;
}
