// CGuiOwnerDelegate: the handler object of one owner (a window, a screen, a panel): an owner
// pointer and, for each event, the owner's operation that handles it or none. An event
// without an operation does nothing. OnClicked and OnRightClick pass the firing widget on,
// which tells apart the widgets one handler object listens to.
//
// The owner keeps its handler objects as members and registers them with its widgets by
// name; the widgets only point to them. Before an owner goes it takes its handler objects
// off its widgets, or closes those widgets with itself.
#pragma once

#include "gui/guidelegate.h"

template <typename TOwner>
class CGuiOwnerDelegate : public CGuiDelegate
{
public:
    using FEvent = void (TOwner::*)();
    using FSenderEvent = void (TOwner::*)(CGuiElement*);

    // The entries in this order; leave empty what the owner does not handle.
    explicit CGuiOwnerDelegate(TOwner* pOwner, FEvent pClick = nullptr, FEvent pPress = nullptr,
                               FEvent pReleasedOutside = nullptr, FEvent pRadioClick = nullptr,
                               FEvent pFrameChange = nullptr, FEvent pDoubleClick = nullptr,
                               FSenderEvent pValueChange = nullptr, FSenderEvent pRightClick = nullptr)
        : _pOwner(pOwner),
          _pClick(pClick),
          _pPress(pPress),
          _pReleasedOutside(pReleasedOutside),
          _pRadioClick(pRadioClick),
          _pFrameChange(pFrameChange),
          _pDoubleClick(pDoubleClick),
          _pValueChange(pValueChange),
          _pRightClick(pRightClick)
    {
    }

    void OnClicked(CGuiElement* pSender) override { Call(_pValueChange, pSender); }
    void OnClick() override { Call(_pClick); }
    void OnRadioClick() override { Call(_pRadioClick); }
    void OnPress() override { Call(_pPress); }
    void OnRelease() override { Call(_pReleasedOutside); }
    void OnFrameChange() override { Call(_pFrameChange); }
    void OnDoubleClick() override { Call(_pDoubleClick); }
    void OnRightClick(CGuiElement* pSender) override { Call(_pRightClick, pSender); }

    void SetOwner(TOwner* pOwner) { _pOwner = pOwner; }
    void SetClick(FEvent pEvent) { _pClick = pEvent; }
    void SetPress(FEvent pEvent) { _pPress = pEvent; }
    void SetReleasedOutside(FEvent pEvent) { _pReleasedOutside = pEvent; }
    void SetRadioClick(FEvent pEvent) { _pRadioClick = pEvent; }
    void SetFrameChange(FEvent pEvent) { _pFrameChange = pEvent; }
    void SetDoubleClick(FEvent pEvent) { _pDoubleClick = pEvent; }
    void SetValueChange(FSenderEvent pEvent) { _pValueChange = pEvent; }
    void SetRightClick(FSenderEvent pEvent) { _pRightClick = pEvent; }

private:
    void Call(FEvent pEvent)
    {
        if (pEvent != nullptr && _pOwner != nullptr)
            (_pOwner->*pEvent)();
    }
    void Call(FSenderEvent pEvent, CGuiElement* pSender)
    {
        if (pEvent != nullptr && _pOwner != nullptr)
            (_pOwner->*pEvent)(pSender);
    }

    TOwner* _pOwner;                    // not owned
    FEvent _pClick;
    FEvent _pPress;
    FEvent _pReleasedOutside;
    FEvent _pRadioClick;
    FEvent _pFrameChange;
    FEvent _pDoubleClick;
    FSenderEvent _pValueChange;
    FSenderEvent _pRightClick;
};
