// CPanelBase and CGuiCallback: how a window object draws into a 3D view element of its
// window and hears the input that falls on it. The element's graphics object calls a draw
// member of a CPanelBase each time it is drawn; the element hands each input event, with the
// mouse, to the CGuiCallback listeners it holds. Neither holds game data or owns anything.
#pragma once

class CInputEvent;
class CMouse;

class CPanelBase
{
public:
    virtual ~CPanelBase();
    // The window object's 3D content; nothing in the base.
    virtual void DrawView();
};

class CGuiCallback
{
public:
    virtual ~CGuiCallback();
    virtual void Invoke(CInputEvent& event, CMouse* pMouse) = 0;
};

// The callback of one owner: its input operation, or none (then every event is ignored).
template <typename TOwner>
class CGuiMemberCallback : public CGuiCallback
{
public:
    using FInput = void (TOwner::*)(CInputEvent&, CMouse*);

    explicit CGuiMemberCallback(TOwner* pOwner = nullptr, FInput pInput = nullptr) : _pOwner(pOwner), _pInput(pInput)
    {
    }

    void Invoke(CInputEvent& event, CMouse* pMouse) override
    {
        if (_pInput != nullptr && _pOwner != nullptr)
            (_pOwner->*_pInput)(event, pMouse);
    }
    void Bind(TOwner* pOwner, FInput pInput)
    {
        _pOwner = pOwner;
        _pInput = pInput;
    }

private:
    TOwner* _pOwner;    // not owned
    FInput _pInput;
};
