/*
 * Owns the program-wide list of modifier kinds and a second table that turns a keyword id into a
 * list index. InitModifierKinds fills the empty list from a constant table, AddModifierKind
 * appends more until SetModifierKindsComplete closes it, and FreeModifierKinds empties it for
 * another round. A kind's index is its position in the list, which both ways of adding keep to.
 * Adding or freeing kinds moves a generation counter, by which the cached template for new holders
 * notices that it is out of date.
 */
#include "database/modifierkind.h"

#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywordindex.h"
#include "foundation/logstream.h"

#include <ostream>
#include <vector>

// Constant-initialised (an empty vector), so it is there before any kind is made.
std::vector<int> ModifierKindDetail::g_aiIndexByKeyword;

namespace
{
    // One row of the built-in table. A row's position becomes its kind's index, so inserting or
    // moving a row renumbers the kinds after it, for any code that uses an index as a number.
    struct SBuiltInKind
    {
        const char* _pKey;          // script key
        const char* _pText;         // localisation key
        bool _bPercent;
        bool _bPositiveIsGood;
    };

    // Must match the rows below: more rows would not compile, while fewer would leave trailing
    // rows with null keys that InitModifierKinds would still turn into kinds. The technology kinds
    // are numbered from here on, so table 0 gets 82 and 83, table 1 gets 84 and 85.
    constexpr int BUILT_IN_KIND_COUNT = 82;

    // In index order; every built-in kind is additive.
    const SBuiltInKind BUILT_IN_KINDS[BUILT_IN_KIND_COUNT] = {
        {"build_cost", "BUILD_COST", true, false},
        {"local_revolt_risk", "LOCAL_REVOLT_RISK", false, false},
        {"global_revolt_risk", "GLOBAL_REVOLT_RISK", false, false},
        {"trade_efficiency", "TRADE_EFFICIENCY", true, true},
        {"production_efficiency", "PRODUCTION_EFFICIENCY", true, true},
        {"tax_income", "TAX_INCOME", false, true},
        {"local_tax_modifier", "LOCAL_TAX_MODIFIER", true, true},
        {"global_tax_modifier", "GLOBAL_TAX_MODIFIER", true, true},
        {"stability_cost", "STABILITY_COST", false, false},
        {"stability_cost_modifier", "STABILITY_COST_MODIFIER", true, false},
        {"stability_investment", "STABILITY_INVESTMENT", false, true},
        {"inflation_reduction", "INFLATION_REDUCTION", false, true},
        {"inflation_reduction_local", "INFLATION_REDUCTION", true, true},
        {"interest", "INTEREST", true, false},
        {"colonists", "YEARLY_COLONISTS", false, true},
        {"missionaries", "YEARLY_MISSIONARIES", false, true},
        {"spies", "YEARLY_SPIES", false, true},
        {"merchants", "YEARLY_MERCHANTS", false, true},
        {"diplomats", "YEARLY_DIPLOMATS", false, true},
        {"merchant_cost", "MERCHANT_COST", true, false},
        {"merchant_placement_chance", "MERCHANT_PLACEMENT_CHANCE", true, true},
        {"merchant_compete_chance", "MERCHANT_COMPETE_CHANCE", true, true},
        {"foreign_merchant_compete_chance", "MERCHANT_FOREIGN_COMPETE_CHANCE", true, true},
        {"colonist_cost", "COLONIST_COST", true, false},
        {"colonist_placement_chance", "COLONIST_PLACEMENT_CHANCE", true, true},
        {"local_colonist_cost", "LOCAL_COLONIST_COST", true, false},
        {"local_colonist_placement_chance", "LOCAL_COLONIST_PLACEMENT_CHANCE", true, true},
        {"missionary_cost", "MISSIONARY_COST", true, false},
        {"missionary_placement_chance", "MISSIONARY_PLACEMENT_CHANCE", true, true},
        {"local_missionary_cost", "LOCAL_MISSIONARY_COST", true, false},
        {"local_missionary_placement_chance", "LOCAL_MISSIONARY_PLACEMENT_CHANCE", true, true},
        {"population_growth", "POPULATION_GROWTH", true, true},
        {"land_morale", "LAND_MORALE", true, true},
        {"naval_morale", "NAVAL_MORALE", true, true},
        {"local_manpower", "MANPOWER", false, true},
        {"global_manpower", "MANPOWER", false, true},
        {"local_manpower_modifier", "LOCAL_MANPOWER", true, true},
        {"global_manpower_modifier", "GLOBAL_MANPOWER", true, true},
        {"land_forcelimit", "LAND_FORCELIMIT", false, true},
        {"naval_forcelimit", "NAVAL_FORCELIMIT", false, true},
        {"land_forcelimit_modifier", "LAND_FORCELIMIT_MODIFIER", true, true},
        {"naval_forcelimit_modifier", "NAVAL_FORCELIMIT_MODIFIER", true, true},
        {"infantry_cost", "INFANTRY_COST", true, false},
        {"cavalry_cost", "CAVALRY_COST", true, false},
        {"artillery_cost", "ARTILLERY_COST", true, false},
        {"bigship_cost", "BIGSHIP_COST", true, false},
        {"lightship_cost", "LIGHTSHIP_COST", true, false},
        {"galley_cost", "GALLEY_COST", true, false},
        {"transport_cost", "TRANSPORT_COST", true, false},
        {"attrition", "ATTRITION", false, false},
        {"max_attrition", "MAX_ATTRITION", false, false},
        {"supply_limit", "SUPPLY_LIMIT", false, true},
        {"war_exhaustion", "WAR_EXHAUSTION", false, false},
        {"max_war_exhaustion", "MAX_WAR_EXHAUSTION", false, false},
        {"overseas_income", "OVERSEAS_INCOME", true, true},
        {"army_tradition", "YEARLY_ARMY_TRADITION", true, true},
        {"navy_tradition", "YEARLY_NAVY_TRADITION", true, true},
        {"leader_fire", "LEADER_FIRE", false, true},
        {"leader_shock", "LEADER_SHOCK", false, true},
        {"leader_siege", "LEADER_SIEGE", false, true},
        {"leader_naval_manuever", "LEADER_MANEUEVER", false, true},
        {"local_spy_defence", "SPY_LOCAL_DEFENCE", true, true},
        {"global_spy_defence", "SPY_GLOBAL_DEFENCE", true, true},
        {"spy_efficiency", "SPY_EFFICIENCY", true, true},
        {"trade_income", "TRADE_INCOME", false, true},
        {"fort_level", "FORT_LEVEL", false, true},
        {"blockade_efficiency", "BLOCKADE_EFFICIENCY", true, true},
        {"tolerance", "TOLERANCE", false, true},
        {"badboy", "BADBOY", false, false},
        {"badboy_limit", "BADBOY_LIMIT", false, true},
        {"ship_recruit_speed", "SHIP_RECRUIT_SPEED", true, false},
        {"regiment_recruit_speed", "REGIMENT_RECRUIT_SPEED", true, false},
        {"prestige", "YEARLY_PRESTIGE", true, true},
        {"prestige_decay", "PRESTIGE_DECAY", true, false},
        {"prestige_from_land", "PRESTIGE_FROM_LAND", true, true},
        {"prestige_from_naval", "PRESTIGE_FROM_NAVAL", true, true},
        {"trade_income_modifier", "TRADE_INCOME_MODIFIER", true, true},
        {"garrison_growth", "GARRISON_GROWTH", true, true},
        {"direct_tax_percentage", "MODIFIER_DIRECT_TAX_PERCENTAGE", true, true},
        {"spies_cost", "MODIFIER_SPIES_COST", true, false},
        {"advisor_cost", "MODIFIER_ADVISOR_COST", true, false},
        {"technology_cost", "Technology Cost", true, false},
    };

