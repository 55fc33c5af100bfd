// The text sprite type and its object over the null device, with a font that records what it
// is asked to render: the type's keys and loading, the run-time type of the text objects,
// the image of one or several frames, the frame and technique a state draws, the strict hit
// test, and the image given up and rendered again on Hide and Show and around a reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/mathhelpers.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/materialinfo.h"
#include "render/spriteobject.h"
#include "render/spritevertex.h"
#include "render/textspritetype.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// A font whose text is 8 pixels a character and 10 high; FitText cuts to what the width holds.
class CRecordingFont : public CMaterialInfo
{
public:
    // One recorded CreateTextTexture call. The tests read these fields to see how a sprite object
    // turns its type, background and text parameters into a request to the font.
    struct SCall
    {
        CString sText;
        bool bOld = false;
        // Holds boxSize as it came in, before the font overwrites it with the size of the box it
        // made.
        CIntPair backgroundSize;
        bool bBackground = false;
        std::int32_t iWidth = 0;
        std::int32_t iHeight = 0;
        CIntPair border;
        std::int32_t iAlignment = 0;
        bool bFit = false;
        std::int32_t iRepeat = 0;
        bool bNinePatch = false;
    };

    CRecordingFont(CGraphics& graphics, const char* pName) : _graphics(graphics) { _Name = pName; }

    // Takes over the caller's reference to pOld: the texture is either handed back as the result
    // or released here, so the caller must go on with the return value and drop its old pointer.
    // iRepeat and bNinePatch are recorded but play no part in the size.
    CDeviceTexture* CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                      const CString& sText, CDeviceTexture* pBackground, std::int32_t iMaxWidth,
                                      std::int32_t iFixedHeight, const CIntPair& border, std::int32_t iAlignment,
                                      bool bFixedSize, std::int32_t iRepeat, bool bNinePatch) override
    {
        // Recorded first, because boxSize is both input and output and is overwritten further
        // down, and because a call that yields no image must count too.
        aCalls.push_back(SCall{sText, pOld != nullptr, boxSize, pBackground != nullptr, iMaxWidth, iFixedHeight,
                               border, iAlignment, bFixedSize, iRepeat, bNinePatch});
        // Nothing to draw: the old image is released and null returned, with textureSize and
        // boxSize left as the caller set them.
        if (sText.IsEmpty() && pBackground == nullptr)
        {
            if (pOld != nullptr)
                pOld->Release();
            return nullptr;
        }
        // A fixed size counts only with a width other than 0. Otherwise the text is measured:
        // "Hello" without a border gives 40 by 10, and 19 characters with a border of 6 and 4 give
        // 164 by 18.
        boxSize = bFixedSize && iMaxWidth != 0
                      ? CIntPair(iMaxWidth, iFixedHeight != 0 ? iFixedHeight : 10 + 2 * border.y)
                      : CIntPair(8 * static_cast<std::int32_t>(sText.Length()) + 2 * border.x, 10 + 2 * border.y);
        // Rounded up to powers of two, so a box of 114 by 16 lies in a texture of 128 by 16. The
        // lower bound of 1 keeps an empty box from asking for a texture of size 0.
        textureSize = CIntPair(static_cast<std::int32_t>(NextPowerOfTwo(std::max(1, boxSize.x))),
                               static_cast<std::int32_t>(NextPowerOfTwo(std::max(1, boxSize.y))));
        // An old texture of the right size is returned with its reference count untouched. In any
        // other case it is released before a new one is created.
        if (pOld != nullptr && pOld->GetWidth() == static_cast<std::uint32_t>(textureSize.x)
            && pOld->GetHeight() == static_cast<std::uint32_t>(textureSize.y))
            return pOld;
        if (pOld != nullptr)
            pOld->Release();
        return _graphics.GetDevice()->CreateTexture(textureSize.x, textureSize.y, 1, _TEXTURE_RENDER_TARGET_,
                                                    _FMT_A8R8G8B8_);
    }

    // The border is taken off the width on both sides, then whole characters are counted: 114 with
    // a border of 6 leaves 102, which holds 12. The height is recorded but does not limit the
    // text.
    void FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                 const CIntPair& border) override
    {
        aFits.push_back({iMaxWidth, iMaxHeight, border.x, border.y});
        // The lower bound of 0 matters when the borders are wider than the box, since a negative
        // count would become a huge length in the cast below.
        const std::int32_t iChars = std::max(0, (iMaxWidth - 2 * border.x) / 8);
        sOut = static_cast<std::int32_t>(sText.Length()) <= iChars ? sText : sText.SubString(0, static_cast<std::size_t>(iChars));
    }

    std::vector<SCall> aCalls;
    // One row for each FitText call, in the order width, height, border x, border y.
    std::vector<std::vector<std::int32_t>> aFits;

