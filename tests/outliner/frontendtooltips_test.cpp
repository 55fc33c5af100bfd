// The front end's builder: the set-up screen's elements answered by that screen and
// re-anchored at the element, the settings menu's difficulty, and nothing for the rest.
#include <gtest/gtest.h>

#include <string>

#include "database/staticmodifier.h"
#include "outliner/frontendtooltips.h"
#include "tooltipfixtures.h"

using tooltiptests::CFrontEndHost;
using tooltiptests::CNamedElement;

TEST(FrontEndTooltipTest, TheSetupScreensRecordKeepsItsTextsButIsAnchoredAtTheElement)
{
    CFrontEndHost host;
    const struct
    {
        std::int16_t x, y;
        std::int16_t iAnchorY;
        bool bBelow;
    } aCases[] = {{400, 100, 164, true}, {400, 614, 678, true}, {400, 700, 700, false}};
    for (const auto& c : aCases)
    {
        // Its type name would be the difficulty's: the own name comes first.
        CNamedElement element("gamesetup", "difficulty_value", c.x, c.y);
        const CTooltip tooltip = BuildFrontEndTooltip(host, element);
        EXPECT_EQ("game setup", tooltip._sText.ToStdString());
        EXPECT_EQ("delayed game setup", tooltip._sDelayedText.ToStdString());
        EXPECT_EQ(c.x, tooltip._nX);
        EXPECT_EQ(c.iAnchorY, tooltip._nY) << c.y;
        EXPECT_EQ(c.bBelow, tooltip._bBelow) << c.y;
    }
}

TEST(FrontEndTooltipTest, TheDifficultyByLevelAndNothingForOtherElements)
{
    CFrontEndHost host;
    CNamedElement difficulty("menu_settings_GAME", "difficulty_value", 206, 68);
    const std::string sEffects = "FOR_PLAYER\n\nFOR_AI\n";
    for (std::int32_t iLevel : {-1, 0, 1, 2, 3, 4, 5})
    {
        host._iDifficulty = iLevel;
        const std::string sExpected = iLevel == 2 ? "NO_EFFECT" : iLevel < 0 || iLevel > 4 ? "" : sEffects;
        const CTooltip tooltip = BuildFrontEndTooltip(host, difficulty);
        EXPECT_EQ(sExpected, tooltip._sText.ToStdString()) << iLevel;
        EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
        EXPECT_EQ(132, tooltip._nY);
    }
    CNamedElement other("mainmenu_panel", "exit_button", 10, 10);
    EXPECT_TRUE(BuildFrontEndTooltip(host, other)._sText.IsEmpty());
    CNamedElement gamesetupType("lobby", "gamesetup", 10, 10);
    EXPECT_TRUE(BuildFrontEndTooltip(host, gamesetupType)._sText.IsEmpty()) << "the own name, not the type name";
}

TEST(FrontEndTooltipTest, TheDifficultyTextPutsEachEffectUnderItsHeading)
{
    // A modifier without entries says nothing; the line breaks around it stay.
    CStaticModifier empty("easy_player");
    CStaticModifier other("easy_ai");
    EXPECT_EQ("FOR_PLAYER\n\nFOR_AI\n", DifficultyTooltipText(&empty, &other).ToStdString());
    EXPECT_EQ("FOR_PLAYER\n\nFOR_AI\n", DifficultyTooltipText(nullptr, nullptr).ToStdString());
}
