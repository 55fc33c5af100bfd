// CLedgerCell: one cell of a ledger table: the text the table shows, the value its column
// sorts by, the icons drawn in front of the text (a country shield, an icon of a named type
// or a row of country flags) and the key of the row that holds it.
//
// Cells sort by one of four kinds: integers (integer cells, and text cells whose text is
// empty, by their shield index), floats, icon types (text-with-icon cells whose text is
// empty) and texts (every other text cell and flag lists, by their text). Within a kind the
// comparison is the kind's own (signed integers, floats, texts and icon types byte-wise
// unsigned with a prefix first). Between kinds the kind decides, icon types first, then
// integers, floats and texts, so that a column that mixes kinds still sorts by a total
// order; a float that is not a number sorts after every number.
//
// A cell's kind, text and values are fixed at construction; only the row key changes.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"

class CLedgerCell
{
public:
    // The sort kinds in their order between kinds.
    enum ESortKind : std::int32_t
    {
        _SORT_ICON_ = 0,
        _SORT_INTEGER_ = 1,
        _SORT_FLOAT_ = 2,
        _SORT_TEXT_ = 3
    };

    // An empty cell: an empty text, no shield.
    CLedgerCell();
    // A text with a country shield in front (-1 for none); an empty text sorts by the shield.
    CLedgerCell(const CString& sText, std::int32_t iShieldIndex, bool bFlag);
    // A float shown as a percentage (wins), as money, or plainly.
    CLedgerCell(float fValue, bool bPercent, bool bMoney, const CString& sIconType, bool bFlag);
    CLedgerCell(std::int32_t iValue, const CString& sIconType, bool bFlag);
    // A row of country flags; the text is their count.
    explicit CLedgerCell(const std::vector<std::int32_t>& aiShieldIndexes);
    // A text with an icon in front; an empty text sorts by the icon type.
    CLedgerCell(const CString& sText, const CString& sIconType, bool bFlag);
    CLedgerCell(const CLedgerCell& other);
    virtual ~CLedgerCell();

    virtual std::int32_t GetShieldIndex() const;
    virtual CString GetText() const;
    virtual CString GetIconType() const;
    virtual bool GetFlag() const;
    virtual CLedgerCell& operator=(const CLedgerCell& other);
    // Whether this cell sorts before (after) the other.
    virtual bool IsLess(const CLedgerCell& other) const;
    virtual bool IsGreater(const CLedgerCell& other) const;
    virtual CString GetRowKey() const;
    virtual void SetRowKey(const CString& sKey);
    virtual bool IsFlagList() const;

    ESortKind GetSortKind() const;
    const std::vector<std::int32_t>& GetFlags() const { return _aiFlags; }
    float GetFloatValue() const { return _fValue; }
    std::int32_t GetIntegerValue() const { return _iSortValue; }
    bool IsPercent() const { return _bPercent; }
    bool IsMoney() const { return _bMoney; }

    // -1, 0 or 1 as this cell sorts before, with or after the other.
    std::int32_t Compare(const CLedgerCell& other) const;

    // The texts of the float forms.
    static CString PercentText(float fValue);
    static CString MoneyText(float fValue);

private:
    CString _sText;                     // shown; a flag list's count
    float _fValue;                      // float cells
    std::int32_t _iSortValue;           // integer cells; an empty text cell's shield
    CString _sIconType;                 // drawn in front of the text; empty for none
    bool _bFlag;                        // given at construction; not read by the table
    std::int32_t _iShieldIndex;         // -1 for none
    CString _sRowKey;                   // set by the table data
    std::vector<std::int32_t> _aiFlags; // a flag list's shields, in order
    bool _bIsText;
    bool _bIsInteger;
    bool _bIsFloat;
    bool _bPercent;
    bool _bMoney;
    bool _bIsFlagList;
};

using CLedgerRow = std::vector<CLedgerCell>;

