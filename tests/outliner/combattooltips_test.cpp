// The dispatch's branches of the battle and siege windows: a regiment counter's name parsed
// and looked up with its bounds checked, the five modifier names, and the breach and town
// texts that only answer while a siege window shows a siege.
#include <gtest/gtest.h>

#include <string>

#include "foundation/idregistry.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/regiment.h"
#include "outliner/ingametooltips.h"
#include "tooltipfixtures.h"

namespace
{
using tooltiptests::CBareHost;
using tooltiptests::CNamedElement;

class CSiegeHost : public CBareHost
{
public:
    const CCombat* GetSiegeWindowSubject() override { return _pSubject; }
    const CCombat* _pSubject = nullptr;
};

std::string Answer(CTooltipHost& host, const std::string& sOwnName, const char* pTypeName)
{
    CNamedElement element(sOwnName.c_str(), pTypeName);
    const STooltipRow* pRow = FindInGameTooltipRow(host, element);
    if (pRow == nullptr)
        return "<none>";
    return pRow->_pBranch(host, element)._sText.ToStdString();
}
}

TEST(CombatTooltipTest, ACounterShowsItsRegimentAndNothingForANameThatNamesNone)
{
    InitIds(0, 0);
    CRegiment regiment;
    ASSERT_TRUE(regiment.Register(CId(4713, 17), CString()));
    const std::string sRegiment = regiment.GetTooltip().ToStdString();
    ASSERT_FALSE(sRegiment.empty());
    // An object that is no regiment is not asked for a regiment's text.
    CArmy army;
    ASSERT_TRUE(army.Register(CId(4713, 40), CString()));
    CBareHost host;
    const struct
    {
        const char* pName;
        bool bRegiment;
    } aCases[] = {
        {"regiment.4713.17", true},
        {"regiment.0.0", false},        // an empty place of a line
        {"regiment.4713.18", false},    // no such object
        {"regiment.4713", false},       // too few parts
        {"regiment", false},
        {"combat_view", false},
        {"regiment.x.y", false},        // no numbers read as 0.0
        {"regiment.70249.17", false},   // above sixteen bits: not wrapped onto 4713
        {"regiment.-1.17", false},
        {"regiment.4713.40", false},    // the army's id
    };
    for (const auto& c : aCases)
        EXPECT_EQ(c.bRegiment ? sRegiment : std::string(), Answer(host, c.pName, "counter")) << c.pName;
}

TEST(CombatTooltipTest, TheModifierNamesAnswerOutsideTheBattleWindow)
{
    CBareHost host;
    const std::pair<const char*, const char*> aNames[] = {{"dice", "COMBAT_DICE"},
                                                          {"shock", "COMBAT_SHOCK"},
                                                          {"fire", "COMBAT_FIRE"},
                                                          {"terrain", "COMBAT_TERRAIN"},
                                                          {"crossing", "COMBAT_CROSSING"}};
    for (const auto& [pType, pText] : aNames)
        EXPECT_EQ(pText, Answer(host, "x", pType)) << pType;
    // Inside the window its own section answers first.
    EXPECT_EQ("", Answer(host, "combat_view", "fire"));
}

TEST(CombatTooltipTest, TheBreachAndTownTextsNeedAShownSiegeAndGradeItsResult)
{
    CSiegeHost host;
    // No siege window: the rows pass and the chain goes on to nothing.
    EXPECT_EQ("<none>", Answer(host, "x", "has_breach"));
    EXPECT_EQ("<none>", Answer(host, "x", "siege_town"));
    // A battle is no siege.
    CLandCombat battle;
    host._pSubject = &battle;
    EXPECT_EQ("<none>", Answer(host, "x", "siege_town"));
    CSiegeCombat siege;
    host._pSubject = &siege;
    EXPECT_EQ("CRBBREACH", Answer(host, "x", "has_breach"));
    const std::pair<std::int32_t, const char*> aGrades[] = {{-3, "CRBSIEGE1"}, {0, "CRBSIEGE1"}, {1, "CRBSIEGE2"},
                                                           {2, "CRBSIEGE2"},  {3, "CRBSIEGE3"}, {4, "CRBSIEGE4"},
                                                           {5, "CRBSIEGE5"},  {6, "CRBSIEGE6"}, {7, "CRBSIEGE6"}};
    for (const auto& [iResult, pText] : aGrades)
    {
        siege.SetCounter(iResult);
        EXPECT_EQ(pText, Answer(host, "x", "siege_town")) << iResult;
    }
}