private:
    // Used for its device whenever a new texture is needed, so the graphics object must exist
    // before the font and outlive its last render.
    CGraphics& _graphics;
};

// The four button techniques, each one pass of programs that do nothing.
std::vector<std::uint8_t> ButtonEffect()
{
    // Both programs are repeated for each technique, so the techniques differ in name alone and a
    // test can tell them apart only by that name.
    std::string sText;
    for (const char* pName : {"up", "down", "over", "disable"})
        sText += std::string("technique ") + pName
               + "\n{\n    pass P0\n    {\n        vertex {{\nuniform mat4 WorldViewProjectionMatrix;\n"
                 "void main() { gl_Position = vec4(0.0); }\n        }}\n        fragment {{\nuniform sampler2D tex0;\n"
                 "void main() { }\n        }}\n    }\n}\n";
    return std::vector<std::uint8_t>(sText.begin(), sText.end());
}

// Gives the tests two backgrounds of different size, one effect file and the recording font.
// ReadType registers a type under the name "T", and MakeShown builds on it by creating an object
// of that name.
class TextSpritesTest : public SceneObjectsFixture
{
protected:
    void SetUp() override
    {
        // The inherited set-up runs first, since the folder and graphics members used below come
        // from it.
        SceneObjectsFixture::SetUp();
        _pFolder->Write("gfx/caption.tga", MakeTga32(120, 20, std::vector<std::uint32_t>(120 * 20, 0xFF806040u)));
        _pFolder->Write("gfx/other.tga", MakeTga32(64, 32, std::vector<std::uint32_t>(64 * 32, 0xFF204080u)));
        _pFolder->Write("gfx/FX/button.fx", ButtonEffect());
        MakeGraphics();
        // Made after MakeGraphics because it keeps a reference to the graphics object. The name it
        // is added under is the one the tests pass as their font.
        _pFont = new CRecordingFont(*_pGraphics, "caption");
        _pGraphics->AddFont("caption", _pFont);
    }

    // One textSpriteType entry of the keys given, read and loaded.
    CTextSpriteType* ReadType(const std::string& sKeys)
    {
        // A failed expectation here does not stop the test, so callers that use the returned
        // pointer check it again with ASSERT_NE.
        EXPECT_EQ(Read("spriteTypes = { textSpriteType = { name = \"T\" " + sKeys + " } }"), "");
        _pGraphics->LoadAllTypes();
        CTextSpriteType* pType = dynamic_cast<CTextSpriteType*>(_pGraphics->GetSpriteType("T"));
        EXPECT_NE(pType, nullptr);
        return pType;
    }

    // A shown object of the type "T" with the text set through the text box.
    CSpriteObject* MakeShown(const std::string& sKeys, const char* pText = "Hello", const char* pBackground = "")
    {
        // The result is not needed: the object finds the type by its name "T". The object is
        // created without a font, so Show renders nothing and the text set afterwards gives
        // exactly one recorded call.
        ReadType(sKeys);
        CSpriteObject* pObject = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("T", nullptr, false, CString()));
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer, hence the expectation followed by a plain check.
        EXPECT_NE(pObject, nullptr);
        if (pObject == nullptr)
            return nullptr;
        pObject->Show();
        pObject->SetTextParameters(pText, "caption", pBackground, 0, 0, 0, 0, 0, 1);
        return pObject;
    }

    CRecordingFont* _pFont = nullptr;   // owned by the graphics object
};

// The u of the quad's left edge and its span.
std::pair<float, float> FrameU(const CSpriteObject& object, std::uint16_t iState)
{
    // Corner 0 is the lower left and corner 2 the upper right, so their difference in u is the
    // width of the frame. BuildQuad's result is not checked, so this is for objects that have
    // something to draw.
    CSpriteVertex aVertices[4];
    object.BuildQuad(iState, aVertices);
    return {aVertices[0].u, aVertices[2].u - aVertices[0].u};
}
}

