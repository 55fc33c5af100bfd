// CStaticModifierDatabase: the named modifier sets of static_modifiers.txt, by tag and in
// file order, and a pointer to each of the named ones the game applies itself (null when
// the file has no entry of that tag). No null object, no ids, no keywords.
//
// Load empties the database first; entries of an earlier load stay alive (callers may hold
// them) until the database is released.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CStaticModifier;

class CStaticModifierDatabase
{
public:
    // The named static modifiers, in the order of their tags (GetNamedTag).
    enum ENamed
    {
        _NAMED_BASE_VALUES_, _NAMED_BANKRUPTCY_, _NAMED_WAR_TAXES_, _NAMED_LUCK_, _NAMED_WAR_, _NAMED_PEACE_,
        _NAMED_EMPEROR_, _NAMED_DEFENDER_OF_FAITH_, _NAMED_CURIA_CONTROLLER_, _NAMED_CONTROLLED_CARDINALS_,
        _NAMED_TRADE_REFUSAL_, _NAMED_TRADE_AGREEMENT_, _NAMED_MONOPOLY_, _NAMED_LAND_MAINTENANCE_,
        _NAMED_NAVAL_MAINTENANCE_, _NAMED_WAR_EXHAUSTION_, _NAMED_BADBOY_, _NAMED_PRESTIGE_, _NAMED_STABILITY_,
        _NAMED_POSITIVE_STABILITY_, _NAMED_NEGATIVE_STABILITY_, _NAMED_INFLATION_, _NAMED_BANK_LOAN_,
        _NAMED_CANCELLED_LOAN_, _NAMED_TRADE_EFFICIENCY_, _NAMED_PRODUCTION_EFFICIENCY_,
        _NAMED_VERY_EASY_PLAYER_, _NAMED_EASY_PLAYER_, _NAMED_HARD_PLAYER_, _NAMED_VERY_HARD_PLAYER_,
        _NAMED_VERY_EASY_AI_, _NAMED_EASY_AI_, _NAMED_HARD_AI_, _NAMED_VERY_HARD_AI_,
        _NAMED_SAME_CULTURE_GROUP_, _NAMED_NON_ACCEPTED_CULTURE_, _NAMED_SAME_RELIGION_GROUP_,
        _NAMED_DIFFERENT_RELIGION_, _NAMED_OVERSEAS_, _NAMED_TROPICAL_, _NAMED_COASTAL_, _NAMED_NON_COASTAL_,
        _NAMED_COASTAL_SEA_, _NAMED_NO_ADJACENT_CONTROLLED_, _NAMED_LOOTED_, _NAMED_HAS_CENTER_OF_TRADE_,
        _NAMED_UNDER_SIEGE_, _NAMED_OCCUPIED_, _NAMED_MILD_WINTER_, _NAMED_NORMAL_WINTER_, _NAMED_SEVERE_WINTER_,
        _NAMED_BLOCKADED_, _NAMED_LAND_PROVINCE_, _NAMED_SEA_ZONE_, _NAMED_TOLERANCE_, _NAMED_CORE_,
        _NAMED_MANPOWER_, _NAMED_NATIONALISM_, _NAMED_NON_CULTURE_COT_, _NAMED_REVOLT_RISK_,
        _NAMED_PROVINCIAL_TAX_INCOME_, _NAMED_COLONY_LEVEL_, _NAMED_CITY_, _NAMED_CITY_POPULATION_,
        _NAMED_NATIVE_AGGRESSIVENESS_, _NAMED_OUT_OF_SUPPLY_,
        _NAMED_COUNT_
    };

    CStaticModifierDatabase();
    ~CStaticModifierDatabase();
    CStaticModifierDatabase(const CStaticModifierDatabase&) = delete;
    CStaticModifierDatabase& operator=(const CStaticModifierDatabase&) = delete;

    // Reads the whole file, dumps it on the "Setup" channel, binds the named pointers.
    void Load(CPersistentReader& reader);
    // Exact tag; null when none has it. Of two with one tag, the later.
    CStaticModifier* Find(const CString& sTag) const;
    // No bounds check.
    CStaticModifier* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }

    CStaticModifier* GetNamed(ENamed eNamed) const { return _apNamed[eNamed]; }
    static const char* GetNamedTag(ENamed eNamed);

private:
    CTagMap<CStaticModifier> _map;              // by tag
    std::vector<CStaticModifier*> _aList;       // file order; owned
    std::vector<CStaticModifier*> _aRetired;    // of earlier loads; owned
    CStaticModifier* _apNamed[_NAMED_COUNT_];   // bound after loading; not owned
};

CStaticModifierDatabase* GetStaticModifierDatabase();
void ReleaseStaticModifierDatabase();
