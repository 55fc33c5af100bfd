// The map text types, their text block and the map label over the null device: the text
// block's keys (the far corner kept by "position", the alignment keywords, keys it ignores
// and keys its pairs report), the animated text's speed and its bad block told once, and the
// label's texture shared by text and colour, its font height, its quad and the depth states
// it leaves as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/intrect.h"
#include "foundation/scripttesthelpers.h"
#include "render/animatedmaptexttype.h"
#include "render/devicebuffer.h"
#include "render/maptextinfo.h"
#include "render/maptextobject.h"
#include "render/maptexttype.h"
#include "render/primitivebuffer.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// Checks text on the map from script to screen. The first tests read text blocks inside animated
// map text entries and look at the rectangle, alignment, colour and reported errors that result.
// The later ones make map labels and follow the texture of a label from its key through the
// texture handler to the quad it is drawn on. The device records its calls and states, so the
// tests can count the textures created and see which depth states held at the moment of drawing.
// Label types have to be read and loaded before a label is made.
class MapTextsTest : public SceneObjectsFixture
{
protected:
    // The base class has to be set up first, because MakeGraphics builds on the fixture's state.
    // After that, a test can read types straight away.
    void SetUp() override
    {
        SceneObjectsFixture::SetUp();
        MakeGraphics();
    }

    // The text block of an animated map text entry with the given block body.
    const CMapTextInfo* Block(const std::string& sBody, CString* pErrors = nullptr)
    {
        // Every call reads a new entry, A0, A1 and so on, so the lookup below finds this block and
        // not one read earlier in the same test.
        const CString sErrors = Read("objectTypes = { animatedmaptext = { name = \"A" + std::to_string(_iNext) +
                                     "\" textblock = { " + sBody + " } } }");
        if (pErrors != nullptr)
            *pErrors = sErrors;
        // The number moves on here, after both the script and the lookup have used it.
        auto* pType = dynamic_cast<CAnimatedMapTextType*>(
            _pGraphics->GetObjectType(CString("A") + std::to_string(_iNext++).c_str()));
        EXPECT_NE(pType, nullptr);
        // The block is part of its type, so the pointer is valid as long as the graphics object
        // keeps that type. It is null if the entry gave no such type.
        return pType != nullptr ? &pType->GetTextBlock() : nullptr;
    }

    int _iNext = 0;
};

// Gives the rectangle as "x,y width,height", so that a case in a table can state it as one string
// and a mismatch prints readably.
std::string Rect(const CMapTextInfo& block)
{
    const CIntRect rect = block.GetRect();
    return std::to_string(rect.position.x) + "," + std::to_string(rect.position.y) + " " + std::to_string(rect.size.x) +
           "," + std::to_string(rect.size.y);
}
}

