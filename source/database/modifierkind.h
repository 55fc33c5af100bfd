// CModifierKind: one quantity of the fixed catalogue through which governments, ideas,
// policies, advisors, buildings and named modifiers change a country or a province, and the
// program-wide kind list that owns the kinds.
//
// The list holds the 82 built-in kinds (InitModifierKinds) and, appended by the technology
// loader's first phase, two kinds per technology table (table t: 82 + 2t "_investment",
// 83 + 2t "_cost_modifier"). A holder sizes itself from the kind count when it is made, so
// the list must be complete before the first holder exists: the technology loader calls
// SetModifierKindsComplete after its last AddModifierKind, and from then on the list is
// closed to further kinds until FreeModifierKinds.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CModifierKind
{
public:
    enum ECombineMode
    {
        _COMBINE_ADDITIVE_ = 0,
        _COMBINE_MULTIPLICATIVE_ = 1
    };

    CModifierKind(std::uint32_t iKeyword, int iIndex, int iCombineMode, const CString& sLocalisationKey,
                  bool bPercent, bool bPositiveIsGood);

    // 1.0 for a multiplicative kind, else 0.
    CFixedPoint GetNeutralValue() const { return IsMultiplicative() ? CFixedPoint(1) : CFixedPoint(); }
    // The localised text of the localisation key.
    CString GetText() const;

    std::uint32_t GetKeyword() const { return _iKeyword; }
    int GetIndex() const { return _iIndex; }
    int GetCombineMode() const { return _iCombineMode; }
    bool IsMultiplicative() const { return _iCombineMode == _COMBINE_MULTIPLICATIVE_; }
    const CString& GetLocalisationKey() const { return _sLocalisationKey; }
    bool IsPercent() const { return _bPercent; }
    bool IsPositiveGood() const { return _bPositiveIsGood; }

private:
    CString _sLocalisationKey;  // display name's key; several kinds share one
    std::uint32_t _iKeyword;    // the script key's keyword id
    int _iIndex;                // position in the kind list
    int _iCombineMode;          // ECombineMode
    bool _bPercent;             // shown times 100 with "%"
    bool _bPositiveIsGood;      // positive shown green
};

// Appends the 82 built-in kinds; does nothing when the list is not empty.
void InitModifierKinds();
// Appends one kind (its index must be the current count); the list owns it. Refused (logged,
// the kind deleted, false) once the list is complete, since holders made before would lack
// the kind.
bool AddModifierKind(CModifierKind* pKind);
int GetModifierKindCount();
// The kind at an index of the list, or null outside it.
CModifierKind* GetModifierKind(int iIndex);
namespace ModifierKindDetail
{
    // The first kind of each keyword by keyword id (-1: none), kept with the list.
    extern std::vector<int> g_aiIndexByKeyword;
}

// The index of the first kind whose script key is the keyword, or -1. Asked thousands of
// times a day by the daily rules.
inline int FindModifierKindIndex(std::uint32_t iKeyword)
{
    const std::vector<int>& aiIndex = ModifierKindDetail::g_aiIndexByKeyword;
    return iKeyword < aiIndex.size() ? aiIndex[iKeyword] : -1;
}
// Deletes every kind, empties the list and opens it again.
void FreeModifierKinds();
// Called by the technology loader once every table's kinds are in.
void SetModifierKindsComplete();
bool AreModifierKindsComplete();
// Moves whenever a kind is added or the list is freed: what was made from the list before
// tells by this that the list may have changed since.
std::uint32_t GetModifierKindGeneration();
// The multiplicative kind "none" outside the list, made on first use, never freed.
CModifierKind* GetNoneModifierKind();
