/*
 * Keeps one text sprite in step with a stored text, position and colour. The constructor looks up
 * the font and creates the sprite; the text setters store the new text, lay it out in the box's
 * colour and end in PlaceTextObject, which turns the stored position into a place in the area
 * through Place. The sprite exists only if both the graphics object and the font do, so a check of
 * _pTextObject also covers _pGraphics and _pFont. Without a sprite the setters still store their
 * values.
 */
#include "gui/textbox.h"

#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guimanager.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/materialinfo.h"

CIntPair CTextBox::Place(std::uint32_t iPosition, std::int32_t iOrientation, std::int32_t iFormat,
                         std::uint16_t iMaxWidth, std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    // The 16-bit casts bring back the sign: 0xFFF6000A gives x = 10 and y = -10, where the bare
    // high half would be 65526. In an 800 by 600 area a centred box 200 wide then lands at (400 -
    // 100 + 10, 300 - 10) = (310, 290).
    const std::int32_t x = static_cast<std::int16_t>(iPosition & 0xFFFF);
    const std::int32_t y = static_cast<std::int16_t>(iPosition >> 16);
    // A centred text is centred on the anchor by its box, not by its text.
    if (iOrientation == 4 && iFormat == 2)
        return CIntPair(iAreaWidth / 2 - iMaxWidth / 2 + x, iAreaHeight / 2 + y);
    return CGuiElement::Anchor(x, y, iOrientation, iAreaWidth, iAreaHeight);
}

CTextBox::CTextBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                   const CString& sName, const CString& sFont, const CString& sTextureFile, std::uint16_t iMaxWidth,
                   std::uint16_t iMaxHeight, const CIntPair& border, std::uint32_t iPosition, const CString& sText,
                   std::int32_t iFormat, bool bFixedSize, std::int32_t iOrientation, std::int32_t iAreaWidth,
                   std::int32_t iAreaHeight)
    : CGuiElement(pType, pManager),
      _pGraphics(pGraphics),
      _pTextObject(nullptr),
      _pParent(pParent),
      _sName(sName),
      _sFont(sFont),
      _sTextureFile(sTextureFile),
      _iMaxWidth(iMaxWidth),
      _iMaxHeight(iMaxHeight),
      _Border(border),
      _iBasePosition(iPosition),
      _iPosition(iPosition),
      _bTextShown(false),
      _iFormat(iFormat),
      _bFixedSize(bFixedSize),
      _iOrientation(iOrientation),
      _iAreaWidth(iAreaWidth),
      _iAreaHeight(iAreaHeight),
      _sText(sText),
      _pFont(pGraphics != nullptr ? pGraphics->GetFont(sFont) : nullptr)
{
    if (_pGraphics == nullptr)
        return;
    if (_pFont == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Text box \"" << sName << "\": no font named \"" << sFont << "\"; its text is not shown." << std::endl;
        return;
    }
    _pTextObject = _pGraphics->CreateTextGuiObject(sName, sText, sFont, sTextureFile, static_cast<std::int16_t>(iMaxWidth),
                                                   static_cast<std::int16_t>(iMaxHeight), border.x, border.y, pParent,
                                                   iFormat, bFixedSize);
    if (_pTextObject != nullptr)
        _pGraphics->AddScreenPickable(_pTextObject, this);
    SetPosition(iPosition);
    // The font's colour at this moment is kept for ApplyFontColor, and is the layout colour until
    // SetColor changes it.
    _FontColor = _pFont->GetColor();
    _TextColor = _FontColor;
}

CTextBox::~CTextBox()
{
    if (_pTextObject == nullptr)
        return;
    // The pick record goes first, while the sprite it names is still held.
    _pGraphics->RemoveScreenPickable(_pTextObject, this);
    _pGraphics->ReleaseObject(_pTextObject, false);
}

void CTextBox::HandleInput(CInputEvent&, CMouse*) {}

void CTextBox::Update(CMouse*) {}

void CTextBox::LayOut(const CString& sText, std::int32_t iFormat)
{
    // The font is looked up by name and not owned, so the box's colour is put on it for this
    // layout only. The format argument reaches the sprite alone; placing uses _iFormat.
    _pFont->SetColor(_TextColor);
    _pTextObject->SetTextParameters(sText, _sFont, _sTextureFile, _iMaxWidth, _iMaxHeight, _Border.x, _Border.y,
                                    iFormat, _bFixedSize ? 1 : 0);
    _pFont->RestoreColor();
    PlaceTextObject();
}

void CTextBox::PlaceTextObject()
{
    if (_pTextObject != nullptr)
        _pTextObject->SetPosition(Place(_iPosition, _iOrientation, _iFormat, _iMaxWidth, _iAreaWidth, _iAreaHeight));
}

void CTextBox::SetText(const CString& sText)
{
    // Compares the text alone: a colour set with SetColor shows only after a different text
    // arrives.
    if (sText == _sText)
        return;
    _sText = sText;
    if (_pTextObject != nullptr)
        LayOut(sText, _iFormat);
}