TEST_F(MapTextsTest, TheTextBlocksKeys)
{
    // An empty block is the base line for the cases below: opaque white, no font, no text, an
    // empty rectangle and format 0, which is also what left alignment gives.
    const CMapTextInfo* pEmpty = Block("");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_TRUE(pEmpty->GetColor().IsWhite());
    EXPECT_EQ(pEmpty->GetColor().GetAlpha(), 1.0f);
    EXPECT_TRUE(pEmpty->GetFont().IsEmpty());
    EXPECT_TRUE(pEmpty->GetText().IsEmpty());
    EXPECT_EQ(Rect(*pEmpty), "0,0 0,0");
    EXPECT_EQ(pEmpty->GetFormat(), 0);

    struct SCase
    {
        const char* pBody;
        const char* pRect;
        std::int32_t iFormat;
    };
    // Setting the position keeps the far corner, so the order of the keys matters. After size
    // 100,20 the corner is 100,20, and position 10,5 leaves 90,15. Moving on to 30,-5 gives 100 -
    // 30 = 70 and 20 + 5 = 25. For the alignment, left is 0, right is 1 and centre is 2. The
    // keyword has to stand without quotes, as the quoted "centre" leaves 0.
    const SCase aCases[] = {
        // position before size: exactly what is given
        {"position = { x = 10 y = 5 } size = { x = 100 y = 20 }", "10,5 100,20", 0},
        // size before position: the size is the far corner
        {"size = { x = 100 y = 20 } position = { x = 10 y = 5 }", "10,5 90,15", 0},
        // two positions: the far corner never moves
        {"size = { x = 100 y = 20 } position = { x = 10 y = 5 } position = { x = 30 y = -5 }", "30,-5 70,25", 0},
        {"format = centre", "0,0 0,0", 2},
        {"format = right", "0,0 0,0", 1},
        {"format = right format = left", "0,0 0,0", 0},
        // another word leaves the alignment as it was
        {"format = right format = middle", "0,0 0,0", 1},
        {"format = \"centre\"", "0,0 0,0", 0},
    };
    for (const SCase& c : aCases)
    {
        CString sErrors;
        const CMapTextInfo* pBlock = Block(c.pBody, &sErrors);
        ASSERT_NE(pBlock, nullptr);
        EXPECT_EQ(Rect(*pBlock), c.pRect) << c.pBody;
        EXPECT_EQ(pBlock->GetFormat(), c.iFormat) << c.pBody;
        // No case may report an error, not even those with an alignment word that has no effect.
        EXPECT_TRUE(sErrors.IsEmpty()) << c.pBody << ": " << sErrors;
    }
    const CMapTextInfo* pFull =
        Block("font = \"AnimatedMapText\" text = \"Hello\" color = { 0.5 0.25 1.0 0.5 } format = centre");
    ASSERT_NE(pFull, nullptr);
    EXPECT_EQ(pFull->GetFont(), CString("AnimatedMapText"));
    EXPECT_EQ(pFull->GetText(), CString("Hello"));
    EXPECT_EQ(pFull->GetColor().GetGreen(), 0.25f);
    EXPECT_EQ(pFull->GetColor().GetAlpha(), 0.5f);
}

TEST_F(MapTextsTest, AKeyTheBlockDoesNotKnowIsSilentButOneInsideItsPairIsReported)
{
    CString sErrors;
    // The unknown key has a braced value of its own. The block has to pass over all of it, or the
    // x inside would upset the reading and the text after it would be lost.
    const CMapTextInfo* pBlock = Block("shadow = { x = 1 } text = \"kept\"", &sErrors);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->GetText(), CString("kept"));
    EXPECT_TRUE(sErrors.IsEmpty()) << sErrors;
    EXPECT_FALSE(_pLog->Contains("Error reading textblock"));

    pBlock = Block("position = { x = 1 z = 2 } text = \"after\"", &sErrors);
    ASSERT_NE(pBlock, nullptr);
    // Inside a pair the rule is stricter: z is neither x nor y and is reported.
    EXPECT_NE(sErrors.Find("Unexpected"), CString::npos) << sErrors;
    // What was read stays.
    EXPECT_EQ(pBlock->GetPosition().x, 1);
    EXPECT_EQ(pBlock->GetText(), CString("after"));
    // Counts the lines instead of asking whether there is one, so a message that is logged twice
    // for the same block fails as well.
    std::size_t iTold = 0;
    for (const CString& sLine : _pLog->GetLines())
        iTold += sLine.Find("Error reading textblock in file test.gfx") != CString::npos ? 1 : 0;
    EXPECT_EQ(iTold, 1u);
}

TEST_F(MapTextsTest, TheBlockWritesAnEmptyBlockAndAPairItsTwoStatements)
{
    // A rectangle is built from position and size, not from two corners: the second pair comes
    // back unchanged as 3,4.
    CMapTextInfo info("text", CIntRect(CIntPair(1, 2), CIntPair(3, 4)), "font", CColor(1, 0, 0, 1), 2);
    EXPECT_EQ(Rect(info), "1,2 3,4");
    EXPECT_EQ(info.GetFormat(), 2);
    // The layout of the writer does not matter here, so blanks, tabs and line ends are removed
    // before comparing. What remains is "{}", although text, font, colour and format are all set:
    // the block writes none of its fields.
    const std::string sBlock = ScriptTest::Write(false, [&](CPersistentWriter& writer) { info.Write(writer); });
    std::string sBare;
    for (char c : sBlock)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            sBare += c;
    EXPECT_EQ(sBare, "{}");
    const std::string sPair = ScriptTest::Write(false, [](CPersistentWriter& writer) { CIntPair(3, -4).Write(writer); });
    // The places of the four pieces are compared, which checks their order without fixing the
    // spacing around them. The negative number makes sure that the sign is written.
    const std::size_t iOpen = sPair.find('{');
    const std::size_t iX = sPair.find("x=3");
    const std::size_t iY = sPair.find("y=-4");
    const std::size_t iClose = sPair.find('}');
    ASSERT_NE(iX, std::string::npos) << sPair;
    ASSERT_NE(iY, std::string::npos) << sPair;
    EXPECT_LT(iOpen, iX);
    EXPECT_LT(iX, iY);
    EXPECT_LT(iY, iClose);

    CIntPair sum(1, 2);
    // += returns the changed pair, so the sum and the copy are both 1 + 10 = 11 and 2 - 20 = -18.
    const CIntPair copy = sum += CIntPair(10, -20);
    EXPECT_EQ(sum, CIntPair(11, -18));
    EXPECT_EQ(copy, CIntPair(11, -18));
}

