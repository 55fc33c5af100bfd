// Drive and memory information of this machine, in the unit setting.
#include <gtest/gtest.h>

#include "platform/posixdriveinfo.h"

namespace
{
    class CPosixDriveInfoTest : public ::testing::Test
    {
    protected:
        // The unit is static and would otherwise carry over into later tests.
        void TearDown() override { CDriveInfo::SetUnit(0); }
    };
}

TEST_F(CPosixDriveInfoTest, TheRootIsTheFirstFixedDrive)
{
    CPosixDriveInfo info;
    ASSERT_GE(info.GetNumFixedDrives(), 1);
    EXPECT_EQ(info.GetFixedDrive(0), "/");
    EXPECT_GE(info.GetNumCDDrives(), 0);
}

TEST_F(CPosixDriveInfoTest, SizesComeInTheUnitSetting)
{
    CPosixDriveInfo info;
    CDriveInfo::SetUnit(1);
    const std::uint64_t iKilobytes = info.GetTotalPhysicalMemory();
    CDriveInfo::SetUnit(2);
    const std::uint64_t iMegabytes = info.GetTotalPhysicalMemory();
    EXPECT_GT(iKilobytes, 0u);
    // Both readings round down from the same total, so they agree exactly: 16777216 kilobytes
    // shifted by 10 is 16384 megabytes.
    EXPECT_EQ(iMegabytes, iKilobytes >> 10);
    // Still in megabytes, as the unit stays at 2 for the remaining checks.
    EXPECT_LE(info.GetAvailablePhysicalMemory(), info.GetTotalPhysicalMemory());
    EXPECT_LE(info.GetMemoryLoad(), 100u);
    EXPECT_EQ(info.GetFreeSpace(0), info.GetTotalFreeSpace(0));
}