    // Frees what is left at program exit, when the application did not free the kinds.
    struct SKindList
    {
        // After FreeModifierKinds the list is empty, so nothing is deleted twice.
        ~SKindList()
        {
            for (CModifierKind* pKind : _aKinds)
                delete pKind;
        }
        std::vector<CModifierKind*> _aKinds;    // owned, in index order
    };

    // The list is a local static, made at the first call, so it exists whenever a caller asks for
    // it, even during the start-up of other globals.
    std::vector<CModifierKind*>& GetKindList()
    {
        static SKindList s_list;
        return s_list._aKinds;
    }

    // Closes the list to AddModifierKind while true; FreeModifierKinds sets it back.
    bool s_bComplete = false;
    // Only counts up and is meant to be compared for equality; its value does not tell how many
    // kinds there are.
    std::uint32_t s_iGeneration = 0;

    // The first kind of each keyword by keyword id (-1: none), kept with the list: the daily
    // rules look kinds up by keyword thousands of times a day.
    std::vector<int>& GetIndexByKeyword()
    {
        return ModifierKindDetail::g_aiIndexByKeyword;
    }

    // Grows the table to reach the keyword and fills the gap with -1. With 300 slots and keyword
    // 500 it grows to 501, slots 300 to 499 say "no kind", and slot 500 takes the index. A slot
    // already taken is left alone, so of two kinds with one keyword the earlier keeps answering
    // lookups.
    void IndexKind(const CModifierKind& kind, int iIndex)
    {
        std::vector<int>& aiIndex = GetIndexByKeyword();
        const std::size_t iKeyword = kind.GetKeyword();
        if (iKeyword >= aiIndex.size())
            aiIndex.resize(iKeyword + 1, -1);
        if (aiIndex[iKeyword] < 0)
            aiIndex[iKeyword] = iIndex;
    }

