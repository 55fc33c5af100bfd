// CRelativeMouseSource: what the relative mouse reads of the host: the movement, the wheel and
// the buttons since the last read, from a device that the program holds exclusively while it
// is acquired (SDL's relative mouse mode on this system). A device the host took away (the
// window lost the focus) reads as lost until it is acquired again. Main thread only.
#pragma once

#include <cstdint>

struct SRelativeMouseState
{
    std::int32_t _iX = 0;                   // movement since the last read, in device steps
    std::int32_t _iY = 0;
    std::int32_t _iWheel = 0;               // 120 a notch, away from the user positive
    std::uint8_t _aiButtons[4] = {0, 0, 0, 0};   // left, right, middle, fourth; pressed: bit 7
};

class CRelativeMouseSource
{
public:
    enum EReadResult
    {
        _READ_OK_,
        _READ_LOST_,        // not held any more, or never: acquire and read again
        _READ_FAILED_
    };

    virtual ~CRelativeMouseSource();

    virtual EReadResult Read(SRelativeMouseState& state) = 0;
    // Takes the device for the program; false when the host refuses.
    virtual bool Acquire() = 0;
    virtual void Release() = 0;
};
