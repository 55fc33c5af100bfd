/*
 * Captures the calling thread's stack, turns each frame into a line of text and hands the lines to
 * a stream or a file. Both public functions share one walk, which gets its output as a callback
 * and answers whether the caller should flush. The lock is held from the first line to the flush,
 * so the texts of two threads do not mix. Exceptions end inside these functions, since a failed
 * stack dump must not disturb the code that asked for it.
 */
#include "foundation/callstack.h"

// In-process symbols and source lines through the compiler's own backtrace library where
// it is there (g++); otherwise names only.
#if defined(__GNUC__) && !defined(__clang__) && __has_include(<backtrace.h>)
#define BOOST_STACKTRACE_USE_BACKTRACE
#endif
#include <boost/stacktrace.hpp>

#include <dlfcn.h>

#include <atomic>
#include <cinttypes>
#include <ctime>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

#include "foundation/file.h"

namespace
{
    constexpr std::size_t MAX_FRAMES = 128;

    std::mutex s_WalkLock;                      // one walk at a time
    std::atomic<std::uint32_t> s_iWalkCount{0}; // walks begun

    std::string DateTime()
    {
        char aText[32] = {};
        const std::time_t tNow = std::time(nullptr);
        // The caller's own structure is filled, so threads do not share the static one that
        // localtime uses.
        std::tm local;
        localtime_r(&tNow, &local);
        std::strftime(aText, sizeof(aText), "%m/%d/%y %H:%M:%S", &local);
        return aText;
    }

    std::string FrameLine(const boost::stacktrace::frame& frame)
    {
        const void* pAddress = frame.address();
        if (pAddress == nullptr)
            return "(-nosymbols- PC == 0)\n";

        std::string sName;
        std::string sFile;
        std::size_t iLine = 0;
        // A lookup that throws costs only the details not yet read; the frame still gets its line
        // from whatever was found.
        try
        {
            sName = frame.name();
            sFile = frame.source_file();
            iLine = frame.source_line();
        }
        catch (...)
        {
        }

        Dl_info info = {};
        // Finds the module and the nearest exported symbol by address, without debug information.
        // The start of that symbol is the base of the displacement below.
        const bool bKnown = dladdr(pAddress, &info) != 0;
        char aText[64];
        if (!sFile.empty() && iLine != 0)
        {
            std::string sLine = sFile + "(" + std::to_string(iLine) + ") ";
            if (bKnown && info.dli_saddr != nullptr)
            {
                const long iDisplacement = static_cast<long>(reinterpret_cast<std::uintptr_t>(pAddress)
                                                             - reinterpret_cast<std::uintptr_t>(info.dli_saddr));
                std::snprintf(aText, sizeof(aText), "%+ld bytes ", iDisplacement);
                sLine += aText;
            }
            return sLine + "(" + sName + ")\n";
        }
        // Also reached when a file name was found but no line number.
        std::snprintf(aText, sizeof(aText), "[0x%" PRIxPTR "]", reinterpret_cast<std::uintptr_t>(pAddress));
        const std::string sModule = bKnown && info.dli_fname != nullptr ? info.dli_fname : "";
        return sModule + " " + aText + " (" + sName + ")\n";
    }

    // The text of one walk; the write and the flush are the caller's. Returns whether this
    // walk flushes.
    bool Walk(const boost::stacktrace::stacktrace& stack, const std::function<void(const std::string&)>& write)
    {
        // Counted before the first write, so a walk that fails halfway still counts. The counter
        // is atomic because it is also read without the lock.
        const std::uint32_t iWalk = ++s_iWalkCount;
        write(DateTime() + "\n");
        for (const boost::stacktrace::frame& frame : stack)
            write(FrameLine(frame));
        write("\n\n");
        // Walks 1 to 999 flush, walk 1000 does not, walk 1001 does again.
        return iWalk % 1000 != 0;
    }
}

void WriteCallStack(std::FILE* pStream)
{
    try
    {
        // Skips this function, so the first frame is the caller.
        const boost::stacktrace::stacktrace stack(1, MAX_FRAMES);
        std::FILE* pOut = pStream != nullptr ? pStream : stdout;
        // Taken after the capture, so a waiting thread already holds its stack and only the naming
        // of frames and the writing queue up.
        std::lock_guard<std::mutex> guard(s_WalkLock);
        const bool bFlush = Walk(stack, [pOut](const std::string& sText) { std::fwrite(sText.data(), 1, sText.size(), pOut); });
        if (bFlush)
            std::fflush(pOut);
    }
    catch (...)
    {
    }
}

void WriteCallStack(CFile& file)
{
    try
    {
        // Frame 0 is this function itself and is skipped; at most MAX_FRAMES frames are kept.
        const boost::stacktrace::stacktrace stack(1, MAX_FRAMES);
        std::lock_guard<std::mutex> guard(s_WalkLock);
        const bool bFlush = Walk(stack, [&file](const std::string& sText) { file.WriteString(CString(sText)); });
        if (bFlush)
            file.Flush();
    }
    catch (...)
    {
        // A log write that fails loses the stack, never the program.
    }
}

std::uint32_t GetCallStackWalkCount()
{
    return s_iWalkCount.load();
}
