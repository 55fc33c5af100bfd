// The script keyword ids the static databases switch on. They are ids of the fixed keyword
// table and travel in the binary token form, so they never change; a test checks each
// against the table's text.
#pragma once

#include <cstdint>

enum EDatabaseKeyword : std::uint32_t
{
    _KEYWORD_ICON_ = 178,
    _KEYWORD_ALLOWED_CONVERSION_ = 403,
    _KEYWORD_RELIGION_ = 404,
    _KEYWORD_YES_ = 417,
    _KEYWORD_DATE_ = 419,
    _KEYWORD_LEFT_SPECIFIC_ = 441,
    _KEYWORD_RIGHT_SPECIFIC_ = 442,
    _KEYWORD_ADM_EFFICIENCY_ = 448,
    _KEYWORD_MINIMUM_POLICY_ = 450,
    _KEYWORD_MAXIMUM_POLICY_ = 451,
    _KEYWORD_COUNTRY_ = 513,
    _KEYWORD_ROYAL_MARRIAGE_ = 590,
    _KEYWORD_DIPLOMACY_ = 604,
    _KEYWORD_REPUBLICAN_NAME_ = 684,
    _KEYWORD_MAY_EXPLORE_ = 717,
    _KEYWORD_TRIGGER_ = 731,
    _KEYWORD_MODIFIER_ = 733,
    _KEYWORD_CB_ON_RELIGIOUS_ENEMIES_ = 824,
    _KEYWORD_ECONOMY_ = 870,
    _KEYWORD_MILITARY_ = 871
};
