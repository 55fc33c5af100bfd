/*
 * Builds the two kinds of input event, each starting unhandled and with the other kind's fields
 * zeroed, and decides which keys count as special.
 */
#include "shell/inputevent.h"

CInputEvent::CInputEvent(const CKey& key)
    : CKey(key), _iKind(_KIND_KEY_), _pSource(nullptr), _iCode(0), _iValue(0), _bHandled(false)
{
}

CInputEvent::CInputEvent(void* pSource, std::int32_t iCode, std::int32_t iValue)
    : CKey(), _iKind(_KIND_DEVICE_), _pSource(pSource), _iCode(iCode), _iValue(iValue), _bHandled(false)
{
}

bool CInputEvent::IsSpecialKey(const CKey& key)
{
    // Characters must be sorted out first because the key tests ignore the message: the character
    // '%' is 0x25, the same code as the left arrow.
    if (key.IsCharacter())
        return key.IsTab();
    return key.IsDownArrow() || key.IsUpArrow() || key.IsLeftArrow() || key.IsRightArrow()
        || key.IsCopy() || key.IsDelete() || key.IsHome() || key.IsCtrlLeft() || key.IsShiftLeft()
        || key.IsShiftRight() || key.IsShift() || key.IsControl() || key.IsPaste() || key.IsPause()
        || key.IsCtrlRight() || key.IsEnd() || key.IsEscape() || key.IsFunctionKey()
        || key.IsPageDown() || key.IsPageUp() || key.IsTab();
}
