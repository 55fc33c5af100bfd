// The unit setting of drive and memory sizes.
#include <gtest/gtest.h>

#include "shell/driveinfo.h"

// Unit 0 is bytes, 1 kilobytes and other values megabytes, so 7 acts like 2. Sizes round down:
// 5000 bytes are 4 KB. The 32-bit form stops at 0xFFFFFFFF instead of wrapping.
TEST(CDriveInfoUnitTest, BytesKilobytesOrMegabytes)
{
    struct SCase
    {
        int _iUnit;
        std::uint64_t _iBytes;
        std::uint64_t _iValue;
        std::uint32_t _iValue32;
    };
    const SCase aCases[] = {
        { 0, 5000, 5000, 5000 },
        { 1, 5000, 4, 4 },
        { 2, 5u << 20, 5, 5 },
        { 7, (3u << 20) + 1023, 3, 3 },
        { 0, 0x1'0000'0001ull, 0x1'0000'0001ull, 0xFFFFFFFFu },
        { 1, 0x1'0000'0000ull << 10, 0x1'0000'0000ull, 0xFFFFFFFFu },
    };
    for (const SCase& test : aCases)
    {
        CDriveInfo::SetUnit(test._iUnit);
        EXPECT_EQ(CDriveInfo::InUnit(test._iBytes), test._iValue);
        EXPECT_EQ(CDriveInfo::InUnit32(test._iBytes), test._iValue32);
    }
    // The unit is static, so it is put back for other tests.
    CDriveInfo::SetUnit(0);
}
