/*
 * Builds the static modifiers from a parsed file and answers lookups by tag, by position and by
 * named slot. Load fills the tag map and the file-order list side by side, then resolves the fixed
 * tag table into direct pointers, so GetNamed needs no search afterwards. A reload moves the old
 * objects to a retired list instead of deleting them. One global instance is made on first request
 * and deleted by the release function or at exit.
 */
#include "database/staticmodifierdatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/staticmodifier.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    // Indexed by ENamed: a tag inserted or moved here needs the same change in the enum, or
    // GetNamed answers another modifier.
    const char* const NAMED_TAGS[CStaticModifierDatabase::_NAMED_COUNT_] = {
        "base_values", "bankruptcy", "war_taxes", "luck", "war", "peace", "emperor", "defender_of_faith",
        "curia_controller", "controlled_cardinals", "trade_refusal", "trade_agreement", "monopoly",
        "land_maintenance", "naval_maintenance", "war_exhaustion", "badboy", "prestige", "stability",
        "positive_stability", "negative_stability", "inflation", "bank_loan", "cancelled_loan", "trade_efficiency",
        "production_efficiency", "very_easy_player", "easy_player", "hard_player", "very_hard_player",
        "very_easy_ai", "easy_ai", "hard_ai", "very_hard_ai",
        "same_culture_group", "non_accepted_culture", "same_religion_group", "different_religion", "overseas",
        "tropical", "coastal", "non_coastal", "coastal_sea", "no_adjacent_controlled", "looted",
        "has_center_of_trade", "under_siege", "occupied", "mild_winter", "normal_winter", "severe_winter",
        "blockaded", "land_province", "sea_zone", "tolerance", "core", "manpower", "nationalism",
        "non_culture_cot", "revolt_risk", "provincial_tax_income", "colony_level", "city", "city_population",
        "native_aggressiveness", "out_of_supply",
    };

    CStaticModifierDatabase* s_pDatabase = nullptr;
    // True from creation to release, so after an explicit release the exit handler has nothing to
    // do.
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseStaticModifierDatabase();
    }
}

CStaticModifierDatabase::CStaticModifierDatabase()
{
    for (CStaticModifier*& pNamed : _apNamed)
        pNamed = nullptr;
}

CStaticModifierDatabase::~CStaticModifierDatabase()
{
    for (CStaticModifier* pModifier : _aList)
        delete pModifier;
    for (CStaticModifier* pModifier : _aRetired)
        delete pModifier;
}

void CStaticModifierDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    _aRetired.insert(_aRetired.end(), _aList.begin(), _aList.end());
    _aList.clear();
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CStaticModifier* pModifier = new CStaticModifier(reader.GetKey().GetText());
        // Insert hashes the tag at once, so the constructor must already have set it.
        _map.Insert(pModifier);
        _aList.push_back(pModifier);
        ReadDatabaseBlock(reader, *pModifier);
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "StaticModifier #" << i << " tag = " << _aList[i]->GetTag()
                                                    << " name = " << _aList[i]->GetName() << std::endl;
    }
    // Bound only after the whole file is read, so that of two entries with one tag the later is
    // taken. Every slot is written, so a tag gone from the new file gives null, not a retired
    // object.
    for (int i = 0; i < _NAMED_COUNT_; ++i)
        _apNamed[i] = Find(NAMED_TAGS[i]);
}

CStaticModifier* CStaticModifierDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

const char* CStaticModifierDatabase::GetNamedTag(ENamed eNamed)
{
    return NAMED_TAGS[eNamed];
}

CStaticModifierDatabase* GetStaticModifierDatabase()
{
    if (!s_pDatabase)
    {
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CStaticModifierDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseStaticModifierDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
