// The bundled world's mouse cursors: every file the game loads is in the assembled game folder
// and reads, the busy cursor with four frames and the other animated ones with two, each
// shown for the rate its source gives; and the main window's message pass moves the busy
// cursor on to the frame that is due, on a clock the test moves.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/cursorfile.h"
#include "platform/sdlinputhost.h"
#include "platform/sdlmainwindow.h"
#include "platform/windowmouse.h"
#include "shell/mainwindow.h"
#include "shell/manualticksource.h"
#include "shell/ticksource.h"

#ifdef QEV_GAME_DIR
namespace
{
    // The game's cursor table, by index.
    const char* const CURSORS[] = {"normal.cur",  "busy.ani",    "cant_move.cur",      "dragselect.ani",
                                   "selected.cur", "no_move.ani", "friendly_move.ani", "attack_move.ani",
                                   "embark.cur",  "exploration.cur"};

    std::string CursorPath(const char* pName) { return std::string(QEV_GAME_DIR) + "/gfx/cursors/" + pName; }
}

TEST(BundledCursors, EveryCursorReadsTheBusyOneWithFourFramesTheOtherAnimatedOnesWithTwo)
{
    const struct
    {
        const char* pName;
        std::size_t iFrames;
        int iJiffies;   // each step's
    } aCases[] = {{"normal.cur", 1, 0},         {"busy.ani", 4, 15},        {"cant_move.cur", 1, 0},
                  {"dragselect.ani", 2, 20},    {"selected.cur", 1, 0},     {"no_move.ani", 2, 30},
                  {"friendly_move.ani", 2, 20}, {"attack_move.ani", 2, 20}, {"embark.cur", 1, 0},
                  {"exploration.cur", 1, 0}};
    ASSERT_EQ(std::size(CURSORS), std::size(aCases));
    for (std::size_t i = 0; i < std::size(aCases); ++i)
    {
        const auto& test = aCases[i];
        EXPECT_STREQ(CURSORS[i], test.pName);
        CCursorFile file;
        ASSERT_TRUE(file.Load(CursorPath(test.pName).c_str())) << test.pName;
        EXPECT_EQ(test.iFrames, file.GetFrames().size()) << test.pName;
        ASSERT_EQ(test.iFrames, file.GetSteps().size()) << test.pName;
        for (std::size_t iStep = 0; iStep < file.GetSteps().size(); ++iStep)
        {
            EXPECT_EQ(static_cast<int>(iStep), file.GetSteps()[iStep]._iFrame) << test.pName;
            if (test.iFrames > 1)
                EXPECT_EQ(test.iJiffies, file.GetSteps()[iStep]._iJiffies) << test.pName;
        }
        for (const CCursorFile::SFrame& frame : file.GetFrames())
        {
            EXPECT_GT(frame._iWidth, 0) << test.pName;
            EXPECT_EQ(frame._iWidth, file.GetWidth()) << test.pName << ": frames of two sizes";
        }
    }
}

TEST(BundledCursors, TheMessagePassMovesTheBusyCursorToTheFrameThatIsDue)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CManualTickSource ticks;
    ticks.Advance(50.0);
    CTickSource::Install(&ticks);
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver the window loads keeps allocations until the process ends; they are not ours.
    __lsan_disable();
#endif
    CSdlInputHost host;
    CSdlMainWindow window(host);
    if (!window.Create(CString("cursors"), 0, 0, 64, 64, false))
    {
        CTickSource::Install(nullptr);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        GTEST_SKIP() << "SDL cannot make a window here";
    }
    CWindowMouse mouse(host, window.GetHandle(), false);
    std::vector<CString> asFiles;
    for (const char* pName : CURSORS)
        asFiles.push_back(CString(CursorPath(pName).c_str()));
    mouse.LoadCursors(asFiles);
    mouse.SetCursor(1);
    // Each pass hands out what SDL has queued, then moves the cursor on by the clock.
    const auto pass = [&window]
    {
        SWindowMessage message{};
        while (window.PeekMessage(message))
        {
        }
    };
    pass();
    EXPECT_EQ(0, host.GetShownStep());
    // Four frames of a quarter second each: a round of one second from the first pass.
    const struct
    {
        double fAfter;
        int iStep;
    } aTimes[] = {{0.2, 0}, {0.35, 1}, {0.6, 2}, {0.85, 3}, {1.1, 0}, {2.35, 1}};
    double fNow = 0.0;
    for (const auto& at : aTimes)
    {
        ticks.Advance(at.fAfter - fNow);
        fNow = at.fAfter;
        pass();
        EXPECT_EQ(at.iStep, host.GetShownStep()) << at.fAfter << " s after it was shown";
    }
    window.Destroy();
    CTickSource::Install(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}
#endif