TEST_F(MapTextsTest, AnAnimatedTextHasItsSpeedOrAHundredthAndMakesNoObject)
{
    // Both entries are read together, so the speed of the second must not spill over into the
    // first, which names none and stays at 0.01.
    EXPECT_EQ(Read("objectTypes = { animatedmaptext = { name = \"slow\" } animatedmaptext = { name = \"fast\" speed = 0.5 } }"),
              "");
    auto* pSlow = dynamic_cast<CAnimatedMapTextType*>(_pGraphics->GetObjectType("slow"));
    auto* pFast = dynamic_cast<CAnimatedMapTextType*>(_pGraphics->GetObjectType("fast"));
    ASSERT_NE(pSlow, nullptr);
    ASSERT_NE(pFast, nullptr);
    EXPECT_EQ(pSlow->GetSpeed(), 0.01f);
    EXPECT_EQ(pFast->GetSpeed(), 0.5f);
    _pGraphics->LoadAllTypes();
    // The type answers null even after loading. Creating by name then also gives null, and nothing
    // is added to the scene.
    EXPECT_EQ(pSlow->CreateInstance(), nullptr);
    CScene scene;
    EXPECT_EQ(_pGraphics->CreateObject("slow", &scene), nullptr);
    EXPECT_TRUE(scene.GetObjects().empty());
}

TEST_F(MapTextsTest, TheLabelsFontHeightShrinksForEachLongWord)
{
    struct SCase
    {
        const char* pText;
        std::int32_t iHeight;
    };
    // The height starts at 25 and loses one for each long word: none gives 25, one gives 24 and
    // two give 23. The length of the whole text does not count, as the four short words show. A
    // long word at the end counts too, although no blank follows it.
    const SCase aCases[] = {
        {"Stockholm", 25},
        {"Twelve chars", 25},
        // 13 letters, a blank, 4: one long word.
        {"Thirteenchars abcd", 24},
        {"Thirteenchars Fourteenchars", 23},
        {"short words only here", 25},
        {"Thirteenchars", 24},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CMapTextObject::GetFontHeight(c.pText, 128), c.iHeight) << c.pText;
}

