// The in-game dispatch: which row of the chain answers an element by its own and type names
// (first match wins, exactly and case-sensitively), the window sections' records taken whole,
// the common tooltips when no row matches, and the placement of every record but the chat
// player's.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "outliner/ingametooltips.h"
#include "session/session.h"
#include "tooltipfixtures.h"

namespace
{
using tooltiptests::CBareHost;
using tooltiptests::CNamedElement;
using tooltiptests::CSectionHost;

std::string Answer(CTooltipHost& host, const char* pOwnName, const char* pTypeName)
{
    CNamedElement element(pOwnName, pTypeName);
    const STooltipRow* pRow = FindInGameTooltipRow(host, element);
    if (pRow == nullptr)
        return "<none>";
    // The row's branch is called directly instead of through BuildInGameTooltip, so neither the
    // common tooltips nor the placement can change the answer.
    const std::string sText = pRow->_pBranch(host, element)._sText.ToStdString();
    return sText.empty() ? std::string("<row ") + (pRow->_pLiteral != nullptr ? pRow->_pLiteral : "condition") + ">" : sText;
}

std::unique_ptr<CSession> MakeSession(std::int32_t iMode)
{
    // The mode is the one argument that differs between callers; it is what the speed button cases
    // below depend on.
    return std::make_unique<CSession>("tooltips", "127.0.0.1", iMode, 5000, 8, 0, 0, CStringHolder("v"));
}
}

