// The display modes the Linux layer lists for the graphics settings: a desktop that lists
// only its own size (a virtual display) also offers every standard size that fits it, so a
// window of such a size is no unsupported resolution; a size that does not fit still is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "platform/sdldisplaymodes.h"
#include "shell/graphicssettings.h"

namespace
{
using SMode = CGraphicsSettings::SAdapterMode;

SMode Mode(int iWidth, int iHeight, int iRate)
{
    SMode mode;
    mode._iWidth = iWidth;
    mode._iHeight = iHeight;
    mode._iRefreshRate = iRate;
    return mode;
}

// Part of the warning's wording. If the warning is reworded, the refused cases below fail, but the
// supported ones go on passing without checking anything.
const char* const UNSUPPORTED = "isn't supported by your screen";
}

TEST(SdlDisplayModesTest, AWindowThatFitsTheDesktopIsSupportedAndOneThatDoesNotIsRefused)
{
    // In the first case only 1280x1024 is listed, and 1024x768 becomes supported because it fits
    // both ways. 1600x900 fits in height but not in width, so it stays out.
    const struct
    {
        const char* pCase;
        std::vector<SMode> aListed;
        int iDesktopWidth, iDesktopHeight;
        int iWidth, iHeight;
        bool bSupported;
    } aCases[] = {
        {"a virtual display larger than the window", {Mode(1280, 1024, 60)}, 1280, 1024, 1024, 768, true},
        {"a wide one", {Mode(2560, 1440, 60)}, 2560, 1440, 1920, 1080, true},
        {"the desktop's own size", {Mode(1280, 1024, 60)}, 1280, 1024, 1280, 1024, true},
        {"wider than the desktop", {Mode(1280, 1024, 60)}, 1280, 1024, 1600, 900, false},
        {"larger than the desktop both ways", {Mode(1366, 768, 60)}, 1366, 768, 1400, 1050, false},
    };
    for (const auto& test : aCases)
    {
        // A new log for each case, so that a warning from one case cannot answer for the next.
        auto* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        CGraphicsSettings settings;
        settings.BuildDisplayModeList(
            CSdlDisplayModes::WithFittingSizes(test.aListed, test.iDesktopWidth, test.iDesktopHeight, 60));
        const CIntPair size = settings.ValidateResolution(CIntPair(test.iWidth, test.iHeight));
        // The size comes back unchanged even when it is not supported. Only the warning in the log
        // tells the two outcomes apart.
        EXPECT_EQ(CIntPair(test.iWidth, test.iHeight), size) << test.pCase;
        EXPECT_EQ(!test.bSupported, pLog->Contains(UNSUPPORTED)) << test.pCase;
        // Comes after the last use of pLog, since the log target is taken out here.
        SetLogTarget(nullptr);
    }
}

TEST(SdlDisplayModesTest, TheFittingSizesComeOnceAtTheDesktopsRateAfterTheListedModes)
{
    // 1024x768 is both listed and a standard size, so it would show up twice if the listed modes
    // were not left out of the added ones. The rate of 75 shows that the added sizes take the
    // desktop's rate and not a fixed one.
    const std::vector<SMode> aModes =
        CSdlDisplayModes::WithFittingSizes({Mode(1280, 1024, 75), Mode(1024, 768, 75)}, 1280, 1024, 75);
    ASSERT_GE(aModes.size(), 2u);
    EXPECT_EQ(1280, aModes[0]._iWidth);
    EXPECT_EQ(1024, aModes[1]._iWidth);
    std::vector<std::string> asSizes;
    for (const SMode& mode : aModes)
    {
        asSizes.push_back(std::to_string(mode._iWidth) + "x" + std::to_string(mode._iHeight));
        EXPECT_EQ(75, mode._iRefreshRate);
        EXPECT_LE(mode._iWidth, 1280);
        EXPECT_LE(mode._iHeight, 1024);
    }
    // The two listed modes keep their places at the front; the added ones follow by width and then
    // by height. The extra parentheses keep the macro from splitting the braced list at its
    // commas.
    EXPECT_EQ((std::vector<std::string>{"1280x1024", "1024x768", "1152x864", "1280x720", "1280x768", "1280x800",
                                        "1280x960"}),
              asSizes);
}
