/*
 * Builds the cells of a ledger table and decides their order. Each constructor fixes the shown
 * text together with a set of flags, which GetSortKind later turns into one sort kind. Compare
 * looks at the kinds first and at the values only when the kinds agree. Shown text and sort value
 * are kept apart for floats, so formatting one for display does not change its place in a column.
 */
#include "ledger/ledgercell.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
// Byte-wise, unsigned, a prefix before the longer string.
std::int32_t CompareBytes(const CString& sLeft, const CString& sRight)
{
    const int iResult = sLeft.ToStdString().compare(sRight.ToStdString());
    return iResult < 0 ? -1 : (iResult > 0 ? 1 : 0);
}

template <typename T>
std::int32_t CompareValues(T left, T right)
{
    // Two comparisons instead of a subtraction, which could overflow for integers far apart. A NaN
    // would come out equal to everything, so Compare handles NaNs before it calls this.
    return left < right ? -1 : (right < left ? 1 : 0);
}

// Truncated toward zero; a value beyond 32 bits is held at the limit, not a number is 0.
std::int32_t TruncateToInt(float fValue)
{
    if (std::isnan(fValue))
        return 0;
    // The limits are tested in double, which holds 2147483647 exactly where a float cannot;
    // casting a value outside the range would be undefined.
    const double fTruncated = std::trunc(static_cast<double>(fValue));
    if (fTruncated >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (fTruncated <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(fTruncated);
}
}

CLedgerCell::CLedgerCell()
    : _fValue(0.0f), _iSortValue(0), _bFlag(false), _iShieldIndex(-1), _bIsText(true), _bIsInteger(true),
      _bIsFloat(false), _bPercent(false), _bMoney(false), _bIsFlagList(false)
{
}

// An empty text makes the shield index the sort value: ("", 7) sorts as the integer 7, while
// ("Abc", 7) sorts as text.
CLedgerCell::CLedgerCell(const CString& sText, std::int32_t iShieldIndex, bool bFlag)
    : _sText(sText), _fValue(0.0f), _iSortValue(sText.IsEmpty() ? iShieldIndex : 0), _bFlag(bFlag),
      _iShieldIndex(iShieldIndex), _bIsText(true), _bIsInteger(sText.IsEmpty()), _bIsFloat(false), _bPercent(false),
      _bMoney(false), _bIsFlagList(false)
{
}

// The full value stays in _fValue for sorting: 0.251 and 0.259 both read 25% as percentages, yet
// 0.251 sorts first.
CLedgerCell::CLedgerCell(float fValue, bool bPercent, bool bMoney, const CString& sIconType, bool bFlag)
    : _fValue(fValue), _iSortValue(0), _sIconType(sIconType), _bFlag(bFlag), _iShieldIndex(-1), _bIsText(false),
      _bIsInteger(false), _bIsFloat(true), _bPercent(bPercent), _bMoney(bMoney), _bIsFlagList(false)
{
    if (bPercent)
        _sText = PercentText(fValue);
    else if (bMoney)
        _sText = MoneyText(fValue);
    else
        _sText = CString(fValue);
}

CLedgerCell::CLedgerCell(std::int32_t iValue, const CString& sIconType, bool bFlag)
    : _sText(std::to_string(iValue)), _fValue(0.0f), _iSortValue(iValue), _sIconType(sIconType), _bFlag(bFlag),
      _iShieldIndex(-1), _bIsText(false), _bIsInteger(true), _bIsFloat(false), _bPercent(false), _bMoney(false),
      _bIsFlagList(false)
{
}

// Sorts as text by the count, so two lists of equal length compare equal whatever their flags.
CLedgerCell::CLedgerCell(const std::vector<std::int32_t>& aiShieldIndexes)
    : _sText(std::to_string(aiShieldIndexes.size())), _fValue(0.0f), _iSortValue(0), _bFlag(false),
      _iShieldIndex(-1), _aiFlags(aiShieldIndexes), _bIsText(true), _bIsInteger(false), _bIsFloat(false),
      _bPercent(false), _bMoney(false), _bIsFlagList(true)
{
}

CLedgerCell::CLedgerCell(const CString& sText, const CString& sIconType, bool bFlag)
    : _sText(sText), _fValue(0.0f), _iSortValue(0), _sIconType(sIconType), _bFlag(bFlag), _iShieldIndex(-1),
      _bIsText(!sText.IsEmpty()), _bIsInteger(false), _bIsFloat(false), _bPercent(false), _bMoney(false),
      _bIsFlagList(false)
{
}

CLedgerCell::CLedgerCell(const CLedgerCell& other) = default;
CLedgerCell::~CLedgerCell() = default;

std::int32_t CLedgerCell::GetShieldIndex() const { return _iShieldIndex; }
CString CLedgerCell::GetText() const { return _sText; }
CString CLedgerCell::GetIconType() const { return _sIconType; }
bool CLedgerCell::GetFlag() const { return _bFlag; }

// A new field has to be added here by hand, while the defaulted copy constructor picks it up
// itself. The declared copy operations also suppress implicit moves, so moving a cell copies it.
CLedgerCell& CLedgerCell::operator=(const CLedgerCell& other)
{
    if (this == &other)
        return *this;
    _sText = other._sText;
    _fValue = other._fValue;
    _iSortValue = other._iSortValue;
    _sIconType = other._sIconType;
    _bFlag = other._bFlag;
    _iShieldIndex = other._iShieldIndex;
    _sRowKey = other._sRowKey;
    _aiFlags = other._aiFlags;
    _bIsText = other._bIsText;
    _bIsInteger = other._bIsInteger;
    _bIsFloat = other._bIsFloat;
    _bPercent = other._bPercent;
    _bMoney = other._bMoney;
    _bIsFlagList = other._bIsFlagList;
    return *this;
}

CLedgerCell::ESortKind CLedgerCell::GetSortKind() const
{
    // Tested before the text flag, because an empty text cell has both set and must sort by its
    // shield.
    if (_bIsInteger)
        return _SORT_INTEGER_;
    if (_bIsFloat)
        return _SORT_FLOAT_;
    if (!_bIsText)
        return _SORT_ICON_;
    return _SORT_TEXT_;
}

std::int32_t CLedgerCell::Compare(const CLedgerCell& other) const
{
    const ESortKind eKind = GetSortKind();
    const ESortKind eOther = other.GetSortKind();
    // The enum's numbers give the order, so integer 5 (kind 1) sorts before float 1.0 (kind 2).
    if (eKind != eOther)
        return eKind < eOther ? -1 : 1;
    switch (eKind)
    {
    case _SORT_INTEGER_: return CompareValues(_iSortValue, other._iSortValue);
    case _SORT_FLOAT_:
    {
        const bool bNan = std::isnan(_fValue);
        const bool bOtherNan = std::isnan(other._fValue);
        // Two NaNs are equal and a lone one comes last; otherwise a NaN would equal every number
        // and the order would be inconsistent.
        if (bNan || bOtherNan)
            return bNan == bOtherNan ? 0 : (bNan ? 1 : -1);
        return CompareValues(_fValue, other._fValue);
    }
    case _SORT_ICON_: return CompareBytes(_sIconType, other._sIconType);
    case _SORT_TEXT_:
    default: return CompareBytes(_sText, other._sText);
    }
}

bool CLedgerCell::IsLess(const CLedgerCell& other) const { return Compare(other) < 0; }
bool CLedgerCell::IsGreater(const CLedgerCell& other) const { return Compare(other) > 0; }
CString CLedgerCell::GetRowKey() const { return _sRowKey; }
void CLedgerCell::SetRowKey(const CString& sKey) { _sRowKey = sKey; }
bool CLedgerCell::IsFlagList() const { return _bIsFlagList; }

CString CLedgerCell::PercentText(float fValue)
{
    // The product is held in single precision before it is truncated.
    const float fProduct = fValue * 100.0f;
    // 0.29f lies slightly under 0.29, but its product rounds to exactly 29 in single precision and
    // gives "29%"; truncating a double product would give 28.
    CString sText(std::to_string(TruncateToInt(fProduct)));
    sText += CString("%");
    return sText;
}

CString CLedgerCell::MoneyText(float fValue)
{
    CString sText("\xA4");
    sText += CString(fValue, 1);
    return sText;
}