TEST_F(TextSpritesTest, TheEntryReadsItsKeysAndOnlyANoRefCountTypeHoldsItsTexture)
{
    CTextSpriteType* pType = ReadType("textureFile = \"gfx/caption.tga\" noOfFrames = 3 defaultAnimationTime = 2.5 "
                                      "clicksound = \"click\"");
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetFrameCount(), 3u);
    EXPECT_EQ(pType->GetAnimationTime(), 2.5f);
    EXPECT_EQ(pType->GetClickSound(), CString("click"));
    // No effect file: the cache is never asked.
    EXPECT_EQ(pType->GetEffectId(), 0);
    // Id 0 stands for no effect, which is why the first effect loaded further down gets id 1.
    EXPECT_EQ(_pGraphics->GetEffectHandler().GetEffectCount(), 0);
    // Counted by reference: the objects take the texture, Load does not.
    EXPECT_EQ(pType->GetTextureId(), -1);
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 0);

    // Read directly, not through ReadType, because that helper is tied to the name "T".
    Read("spriteTypes = { textSpriteType = { name = \"N\" textureFile = \"gfx/caption.tga\" norefcount = yes "
         "effectFile = \"gfx/FX/button.fx\" } }");
    auto* pHeld = dynamic_cast<CTextSpriteType*>(_pGraphics->GetSpriteType("N"));
    ASSERT_NE(pHeld, nullptr);
    pHeld->Load(_pGraphics);
    EXPECT_GE(pHeld->GetTextureId(), 0);
    // The one reference is the type's own, taken by Load and given back by Unload; no object of
    // this type exists.
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 1);
    EXPECT_EQ(pHeld->GetEffectId(), 1);
    // The file gfx/FX/button.fx is found in the cache under the key "ButtonEffect".
    EXPECT_NE(_pGraphics->GetEffectHandler().GetEffectByKey("ButtonEffect"), nullptr);
    pHeld->Unload(_pGraphics);
    EXPECT_EQ(pHeld->GetTextureId(), -1);
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 0);
    // The effect stays with the cache.
    EXPECT_EQ(pHeld->GetEffectId(), 1);
}

TEST_F(TextSpritesTest, ATextObjectOfAnUnknownTypeGetsARunTimeTypeThatIsNotLoaded)
{
    CGraphicsObject* pFirst = _pGraphics->CreateTextGuiObject("caption_box", "One", "caption", "", 0, 0, 0, 0, nullptr,
                                                              0, true);
    ASSERT_NE(pFirst, nullptr);
    auto* pType = dynamic_cast<CTextSpriteType*>(_pGraphics->GetSpriteType("caption_box"));
    ASSERT_NE(pType, nullptr);
    // The run-time type has a size of 120 by 200 although every number passed to the call is 0.
    EXPECT_EQ(pType->GetObjectSize(), CIntPair(120, 200));
    EXPECT_FALSE(pType->IsLoaded());
    EXPECT_EQ(pType->GetFrameCount(), 1u);
    CGraphicsObject* pSecond = _pGraphics->CreateTextGuiObject("caption_box", "Two", "caption", "", 0, 0, 0, 0, nullptr,
                                                               0, true);
    ASSERT_NE(pSecond, nullptr);
    // The second object found the type made for the first, so the name is registered once.
    EXPECT_EQ(_pGraphics->GetSpriteTypes().size(), 1u);
    // Made hidden: the text is kept, nothing rendered until the object shows.
    EXPECT_TRUE(_pFont->aCalls.empty());
    pFirst->Show();
    ASSERT_EQ(_pFont->aCalls.size(), 1u);
    EXPECT_EQ(_pFont->aCalls[0].sText, CString("One"));
}

