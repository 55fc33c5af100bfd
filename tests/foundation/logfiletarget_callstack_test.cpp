// The log file target: formatted lines on disc at once, the "CALL_STACK" message, and the
// call-stack writer's text and flushing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>

#include "foundation/callstack.h"
#include "foundation/discfile.h"
#include "foundation/logchannel.h"
#include "foundation/logfiletarget.h"
#include "foundation/logstream.h"
#include "foundation/tempfolder.h"

namespace
{
    CDiscFile* OpenLog(const CTempFolder& disc, const char* pName)
    {
        return new CDiscFile(CString(disc.Join(pName)), CFile::_MODE_TEXT_, true, CString(), CDiscFile::_WRITE_STREAMED_);
    }

    std::vector<std::string> Lines(const std::string& sText)
    {
        std::vector<std::string> aLines;
        std::size_t iStart = 0;
        while (iStart < sText.size())
        {
            std::size_t iEnd = sText.find('\n', iStart);
            if (iEnd == std::string::npos)
                iEnd = sText.size();
            aLines.push_back(sText.substr(iStart, iEnd - iStart));
            iStart = iEnd + 1;
        }
        return aLines;
    }
}

TEST(CLogFileTargetTest, EachMessageIsOnDiscWhenTheCallReturns)
{
    CTempFolder disc;
    CLogFileTarget target(OpenLog(disc, "logs/system.log"));
    target.Write(_LOG_SYSTEM_DEBUG_, "D:\\src\\application", 12, "Window created\n");
    EXPECT_EQ(disc.Get("logs/system.log"), "System Debug[application:12]: Window created\r\n");
    target.Write(_LOG_SYSTEM_DEBUG_, "x.cpp", 1, "");
    EXPECT_EQ(disc.Get("logs/system.log"), "System Debug[application:12]: Window created\r\nSystem Debug[x.cpp:1]: ");
}

TEST(CLogFileTargetTest, AFileThatCannotBeWrittenLosesTheLineNotTheProgram)
{
    CTempFolder disc;
    disc.Put("read.log", "");
    CLogFileTarget target(new CDiscFile(CString(disc.Join("read.log")), CFile::_MODE_TEXT_, false, CString()));
    EXPECT_NO_THROW(target.Write(_LOG_SYSTEM_DEBUG_, "x.cpp", 1, "lost\n"));
}

TEST(CLogFileTargetTest, CallStackWritesTheStackFromTheTargetsWriteAndNoLine)
{
    CTempFolder disc;
    {
        CLogFileTarget target(OpenLog(disc, "stack.log"));
        target.Write(_LOG_KERNEL_DEBUG_, __FILE__, __LINE__, "CALL_STACK");
    }
    const std::string sText = disc.Get("stack.log");
    EXPECT_EQ(sText.find("Kernel Debug["), std::string::npos);
    const std::vector<std::string> aLines = Lines(sText);
    ASSERT_GE(aLines.size(), 4u);
    EXPECT_TRUE(std::regex_match(aLines[0], std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d\r)"))) << aLines[0];
#if QEV_DEBUG_BUILD
    EXPECT_NE(aLines[1].find("CLogFileTarget::Write"), std::string::npos) << aLines[1];
    EXPECT_NE(aLines[1].find("logfiletarget.cpp("), std::string::npos) << aLines[1];
    EXPECT_NE(sText.find("logfiletarget_callstack_test.cpp("), std::string::npos);
#else
    // An optimised build without debug information: no source lines, so each frame shows its
    // module, address and function; the target's Write may have jumped to the walk without a
    // frame of its own, the test's own function is there.
    EXPECT_TRUE(std::regex_match(aLines[1], std::regex(R"(.* \[0x[0-9a-f]+\] \(.*\)\r)"))) << aLines[1];
    EXPECT_NE(sText.find("CallStackWritesTheStackFromTheTargetsWriteAndNoLine"), std::string::npos) << sText;
#endif
    // Two line ends close the walk.
    EXPECT_EQ(sText.substr(sText.size() - 4), "\r\n\r\n");
}

TEST(CallStackTest, EveryThousandthWalkIsLeftToTheStreamsBuffering)
{
    CTempFolder disc;
    std::FILE* pNull = std::fopen("/dev/null", "w");
    ASSERT_NE(pNull, nullptr);
    while (GetCallStackWalkCount() % 1000 != 998)
        WriteCallStack(pNull);
    std::fclose(pNull);

    const std::string sPath = disc.Join("walks.txt");
    std::FILE* pStream = std::fopen(sPath.c_str(), "w");
    ASSERT_NE(pStream, nullptr);
    std::setvbuf(pStream, nullptr, _IOFBF, 1 << 20);
    auto SizeOnDisc = [&sPath]() {
        struct stat info;
        stat(sPath.c_str(), &info);
        return info.st_size;
    };

    WriteCallStack(pStream);    // the 999th: flushed
    const auto iAfter999 = SizeOnDisc();
    EXPECT_GT(iAfter999, 0);
    WriteCallStack(pStream);    // the 1000th: buffered
    EXPECT_EQ(SizeOnDisc(), iAfter999);
    WriteCallStack(pStream);    // the 1001st: flushed, with the 1000th
    EXPECT_GT(SizeOnDisc(), iAfter999);
    std::fclose(pStream);
}
