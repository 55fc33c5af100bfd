// The component runtime's holder: made once however many ask, and stopped once at exit, or
// not at all when nothing asked. Each case runs in a child process of its own, so that the
// process-wide holder starts empty.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/com.h"

TEST(ComOnceTest, ASecondAskGetsTheSameObjectAndStartsNothingMore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CCom* pFirst = GetCom();
            CCom* pSecond = GetCom();
            std::_Exit(pFirst != nullptr && pFirst == pSecond && GetComStartCount() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ComOnceTest, TheExitCleanUpStopsOnceAndOnlyWhenAsked)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GetCom();
            GetCom();
            ReleaseComAtExit();
            ReleaseComAtExit();
            std::_Exit(GetComStopCount() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            ReleaseComAtExit();
            std::_Exit(GetComStopCount() == 0 && GetComStartCount() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
