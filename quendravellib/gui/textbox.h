// CTextBox: the text widget whose text is laid out once into a texture by a text sprite of
// the graphics object (labels, captions, the values of windows). The box keeps the layout
// values and the text, lays the text out again only when it changes, and places the text
// sprite by the box's orientation in its area (the screen, or the window that made it).
//
// Promises:
// - SetText with the text the box has does no work at all;
// - the shown flag (Show, Hide) and the text-shown flag (ShowText, HideText) are apart;
// - a box whose font the graphics object does not know logs one line naming its type and
//   lays out nothing (it has no text sprite); a box made without a graphics object has none
//   either;
// - the text sprite belongs to the graphics object: the box records itself as its owner
//   (picking finds the box from it) and releases it when the box is deleted.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gui/guielement.h"
#include "render/color.h"

class CGraphics;
class CGraphicsObject;
class CMaterialInfo;

class CTextBox : public CGuiElement
{
public:
    // Where the text sprite's corner stands for a packed position (x in the low half, y in
    // the high, both signed) in an area of the size.
    static CIntPair Place(std::uint32_t iPosition, std::int32_t iOrientation, std::int32_t iFormat,
                          std::uint16_t iMaxWidth, std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    CTextBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
             const CString& sName, const CString& sFont, const CString& sTextureFile, std::uint16_t iMaxWidth,
             std::uint16_t iMaxHeight, const CIntPair& border, std::uint32_t iPosition, const CString& sText,
             std::int32_t iFormat, bool bFixedSize, std::int32_t iOrientation, std::int32_t iAreaWidth,
             std::int32_t iAreaHeight);

    // A text box takes no input and has no per-frame step.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    // Detaches and hides the text sprite, then marks the box.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;
    void MoveToOverlay() override;

    void SetText(const CString& sText);
    // As SetText with this format; unbounded builds the sprite anew without size limits.
    void SetTextFormatted(const CString& sText, std::int32_t iFormat, bool bUnbounded);
    // As SetText, but word-wrapped to the width and as high as its lines (the type's limits
    // are not used): a tooltip's layout.
    void SetTextWrapped(const CString& sText, std::uint16_t iWidth);
    // Stores the position and places the sprite; the text is not laid out again.
    void SetPosition(std::uint32_t iPosition);
    CPoint16 GetTextSize() const;
    const CString& GetText() const { return _sText; }
    const CString& GetFontName() const { return _sFont; }
    std::uint16_t GetMaxWidth() const { return _iMaxWidth; }
    const CIntPair& GetBorderSize() const { return _Border; }
    std::uint32_t GetBasePosition() const { return _iBasePosition; }
    // The colour of the next layout.
    void SetColor(const CColor& color) { _TextColor = color; }
    // The font's own colour back on the font.
    void ApplyFontColor();
    void ShowText();
    void HideText();
    bool IsTextShown() const { return _bTextShown; }
    // Pixels cut off each side of the sprite when it is drawn.
    void SetClip(std::int16_t iRight, std::int16_t iBottom, std::int16_t iLeft, std::int16_t iTop);
    // The sprite built anew with an empty text.
    void ClearText();
    // No longer the sprite's owner for picking.
    void Release();
    CGraphicsObject* GetTextObject() const { return _pTextObject; }

protected:
    ~CTextBox() override;

private:
    void LayOut(const CString& sText, std::int32_t iFormat);
    // The sprite stands on its lower edge: placed again whenever its height may change.
    void PlaceTextObject();

    CGraphics* _pGraphics;          // not owned; may be null
    CGraphicsObject* _pTextObject;  // the graphics object's; null without a font
    CGraphicsObject* _pParent;      // the node the sprite hangs under; null for the screen root
    CString _sName;                 // the type's, also the text sprite type's
    CString _sFont;
    CString _sTextureFile;
    std::uint16_t _iMaxWidth;
    std::uint16_t _iMaxHeight;
    CIntPair _Border;
    std::uint32_t _iBasePosition;   // packed, from the type
    std::uint32_t _iPosition;       // packed, the last set
    bool _bTextShown;
    std::int32_t _iFormat;          // 0 left, 1 right, 2 centre
    bool _bFixedSize;
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    CString _sText;
    CColor _FontColor;
    CColor _TextColor;
    CMaterialInfo* _pFont;          // not owned; null when unknown
};
