// The listener interfaces of the keyboard's two event sources: a key pressed and a key
// released, each told the key number (0 to 255). A listener is not owned by the source.
#pragma once

#include <cstdint>

class CKeyPressedListener
{
public:
    virtual ~CKeyPressedListener() = default;
    virtual void OnKeyPressed(std::int32_t iKey) = 0;
};

class CKeyReleasedListener
{
public:
    virtual ~CKeyReleasedListener() = default;
    virtual void OnKeyReleased(std::int32_t iKey) = 0;
};
