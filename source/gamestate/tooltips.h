// CTooltip: what one producer (a map object, a window, a page, a tooltip builder) says about
// what the pointer rests on, for one frame: a text shown at once, a text added once the
// pointer has rested, and where the box goes. The anchor is in screen pixels; while a builder
// works it is an offset that the dispatch later adds to the element's position. The box hangs
// below the anchor (its top-left corner on it) unless _bBelow is false, when it stands on it
// (raised by its own height).
//
// A plain value, returned and copied whole: a producer that takes another's record keeps its
// anchor and flag too. An empty _sText means no tooltip. It sits with the game state because
// the simulation's objects produce it; the screens show it.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CTooltip
{
public:
    CTooltip() = default;
    CTooltip(const CString& sText, const CString& sDelayedText) : _sText(sText), _sDelayedText(sDelayedText) {}

    CString _sText;             // shown at once; lines end in '\n'
    CString _sDelayedText;      // added under a separator once the pointer has rested
    std::int16_t _nX = 0;       // anchor
    std::int16_t _nY = 0;
    bool _bBelow = true;        // false: the box is raised by its height onto the anchor
};
