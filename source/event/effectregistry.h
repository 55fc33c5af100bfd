// The effect table: the row of every action keyword and the makers that try a key as a
// database name, in their order (a policy slider, a technology table). Built on first use with
// the vocabulary; a keyword's row may be replaced (and put back) through Register.
#pragma once

#include "event/scriptkeywordtable.h"

class CEffectList;

using CEffectTable = CScriptKeywordTable<CEffectList>;

// The order in which a key that is no keyword is tried as a name.
enum ENamedEffect
{
    _NAMED_EFFECT_POLICY_ = 0,
    _NAMED_EFFECT_TECHNOLOGY_TABLE_,
    _NAMED_EFFECT_COUNT_
};

CEffectTable& GetEffectTable();
