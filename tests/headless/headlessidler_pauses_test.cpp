// The headless screen's pause lines: a player's first pauses are logged one by one, the rest
// counted and summed up at each new day and when the screen goes, so that a flood of pauses
// cannot fill the game log.
#include "headlessidler.h"

#include "database/gamelogchannel.h"
#include "foundation/countedlog.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    int CountLines(const CMemoryLogTarget& log, const std::string& sPart)
    {
        int iCount = 0;
        for (const CMemoryLogTarget::SEntry& entry : log.GetEntries())
            iCount += entry._iChannel == _LOG_GAME_ && entry._sText.ToStdString().find(sPart) != std::string::npos ? 1 : 0;
        return iCount;
    }
}

TEST(HeadlessIdlerPauses, APlayersFirstPausesAreLoggedOneByOneAndTheRestSummedUp)
{
    constexpr int PAUSES = 100;
    constexpr int LOGGED = static_cast<int>(CCountedLog::_LOGGED_);
    CMemoryLogTarget* pLog = new CMemoryLogTarget;
    SetLogTarget(pLog);
    {
        CHeadlessIdler idler(nullptr);
        idler.SetMultiplayer(true);
        for (int i = 0; i < PAUSES; ++i)
            idler.Pause(false, CString("Hal"), static_cast<std::uint16_t>(i));
        // Another player's pauses are counted on their own.
        idler.Pause(false, CString("Bea"), 200);
        EXPECT_EQ(CountLines(*pLog, "Pause by Hal on tick"), LOGGED);
        EXPECT_EQ(CountLines(*pLog, "Pause by Hal: further pauses are only counted"), 1);
        EXPECT_EQ(CountLines(*pLog, "Pause by Bea on tick 200: "), 1);
        EXPECT_EQ(CountLines(*pLog, "more pauses"), 0);
        idler.OnNewDay();
        EXPECT_EQ(CountLines(*pLog, "Pause by Hal: " + std::to_string(PAUSES - LOGGED) + " more pauses"), 1);
        idler.OnNewDay();
        EXPECT_EQ(CountLines(*pLog, "more pauses"), 1);
        idler.Pause(true, CString("Hal"), 300);
        idler.Pause(false, CString("Hal"), 301);
    }
    // The screen's end sums up what is left.
    EXPECT_EQ(CountLines(*pLog, "Pause by Hal: 2 more pauses"), 1);
    EXPECT_EQ(CountLines(*pLog, "Pause by Hal on tick"), LOGGED);
    SetLogTarget(nullptr);
}
