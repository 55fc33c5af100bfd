// CInputEvent: one keyboard or mouse event as the window procedure hands it to the current
// screen, which passes it on until a receiver marks it handled.
//
// A key event (kind 1) carries its key; a device event (kind 0) carries the device, what
// happened to the button (pressed, released, double-clicked) and which button (the wheel
// is reported as a press of button 4), and the key (0, 0). Events are short-lived values;
// whoever handles them later keeps copies. The source is not owned.
#pragma once

#include <cstdint>

#include "shell/key.h"

class CInputEvent : public CKey
{
public:
    enum
    {
        _KIND_DEVICE_ = 0,
        _KIND_KEY_ = 1
    };
    enum
    {
        _CODE_BUTTON_PRESSED_ = 3,
        _CODE_BUTTON_RELEASED_ = 4,
        _CODE_BUTTON_DOUBLE_CLICKED_ = 5
    };
    enum
    {
        _BUTTON_LEFT_ = 1,
        _BUTTON_RIGHT_ = 2,
        _BUTTON_MIDDLE_ = 3,
        _BUTTON_WHEEL_ = 4
    };

    // A key event.
    explicit CInputEvent(const CKey& key);
    // A device event.
    CInputEvent(void* pSource, std::int32_t iCode, std::int32_t iValue);

    CKey GetKey() const;
    std::int32_t GetKind() const;
    void* GetSource() const;
    std::int32_t GetCode() const;     // of the device event; 0 for a key event
    std::int32_t GetValue() const;
    bool IsHandled() const;
    // Receivers after the one that sets it are not asked.
    void SetHandled();

    // Whether a key-down reaches the screen; of the characters only the tab is special.
    static bool IsSpecialKey(const CKey& key);

private:
    std::int32_t _iKind;      // _KIND_KEY_ or _KIND_DEVICE_
    void* _pSource;           // the mouse of a device event; null for key events
    std::int32_t _iCode;      // _CODE_BUTTON_..._ of a device event; 0 for key events
    std::int32_t _iValue;     // _BUTTON_..._ of a device event; 0 for key events
    bool _bHandled;           // set by the receiver that used the event
};

inline CKey CInputEvent::GetKey() const { return CKey(CKey::GetCode(), CKey::GetMessage()); }
inline std::int32_t CInputEvent::GetKind() const { return _iKind; }
inline void* CInputEvent::GetSource() const { return _pSource; }
inline std::int32_t CInputEvent::GetCode() const { return _iCode; }
inline std::int32_t CInputEvent::GetValue() const { return _iValue; }
inline bool CInputEvent::IsHandled() const { return _bHandled; }
inline void CInputEvent::SetHandled() { _bHandled = true; }
