// The lines an in-memory log target holds, in order, each without its line end: those of
// every channel, or of one.
#pragma once

#include "foundation/memorylogtarget.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> LoggedLinesWhere(const CMemoryLogTarget& log, bool bAllChannels, std::uint32_t iChannel)
{
    std::vector<std::string> aLines;
    for (const CMemoryLogTarget::SEntry& entry : log.GetEntries())
    {
        if (!bAllChannels && entry._iChannel != iChannel)
            continue;
        std::string sText = entry._sText.ToStdString();
        while (!sText.empty() && (sText.back() == '\n' || sText.back() == '\r'))
            sText.pop_back();
        aLines.push_back(sText);
    }
    return aLines;
}

inline std::vector<std::string> LoggedLines(const CMemoryLogTarget& log)
{
    return LoggedLinesWhere(log, true, 0);
}

inline std::vector<std::string> LoggedLines(const CMemoryLogTarget& log, std::uint32_t iChannel)
{
    return LoggedLinesWhere(log, false, iChannel);
}