TEST_F(MapTextsTest, LabelsOfOneTextAndColourShareATextureThatOutlivesThem)
{
    EXPECT_EQ(Read("objectTypes = { mapTextType = { name = \"MapText\" } }"), "");
    _pGraphics->LoadAllTypes();
    CScene scene;
    const CMatrix4 placement = CMatrix4::Translation(1.0f, 0.0f, 2.0f);
    // Clears the calls made so far, so the CreateTexture counts below cover the labels alone.
    Device().ClearCalls();
    CGraphicsObject* pFirst = _pGraphics->CreateMapTextObject("MapText", &scene, placement, "Uppsala", 0xFFFFFFFFu, 2.0f);
    // Same text and colour but another size. The size is no part of the texture key, so this label
    // has to find the texture of the first one.
    CGraphicsObject* pSecond = _pGraphics->CreateMapTextObject("MapText", &scene, placement, "Uppsala", 0xFFFFFFFFu, 1.0f);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(scene.GetObjects().size(), 2u);
    EXPECT_EQ(Device().CountCalls("CreateTexture"), 1u);
    auto* pLabel = dynamic_cast<CMapTextObject*>(pFirst);
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetLabelTexture(), dynamic_cast<CMapTextObject*>(pSecond)->GetLabelTexture());
    // The key is made of the text, the colour as eight hexadecimal digits and a fixed ending.
    // Since the colour is part of it, the red label below gets its own texture.
    const CString sKey = CMapTextObject::GetTextureKey("Uppsala", 0xFFFFFFFFu);
    EXPECT_EQ(sKey, CString("Uppsala_FFFFFFFF_MapText"));
    EXPECT_EQ(_pGraphics->GetTextureHandler().FindTexture(sKey), pLabel->GetLabelTexture());
    EXPECT_EQ(_pGraphics->GetTextureHandler().GetTextureSize(sKey), CIntPair(128, 64));
    // Another colour draws a texture of its own.
    CGraphicsObject* pRed = _pGraphics->CreateMapTextObject("MapText", &scene, placement, "Uppsala", 0xFFFF0000u, 1.0f);
    ASSERT_NE(pRed, nullptr);
    EXPECT_EQ(Device().CountCalls("CreateTexture"), 2u);
    EXPECT_NE(dynamic_cast<CMapTextObject*>(pRed)->GetLabelTexture(), pLabel->GetLabelTexture());

    // The quad: 1.2 x 0.6 times the size in the plane y = 0, textured, placed.
    const CPrimitiveBuffer* pPrimitive = pLabel->GetPrimitive();
    ASSERT_NE(pPrimitive, nullptr);
    EXPECT_EQ(pPrimitive->_iVertexCount, 6u);
    EXPECT_EQ(pPrimitive->_iTextureId, _pGraphics->GetTextureHandler().GetTextureId(sKey));
    // Reads the vertices as plain floats: position in 0 to 2, normal in 3 to 5 and texture
    // coordinates in 6 and 7. Dividing the stride by 4, the size of a float, gives the step from
    // one vertex to the next.
    const float* pVertices = reinterpret_cast<const float*>(pPrimitive->_pVertexBuffer->Lock(0, 0));
    ASSERT_NE(pVertices, nullptr);
    const std::size_t iFloats = pPrimitive->_iStride / 4;
    // Each row is x, z, u and v for size 2, so the half extents are 2 * 1.2 / 2 = 1.2 and 2 * 0.6
    // / 2 = 0.6. The two triangles share the diagonal from (1.2, -0.6) to (-1.2, 0.6). v is 0 at
    // the larger z, so the top row of the texture lies there.
    const float aExpected[6][5] = {{-1.2f, -0.6f, 0, 1}, {-1.2f, 0.6f, 0, 0}, {1.2f, -0.6f, 1, 1},
                                   {1.2f, -0.6f, 1, 1},  {-1.2f, 0.6f, 0, 0}, {1.2f, 0.6f, 1, 0}};
    for (std::size_t i = 0; i < 6; ++i)
    {
        const float* v = pVertices + i * iFloats;
        EXPECT_FLOAT_EQ(v[0], aExpected[i][0]) << i;
        EXPECT_EQ(v[1], 0.0f) << i;
        EXPECT_FLOAT_EQ(v[2], aExpected[i][1]) << i;
        EXPECT_EQ(v[4], 1.0f) << i;   // the normal points up
        EXPECT_EQ(v[6], aExpected[i][2]) << i;
        EXPECT_EQ(v[7], aExpected[i][3]) << i;
    }
    // Ends the access begun by Lock. The pointer must not be used after this.
    pPrimitive->_pVertexBuffer->Unlock();
    // The size is already in the vertices, so the world matrix is the placement without any
    // scaling.
    EXPECT_EQ(*pLabel->GetWorldMatrix(), placement);

    // Gone, the labels leave their textures with the cache for the next label of that text.
    _pGraphics->DestroyObject(pFirst, &scene);
    _pGraphics->DestroyObject(pSecond, &scene);
    EXPECT_NE(_pGraphics->GetTextureHandler().FindTexture(sKey), nullptr);
    CGraphicsObject* pAgain = _pGraphics->CreateMapTextObject("MapText", &scene, placement, "Uppsala", 0xFFFFFFFFu, 1.0f);
    ASSERT_NE(pAgain, nullptr);
    // The count is still 2, one white and one red texture: the new label found the white one under
    // its key instead of drawing it again.
    EXPECT_EQ(Device().CountCalls("CreateTexture"), 2u);
}