TEST_F(TextSpritesTest, ThreeFramesOverA120By20BackgroundAreAQuarterOfItEach)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\" noOfFrames = 3");
    ASSERT_NE(pObject, nullptr);
    ASSERT_EQ(_pFont->aCalls.size(), 1u);
    const CRecordingFont::SCall& call = _pFont->aCalls[0];
    EXPECT_TRUE(call.bBackground);
    // Three frames divide the width of 120 by four, not three: 30 pixels each. The image then
    // takes 3 * 30 = 90 pixels, which needs a texture 128 wide, and a height of 20 needs 32.
    EXPECT_EQ(call.iWidth, 30);
    EXPECT_EQ(call.iHeight, 20);
    EXPECT_TRUE(call.bFit);
    EXPECT_EQ(call.iRepeat, 3);
    EXPECT_FALSE(call.bNinePatch);
    EXPECT_EQ(pObject->GetImageSize(), CIntPair(90, 20));
    EXPECT_EQ(pObject->GetImageTextureSize(), CIntPair(128, 32));
    EXPECT_EQ(pObject->GetSize().x, 30);
    EXPECT_EQ(pObject->GetSize().y, 20);

    struct SCase
    {
        std::uint16_t iState;
        int iFrame;
    };
    // Without an effect the state picks the frame, clamped to the last; 0 is the first.
    const SCase aCases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}};
    for (const SCase& c : aCases)
    {
        const auto [fLeft, fSpan] = FrameU(*pObject, c.iState);
        EXPECT_FLOAT_EQ(fSpan, 30.0f / 128.0f) << "state " << c.iState;
        // State 2 is the second frame and starts at 30/128; states 3 and 5 both start at 60/128.
        EXPECT_FLOAT_EQ(fLeft, c.iFrame * 30.0f / 128.0f) << "state " << c.iState;
    }
    CSpriteVertex aVertices[4];
    ASSERT_TRUE(pObject->BuildQuad(2, aVertices));
    // The fan: lower left, upper left, upper right, lower right, in pixels with y up.
    EXPECT_EQ(aVertices[0].x, 0.0f);
    EXPECT_EQ(aVertices[0].y, 0.0f);
    // The far corner is the frame size less one: 30 - 1 and 20 - 1.
    EXPECT_EQ(aVertices[2].x, 29.0f);
    EXPECT_EQ(aVertices[2].y, 19.0f);
    // The image fills 20 of the texture's 32 rows, so the lower edge is at 20/32. v grows
    // downwards while y grows upwards.
    EXPECT_FLOAT_EQ(aVertices[0].v, 20.0f / 32.0f);
    EXPECT_EQ(aVertices[1].v, 0.0f);
}

TEST_F(TextSpritesTest, MarginsCropTheFrameAndAFrameCroppedAwayDrawsNothing)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\" noOfFrames = 3");
    ASSERT_NE(pObject, nullptr);
    pObject->SetCropRightBottom(4, 2);
    pObject->SetCropLeftTop(3, 1);
    CSpriteVertex aVertices[4];
    ASSERT_TRUE(pObject->BuildQuad(1, aVertices));
    EXPECT_EQ(aVertices[0].x, 3.0f);
    EXPECT_EQ(aVertices[0].y, 2.0f);
    // 25: the width less the right margin and less one. The left margin moves only the left edge.
    EXPECT_EQ(aVertices[2].x, 30.0f - 4.0f - 1.0f);
    EXPECT_EQ(aVertices[2].y, 20.0f - 1.0f - 1.0f);
    EXPECT_FLOAT_EQ(aVertices[0].u, 3.0f / 128.0f);
    // The margins come off the whole strip of 90 before it is divided by three, so the span is
    // 83/384 and not the 23/128 that one frame less its margins would give.
    EXPECT_FLOAT_EQ(aVertices[2].u - aVertices[0].u, (90.0f - 4.0f - 3.0f) / (128.0f * 3.0f));
    EXPECT_FLOAT_EQ(aVertices[1].v, 1.0f / 32.0f);
    EXPECT_FLOAT_EQ(aVertices[0].v, 1.0f / 32.0f + (20.0f - 2.0f - 1.0f) / 32.0f);

    struct SCase
    {
        std::int16_t a1, a2, b1, b2;
        bool bDrawn;
    };
    // In the order right, bottom, left, top. A right margin of 29 leaves one pixel of the 30 and
    // still draws, 30 leaves none; a bottom margin of 25 on a frame 20 high still draws.
    const SCase aCases[] = {{29, 0, 0, 0, true}, {30, 0, 0, 0, false}, {0, 0, 30, 0, false},
                            {0, 0, 0, 20, false}, {0, 25, 0, 0, true}};
    for (const SCase& c : aCases)
    {
        pObject->SetCropRightBottom(c.a1, c.a2);
        pObject->SetCropLeftTop(c.b1, c.b2);
        EXPECT_EQ(pObject->BuildQuad(1, aVertices), c.bDrawn) << c.a1 << " " << c.a2 << " " << c.b1 << " " << c.b2;
        // Cleared for each case, so that the count below belongs to this one draw and can be held
        // against what BuildQuad answered.
        Device().ClearCalls();
        pObject->Render(_pGraphics, &Device(), pObject->GetWorldMatrix(), 0.0f, 1, 0);
        EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), c.bDrawn ? 1u : 0u);
    }
}

