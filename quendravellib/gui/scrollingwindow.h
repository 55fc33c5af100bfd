// CScrollingWindow: a window whose background is a viewport: its buttons and text boxes
// stand at their type positions relative to the window, shifted by two scroll offsets and
// clipped to the background's rectangle. The scroll bars "Scroll" (horizontal) and
// "Scroll2" (vertical), found among the window type's children or its parent's, show only
// while some child sticks out of the viewport; moving one scrolls the children.
//
// The window takes no input and draws nothing of its own; its parts are widgets of the
// manager, which it places, clips, shows, hides and closes. A missing bar is logged and
// that direction does not scroll. The background and the border pieces are press buttons
// whose handlers for moving and resizing wait for events those buttons do not send here:
// the window is not moved or resized by the mouse. Every part's depth counts from 94.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "gui/guiownerdelegate.h"
#include "gui/namemap.h"
#include "gui/scrollbarvalue.h"
#include "gui/windowbase.h"

class CGraphics;
class CGroupObject;
class CMouse;
class CMultiSpriteButton;
class CPressButton;
class CWindowType;

class CScrollingWindow : public CWindowBase
{
public:
    CScrollingWindow(CWindowType* pType, CGraphics* pGraphics, CGuiManager* pManager);

    bool IsWindow() const override;
    void ReservedWindowHook(std::int32_t iValue) override;
    // Every part placed from its type position.
    void SetPosition(std::int16_t iX, std::int16_t iY) override;
    void SetMoveable(bool bMoveable) override;
    void BringToFront() override;
    // The button of the name, else the text box.
    CGuiElement* FindChild(const CString& sName) const override;
    CEngineButton* FindButton(const CString& sName) const override;
    CTextBox* FindTextBox(const CString& sName) const override;
    CInstantTextBox* FindInstantTextBox(const CString& sName) const override;
    CGuiEditBox* FindEditBox(const CString& sName) const override;
    CIcon* FindIcon(const CString& sName) const override;
    CCheckBox* FindCheckBox(const CString& sName) const override;
    CScrollBar* FindScrollBar(const CString& sName) const override;
    // The window and all its parts.
    void Close() override;
    CGraphicsObject* GetGraphicsObject() override;
    void AddElement(const CString& sName, CGuiElement* pElement) override;
    CPoint16 GetWindowSize() const override;

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // SetMouse.
    void Update(CMouse* pMouse) override;
    // The background at d, the children at d + 0.1, the bars at d + 0.2, the borders at
    // d + 0.01; the window's own stays.
    void SetPriority(float fDepth) override;
    bool IsDragHandle() const override;
    // The background, the buttons and the text boxes; bars and borders keep theirs.
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;

    void SetMouse(CMouse* pMouse);
    // Scroll bars shown as needed, clips, bar and border sizes.
    void Layout();
    bool NeedsHorizontalScroll() const;
    bool NeedsVerticalScroll() const;
    std::uint16_t GetScrollX() const { return _nScrollX; }
    std::uint16_t GetScrollY() const { return _nScrollY; }
    CScrollBar* GetHorizontalBar() const { return _pHScrollBar; }
    CScrollBar* GetVerticalBar() const { return _pVScrollBar; }
    CPressButton* GetBackground() const { return _pBackground; }
    // Right, bottom, left, top.
    CPressButton* GetBorder(int iSide) const;
    // The width and height the children span; -64000 for none.
    std::int32_t GetContentWidth() const;
    std::int32_t GetContentHeight() const;

protected:
    ~CScrollingWindow() override;

private:
    struct SPart
    {
        CString sName;
        CGuiElement* pElement;
    };

    void OnHorizontalScroll();
    void OnVerticalScroll();
    void OnNothing() {}
    // Left to the mouse's polled events, which nothing sends here.
    void OnBackgroundDrag();
    void OnBorderDrag();
    void EndResize();

    CIntPair CurrentMouse() const;
    CPoint16 BackgroundSize() const;
    // The current position and size of a child.
    static CIntPair ChildPosition(const CGuiElement* pElement, bool bButton);
    static CPoint16 ChildSize(const CGuiElement* pElement, bool bButton);
    void SetBarRange(CScrollBar* pBar, std::int32_t iMax);
    // Each button's, then each text box's, place and extent along one axis.
    template <typename FVisit>
    void VisitChildren(bool bVertical, FVisit visit) const;
    bool NeedsScroll(bool bVertical) const;
    std::int32_t GetContentExtent(bool bVertical) const;

    CGraphics* _pGraphics;                  // not owned
    CGuiOwnerDelegate<CScrollingWindow> _BackgroundDelegate;
    CScrollBarDelegate<CScrollingWindow> _HScrollListener;
    CScrollBarDelegate<CScrollingWindow> _VScrollListener;
    CGuiOwnerDelegate<CScrollingWindow> _BorderDelegate;
    CString _sHorizontalBorder;
    CString _sVerticalBorder;
    CPressButton* _pBackground;             // the manager's; null for none
    std::int16_t _iX;
    std::int16_t _iY;
    CIntPair _Size;
    CIntPair _LastMouse;
    CMouse* _pMouse;                        // not owned
    std::uint16_t _nMoveable;
    CNameMap<CGuiElement> _Buttons;
    CNameMap<CGuiElement> _TextBoxes;
    std::uint16_t _nMinWidth;
    std::uint16_t _nMinHeight;
    std::vector<SPart> _aButtons;           // the type's order
    std::vector<SPart> _aTextBoxes;
    std::uint16_t _nScrollX;
    std::uint16_t _nScrollY;
    bool _bResizing;
    bool _bMovedThisFrame;
    CScrollBar* _pHScrollBar;               // the manager's; null when missing
    CScrollBar* _pVScrollBar;
    CPressButton* _pRightBorder;            // the manager's; null for none
    CPressButton* _pLeftBorder;
    CPressButton* _pTopBorder;
    CPressButton* _pBottomBorder;
    CGroupObject* _pGroup;                  // owned; the window puts nothing in it
};
