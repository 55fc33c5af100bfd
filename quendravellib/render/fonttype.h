// CFontType: the interface description entry "font": a font drawn straight from one of the
// shipped scalable faces (CFontFace) at a cell height, the other kind of font beside the
// bitmap font. Its glyphs are drawn once into an atlas texture when the entry is read; it
// draws text on the screen in one batch of glyph quads, measures and fits text, and renders
// text into a texture, over a background that it stretches whole or as a nine-patch, one
// copy or several side by side.
//
// Keys: name, fontName (the face's family; at most 31 characters count, a family that is
// none of the shipped faces' gives DejaVu Sans and is said), height (pixels, at most
// _MAX_HEIGHT_), charSet (kept only: the text is code page 1252), color (packed ARGB,
// opaque white by default). A font whose face cannot be opened draws and measures nothing,
// said once. SetColor keeps one colour to go back to: a second SetColor overwrites it.
//
// A text rendered into a texture over a background, in copies side by side (a repeat count
// above 1), gets a texture wide enough for all of them; without a background one copy is
// drawn. A text rendered into a texture with a width and word breaks is wrapped by the
// text wrapper when one is installed (the interface toolkit's edit box), else by the face's
// own word break. The glyphs are drawn through the graphics object's glyph batch.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "render/color.h"
#include "render/fontface.h"
#include "render/materialinfo.h"

class CDeviceTexture;
class CGlyphBatch;
class CGraphics;
class CRenderDevice;

class CFontType : public CMaterialInfo
{
public:
    static constexpr std::uint32_t _MAX_HEIGHT_ = 128;
    static constexpr std::size_t _MAX_FACE_NAME_ = 31;
    // The clear colour of a text texture without a background: pale yellow, transparent.
    static constexpr std::uint32_t _TEXT_CLEAR_ = 0x00FFFF99u;
    // The lines of a text as laid out for a box of that width and height (line feeds at
    // the breaks), by the font's own measures.
    using FTextWrapper = CString (*)(CMaterialInfo& font, const CString& sText, std::int32_t iWidth,
                                     std::int32_t iHeight);
    // Installed by the interface toolkit; null puts the face's own word break back.
    static void SetTextWrapper(FTextWrapper pWrapper);
    static FTextWrapper GetTextWrapper();

    explicit CFontType(CGraphics* pGraphics);
    ~CFontType() override;

    void Write(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The face and its atlas.
    void PostRead() override;

    // The text into a texture: iMaxWidth and iFixedHeight are the box, border the margins,
    // bFixedSize the fit flag, iFormat the repeat count and bOption the nine-patch flag.
    CDeviceTexture* CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                      const CString& sText, CDeviceTexture* pBackground, std::int32_t iMaxWidth,
                                      std::int32_t iFixedHeight, const CIntPair& border, std::int32_t iAlignment,
                                      bool bFixedSize, std::int32_t iFormat, bool bOption) override;
    // Anchors 0 (top left), 2 (down by the area's height) and 4 (the area's centre, centred
    // both ways); an area of 0, 0 is the screen.
    void DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation, CIntPair position,
                        CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY,
                        CIntPair& referenceArea) override;
    std::int32_t GetTextHeight(const CString& sText) override;
    // With its trailing blanks.
    std::int32_t GetTextWidth(const CString& sText) override;
    void MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths) override;
    std::int32_t GetHeight() override;
    // The face's line height at the font's height.
    std::int32_t GetLineHeight() override;
    // The text, or its first n characters and "..." for the longest n from the length less 2
    // down to 2 that fits; the out text stays as it was when the text fits or nothing does.
    void FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                 const CIntPair& border) override;
    // The wrapped size in the box; the size stays for an empty text.
    std::int32_t MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                                  const CIntPair& border, CPoint16Value& size) override;
    void SetColor(const CColor& color) override;
    CColor GetColor() const override;
    void RestoreColor() override;

    const CString& GetFaceName() const;
    const CString& GetCharSet() const;
    std::uint32_t GetPackedColor() const;
    bool IsUsable() const;
    CDeviceTexture* GetAtlas() const;

private:
    struct SCell
    {
        bool bInAtlas = false;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        std::int32_t iLeft = 0, iTop = 0, iWidth = 0, iHeight = 0;
    };
    void BuildAtlas();
    void ReleaseAtlas();
    // Whether the font can draw and measure; said once when it cannot.
    bool Usable();
    // The wrapped size of the text in a box of that width.
    CIntPair Measure(const CString& sText, std::int32_t iWidth, std::uint32_t iFlags);
    // Glyph quads of the text laid out in [left, right) x [top, bottom), in target pixels.
    void AddTextQuads(CGlyphBatch& batch, const CString& sText, std::int32_t iLeft, std::int32_t iTop,
                      std::int32_t iRight, std::int32_t iBottom, std::uint32_t iFlags, std::uint32_t iColor);
    // The batch's quads from the atlas, in the modulated stage states.
    void DrawQuads(CRenderDevice& device, CGlyphBatch& batch);

    CRenderDevice* _pDevice;          // the graphics object's; not owned
    CGraphics* _pGraphics;            // not owned
    CFontFace _Face;
    CString _FaceName;                // key fontName
    std::uint32_t _Height;            // key height
    CString _CharSet;                 // key charSet
    std::uint32_t _PackedColor;       // key color
    CColor _Color;
    std::uint32_t _SavedPackedColor;
    CColor _SavedColor;
    std::int32_t _SuffixWidth;        // of "d"; -1 until measured
    CDeviceTexture* _pAtlas;          // owned
    std::array<SCell, 256> _aCells;
    bool _FailureTold;
};

inline const CString& CFontType::GetFaceName() const { return _FaceName; }
inline const CString& CFontType::GetCharSet() const { return _CharSet; }
inline std::uint32_t CFontType::GetPackedColor() const { return _PackedColor; }
inline bool CFontType::IsUsable() const { return _Face.IsOpen(); }
inline CDeviceTexture* CFontType::GetAtlas() const { return _pAtlas; }