TEST_F(TextSpritesTest, WithAnEffectTheStateChoosesTheTechniqueAndZeroDrawsWithoutIt)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\" noOfFrames = 3 effectFile = \"gfx/FX/button.fx\"");
    ASSERT_NE(pObject, nullptr);
    CEffect* pEffect = _pGraphics->GetEffectHandler().GetEffectByKey("ButtonEffect");
    ASSERT_NE(pEffect, nullptr);
    struct SCase
    {
        std::uint16_t iState;
        const char* pTechnique;
    };
    // States 1 to 4 are up, down, over and disable. A state beyond them, such as 7, falls back to
    // "up".
    const SCase aCases[] = {{2, "down"}, {3, "over"}, {4, "disable"}, {1, "up"}, {7, "up"}, {0, nullptr}};
    for (const SCase& c : aCases)
    {
        Device().ClearCalls();
        pObject->Render(_pGraphics, &Device(), pObject->GetWorldMatrix(), 0.0f, c.iState, 0);
        EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 1u) << c.iState;
        const std::vector<CNullRenderDevice::SCall> aPasses = Device().GetCalls("EffectPass");
        if (c.pTechnique == nullptr)
        {
            // State 0 still draws once, as counted above, but without a pass of the effect.
            EXPECT_TRUE(aPasses.empty());
            continue;
        }
        ASSERT_EQ(aPasses.size(), 1u) << c.iState;
        // The recorded pass carries the index of the technique, which is turned back into its name
        // for the comparison.
        EXPECT_EQ(pEffect->GetTechniqueName(static_cast<std::int32_t>(aPasses[0]._aiArgs[0])), CString(c.pTechnique));
        // Through the effect the image is one frame: the first, whatever the state.
        EXPECT_EQ(FrameU(*pObject, c.iState).first, 0.0f);
    }
    // Read after the last case, state 0, so this is what a draw without the effect leaves behind:
    // blending off, alpha test on.
    EXPECT_EQ(Device().GetRenderState(_RS_ALPHABLENDENABLE_), 0u);
    EXPECT_EQ(Device().GetRenderState(_RS_ALPHATESTENABLE_), 1u);
}

TEST_F(TextSpritesTest, TheHitTestIsStrictOnAllFourSides)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\"");
    ASSERT_NE(pObject, nullptr);
    pObject->SetPosition(CIntPair(100, 50));
    _pGraphics->RenderScreen(true);
    EXPECT_EQ(pObject->GetImageSize(), CIntPair(120, 20));
    struct SCase
    {
        float x, y;
        float fHit;
    };
    // The box runs from 100 to 220 and from 50 to 70. Points on an edge miss and those one pixel
    // inside hit, unlike the sprite type's IsInside, which counts its edges as inside.
    const SCase aCases[] = {{100, 60, 0}, {101, 60, 1}, {150, 50, 0}, {150, 51, 1},
                            {219, 69, 1}, {220, 60, 0}, {150, 70, 0}, {99.9f, 60, 0}};
    for (const SCase& c : aCases)
        EXPECT_EQ(pObject->HitTest(c.x, c.y, nullptr, 0, 0, 0, nullptr, 0), c.fHit) << c.x << ", " << c.y;
}

