// CKeywordEffect: an action keyword made of a value base (CFixedEffect, CIntEffect, a database
// entry, ...) and the row of its keyword: what executing the line does and the line of text it
// describes itself with. The vocabulary keeps its keywords as constant tables of rows and
// registers them all with RegisterKeywordRows, one maker per row.
//
// Helpers for the rows: the scope's country and province, or null when the scope has none (a
// real country tag, a province of the list other than 0).
#pragma once

#include "event/effectregistry.h"
#include "event/effectvalues.h"

#include <cstddef>
#include <cstdint>
#include <utility>

class CCountry;
class CProvince;

template <typename TValue>
struct SEffectRow
{
    std::uint32_t _iKeyword;
    void (*_pExecute)(const TValue& effect, CEventScope& scope);
    // The effect's line; the empty text for none.
    CString (*_pTooltip)(const TValue& effect, CEventScope& scope);
};

template <typename TValue>
class CKeywordEffect : public TValue
{
public:
    explicit CKeywordEffect(const SEffectRow<TValue>& row) : _row(row) {}

    void Execute(CEventScope& scope) const override { _row._pExecute(*this, scope); }
    CString GetHeaderText(CEventScope& scope) const override { return _row._pTooltip(*this, scope); }

private:
    const SEffectRow<TValue>& _row;     // of a constant table
};

namespace keywordeffect_detail
{
    template <typename TValue, const auto& aRows, std::size_t... I>
    void Register(CEffectTable& table, std::index_sequence<I...>)
    {
        (table.Register(aRows[I]._iKeyword,
                        []() -> CEffectList* { return new CKeywordEffect<TValue>(aRows[I]); }, false),
         ...);
    }
}

// Every row of the constant table aRows becomes its keyword's maker.
template <typename TValue, const auto& aRows>
void RegisterKeywordRows(CEffectTable& table)
{
    keywordeffect_detail::Register<TValue, aRows>(table, std::make_index_sequence<std::size(aRows)>());
}

// The standard lines as row tooltips.
template <const char* pKey>
CString FixedLine(const CFixedEffect& effect, CEventScope& scope)
{
    return effect.FormatFixedChangeText(pKey, scope);
}

template <const char* pKey>
CString IntLine(const CIntEffect& effect, CEventScope& scope)
{
    return effect.FormatIntChangeText(pKey, scope);
}

template <const char* pKey>
CString SwitchLine(const CBoolEffect& effect, CEventScope& scope)
{
    return effect.FormatSwitchText(pKey, scope);
}

// The country of the scope; null when its tag names none.
CCountry* FindScopeCountry(const CEventScope& scope);
// The province of the scope; null for province 0 and an id outside the list.
CProvince* FindScopeProvince(const CEventScope& scope);
// The province a line numbers; null, silently (the number was reported while reading), for 0
// and a number outside the list.
CProvince* FindNumberedProvince(std::int32_t iProvince);
