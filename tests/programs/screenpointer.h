// The pointer of the screens' tests on the bundled world: a mouse the test moves, and its
// clicks and keys handed on as the window procedure hands them (the mouse reads the message,
// then the screen queues the event). The GUI manager then finds the widget under the pointer
// through the graphics object's pick pass, over what the last frame drew, with no render view
// but the screens' own: a click reaches a button only where a player's would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/intpair.h"
#include "gui/guielement.h"
#include "gui/guimanager.h"
#include "outliner/tooltipplacement.h"
#include "platform/windowmessage.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/picklistener.h"
#include "shell/application.h"
#include "shell/idler.h"
#include "shell/inputevent.h"
#include "shell/key.h"
#include "shell/nullmouse.h"

// The mouse of a window without a device: where the test puts it, its buttons as the window
// messages left them.
class CPointerMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    bool Update() override
    {
        const bool bMoved = _Position.x != _Polled.x || _Position.y != _Polled.y;
        _Polled = _Position;
        return bMoved;
    }
    bool HadInput() override
    {
        const bool bInput = _bInput;
        _bInput = false;
        return bInput;
    }
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t, std::int32_t) override
    {
        const auto set = [this](int iButton, bool bDown) {
            _abButtonDown[iButton] = bDown;
            _bInput = true;
            return true;
        };
        switch (iMessage)
        {
        case CWindowMessage::_MESSAGE_LBUTTON_DOWN_: return set(0, true);
        case CWindowMessage::_MESSAGE_LBUTTON_UP_: return set(0, false);
        case CWindowMessage::_MESSAGE_RBUTTON_DOWN_: return set(1, true);
        case CWindowMessage::_MESSAGE_RBUTTON_UP_: return set(1, false);
        default: return false;
        }
    }

    // The cursor the screens set last, as a window would show it.
    void SetCursor(std::int32_t iCursor) override { _iShownCursor = iCursor; }
    std::int32_t GetCursor() override { return _iShownCursor; }

    CIntPair _Position{0, 0};

private:
    CIntPair _Polled{0, 0};
    std::int32_t _iShownCursor = 0;
    bool _bInput = false;
};

class CScreenPointer
{
public:
    using FFrame = std::function<void()>;

    // Everything goes through the application's window procedure to its current screen.
    CScreenPointer(CApplication& application, CPointerMouse& mouse, FFrame frame)
        : _pApplication(&application), _Mouse(mouse), _Frame(std::move(frame))
    {
    }
    // Straight to a screen the test made and attached to the mouse itself.
    CScreenPointer(CIdler& screen, CPointerMouse& mouse, FFrame frame)
        : _pScreen(&screen), _Mouse(mouse), _Frame(std::move(frame))
    {
    }

    // The middle of what the pick pass tests for the element: the first shown object it is
    // picked by (drawn where the frame put it); without one, its place in the windows that
    // hold it plus half its size.
    static CIntPair CentreOf(const CGuiElement& element)
    {
        if (g_pGraphics != nullptr)
            for (const SPickRecord& record : g_pGraphics->GetScreenPickables())
                if (record._pListener == &element && record._pObject != nullptr && record._pObject->IsVisible())
                {
                    const CVector2 at = record._pObject->GetPosition();
                    const CPoint16Value size = record._pObject->GetSize();
                    return CIntPair(static_cast<std::int32_t>(at.x) + size.x / 2, static_cast<std::int32_t>(at.y) + size.y / 2);
                }
        const CPoint16 position = GetElementScreenPosition(CGuiManager::GetInstance(), element);
        const CPoint16 size = element.GetSize();
        return CIntPair(static_cast<std::int16_t>(position.x) + static_cast<std::int16_t>(size.x) / 2,
                        static_cast<std::int16_t>(position.y) + static_cast<std::int16_t>(size.y) / 2);
    }

