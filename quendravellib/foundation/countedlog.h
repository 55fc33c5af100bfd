// CCountedLog: how often one source gave one kind of log line, so that a source that floods is
// told of a bounded number of times: the first _LOGGED_ lines are written one by one, the rest
// only counted, for a summary line now and then. It writes nothing itself: the caller writes
// the lines it is told to, names the end of the single lines and writes the summaries.
#pragma once

#include <cstdint>

class CCountedLog
{
public:
    // Lines written one by one; later ones are only counted.
    static constexpr std::uint32_t _LOGGED_ = 20;

    // Counts one: true while lines are still written one by one.
    bool Count();
    // The one just counted was the last written one by one: the caller says that the rest is
    // only counted.
    bool IsLastLogged() const { return _iCount == _LOGGED_; }
    // Counted and not written since the last call; the count starts again.
    std::uint32_t TakeUnlogged();
    std::uint64_t GetCount() const { return _iCount; }

private:
    std::uint64_t _iCount = 0;          // every one counted
    std::uint32_t _iUnlogged = 0;       // counted past the written ones, not yet summed up
};
