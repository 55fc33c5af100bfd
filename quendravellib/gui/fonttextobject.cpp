/*
 * Draws one block of text in screen coordinates with a font looked up by name in the graphics. The
 * text is wrapped when it is set, not when it is drawn, so Render only places and draws the stored
 * result. Render also records where the text landed, parent offset included, and HitTest relies on
 * that record rather than on the matrix it is given.
 */
#include "gui/fonttextobject.h"

#include <algorithm>

#include "render/graphics.h"
#include "render/materialinfo.h"

namespace
{
CPoint16Value ReferenceSizeOf(CGraphics* pGraphics)
{
    const CIntPair screen = pGraphics != nullptr ? pGraphics->GetScreenSize() : CIntPair();
    CPoint16Value size;
    size.x = static_cast<std::uint16_t>(screen.x);
    size.y = static_cast<std::uint16_t>(screen.y);
    return size;
}
}

CFontTextObject::CFontTextObject(CGraphics* pGraphics, const CString& sFontName, const CIntPair& position,
                                 std::int32_t iBoxWidth, std::int32_t iBoxHeight, const CString& sText,
                                 const CIntPair& textOffset, std::int32_t iFormat, std::int32_t iOrientation,
                                 const CIntPair& area, bool bWrap)
    : CContainerObject(ReferenceSizeOf(pGraphics)),
      _pGraphics(pGraphics),
      _Position(position),
      _TextOffset(textOffset),
      _iBoxWidth(iBoxWidth != 0 ? iBoxWidth : _DEFAULT_BOX_),
      _iBoxHeight(iBoxHeight != 0 ? iBoxHeight : _DEFAULT_BOX_),
      _iOrientation(iOrientation),
      _iFormat(iFormat),
      _Area(area),
      _bWrap(bWrap),
      _pFont(pGraphics != nullptr ? pGraphics->GetFont(sFontName) : nullptr),
      _DrawPosition(position)
{
    // Runs last because the fitting reads the font, the box, the offset and the wrap flag.
    SetString(sText);
}

CFontTextObject::~CFontTextObject() = default;

void CFontTextObject::SetString(const CString& sText)
{
    // The raw text stays as it is when wrapping is off, the text is empty or there is no font.
    _sText = sText;
    if (_bWrap && !sText.IsEmpty() && _pFont != nullptr)
        _pFont->FitText(sText, _sText, _iBoxWidth, _iBoxHeight, _TextOffset);
}

void CFontTextObject::SetText(CGraphics*, const CString& sText, CMaterialInfo* pFont, std::int32_t iFormat)
{
    // A null font keeps the current one; a new one must be in place before SetString, which fits
    // the text with it.
    if (pFont != nullptr)
        _pFont = pFont;
    _iFormat = iFormat;
    SetString(sText);
}

void CFontTextObject::Render(CGraphics*, CRenderDevice*, const CMatrix4* pWorld, float, std::uint16_t, std::int32_t)
{
    // The local matrix is the identity, so the world translation is the parent's offset.
    const std::int32_t iOffsetX = pWorld != nullptr ? static_cast<std::int32_t>(pWorld->m[3][0]) : 0;
    // World y grows upwards and screen y downwards, hence the sign: position (100, 50) under a
    // translation of (30, -20) draws at (130, 70).
    const std::int32_t iOffsetY = pWorld != nullptr ? static_cast<std::int32_t>(-pWorld->m[3][1]) : 0;
    // Stored before the font check, so hit testing follows the parent even when nothing can be
    // drawn.
    _DrawPosition = CIntPair(_Position.x + iOffsetX, _Position.y + iOffsetY);
    if (_pFont == nullptr)
        return;
    const bool bColored = IsColorEnabled();
    if (bColored)
        _pFont->SetColor(*GetColor());
    CIntPair referenceArea;
    _pFont->DrawScreenText(_sText, _iFormat, _iOrientation, _DrawPosition, CIntPair(_iBoxWidth, _iBoxHeight),
                           _TextOffset.x, _TextOffset.y, referenceArea);
    // The colour is set on the font itself, so it is put back for whatever else draws with that
    // font.
    if (bColored)
        _pFont->RestoreColor();
}

// A move by SetPosition counts here only after the next Render. The edges are outside: with left
// 100 and width 50, x = 100 and x = 150 both miss.
float CFontTextObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    const float fLeft = static_cast<float>(_DrawPosition.x);
    const float fTop = static_cast<float>(_DrawPosition.y);
    const bool bInside = fLeft < fX && fX < fLeft + static_cast<float>(_iBoxWidth) && fTop < fY
                         && fY < fTop + static_cast<float>(_iBoxHeight);
    return bInside ? 1.0f : 0.0f;
}

void CFontTextObject::SetPosition(const CIntPair& position) { _Position = position; }

CVector2 CFontTextObject::GetPosition()
{
    return CVector2(static_cast<float>(_Position.x), static_cast<float>(_Position.y));
}

CPoint16Value CFontTextObject::GetSize()
{
    CPoint16Value size;
    if (_pFont != nullptr && !_sText.IsEmpty())
        _pFont->MeasureTextBlock(_sText, _iBoxWidth, 0, _TextOffset, size);
    // The box is the minimum: text measured at 120 x 18 in a 100 x 40 box gives 120 x 40.
    size.x = static_cast<std::uint16_t>(std::max<std::int32_t>(size.x, _iBoxWidth));
    size.y = static_cast<std::uint16_t>(std::max<std::int32_t>(size.y, _iBoxHeight));
    return size;
}

CSpriteTypeBase* CFontTextObject::GetType() { return nullptr; }
