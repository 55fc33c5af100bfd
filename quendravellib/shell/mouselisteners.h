// The listener interfaces of the mouse's five event sources, in the order of its bases:
// button pressed, released and double-clicked (told the button points), moved (told the
// new position) and wheel (told a wheel value). A listener is not owned by the source.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "shell/mousebuttonpoints.h"

class CMousePressedListener
{
public:
    virtual ~CMousePressedListener() = default;
    virtual void OnMousePressed(const CMouseButtonPoints& points) = 0;
};

class CMouseReleasedListener
{
public:
    virtual ~CMouseReleasedListener() = default;
    virtual void OnMouseReleased(const CMouseButtonPoints& points) = 0;
};

class CMouseDoubleClickedListener
{
public:
    virtual ~CMouseDoubleClickedListener() = default;
    virtual void OnMouseDoubleClicked(const CMouseButtonPoints& points) = 0;
};

class CMouseMovedListener
{
public:
    virtual ~CMouseMovedListener() = default;
    virtual void OnMouseMoved(const CIntPair& position) = 0;
};

class CMouseWheelListener
{
public:
    virtual ~CMouseWheelListener() = default;
    virtual void OnMouseWheel(std::int32_t iWheel) = 0;
};
