/*
 * Wraps one font text object, created in the constructor and given back in the destructor, as a
 * widget. The text, colour and limit setters store their value first and then pass it on if the
 * object exists. A box built without graphics therefore still answers its getters, but draws
 * nothing and has size 0 by 0.
 */
#include "gui/instanttextbox.h"

#include "gui/fonttextobject.h"
#include "render/graphics.h"

CInstantTextBox::CInstantTextBox(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                 const CString& sText, const CString& sFont, const CIntPair& position,
                                 std::int32_t iMaxWidth, std::int32_t iMaxHeight, const CIntPair& border,
                                 std::int32_t iFormat, std::int32_t iOrientation, std::int32_t iAreaWidth,
                                 std::int32_t iAreaHeight, bool bFixedSize)
    : CGuiElement(pType, pManager),
      _pGraphics(pGraphics),
      _sFont(sFont),
      _iMaxWidth(iMaxWidth),
      _iMaxHeight(iMaxHeight),
      _pObject(nullptr),
      _sText(sText),
      _bFixedSize(bFixedSize)
{
    // _pObject stays null here, and the other methods test that pointer alone: when it is set,
    // _pGraphics is set too.
    if (_pGraphics == nullptr)
        return;
    _pObject = new CFontTextObject(_pGraphics, sFont, position, iMaxWidth, iMaxHeight, sText, border, iFormat,
                                   iOrientation, CIntPair(iAreaWidth, iAreaHeight), bFixedSize);
    _pObject->AttachTo(pParent != nullptr ? pParent : &_pGraphics->GetScreenRoot());
    _pGraphics->AddScreenPickable(_pObject, this);
}

CInstantTextBox::~CInstantTextBox()
{
    if (_pObject == nullptr)
        return;
    // Undoes the constructor in reverse: the pick registration, made with this box's pointer, goes
    // first, then the tie to the parent, and the object is released last.
    _pGraphics->RemoveScreenPickable(_pObject, this);
    _pObject->Detach();
    _pGraphics->ReleaseObject(_pObject, false);
}

void CInstantTextBox::HandleInput(CInputEvent&, CMouse*) {}

void CInstantTextBox::Update(CMouse*) {}

void CInstantTextBox::Show()
{
    SetShown(true);
    if (_pObject != nullptr)
        _pObject->Show();
}

void CInstantTextBox::Hide()
{
    SetShown(false);
    if (_pObject != nullptr)
        _pObject->Hide();
}

CPoint16 CInstantTextBox::GetSize() const
{
    if (_pObject == nullptr)
        return CPoint16(0, 0);
    const CPoint16Value size = _pObject->GetSize();
    return CPoint16(size.x, size.y);
}

CPoint16 CInstantTextBox::GetTextSize() const { return GetSize(); }

void CInstantTextBox::SetParentObject(CGraphicsObject* pParent)
{
    if (_pObject == nullptr)
        return;
    // Out of the old parent before it enters the new one; null means the screen root, as in the
    // constructor.
    _pObject->Detach();
    _pObject->AttachTo(pParent != nullptr ? pParent : &_pGraphics->GetScreenRoot());
}

void CInstantTextBox::Detach()
{
    if (_pObject != nullptr)
        _pObject->Detach();
}

void CInstantTextBox::AttachToScreen()
{
    if (_pObject != nullptr)
        _pGraphics->AttachToScreen(_pObject, nullptr);
}

void CInstantTextBox::SetText(const CString& sText)
{
    _sText = sText;
    if (_pObject != nullptr)
        _pObject->SetString(sText);
}

void CInstantTextBox::SetColor(const CColor& color)
{
    _Color = color;
    if (_pObject != nullptr)
        _pObject->SetColor(color, true);
}

void CInstantTextBox::SetMaxWidth(std::int32_t iWidth)
{
    _iMaxWidth = iWidth;
    if (_pObject != nullptr)
        _pObject->SetWidth(iWidth);
}

void CInstantTextBox::SetMaxHeight(std::int32_t iHeight)
{
    _iMaxHeight = iHeight;
    if (_pObject != nullptr)
        _pObject->SetHeight(iHeight);
}

void CInstantTextBox::SetPosition(const CIntPair& position)
{
    // The position is not kept in the box, so without an object the call leaves no trace.
    if (_pObject != nullptr)
        _pObject->SetPosition(position);
}
