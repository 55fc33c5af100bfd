// CGuiDelegate: what a clickable widget tells its listeners. A widget calls one operation on
// every listener of its event source; a listener is usually a handler object of a window or
// screen (CGuiOwnerDelegate) that forwards each event to an operation of its owner.
//
// Nothing a listener returns is used. A listener must leave every widget it listens to
// before it is destroyed (or its owner closes those widgets together with itself).
#pragma once

class CGuiElement;

class CGuiDelegate
{
public:
    virtual ~CGuiDelegate();

    // A click, with the widget clicked; sent after every OnClick of a button.
    virtual void OnClicked(CGuiElement* pSender);
    // A click (left release over a pressed widget, or its shortcut key).
    virtual void OnClick() = 0;
    // A click on a radio-style button.
    virtual void OnRadioClick() = 0;
    // The left button went down on the widget.
    virtual void OnPress() = 0;
    // The widget left its pressed or active state.
    virtual void OnRelease() = 0;
    // A frame-sprite button changed its frame.
    virtual void OnFrameChange() = 0;
    // A double click of any button on the widget.
    virtual void OnDoubleClick();
    // A right press and release on the widget, with the widget.
    virtual void OnRightClick(CGuiElement* pSender);
};
