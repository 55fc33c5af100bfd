// The trigger table: the row of every condition keyword and the makers that try a key as a
// database name, in their order (a policy, a technology table, a building, a trade good, a
// religion, an advisor type). Built on first use with the containers (and, or, not) and the
// rest of the vocabulary; a keyword's row may be replaced (and put back) through Register.
#pragma once

#include "event/scriptkeywordtable.h"

class CTrigger;

using CTriggerTable = CScriptKeywordTable<CTrigger>;

// The order in which a key that is no keyword is tried as a name.
enum ENamedTrigger
{
    _NAMED_TRIGGER_POLICY_ = 0,
    _NAMED_TRIGGER_TECHNOLOGY_TABLE_,
    _NAMED_TRIGGER_BUILDING_,
    _NAMED_TRIGGER_TRADE_GOODS_,
    _NAMED_TRIGGER_RELIGION_,
    _NAMED_TRIGGER_ADVISOR_TYPE_,
    _NAMED_TRIGGER_COUNT_
};

CTriggerTable& GetTriggerTable();

// A maker for a table row.
template <typename TTrigger>
CTrigger* MakeTrigger()
{
    return new TTrigger();
}