TEST_F(TextSpritesTest, OneFrameFitsTheTextIntoTheBackgroundLessItsOffset)
{
    // Made by hand because MakeShown already sets a text, which would add a call of its own to the
    // font's records.
    ReadType("textureFile = \"gfx/caption.tga\"");
    auto* pObject = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("T", nullptr, false, CString()));
    ASSERT_NE(pObject, nullptr);
    pObject->Show();
    pObject->SetTextParameters("A long caption text", "caption", "", 0, 0, 6, 4, 2, 1);
    ASSERT_EQ(_pFont->aFits.size(), 1u);
    // The offset comes off the background once: 120 - 6 and 20 - 4. The font then takes it off
    // both sides when it counts characters, which leaves 12 of the 19.
    EXPECT_EQ(_pFont->aFits[0], (std::vector<std::int32_t>{114, 16, 6, 4}));
    ASSERT_EQ(_pFont->aCalls.size(), 1u);
    EXPECT_EQ(_pFont->aCalls[0].sText, CString("A long capti"));
    EXPECT_EQ(_pFont->aCalls[0].iWidth, 114);
    EXPECT_EQ(_pFont->aCalls[0].iHeight, 16);
    EXPECT_EQ(_pFont->aCalls[0].iAlignment, 2);
    EXPECT_EQ(_pFont->aCalls[0].backgroundSize, CIntPair(120, 20));
    EXPECT_EQ(_pFont->aCalls[0].iRepeat, 1);
    EXPECT_FALSE(_pFont->aCalls[0].bNinePatch);
    EXPECT_EQ(pObject->GetImageSize(), CIntPair(114, 16));
    EXPECT_EQ(pObject->GetImageTextureSize(), CIntPair(128, 16));

    // Not fitted: the whole text, the box as given, the background drawn as a nine-patch.
    pObject->SetTextParameters("A long caption text", "caption", "", 0, 0, 6, 4, 0, 0);
    // Still the one call from before: a text that is not fitted goes to the font without passing
    // through FitText.
    EXPECT_EQ(_pFont->aFits.size(), 1u);
    ASSERT_EQ(_pFont->aCalls.size(), 2u);
    EXPECT_EQ(_pFont->aCalls[1].sText, CString("A long caption text"));
    EXPECT_EQ(_pFont->aCalls[1].iWidth, 0);
    EXPECT_TRUE(_pFont->aCalls[1].bNinePatch);
    // The former image is handed over with the new request, and the font decides whether to reuse
    // or release it. The box of 164 by 18 needs 256 by 32, so here it is released.
    EXPECT_TRUE(_pFont->aCalls[1].bOld);
}

TEST_F(TextSpritesTest, AnEmptyBackgroundNameTakesTheTypesTextureAndANewOneReplacesIt)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\"");
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetBackgroundName(), CString("gfx/caption.tga"));
    EXPECT_NE(pObject->GetBackground(), nullptr);
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 1);
    pObject->SetTextParameters("Hello", "caption", "gfx/other.tga", 0, 0, 0, 0, 0, 1);
    // Taking the new background gives back the reference to the old one; the type itself holds
    // none.
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 0);
    EXPECT_EQ(RefsOf("gfx/other.tga"), 1);
    EXPECT_EQ(pObject->GetBackgroundSize(), CIntPair(64, 32));
    // The same name again loads nothing more.
    pObject->SetTextParameters("Hello again", "caption", "gfx/other.tga", 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(RefsOf("gfx/other.tga"), 1);
    // Released while still shown, so letting go of the object must also give back its background,
    // without a Hide before it.
    _pGraphics->ReleaseObject(pObject, false);
    EXPECT_EQ(RefsOf("gfx/other.tga"), 0);
}

TEST_F(TextSpritesTest, HideGivesUpTheImageAndShowRendersItAgain)
{
    CSpriteObject* pObject = MakeShown("textureFile = \"gfx/caption.tga\"", "Hello");
    ASSERT_NE(pObject, nullptr);
    ASSERT_NE(pObject->GetImage(), nullptr);
    ASSERT_EQ(_pFont->aCalls.size(), 1u);
    // Shown again while shown: nothing new.
    pObject->Show();
    EXPECT_EQ(_pFont->aCalls.size(), 1u);

    pObject->Hide();
    EXPECT_EQ(pObject->GetImage(), nullptr);
    EXPECT_EQ(pObject->GetBackground(), nullptr);
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 0);
    // A text set while hidden is only kept.
    pObject->SetTextParameters("Bye", "caption", "", 0, 0, 2, 2, 1, 1);
    EXPECT_EQ(_pFont->aCalls.size(), 1u);
    // Show renders from the parameters last kept, here those set while hidden, and takes the
    // background again, since Hide had released it.
    pObject->Show();
    ASSERT_EQ(_pFont->aCalls.size(), 2u);
    EXPECT_EQ(_pFont->aCalls[1].sText, CString("Bye"));
    EXPECT_EQ(_pFont->aCalls[1].border, CIntPair(2, 2));
    EXPECT_EQ(_pFont->aCalls[1].iAlignment, 1);
    EXPECT_TRUE(_pFont->aCalls[1].bBackground);
    EXPECT_NE(pObject->GetImage(), nullptr);
    EXPECT_EQ(RefsOf("gfx/caption.tga"), 1);
}

