// The map's cache files as bytes, and their numbers: little-endian on disc whatever the host.
// Readers check that the bytes are there before they ask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/string.h"

namespace MapCacheBytes
{
    // The whole file; false (logged as a file exception) when it cannot be read.
    bool ReadFile(const CString& sPath, std::vector<std::uint8_t>& aBytes);
    // Replaces the file; false (logged) when it cannot be written.
    bool WriteFile(const CString& sPath, const std::vector<std::uint8_t>& aBytes);

    inline void PutU32(std::vector<std::uint8_t>& aBytes, std::uint32_t iValue)
    {
        for (int i = 0; i < 4; ++i)
            aBytes.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
    }

    inline void PutFloat(std::vector<std::uint8_t>& aBytes, float fValue)
    {
        std::uint32_t iBits = 0;
        static_assert(sizeof(iBits) == sizeof(fValue));
        std::memcpy(&iBits, &fValue, sizeof(iBits));
        PutU32(aBytes, iBits);
    }

    inline std::uint32_t GetU32(const std::uint8_t* pBytes)
    {
        return static_cast<std::uint32_t>(pBytes[0]) | (static_cast<std::uint32_t>(pBytes[1]) << 8)
             | (static_cast<std::uint32_t>(pBytes[2]) << 16) | (static_cast<std::uint32_t>(pBytes[3]) << 24);
    }

    inline float GetFloat(const std::uint8_t* pBytes)
    {
        const std::uint32_t iBits = GetU32(pBytes);
        float fValue = 0.0f;
        std::memcpy(&fValue, &iBits, sizeof(fValue));
        return fValue;
    }
}