void CTextBox::SetTextFormatted(const CString& sText, std::int32_t iFormat, bool bUnbounded)
{
    if (sText == _sText)
        return;
    _sText = sText;
    if (_pTextObject == nullptr)
        return;
    if (!bUnbounded)
    {
        LayOut(sText, iFormat);
        return;
    }
    _pFont->SetColor(_TextColor);
    _pTextObject->SetTextEx(_pGraphics, sText, _sFont, _sTextureFile, 0, 0, _Border.x, _Border.y, iFormat, _bFixedSize);
    _pFont->RestoreColor();
    PlaceTextObject();
}

void CTextBox::SetTextWrapped(const CString& sText, std::uint16_t iWidth)
{
    if (sText == _sText)
        return;
    _sText = sText;
    if (_pTextObject == nullptr)
        return;
    _pFont->SetColor(_TextColor);
    // Zero height lets the text take as many lines as it needs, and the fixed size flag is passed
    // as false whatever the type says.
    _pTextObject->SetTextEx(_pGraphics, sText, _sFont, _sTextureFile, static_cast<std::int16_t>(iWidth), 0, _Border.x,
                            _Border.y, _iFormat, false);
    _pFont->RestoreColor();
    PlaceTextObject();
}

void CTextBox::ClearText()
{
    if (_pTextObject == nullptr)
        return;
    _pTextObject->SetTextEx(_pGraphics, CString(), _sFont, _sTextureFile, static_cast<std::int16_t>(_iMaxWidth),
                            static_cast<std::int16_t>(_iMaxHeight), _Border.x, _Border.y, _iFormat, _bFixedSize);
    PlaceTextObject();
}

void CTextBox::SetPosition(std::uint32_t iPosition)
{
    _iPosition = iPosition;
    PlaceTextObject();
}

CPoint16 CTextBox::GetPosition() const
{
    // The halves are handed over as unsigned bits: y = -10 goes in as 65526, and a caller needing
    // the sign must narrow it to 16 signed bits, as Place does.
    return CPoint16(static_cast<std::uint16_t>(_iPosition & 0xFFFF), static_cast<std::uint16_t>(_iPosition >> 16));
}

CPoint16 CTextBox::GetSize() const
{
    if (_pTextObject == nullptr)
        return CPoint16(0, 0);
    const CPoint16Value size = _pTextObject->GetSize();
    return CPoint16(size.x, size.y);
}

CPoint16 CTextBox::GetTextSize() const { return GetSize(); }

void CTextBox::Close()
{
    if (_pTextObject != nullptr)
    {
        _pTextObject->DetachFromParent();
        _pTextObject->Hide();
    }
    CGuiElement::Close();
}

void CTextBox::Show()
{
    SetShown(true);
    if (_pTextObject != nullptr)
        _pTextObject->Show();
    PlaceTextObject();
}

void CTextBox::Hide()
{
    SetShown(false);
    if (_pTextObject != nullptr)
        _pTextObject->Hide();
}

void CTextBox::ShowText()
{
    // The flag starts false and Show does not touch it, so HideText reaches the sprite only after
    // a ShowText.
    if (!_bTextShown && _pTextObject != nullptr)
    {
        _pTextObject->Show();
        PlaceTextObject();
    }
    _bTextShown = true;
}

void CTextBox::HideText()
{
    if (_bTextShown && _pTextObject != nullptr)
        _pTextObject->Hide();
    _bTextShown = false;
}

void CTextBox::ApplyFontColor()
{
    // Unlike in LayOut, no RestoreColor follows, so the colour stays on the font.
    if (_pFont != nullptr)
        _pFont->SetColor(_FontColor);
}

void CTextBox::SetClip(std::int16_t iRight, std::int16_t iBottom, std::int16_t iLeft, std::int16_t iTop)
{
    if (_pTextObject == nullptr)
        return;
    _pTextObject->SetCropRightBottom(iRight, iBottom);
    _pTextObject->SetCropLeftTop(iLeft, iTop);
}

void CTextBox::Release()
{
    if (_pTextObject != nullptr)
        _pGraphics->RemoveScreenPickable(_pTextObject, this);
}

void CTextBox::SetParentObject(CGraphicsObject* pParent)
{
    // Kept for BringToFront and SendToBack, which pass it on. The sprite leaves its old parent
    // before it joins the new one, and its position is not worked out again.
    _pParent = pParent;
    if (_pTextObject == nullptr)
        return;
    _pTextObject->Detach();
    _pTextObject->AttachTo(pParent != nullptr ? pParent : &_pGraphics->GetScreenRoot());
}

void CTextBox::BringToFront()
{
    // Two orders exist, the sprite's in the scene and the box's in the manager, and both are moved
    // here. The manager must not be null, even for a box without a sprite.
    if (_pTextObject != nullptr)
        _pGraphics->AttachToScreen(_pTextObject, _pParent);
    GetManager()->BringToFront(this);
}

void CTextBox::SendToBack()
{
    if (_pTextObject != nullptr)
        _pGraphics->MoveToFirstChild(_pTextObject, _pParent);
    GetManager()->SendToBack(this);
}

void CTextBox::MoveToOverlay()
{
    // _pParent keeps its old value, so a later BringToFront works with that parent again.
    if (_pTextObject != nullptr)
        _pGraphics->AttachToOverlayRoot(_pTextObject);
}