TEST_F(TextSpritesTest, TheImageIsRenderedAgainAfterADeviceReset)
{
    CSpriteObject* pObject = MakeShown("", "Hello");
    ASSERT_NE(pObject, nullptr);
    ASSERT_NE(pObject->GetImage(), nullptr);
    const std::int32_t aiSize[2] = {1024, 768};
    _pGraphics->ResetDevice(aiSize, 60, false);
    ASSERT_EQ(_pFont->aCalls.size(), 2u);
    EXPECT_EQ(_pFont->aCalls[1].sText, CString("Hello"));
    // No old texture is passed, so the image was given up before the reset and is made anew, not
    // reused.
    EXPECT_FALSE(_pFont->aCalls[1].bOld);
    EXPECT_NE(pObject->GetImage(), nullptr);
    // No background: the box size stands in for it.
    EXPECT_FALSE(_pFont->aCalls[1].bBackground);
    // Five characters of 8 pixels, 10 high.
    EXPECT_EQ(pObject->GetImageSize(), CIntPair(40, 10));
}

TEST_F(TextSpritesTest, WithoutAnImageTheFirstDrawRendersTheTextAndAMissingFontIsToldOnce)
{
    ReadType("");
    auto* pObject = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("T", nullptr, false, CString("caption")));
    ASSERT_NE(pObject, nullptr);
    // The object made with a font keeps it, centred, until it shows.
    EXPECT_TRUE(_pFont->aCalls.empty());
    pObject->Show();
    ASSERT_EQ(_pFont->aCalls.size(), 1u);
    // Alignment 2 comes from the creation with a font; the retry in Render below uses 0, which
    // tells the two calls apart.
    EXPECT_EQ(_pFont->aCalls[0].iAlignment, 2);
    // Empty text, no background: the font gives no image, so the draw asks again, left
    // aligned, and draws nothing.
    EXPECT_EQ(pObject->GetImage(), nullptr);
    pObject->Render(_pGraphics, &Device(), pObject->GetWorldMatrix(), 0.0f, 0, 0);
    ASSERT_EQ(_pFont->aCalls.size(), 2u);
    EXPECT_EQ(_pFont->aCalls[1].iAlignment, 0);
    EXPECT_TRUE(_pFont->aCalls[1].bFit);
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 0u);

    auto* pOrphan = dynamic_cast<CSpriteObject*>(_pGraphics->CreateGuiObject("T", nullptr, false, CString()));
    ASSERT_NE(pOrphan, nullptr);
    pOrphan->Show();
    pOrphan->SetTextParameters("Hi", "nosuchfont", "", 0, 0, 0, 0, 0, 1);
    // Drawn twice because a draw without an image tries to render the text again, and the missing
    // font must not be reported a second time.
    pOrphan->Render(_pGraphics, &Device(), pOrphan->GetWorldMatrix(), 0.0f, 0, 0);
    pOrphan->Render(_pGraphics, &Device(), pOrphan->GetWorldMatrix(), 0.0f, 0, 0);
    std::size_t iTold = 0;
    for (const CString& sLine : _pLog->GetLines())
        iTold += sLine.Find("no font named \"nosuchfont\"") != CString::npos ? 1 : 0;
    EXPECT_EQ(iTold, 1u);
    // The calls were not cleared in this test, so the count covers both objects and their three
    // draws.
    EXPECT_EQ(Device().CountCalls("DrawPrimitiveUP"), 0u);
}

TEST_F(TextSpritesTest, TheScreenPointAndTheClickSoundAreKept)
{
    CSpriteObject* pObject = MakeShown("clicksound = \"press\"");
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetScreenPointX(), -1);
    EXPECT_EQ(pObject->GetScreenPointY(), -1);
    // Packs the point into one value, x in the low 16 bits and y in the high 16, both signed. -7
    // becomes 0xFFF9 and 300 is 0x012C, together 0xFFF9012C. The unsigned casts keep the sign of y
    // from spreading and avoid shifting a negative number.
    pObject->SetVariant(static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(-7)) << 16) | 300u));
    EXPECT_EQ(pObject->GetScreenPointX(), 300);
    EXPECT_EQ(pObject->GetScreenPointY(), -7);
    // GetTextureFile answers with the type's click sound, as it does for a sprite group.
    EXPECT_EQ(pObject->GetTextureFile(), CString("press"));
    EXPECT_EQ(pObject->GetFrame(), 1u);
}