    std::uint32_t KeywordOf(const char* pKey)
    {
        // Every built-in key is a static keyword, so this adds no dynamic keyword.
        EnsureKeywordIndexBuilt();
        return AddKeyword(CString(pKey));
    }
}

// Making a kind does not put it in the list. The index is taken as given; AddModifierKind checks
// it against the list's count.
CModifierKind::CModifierKind(std::uint32_t iKeyword, int iIndex, int iCombineMode, const CString& sLocalisationKey,
                             bool bPercent, bool bPositiveIsGood)
    : _sLocalisationKey(sLocalisationKey),
      _iKeyword(iKeyword),
      _iIndex(iIndex),
      _iCombineMode(iCombineMode),
      _bPercent(bPercent),
      _bPositiveIsGood(bPositiveIsGood)
{
}

// Looks the text up on each call and keeps only the key.
CString CModifierKind::GetText() const
{
    return GetDatabaseText(_sLocalisationKey, __FILE__, __LINE__);
}

// Must run before the first AddModifierKind: one kind already in the list makes this return at
// once, and the built-in kinds would stay out. For the same reason a second call changes nothing.
void InitModifierKinds()
{
    std::vector<CModifierKind*>& aKinds = GetKindList();
    if (!aKinds.empty())
        return;
    for (int i = 0; i < BUILT_IN_KIND_COUNT; ++i)
    {
        const SBuiltInKind& kind = BUILT_IN_KINDS[i];
        aKinds.push_back(new CModifierKind(KeywordOf(kind._pKey), i, CModifierKind::_COMBINE_ADDITIVE_,
                                           CString(kind._pText), kind._bPercent, kind._bPositiveIsGood));
        IndexKind(*aKinds.back(), i);
    }
    // One step for the whole batch is enough, since readers only ask whether the number differs
    // from the one they kept.
    ++s_iGeneration;
}

// Takes ownership whatever the answer: a refused kind is deleted here, so after false the caller
// must not use the pointer again. With only the built-in kinds in, the count is 82, so the next
// kind must carry index 82 and the one after it 83. The pointer must not be null.
bool AddModifierKind(CModifierKind* pKind)
{
    std::vector<CModifierKind*>& aKinds = GetKindList();
    if (s_bComplete || pKind->GetIndex() != static_cast<int>(aKinds.size()))
    {
        // The message reads the kind's index, so it has to come before the delete.
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Modifier kind " << pKind->GetIndex() << " refused: the kind list "
            << (s_bComplete ? "is complete" : "has another count") << std::endl;
        delete pKind;
        return false;
    }
    aKinds.push_back(pKind);
    // The kind is already in the list, so its position is the new count less one: 83 kinds give
    // index 82.
    IndexKind(*pKind, static_cast<int>(aKinds.size()) - 1);
    ++s_iGeneration;
    return true;
}

int GetModifierKindCount()
{
    return static_cast<int>(GetKindList().size());
}

// The list keeps ownership; the pointer is good until FreeModifierKinds or program exit.
CModifierKind* GetModifierKind(int iIndex)
{
    std::vector<CModifierKind*>& aKinds = GetKindList();
    if (iIndex < 0 || iIndex >= static_cast<int>(aKinds.size()))
        return nullptr;
    return aKinds[static_cast<std::size_t>(iIndex)];
}

// Holder entries point at these kinds, so holders made before must not use their kinds afterwards.
// The keyword table is cleared along with the list, or FindModifierKindIndex would go on answering
// indices of deleted kinds. Afterwards InitModifierKinds can fill the list again.
void FreeModifierKinds()
{
    std::vector<CModifierKind*>& aKinds = GetKindList();
    for (CModifierKind* pKind : aKinds)
        delete pKind;
    aKinds.clear();
    GetIndexByKeyword().clear();
    s_bComplete = false;
    // Moves on rather than back to 0, so that a list refilled with the same kinds is not mistaken
    // for the earlier one, whose pointers are gone.
    ++s_iGeneration;
}

// The generation stays, because no kind is added or removed; entries made from the list remain
// valid.
void SetModifierKindsComplete()
{
    s_bComplete = true;
}

// The constructor of CModifierHolder asks this and logs an error when the answer is false.
bool AreModifierKindsComplete()
{
    return s_bComplete;
}

std::uint32_t GetModifierKindGeneration()
{
    return s_iGeneration;
}

// Its index 0 is also that of the first built-in kind, so tell the two apart by pointer, not by
// index. GetModifierKind never returns it and it is not entered in the keyword table. Being
// multiplicative, its neutral value is 1.0. FreeModifierKinds does not touch it, so the pointer
// stays valid while the list is emptied and refilled.
CModifierKind* GetNoneModifierKind()
{
    static CModifierKind* s_pNone = new CModifierKind(KeywordOf("none"), 0, CModifierKind::_COMBINE_MULTIPLICATIVE_,
                                                      CString("NONE"), false, false);
    return s_pNone;
}
