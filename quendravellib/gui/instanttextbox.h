// CInstantTextBox: the text widget whose text the font draws every frame (a
// CFontTextObject), so that setting a text costs a copy (and a fit when the box has a fixed
// size), never a texture: every SetText is handed over, equal or not. The box keeps the
// font, limits, colour, text and fixed-size flag; the object keeps the position, border,
// format and orientation and places the text itself. Limits of 0 draw in 200 by 200.
//
// The box owns its object, which hangs under the parent object given (the screen root for
// none) and stays there until the box is deleted: Close only marks the box. It takes no
// input. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gui/guielement.h"
#include "render/color.h"

class CFontTextObject;
class CGraphics;
class CGraphicsObject;

class CInstantTextBox : public CGuiElement
{
public:
    CInstantTextBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                    const CString& sText, const CString& sFont, const CIntPair& position, std::int32_t iMaxWidth,
                    std::int32_t iMaxHeight, const CIntPair& border, std::int32_t iFormat, std::int32_t iOrientation,
                    std::int32_t iAreaWidth, std::int32_t iAreaHeight, bool bFixedSize);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    void Show() override;
    void Hide() override;
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;

    void SetText(const CString& sText);
    const CString& GetText() const { return _sText; }
    const CString& GetFontName() const { return _sFont; }
    void SetColor(const CColor& color);
    const CColor& GetColor() const { return _Color; }
    void SetMaxWidth(std::int32_t iWidth);
    void SetMaxHeight(std::int32_t iHeight);
    std::int32_t GetMaxWidth() const { return _iMaxWidth; }
    std::int32_t GetMaxHeight() const { return _iMaxHeight; }
    // Takes the object out of its parent.
    void Detach();
    // The object's new position; it applies the orientation.
    void SetPosition(const CIntPair& position);
    void AttachToScreen();
    CPoint16 GetTextSize() const;
    bool IsFixedSize() const { return _bFixedSize; }
    CFontTextObject* GetObject() const { return _pObject; }

protected:
    ~CInstantTextBox() override;

private:
    CGraphics* _pGraphics;          // not owned; may be null
    CString _sFont;
    std::int32_t _iMaxWidth;
    std::int32_t _iMaxHeight;
    CFontTextObject* _pObject;      // owned; null without a graphics object
    CColor _Color;
    CString _sText;
    bool _bFixedSize;
};
