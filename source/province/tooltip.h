// CTooltip: what a selectable map object shows while the pointer rests on it: a text at once,
// a longer text after a delay, and a word and a flag that belong to the tooltip display.
// A plain value, returned by copy.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CTooltip
{
public:
    CTooltip() = default;
    CTooltip(const CString& sText, const CString& sDelayedText) : _sText(sText), _sDelayedText(sDelayedText) {}

    CString _sText;             // shown at once
    CString _sDelayedText;      // shown after the delay
    std::uint32_t _iWord = 0;   // the display's; objects leave it at 0
    bool _bFlag = true;         // the display's; objects leave it set
};
