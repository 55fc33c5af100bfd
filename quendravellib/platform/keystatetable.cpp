#include "platform/keystatetable.h"

#include <algorithm>
#include <iterator>

namespace
{
// Shift, Ctrl and Alt follow each other, and so do their left and right keys.
constexpr int VK_SHIFT_ = 0x10;
constexpr int VK_LSHIFT_ = 0xA0;
constexpr int VK_RMENU_ = 0xA5;

bool IsValid(int iKey) { return iKey >= 0 && iKey < 256; }

// The generic modifier of a left or right modifier key; 0 for every other key.
int GenericOf(int iKey)
{
    if (iKey < VK_LSHIFT_ || iKey > VK_RMENU_)
        return 0;
    return VK_SHIFT_ + (iKey - VK_LSHIFT_) / 2;
}
}

CKeyStateTable::CKeyStateTable() { Clear(); }

CKeyStateTable::~CKeyStateTable() = default;

void CKeyStateTable::Press(int iVirtualKey)
{
    if (!IsValid(iVirtualKey))
        return;
    _abDown[iVirtualKey] = true;
    _abPressedSinceQuery[iVirtualKey] = true;
    const int iGeneric = GenericOf(iVirtualKey);
    if (iGeneric != 0)
    {
        _abDown[iGeneric] = true;
        _abPressedSinceQuery[iGeneric] = true;
    }
}

void CKeyStateTable::Release(int iVirtualKey)
{
    if (!IsValid(iVirtualKey))
        return;
    _abDown[iVirtualKey] = false;
    const int iGeneric = GenericOf(iVirtualKey);
    if (iGeneric != 0)
    {
        // Shift stays down while the other Shift key is held.
        const int iLeft = VK_LSHIFT_ + 2 * (iGeneric - VK_SHIFT_);
        _abDown[iGeneric] = _abDown[iLeft] || _abDown[iLeft + 1];
    }
}

void CKeyStateTable::Clear()
{
    std::fill(std::begin(_abDown), std::end(_abDown), false);
    std::fill(std::begin(_abPressedSinceQuery), std::end(_abPressedSinceQuery), false);
}

std::int16_t CKeyStateTable::QueryAsync(int iVirtualKey)
{
    if (!IsValid(iVirtualKey))
        return 0;
    std::uint16_t iResult = 0;
    if (_abDown[iVirtualKey])
        iResult |= 0x8000u;
    if (_abPressedSinceQuery[iVirtualKey])
        iResult |= 0x0001u;
    _abPressedSinceQuery[iVirtualKey] = false;
    return static_cast<std::int16_t>(iResult);
}

bool CKeyStateTable::IsKeyHeld(int iVirtualKey) const
{
    return IsValid(iVirtualKey) && _abDown[iVirtualKey];
}