TEST(InGameTooltipChainTest, TheFirstRowTheElementsNamesPassAnswers)
{
    CSectionHost host;
    // Each case gives the own name, the type name and the string Answer must return. An "x" fills
    // the place of a name that is not meant to match, so the other name alone has to find the row.
    const struct
    {
        const char* pOwnName;
        const char* pTypeName;
        const char* pAnswer;
    } aCases[] = {
        {"message_setting_item", "messageicon_log", "message settings"},
        {"diplo_message", "icon", "diplomatic messages"},
        {"outliner", "entry_text", "outliner"},
        {"navy_option", "x", "combat view"},
        {"combat_view", "x", "combat view"},
        {"chatplayer", "shield", "chat player"},
        {"hre_window", "shield", "empire"},
        {"papacy_window", "x", "papacy"},
        {"court_view", "x", "domestic tab"},
        {"country_overview", "modifier_icon", "domestic tab"},
        {"religion_view", "x", "domestic tab"},
        {"policy_view", "x", "domestic tab"},
        {"military_view", "x", "domestic tab"},
        {"alert_scope", "x", "alerts"},
        {"province_view", "x", "province panel"},
        {"diplomacy_view", "x", "province panel"},
        {"colony_view", "x", "province panel"},
        // An own-name test before type-name rows of later stretches wins over them.
        {"spy_view", "unitstrength", "province panel"},
        // A type-name row before a window section wins inside that window.
        {"hre_window", "closebutton", "CLOSE"},
        {"outliner", "leader_type", "<row leader_type>"},
        {"message_setting_item", "leader_types", "message settings"},
        // Both names of the chat row must hold.
        {"somebody", "shield", "<none>"},
        {"chatplayer", "icon", "<none>"},
        // Later stretches keep their places: a type name of the unit panel beneath the province
        // panel's own names, the ledger's own names beside its page buttons.
        {"x", "unitstrength", "<row unitstrength>"},
        {"x", "EventOptionButton3", "<row EventOptionButton>"},
        // (The ledger's rows compose their texts from keys, which show themselves here.)
        {"COTLEDGER_COT_CHANCE", "x", "COTLEDGER_COT_CHANCE_S"},
        {"x", "COTLEDGER_COT_CHANCE", "<none>"},
        {"ledger_economics", "x", "<none>"},
        {"x", "ledger_economics", "LEDGER_ECONOMICS"},
        {"menu_button", "x", "<none>"},
        {"x", "menu_button", "M_MENU_BUTTON"},
        // Exact and case-sensitive.
        {"Outliner", "x", "<none>"},
        {"outliner ", "x", "<none>"},
        {"cotledger_cot_chance", "x", "<none>"},
        {"x", "Closebutton", "<none>"},
        {"x", "EventOption", "<none>"},
        // The common tooltips' names are no rows.
        {"x", "hre_button", "<none>"},
        {"x", "fire_icon", "<none>"},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(c.pAnswer, Answer(host, c.pOwnName, c.pTypeName)) << c.pOwnName << " / " << c.pTypeName;
}

// The first matching row wins, so a second row with the same test and the same literal could not
// be reached. Each pair is put in a set, and a failed insert reveals the duplicate.
TEST(InGameTooltipChainTest, EveryTestedNameStandsOnceInTheChain)
{
    std::size_t iCount = 0;
    const STooltipRow* pRows = GetInGameTooltipRows(iCount);
    std::set<std::string> asSeen;
    for (std::size_t i = 0; i < iCount; ++i)
    {
        const STooltipRow& row = pRows[i];
        // A row without a literal is decided by something other than one name, so there is no key
        // to compare for it.
        if (row._pLiteral == nullptr)
            continue;
        // The kind of test is part of the key, so one literal may stand in two rows that test it
        // in different ways.
        const std::string sKey = std::to_string(static_cast<int>(row._eTest)) + ":" + row._pLiteral;
        EXPECT_TRUE(asSeen.insert(sKey).second) << "a second row for " << sKey << " can never answer";
    }
    // The chat player's record is the only one that goes out unplaced.
    std::size_t iUnplaced = 0;
    // This count takes in every row, also those without a literal that the first loop skipped.
    for (std::size_t i = 0; i < iCount; ++i)
        iUnplaced += pRows[i]._bPlaced ? 0 : 1;
    EXPECT_EQ(1u, iUnplaced);
}

// A section hands over its text, its delayed text and its own anchor. The dispatch must keep both
// texts and add the element's position to the anchor instead of replacing it.
TEST(InGameTooltipChainTest, ASectionsRecordIsTakenWholeAndPlacedAtTheElement)
{
    CSectionHost host;
    CNamedElement element("hre_window", "shield", 300, 200);
    const CTooltip tooltip = BuildInGameTooltip(host, element);
    EXPECT_EQ("empire", tooltip._sText.ToStdString());
    EXPECT_EQ("delayed empire", tooltip._sDelayedText.ToStdString());
    // Its anchor (7, -40) is an offset: (307, 160), then 64 below.
    EXPECT_EQ(307, tooltip._nX);
    EXPECT_EQ(224, tooltip._nY);
    EXPECT_TRUE(tooltip._bBelow);
}

// The element stands at (300, 700), yet the record keeps its own (7, -40). Had it been placed like
// the others, x would be 300 + 7 = 307.
TEST(InGameTooltipChainTest, TheChatPlayersRecordGoesOutAsTheChatListPlacedIt)
{
    CSectionHost host;
    CNamedElement element("chatplayer", "shield", 300, 700);
    const CTooltip tooltip = BuildInGameTooltip(host, element);
    EXPECT_EQ("chat player", tooltip._sText.ToStdString());
    EXPECT_EQ(7, tooltip._nX);
    EXPECT_EQ(-40, tooltip._nY);
    EXPECT_TRUE(tooltip._bBelow);
}

// The type name fire_icon has a common tooltip of its own, "FIRE". An empty text therefore shows
// that a matching row ends the search even when its window has nothing to say. At y 650 the anchor
// stays at the element and the tooltip is not below it.
TEST(InGameTooltipChainTest, AWindowThatIsNotBuiltAnswersAnEmptyRecordThatIsStillPlaced)
{
    CBareHost host;
    for (const char* pOwnName : {"message_setting_item", "diplo_message", "outliner", "combat_view", "hre_window",
                                 "papacy_window", "alert_scope", "province_view"})
    {
        CNamedElement element(pOwnName, "fire_icon", 40, 650);
        const CTooltip tooltip = BuildInGameTooltip(host, element);
        EXPECT_TRUE(tooltip._sText.IsEmpty()) << pOwnName << ": the common tooltip answered below a section";
        EXPECT_EQ(40, tooltip._nX) << pOwnName;
        EXPECT_EQ(650, tooltip._nY) << pOwnName;
        EXPECT_FALSE(tooltip._bBelow) << pOwnName;
    }
}

// With no matching row the common record is used, and it goes through the same placement: y 8
// becomes 8 + 64 = 72.
TEST(InGameTooltipChainTest, AnElementNoRowNamesGetsTheCommonTooltipPlaced)
{
    CSectionHost host;
    CNamedElement element("topbar", "hre_button", 80, 8);
    const CTooltip tooltip = BuildInGameTooltip(host, element);
    EXPECT_EQ("M_HRE_BUTTON", tooltip._sText.ToStdString());
    EXPECT_EQ(80, tooltip._nX);
    EXPECT_EQ(72, tooltip._nY);
    CNamedElement nothing("topbar", "button_pause", 10, 700);
    // A type name without a common text still yields a placed record: the text is empty, y stays
    // 700 and the tooltip is not below.
    const CTooltip none = BuildInGameTooltip(host, nothing);
    EXPECT_TRUE(none._sText.IsEmpty());
    EXPECT_EQ(700, none._nY);
    EXPECT_FALSE(none._bBelow);
}

// The comparison is exact here too: a different capital, a longer name that merely contains "fire"
// and an empty name all give an empty text.
TEST(CommonTooltipTest, FixedTextsByTypeName)
{
    CSectionHost host;
    const struct
    {
        const char* pTypeName;
        const char* pText;
    } aCases[] = {{"hre_button", "M_HRE_BUTTON"}, {"vatican_button", "M_VATICAN_BUTTON"}, {"maneuver_icon", "MANEUEVER"},
                  {"siege_icon", "SIEGE"},        {"fire_icon", "FIRE"},                {"shock_icon", "SHOCK"},
                  {"Fire_icon", ""},              {"leader_fire", ""},                  {"", ""}};
    for (const auto& c : aCases)
    {
        CNamedElement element("x", c.pTypeName, 5, 5);
        const CTooltip tooltip = BuildCommonTooltip(host, element);
        EXPECT_EQ(c.pText, tooltip._sText.ToStdString()) << c.pTypeName;
        EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
        // Unplaced: the dispatch places it.
        EXPECT_EQ(0, tooltip._nX);
        EXPECT_EQ(0, tooltip._nY);
        EXPECT_TRUE(tooltip._bBelow);
    }
}

// The message needs two things: a multiplayer game and a session without authority. A missing
// session in multiplayer counts as one without authority, while in single player neither button
// says anything.
TEST(CommonTooltipTest, OnlyAMultiplayerClientIsToldThatTheHostSetsTheSpeed)
{
    // The sessions stay owned by these pointers for the whole test; the table and the hosts below
    // borrow the raw pointers.
    const std::unique_ptr<CSession> pLocal = MakeSession(CSession::_MODE_LOCAL_);
    const std::unique_ptr<CSession> pHost = MakeSession(CSession::_MODE_HOST_);
    const std::unique_ptr<CSession> pClient = MakeSession(CSession::_MODE_CLIENT_);
    const struct
    {
        bool bMultiplayer;
        CSession* pSession;
        const char* pText;
    } aCases[] = {{false, pLocal.get(), ""}, {true, pHost.get(), ""}, {true, pClient.get(), "ONLY_HOST_SPEED"},
                  {true, nullptr, "ONLY_HOST_SPEED"}, {false, nullptr, ""}};
    for (const auto& c : aCases)
        for (const char* pButton : {"button_speedup", "button_speeddown"})
        {
            // A fresh host for every combination, so no setting is carried from one case to the
            // next.
            CSectionHost host;
            host._bMultiplayer = c.bMultiplayer;
            host._pSession = c.pSession;
            CNamedElement element("topbar", pButton);
            EXPECT_EQ(c.pText, BuildCommonTooltip(host, element)._sText.ToStdString())
                << pButton << (c.bMultiplayer ? " multiplayer" : " single player")
                << (c.pSession != nullptr && c.pSession->HasAuthority() ? " with authority" : "");
        }
}

// Levels 0 to 4 have a text, and 2 is the one without effects. A level outside that range, such as
// -1 or 5, gives an empty text and not the nearest valid level's.
TEST(CommonTooltipTest, TheDifficultyFollowsTheInGameSettingsMenu)
{
    CSectionHost host;
    CNamedElement element("menu_settings", "difficulty_value");
    // Without modifiers of their names the effect texts are empty and their lines stay.
    const std::string sEffects = "FOR_PLAYER\n\nFOR_AI\n";
    const struct
    {
        std::int32_t iLevel;
        std::string sText;
    } aCases[] = {{0, sEffects}, {1, sEffects}, {2, "NO_EFFECT"}, {3, sEffects}, {4, sEffects}, {5, ""}, {-1, ""}};
    for (const auto& c : aCases)
    {
        host._iDifficulty = c.iLevel;
        EXPECT_EQ(c.sText, BuildCommonTooltip(host, element)._sText.ToStdString()) << c.iLevel;
    }
    // The element is the same as above, so its name alone is not enough: the host must be able to
    // supply the difficulty as well.
    CBareHost bare;
    EXPECT_EQ("", BuildCommonTooltip(bare, element)._sText.ToStdString()) << "a screen without the menu";
}
