// The script keyword ids that the game state, its save games and the message types switch
// on. They are ids of the fixed keyword table and travel in the binary token form, so they
// never change; a test checks each against the table's text.
#pragma once

#include <cstdint>

enum EGameStateKeyword : std::uint32_t
{
    _KEYWORD_GS_ID_ = 11,
    _KEYWORD_GS_INCOME_STATISTICS_ = 351,
    _KEYWORD_GS_NATION_SIZE_STATISTICS_ = 352,
    _KEYWORD_GS_INFLATION_STATISTICS_ = 353,
    _KEYWORD_GS_LEDGER_DATA_ = 348,
    _KEYWORD_GS_MONARCH_ = 406,
    _KEYWORD_GS_YES_ = 417,
    _KEYWORD_GS_NO_ = 418,
    _KEYWORD_GS_DATE_ = 419,
    _KEYWORD_GS_TRADE_ = 461,
    _KEYWORD_GS_ENABLE_ = 495,
    _KEYWORD_GS_LEADER_ = 544,
    _KEYWORD_GS_ADVISOR_ = 584,
    _KEYWORD_GS_ACTIVE_ADVISORS_ = 585,
    _KEYWORD_GS_DIPLOMACY_ = 604,
    _KEYWORD_GS_ACTIVE_WAR_ = 615,
    _KEYWORD_GS_PREVIOUS_WAR_ = 616,
    _KEYWORD_GS_COMBAT_ = 648,
    _KEYWORD_GS_REBEL_ = 677,
    _KEYWORD_GS_EMPEROR_ = 685,
    _KEYWORD_GS_OPTION_ = 734,
    _KEYWORD_GS_IDLE_ = 816,
    _KEYWORD_GS_LOG_ = 817,
    _KEYWORD_GS_ONMAP_ = 818,
    _KEYWORD_GS_POPUP_ = 819,
    _KEYWORD_GS_PAPACY_ = 832,
    _KEYWORD_GS_CARDINAL_ = 833,
    _KEYWORD_GS_PLAYER_ = 961
};