TEST_F(MapTextsTest, ALabelDrawsWithoutDepthAndPutsTheDepthStatesBack)
{
    EXPECT_EQ(Read("objectTypes = { mapTextType = { name = \"MapText\" } }"), "");
    _pGraphics->LoadAllTypes();
    CGraphicsObject* pLabel =
        _pGraphics->CreateMapTextObject("MapText", nullptr, CMatrix4(), "Kalmar", 0xFFFFFFFFu, 1.0f);
    ASSERT_NE(pLabel, nullptr);
    // Running with depth writing off and on shows that Render restores the value it found. If it
    // simply switched writing on afterwards, the round with 0 would fail.
    for (std::uint32_t iBefore : {0u, 1u})
    {
        Device().SetRenderState(_RS_ZENABLE_, 1);
        Device().SetRenderState(_RS_ZWRITEENABLE_, iBefore);
        // The setup calls just above are dropped from the record, so the loop below sees nothing
        // but what Render does.
        Device().ClearCalls();
        pLabel->Render(_pGraphics, &Device(), pLabel->GetWorldMatrix(), 0.0f, 0, 0);
        // At the draw both were off.
        std::uint32_t aiAtDraw[2] = {9, 9};
        bool bDrawn = false;
        for (const CNullRenderDevice::SCall& call : Device().GetCalls())
        {
            // Settings made after the draw are the restoring ones. Taking them in would overwrite
            // the values that held while drawing.
            if (call._sName == "SetRenderState" && !bDrawn)
            {
                if (call._aiArgs[0] == _RS_ZENABLE_)
                    aiAtDraw[0] = call._aiArgs[1];
                if (call._aiArgs[0] == _RS_ZWRITEENABLE_)
                    aiAtDraw[1] = call._aiArgs[1];
            }
            if (call._sName == "DrawPrimitive")
            {
                bDrawn = true;
                EXPECT_EQ(call._aiArgs[2], 2u);
            }
        }
        EXPECT_TRUE(bDrawn);
        EXPECT_EQ(aiAtDraw[0], 0u);
        EXPECT_EQ(aiAtDraw[1], 0u);
        EXPECT_EQ(Device().GetRenderState(_RS_ZENABLE_), 1u);
        EXPECT_EQ(Device().GetRenderState(_RS_ZWRITEENABLE_), iBefore);
        // Blending and the texture in stage 0 are not put back to an earlier value but left off
        // and empty.
        EXPECT_EQ(Device().GetRenderState(_RS_ALPHABLENDENABLE_), 0u);
        EXPECT_EQ(Device().GetTexture(0), nullptr);
    }
    delete pLabel;
}

TEST_F(MapTextsTest, ALabelWithTheTextureCacheFullShowsNothing)
{
    EXPECT_EQ(Read("objectTypes = { mapTextType = { name = \"MapText\" } }"), "");
    _pGraphics->LoadAllTypes();
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // Fills the cache to its last slot under names that all differ, so each texture takes a slot
    // of its own. A result of 0 or more means that a slot was given.
    for (int i = 0; textures.GetTextureCount() < CTextureHandler::_SLOT_COUNT_; ++i)
        ASSERT_GE(textures.AddTexture(CString("filler") + std::to_string(i).c_str(),
                                      Device().CreateTexture(1, 1, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_), CIntPair(1, 1)),
                  0);
    CGraphicsObject* pLabel = _pGraphics->CreateMapTextObject("MapText", nullptr, CMatrix4(), "Visby", 0xFFFFFFFFu, 1.0f);
    ASSERT_NE(pLabel, nullptr);
    auto* pMapText = dynamic_cast<CMapTextObject*>(pLabel);
    ASSERT_NE(pMapText, nullptr);
    // The label is made even so, with its quad but without a texture. The quad carries the id -1,
    // and the log names the text concerned.
    EXPECT_EQ(pMapText->GetLabelTexture(), nullptr);
    EXPECT_TRUE(_pLog->Contains("Map text \"Visby\": no texture could be made"));
    ASSERT_NE(pMapText->GetPrimitive(), nullptr);
    EXPECT_EQ(pMapText->GetPrimitive()->_iTextureId, -1);
    Device().ClearCalls();
    pLabel->Render(_pGraphics, &Device(), pLabel->GetWorldMatrix(), 0.0f, 0, 0);
    // The draw still takes place without a texture, so Render has to cope with a null label
    // texture.
    EXPECT_EQ(Device().CountCalls("DrawPrimitive"), 1u);
    delete pLabel;
}
