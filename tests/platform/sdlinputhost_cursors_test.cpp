// The input host's cursors from files, through the window mouse that loads them: a file that
// reads is a cursor also where the display can show none (no video, or the offscreen driver,
// which makes no cursors); only a file that is missing or broken is reported; an animated
// cursor goes round its steps at their rates from when it was shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "platform/cursorbytes.h"
#include "platform/offscreenvideo.h"
#include "platform/sdlinputhost.h"
#include "platform/windowmouse.h"

namespace
{
class SdlInputHostCursors : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        _folder.Put("still.cur", CursorTest::Cursor32());
        _folder.Put("moving.ani", CursorTest::MakeAnimation({CursorTest::Cursor32(), CursorTest::Cursor32()}));
        _folder.Put("broken.cur", "not a cursor at all");
        std::string sReason;
        if (GetParam() && !_video.Start(sReason))
            GTEST_SKIP() << "SDL cannot start video here: " << sReason;
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
    }

    void TearDown() override
    {
        SetLogTarget(nullptr);
        _video.Stop();
    }

    CTempFolder _folder;
    COffscreenVideo _video;
    CMemoryLogTarget* _pLog = nullptr;
};
}

TEST_P(SdlInputHostCursors, OnlyMissingOrBrokenFilesAreReported)
{
    CSdlInputHost host;
    EXPECT_NE(nullptr, host.LoadCursorFile(_folder.Join("still.cur").c_str()));
    EXPECT_NE(nullptr, host.LoadCursorFile(_folder.Join("moving.ani").c_str()));
    EXPECT_EQ(nullptr, host.LoadCursorFile(_folder.Join("broken.cur").c_str()));
    EXPECT_EQ(nullptr, host.LoadCursorFile(_folder.Join("missing.cur").c_str()));

    CWindowMouse mouse(host, nullptr, false);
    mouse.LoadCursors({_folder.Join("still.cur").c_str(), _folder.Join("moving.ani").c_str(),
                       _folder.Join("broken.cur").c_str(), _folder.Join("missing.cur").c_str()});
    // Showing a cursor the display cannot make changes nothing and does not fail.
    mouse.SetCursor(0);
    mouse.SetCursor(1);
    std::string sLog;
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        sLog += entry._sText.ToStdString();
    EXPECT_EQ(std::string::npos, sLog.find("still.cur")) << sLog;
    EXPECT_EQ(std::string::npos, sLog.find("moving.ani")) << sLog;
    EXPECT_NE(std::string::npos, sLog.find("Error loading cursor: " + _folder.Join("broken.cur"))) << sLog;
    EXPECT_NE(std::string::npos, sLog.find("Error loading cursor: " + _folder.Join("missing.cur"))) << sLog;
}

TEST_P(SdlInputHostCursors, AnAnimatedCursorGoesRoundItsStepsFromWhenItWasShown)
{
    // Three steps of 6, 12 and 6 jiffies: 0.1 s, 0.2 s and 0.1 s, a round of 0.4 s.
    _folder.Put("steps.ani", CursorTest::MakeAnimation({CursorTest::Cursor32(), CursorTest::Cursor32()}, 1, 10,
                                                       CursorTest::Chunk("seq ", CursorTest::U32s({0, 1, 0}))
                                                           + CursorTest::Chunk("rate", CursorTest::U32s({6, 12, 6})),
                                                       3));
    CSdlInputHost host;
    CWindowMouse mouse(host, nullptr, false);
    mouse.LoadCursors({_folder.Join("still.cur").c_str(), _folder.Join("steps.ani").c_str()});
    mouse.SetCursor(1);
    EXPECT_EQ(0, host.GetShownStep());
    const struct
    {
        double fSeconds;
        int iStep;
    } aTimes[] = {{100.0, 0}, {100.05, 0}, {100.12, 1}, {100.29, 1}, {100.31, 2}, {100.41, 0}, {101.0, 1}};
    for (const auto& at : aTimes)
    {
        host.AnimateCursor(at.fSeconds);
        EXPECT_EQ(at.iStep, host.GetShownStep()) << at.fSeconds;
    }
    // Asked for again, it goes on with its round; after another cursor it begins anew.
    mouse.SetCursor(1);
    host.AnimateCursor(101.12);
    EXPECT_EQ(2, host.GetShownStep());
    mouse.SetCursor(0);
    host.AnimateCursor(101.5);
    EXPECT_EQ(0, host.GetShownStep()) << "a still cursor has one step";
    mouse.SetCursor(1);
    host.AnimateCursor(102.0);
    host.AnimateCursor(102.05);
    EXPECT_EQ(0, host.GetShownStep());
    host.AnimateCursor(102.15);
    EXPECT_EQ(1, host.GetShownStep());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutVideo, SdlInputHostCursors, ::testing::Bool());
