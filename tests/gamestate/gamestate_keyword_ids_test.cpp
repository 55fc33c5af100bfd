/*
 * Checks the numeric keyword ids used by the game state against the keyword registry, by looking
 * up the text of each id in a table and comparing it with the text expected there.
 */
#include <gtest/gtest.h>

#include "foundation/keywordregistry.h"
#include "gamestate/gamestatekeywords.h"

#include <string>

// The save game and the message types switch on these ids; a wrong one would read the
// wrong key silently.
TEST(GameStateKeywordIds, EachIdIsTheKeywordOfItsText)
{
    // The last five rows use bare numbers in place of constants, so they hold the registry to
    // those exact ids.
    const struct { std::uint32_t iId; const char* pText; } aCases[] = {
        {_KEYWORD_GS_ID_, "id"}, {_KEYWORD_GS_INCOME_STATISTICS_, "income_statistics"},
        {_KEYWORD_GS_NATION_SIZE_STATISTICS_, "nation_size_statistics"},
        {_KEYWORD_GS_INFLATION_STATISTICS_, "inflation_statistics"}, {_KEYWORD_GS_LEDGER_DATA_, "ledger_data"},
        {_KEYWORD_GS_MONARCH_, "monarch"}, {_KEYWORD_GS_YES_, "yes"}, {_KEYWORD_GS_NO_, "no"},
        {_KEYWORD_GS_DATE_, "date"}, {_KEYWORD_GS_TRADE_, "trade"}, {_KEYWORD_GS_ENABLE_, "enable"},
        {_KEYWORD_GS_LEADER_, "leader"}, {_KEYWORD_GS_ADVISOR_, "advisor"},
        {_KEYWORD_GS_ACTIVE_ADVISORS_, "active_advisors"}, {_KEYWORD_GS_DIPLOMACY_, "diplomacy"},
        {_KEYWORD_GS_ACTIVE_WAR_, "active_war"}, {_KEYWORD_GS_PREVIOUS_WAR_, "previous_war"},
        {_KEYWORD_GS_COMBAT_, "combat"}, {_KEYWORD_GS_REBEL_, "rebel"}, {_KEYWORD_GS_EMPEROR_, "emperor"},
        {_KEYWORD_GS_OPTION_, "option"}, {_KEYWORD_GS_IDLE_, "idle"}, {_KEYWORD_GS_LOG_, "log"},
        {_KEYWORD_GS_ONMAP_, "onmap"}, {_KEYWORD_GS_POPUP_, "popup"}, {_KEYWORD_GS_PAPACY_, "papacy"},
        {_KEYWORD_GS_CARDINAL_, "cardinal"}, {_KEYWORD_GS_PLAYER_, "player"},
        {26, "name"}, {617, "attacker"}, {618, "defender"}, {349, "ledger_data_x"}, {350, "ledger_data_y"}};
    for (const auto& item : aCases)
    {
        const char* pText = CKeywordRegistry::FindText(item.iId);
        // An id without a text ends the test here, since building a std::string from a null
        // pointer in the next check would be undefined. A wrong text only fails its own row, and
        // the loop goes on to report the others.
        ASSERT_NE(nullptr, pText) << item.pText;
        EXPECT_EQ(std::string(item.pText), pText);
    }
}
