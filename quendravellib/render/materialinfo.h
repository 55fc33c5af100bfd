// CMaterialInfo: the base of the two font types (the face font and the bitmap font): the
// entry name, what the graphics object asks of every font around a device reset, and the
// text operations every caller uses without knowing the kind of font. The operations here
// do nothing (draw nothing, measure 0, leave the out values as they are): each kind fills
// in what it can do.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "render/color.h"
#include "render/point16value.h"

class CDeviceTexture;
class CVector3;

// What one character of a line adds to the line's width as the measuring routines count
// it, so that callers who measure many stretches of one line can add the widths up.
struct SCharacterWidth
{
    std::int32_t iAdvance = 0;   // the character's own width
    std::int32_t iKerning = 0;   // toward the next character of the line; 0 for the last
    bool bBlank = false;         // a word boundary, where the widest line is taken
};

class CMaterialInfo : public CPersistent
{
public:
    CMaterialInfo();
    ~CMaterialInfo() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The font drops what a device reset loses, and rebuilds it after.
    virtual void OnLostDevice();
    virtual void OnResetDevice();

    // A word-wrapped text drawn into a texture: the old texture when its size still fits
    // (else released), a new one, or null. textureSize receives the texture's sides,
    // boxSize gives the background's size and receives the text box's.
    virtual CDeviceTexture* CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                              const CString& sText, CDeviceTexture* pBackground,
                                              std::int32_t iMaxWidth, std::int32_t iFixedHeight,
                                              const CIntPair& border, std::int32_t iAlignment, bool bFixedSize,
                                              std::int32_t iFormat, bool bOption);
    // A one-line label in the world at the position, spanned by the up and right axes.
    virtual void DrawText3D(const CString& sText, std::int32_t iAlignment, std::int32_t iMaxWidth,
                            const CVector3* pPosition, const CVector3* pUp, const CVector3* pRight, float fScale,
                            float fAlpha);
    // A word-wrapped text on the screen, placed by orientation and alignment; referenceArea
    // receives the screen size the placement used.
    virtual void DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation,
                                CIntPair position, CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY,
                                CIntPair& referenceArea);
    virtual std::int32_t GetTextHeight(const CString& sText);
    // The widest line.
    virtual std::int32_t GetTextWidth(const CString& sText);
    // One entry per character of a line without line feeds, the widths GetTextWidth adds up
    // for it; the default measures each character alone and takes blanks as the boundaries.
    virtual void MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths);
    virtual std::int32_t GetHeight();
    // The height of a line of text, for callers that lay out lines themselves; GetHeight by
    // default.
    virtual std::int32_t GetLineHeight();
    // The text, or a copy cut with " ..." where it would leave the box.
    virtual void FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                         const CIntPair& border);
    // The wrapped block's size with its borders; the height is also returned.
    virtual std::int32_t MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t iUnused,
                                          const CIntPair& border, CPoint16Value& size);
    // One level: RestoreColor goes back to the colour before the last SetColor.
    virtual void SetColor(const CColor& color);
    virtual CColor GetColor() const;
    virtual void RestoreColor();

    const CString& GetName() const;

protected:
    CString _Name;   // key name
};

inline const CString& CMaterialInfo::GetName() const { return _Name; }