    // Two frames: the first draws with the pointer there, the second picks what it drew.
    void MoveTo(const CIntPair& at)
    {
        _Mouse._Position = at;
        _Frame();
        _Frame();
    }
    // The pointer over the element; false when the pick finds something else on top.
    bool Hover(const CGuiElement& element)
    {
        // A widget shown this frame is placed when it is first drawn: once more from there.
        for (int iTry = 0; iTry < 2; ++iTry)
        {
            MoveTo(CentreOf(element));
            if (CGuiManager::GetInstance()->GetHovered() == &element)
                return true;
        }
        return false;
    }
    void ClickAt(const CIntPair& at) { Press(at, CWindowMessage::_MESSAGE_LBUTTON_DOWN_, CWindowMessage::_MESSAGE_LBUTTON_UP_); }
    void RightClickAt(const CIntPair& at)
    {
        Press(at, CWindowMessage::_MESSAGE_RBUTTON_DOWN_, CWindowMessage::_MESSAGE_RBUTTON_UP_);
    }
    // A click in the element's middle; it fails the test when something else lies on top.
    void Click(const CGuiElement& element) { ClickOn(element, false); }
    void RightClick(const CGuiElement& element) { ClickOn(element, true); }
    // A key as the window procedure hands a special key on (its key-down message), then a frame.
    void Key(std::int32_t iVirtualKey)
    {
        if (_pApplication != nullptr)
            _pApplication->WindowProc(CWindowMessage::_MESSAGE_KEY_DOWN_, static_cast<std::uint32_t>(iVirtualKey), 0);
        else
        {
            CInputEvent event{CKey(iVirtualKey, CWindowMessage::_MESSAGE_KEY_DOWN_)};
            _pScreen->HandleInput(event);
        }
        _Frame();
    }

    // Characters (code page 1252) as the window procedure hands typed text on, then a frame.
    void Type(const std::string& sText)
    {
        for (const char c : sText)
        {
            const auto iCode = static_cast<std::int32_t>(static_cast<unsigned char>(c));
            if (_pApplication != nullptr)
                _pApplication->WindowProc(CWindowMessage::_MESSAGE_CHAR_, static_cast<std::uint32_t>(iCode), 0);
            else
            {
                CInputEvent event{CKey(iCode, CWindowMessage::_MESSAGE_CHAR_)};
                _pScreen->HandleInput(event);
            }
        }
        _Frame();
    }

private:
    void ClickOn(const CGuiElement& element, bool bRight)
    {
        EXPECT_TRUE(Hover(element)) << "another element lies over " << element.GetTypeName().ToStdString();
        if (bRight)
            RightClickAt(CentreOf(element));
        else
            ClickAt(CentreOf(element));
    }

    void Press(const CIntPair& at, std::uint32_t iDown, std::uint32_t iUp)
    {
        if (_Mouse._Position.x != at.x || _Mouse._Position.y != at.y)
            MoveTo(at);
        Send(iDown);
        _Frame();
        Send(iUp);
        _Frame();
    }

    void Send(std::uint32_t iMessage)
    {
        const std::int32_t iPoint =
            static_cast<std::int32_t>((static_cast<std::uint32_t>(_Mouse._Position.y) << 16)
                                      | (static_cast<std::uint32_t>(_Mouse._Position.x) & 0xFFFFu));
        if (_pApplication != nullptr)
        {
            _pApplication->WindowProc(iMessage, 0, iPoint);
            return;
        }
        _Mouse.HandleMessage(iMessage, 0, iPoint);
        const bool bDown = iMessage == CWindowMessage::_MESSAGE_LBUTTON_DOWN_ || iMessage == CWindowMessage::_MESSAGE_RBUTTON_DOWN_;
        const bool bLeft = iMessage == CWindowMessage::_MESSAGE_LBUTTON_DOWN_ || iMessage == CWindowMessage::_MESSAGE_LBUTTON_UP_;
        CInputEvent event(&_Mouse, bDown ? CInputEvent::_CODE_BUTTON_PRESSED_ : CInputEvent::_CODE_BUTTON_RELEASED_,
                          bLeft ? CInputEvent::_BUTTON_LEFT_ : CInputEvent::_BUTTON_RIGHT_);
        _pScreen->HandleInput(event);
    }

    CApplication* _pApplication = nullptr;
    CIdler* _pScreen = nullptr;
    CPointerMouse& _Mouse;
    FFrame _Frame;
};
