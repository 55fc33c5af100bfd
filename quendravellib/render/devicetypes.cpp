/*
 * Converts between floats and the integer form states carry, and names device results.
 */
#include "render/devicetypes.h"

#include <cstring>

std::uint32_t FloatToStateBits(float fValue)
{
    std::uint32_t iBits = 0;
    // Copies the bits without converting the value, so 1.0f becomes 0x3F800000; a cast would give
    // 1.
    std::memcpy(&iBits, &fValue, sizeof(iBits));
    return iBits;
}

float StateBitsToFloat(std::uint32_t iBits)
{
    float fValue = 0.0f;
    std::memcpy(&fValue, &iBits, sizeof(fValue));
    return fValue;
}

const char* GetDeviceResultText(EDeviceResult eResult)
{
    switch (eResult)
    {
    case _DEVICE_OK_:
        return "OK";
    case _DEVICE_LOST_:
        return "the device is lost";
    case _DEVICE_NOT_RESET_:
        return "the device is lost and may be reset";
    case _DEVICE_INVALID_CALL_:
        return "invalid call";
    // Covers _DEVICE_FAILED_ and values outside the enum.
    default:
        return "failed";
    }
}
