// CWindowMessage: one window message as the shell's window procedure and input devices
// expect it (message number, word parameter, long parameter), made by the platform layer
// from the host's events. The numbers are the classic window-message numbers that the
// application and the devices switch on; positions in the long parameter are x in the low
// and y in the high 16 bits; the wheel's signed amount (120 per notch) is the high 16 bits
// of the word parameter.
#pragma once

#include <cstdint>

class CWindowMessage
{
public:
    enum : std::uint32_t
    {
        _MESSAGE_DESTROY_ = 0x0002,
        _MESSAGE_CLOSE_ = 0x0010,
        _MESSAGE_QUIT_ = 0x0012,
        _MESSAGE_ACTIVATE_APP_ = 0x001C,
        _MESSAGE_SET_CURSOR_ = 0x0020,
        _MESSAGE_KEY_DOWN_ = 0x0100,
        _MESSAGE_KEY_UP_ = 0x0101,
        _MESSAGE_CHAR_ = 0x0102,
        _MESSAGE_SYS_KEY_DOWN_ = 0x0104,
        _MESSAGE_SYS_KEY_UP_ = 0x0105,
        _MESSAGE_MOUSE_MOVE_ = 0x0200,
        _MESSAGE_LBUTTON_DOWN_ = 0x0201,
        _MESSAGE_LBUTTON_UP_ = 0x0202,
        _MESSAGE_LBUTTON_DBLCLK_ = 0x0203,
        _MESSAGE_RBUTTON_DOWN_ = 0x0204,
        _MESSAGE_RBUTTON_UP_ = 0x0205,
        _MESSAGE_RBUTTON_DBLCLK_ = 0x0206,
        _MESSAGE_MBUTTON_DOWN_ = 0x0207,
        _MESSAGE_MBUTTON_UP_ = 0x0208,
        _MESSAGE_MBUTTON_DBLCLK_ = 0x0209,
        _MESSAGE_MOUSE_WHEEL_ = 0x020A
    };

    // Button and modifier flags in the word parameter of mouse messages.
    enum : std::uint32_t
    {
        _MK_LBUTTON_ = 0x0001,
        _MK_RBUTTON_ = 0x0002,
        _MK_SHIFT_ = 0x0004,
        _MK_CONTROL_ = 0x0008,
        _MK_MBUTTON_ = 0x0010
    };

    // One wheel notch.
    static constexpr int _WHEEL_DELTA_ = 120;

    CWindowMessage();
    CWindowMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam);

    // A long parameter holding a position.
    static std::int32_t MakePointParam(int iX, int iY);

    std::uint32_t GetMessage() const;
    std::uint32_t GetWordParam() const;
    std::int32_t GetLongParam() const;

    bool operator==(const CWindowMessage& other) const;

private:
    std::uint32_t _iMessage;     // message number
    std::uint32_t _iWordParam;   // key code, character, button flags, wheel amount
    std::int32_t _iLongParam;    // position or key-repeat data
};

inline std::uint32_t CWindowMessage::GetMessage() const { return _iMessage; }
inline std::uint32_t CWindowMessage::GetWordParam() const { return _iWordParam; }
inline std::int32_t CWindowMessage::GetLongParam() const { return _iLongParam; }
