// CScriptKeywordTable: what the script readers make of a key: one row per keyword (the maker
// of its trigger or effect, and whether it reads a block of its own), and an ordered list of
// makers that try a key's text as a name from the databases (a policy, a technology table,
// ...). The trigger and the effect readers each keep one; the keyword vocabulary fills them.
//
// Rows are looked up by keyword id; a keyword without a row, and a name no maker knows, give
// nothing, and the reader goes on with its other rules. Main thread only.
#pragma once

#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename TMade>
class CScriptKeywordTable
{
public:
    using FMake = TMade* (*)();
    // A new object for the name, or null when the maker's database has no such entry.
    using FMakeNamed = TMade* (*)(const CString& sName);

    struct SRow
    {
        FMake _pMake = nullptr;     // null: no row
        bool _bBlock = false;       // reads a block of its own; else takes the line's value
    };

    // The keyword's row becomes this one; the row it had is answered (to put it back).
    SRow Register(std::uint32_t iKeyword, FMake pMake, bool bBlock)
    {
        if (iKeyword >= _aRows.size())
            _aRows.resize(static_cast<std::size_t>(iKeyword) + 1);
        const SRow old = _aRows[iKeyword];
        _aRows[iKeyword] = SRow{pMake, bBlock};
        return old;
    }

    // Null for a keyword without a row.
    const SRow* Find(std::uint32_t iKeyword) const
    {
        if (iKeyword >= _aRows.size() || _aRows[iKeyword]._pMake == nullptr)
            return nullptr;
        return &_aRows[iKeyword];
    }

    // Name slot i is tried before slot i + 1; the maker it had is answered.
    FMakeNamed RegisterNamed(std::size_t iSlot, FMakeNamed pMake)
    {
        if (iSlot >= _apNamed.size())
            _apNamed.resize(iSlot + 1, nullptr);
        const FMakeNamed pOld = _apNamed[iSlot];
        _apNamed[iSlot] = pMake;
        return pOld;
    }

    // The object of the first slot whose maker knows the name, with that slot; null when none
    // does.
    TMade* MakeNamed(const CString& sName, std::size_t* pSlot = nullptr) const
    {
        for (std::size_t i = 0; i < _apNamed.size(); ++i)
        {
            if (_apNamed[i] == nullptr)
                continue;
            if (TMade* pMade = _apNamed[i](sName))
            {
                if (pSlot != nullptr)
                    *pSlot = i;
                return pMade;
            }
        }
        return nullptr;
    }

    // Rows are looked up below this id (Find answers null for those without a row).
    std::size_t GetRowLimit() const { return _aRows.size(); }

private:
    std::vector<SRow> _aRows;           // by keyword id
    std::vector<FMakeNamed> _apNamed;   // in the order the names are tried
};
