/*
 * Keeps a value for each modifier kind and combines whole holders into running sums. A new holder
 * copies a cached neutral template; data-file keys, setters or other holders then move entries
 * away from neutral. Bits in a mask tell the operations which entries need a visit, so code that
 * can move an entry off neutral must also set its bit. Changes to values end by taking a fresh
 * stamp from a program-wide counter. Add and MultiplyBy also record the other holder's pointer,
 * which GetSourceText follows to explain a sum.
 */
#include "database/modifierholder.h"

#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "database/provincemodifiers.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace
{
    // The entries of a new holder, made once for each state of the kind list: holders are made
    // in the daily rules, and each would otherwise ask the list for every kind.
    struct SNeutralEntries
    {
        std::uint32_t _iGeneration = 0;
        // Needed beside the generation: both generations start at 0, so comparing them alone would
        // take the empty entries for finished ones.
        bool _bMade = false;
        bool _bMultiplicative = false;
        std::vector<CModifierValue> _aEntries;
    };

    // The last stamp given; 0 is none.
    std::uint64_t s_iLastStamp = 0;

    // The entries carry pointers to their kinds, so the template must be rebuilt when the list is
    // freed and filled again, even to the same length. Comparing generations notices that;
    // comparing counts would not.
    const SNeutralEntries& GetNeutralEntries()
    {
        static SNeutralEntries s_entries;
        if (!s_entries._bMade || s_entries._iGeneration != GetModifierKindGeneration())
        {
            s_entries._aEntries.clear();
            s_entries._bMultiplicative = false;
            const int iCount = GetModifierKindCount();
            s_entries._aEntries.reserve(static_cast<std::size_t>(iCount));
            for (int i = 0; i < iCount; ++i)
            {
                CModifierKind* pKind = GetModifierKind(i);
                s_entries._aEntries.emplace_back(pKind, pKind->GetNeutralValue());
                s_entries._bMultiplicative = s_entries._bMultiplicative || pKind->IsMultiplicative();
            }
            s_entries._iGeneration = GetModifierKindGeneration();
            s_entries._bMade = true;
        }
        return s_entries;
    }
}

// Gets one entry for each kind in the list now; kinds added later give it none. Above 4 * 64 = 256
// entries the mask cannot cover them all, so _bUnmasked makes the walks visit every index. An
// incomplete kind list is logged, yet the holder is still made.
CModifierHolder::CModifierHolder() : _aiMarked{}, _bUnmasked(false), _bMultiplicative(false), _iIcon(0), _iStamp(++s_iLastStamp)
{
    if (!AreModifierKindsComplete())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Modifier holder made before the modifier kinds are complete (" << GetModifierKindCount()
            << " kinds)" << std::endl;
    }
    const SNeutralEntries& neutral = GetNeutralEntries();
    _aEntries = neutral._aEntries;
    _bMultiplicative = neutral._bMultiplicative;
    _bUnmasked = GetEntryCount() > MASK_WORDS * 64;
}

CModifierHolder::~CModifierHolder() = default;

void CModifierHolder::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_ICON_)
    {
        // The icon takes no new stamp: a stamp speaks for values and sources only.
        _iIcon = reader.GetValue().ToInt();
        reader.SkipValue();
        return;
    }
    const int iIndex = FindModifierKindIndex(iKey);
    if (iIndex >= 0 && iIndex < GetEntryCount())
    {
        CFixedPoint fValue = _aEntries[static_cast<std::size_t>(iIndex)].GetValue();
        reader.ReadFixedPoint(fValue);
        _aEntries[static_cast<std::size_t>(iIndex)].Set(fValue);
        MarkIfChanged(iIndex);
        Touch();
        reader.SkipValue();
        return;
    }
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
        << "unknown modifier '" << reader.GetKey().GetText() << "' in file " << reader.GetFileName() << std::endl;
    reader.SkipValue();
}

CString CModifierHolder::GetName() const
{
    return CString();
}

// The colour follows whether the sign is welcome, not the sign itself: -0.1 of a kind whose
// positive is bad compares false == false and comes out green. That kind, if a percent one, shows
// -0.1 * 100 = -10 with "%". Zero is yellow and gets no "+".
CString CModifierHolder::FormatValue(const CModifierKind& kind, CFixedPoint fValue, bool bEffectText)
{
    const CFixedPoint fZero;
    CString sText;
    if (fValue == fZero)
        sText = "\xA7Y";
    else if ((fValue > fZero) == kind.IsPositiveGood())
        sText = "\xA7G";
    else
        sText = "\xA7R";
    if (fValue > fZero)
        sText += "+";
    if (kind.IsPercent())
        sText += CString(fValue * CFixedPoint(100), 1) + "%";
    else
    {
        sText += CString(fValue, 2);
        if (bEffectText && kind.IsMultiplicative())
            sText += "%";
    }
    sText += "\xA7W";
    return sText;
}

CString CModifierHolder::GetEffectText() const
{
    CString sText;
    for (const CModifierValue& entry : _aEntries)
    {
        if (entry.IsNeutral())
            continue;
        if (!sText.IsEmpty())
            sText += "\n";
        sText += entry.GetKind()->GetText() + ": " + FormatValue(*entry.GetKind(), entry.GetValue(), true);
    }
    return sText;
}

CString CModifierHolder::GetEntryText(int iIndex) const
{
    CModifierKind* pKind = GetModifierKind(iIndex);
    if (!pKind)
        return GetName() + " : ";
    return GetName() + " : " + FormatValue(*pKind, GetModifier(iIndex), false);
}

// Recursive: a holder without sources answers with its own entry, a sum asks its sources, which
// may be sums themselves. Once a holder has sources, values put in by AddValue, SetModifier or
// CombineScaled no longer show here.
CString CModifierHolder::GetSourceText(int iIndex) const
{
    CString sText;
    if (_sources.IsEmpty() && iIndex >= 0 && iIndex < GetEntryCount() &&
        !_aEntries[static_cast<std::size_t>(iIndex)].IsNeutral())
        sText = GetEntryText(iIndex);
    for (const CModifierHolder* pSource : _sources)
    {
        const CString sSource = pSource->GetSourceText(iIndex).Trim();
        if (sSource.IsEmpty())
            continue;
        // Lines only between contributions: a neutral source adds no empty line.
        if (!sText.IsEmpty())
            sText += "\n";
        // The cast rests on this answer alone, so only a class derived from CProvinceModifiers may
        // return true.
        if (pSource->IsProvinceModifiers())
            sText += static_cast<const CProvinceModifiers*>(pSource)->GetProvinceName() + ": ";
        sText += sSource;
    }
    return sText;
}

bool CModifierHolder::IsProvinceModifiers() const
{
    return false;
}

CFixedPoint CModifierHolder::GetNeutralModifier(int iIndex)
{
    CModifierKind* pKind = GetModifierKind(iIndex);
    return pKind ? pKind->GetNeutralValue() : CFixedPoint();
}

// The entries are reset before the mask is wiped, because the walk finds them through the mask.
// The icon stays.
void CModifierHolder::Clear()
{
    ForEachMarked(*this, GetEntryCount(), [this](int i) { _aEntries[static_cast<std::size_t>(i)].Reset(); });
    std::fill(std::begin(_aiMarked), std::end(_aiMarked), 0);
    _sources._apSources.clear();
    Touch();
}

void CModifierHolder::PrefetchMarked() const
{
    const char* pData = reinterpret_cast<const char*>(_aEntries.data());
    if (_bUnmasked || pData == nullptr)
        return;
    const int n = GetEntryCount();
    // Eight entries to a line: one request per byte of the mask that has a bit.
    for (int w = 0; w < MASK_WORDS && w * 64 < n; ++w)
    {
        std::uint64_t iBits = _aiMarked[w];
        while (iBits != 0)
        {
            // Rounds the lowest set bit down to its group of eight. With bits 3, 5 and 9 set, the
            // first pass asks for entry 0 and clears bits 0 to 7, the second asks for entry 8.
            const int iFirst = w * 64 + (std::countr_zero(iBits) & ~7);
            if (iFirst < n)
                __builtin_prefetch(pData + static_cast<std::size_t>(iFirst) * sizeof(CModifierValue));
            iBits &= ~(std::uint64_t(0xFF) << (iFirst - w * 64));
        }
    }
}

void CModifierHolder::Touch()
{
    _iStamp = ++s_iLastStamp;
}

int CModifierHolder::GetCommonCount(const CModifierHolder& other) const
{
    return std::min(GetEntryCount(), other.GetEntryCount());
}

// Sets a bit but never clears one: an entry that returns to neutral stays marked, which costs a
// visit and changes no result.
void CModifierHolder::MarkIfChanged(int iIndex)
{
    if (!_aEntries[static_cast<std::size_t>(iIndex)].IsNeutral())
        Mark(iIndex);
}

// Entry 70 is bit 6 of word 1. Indices from 256 up have no bit; a holder that large is _bUnmasked
// and does not need one.
void CModifierHolder::Mark(int iIndex)
{
    if (iIndex < MASK_WORDS * 64)
        _aiMarked[iIndex / 64] |= std::uint64_t(1) << (iIndex % 64);
}

// The bits of an unmasked holder do not cover all its entries, so everything below iCount is
// marked instead. Otherwise the last word is cut: for iCount 82, word 1 keeps its low 82 - 64 = 18
// bits. A full word skips the cut, as shifting by 64 is undefined.
void CModifierHolder::MarkFrom(const CModifierHolder& other, int iCount)
{
    if (other._bUnmasked)
    {
        for (int i = 0; i < iCount; ++i)
            Mark(i);
        return;
    }
    for (int w = 0; w < MASK_WORDS && w * 64 < iCount; ++w)
    {
        std::uint64_t iBits = other._aiMarked[w];
        if (iCount - w * 64 < 64)
            iBits &= (std::uint64_t(1) << (iCount - w * 64)) - 1;
        _aiMarked[w] |= iBits;
    }
}

// The other must be a different holder, since this one's entries are reset before the copy.
void CModifierHolder::Assign(const CModifierHolder& other)
{
    const int n = GetCommonCount(other);
    // The entries below n become the other's: neutral where it is unmarked.
    ForEachMarked(*this, n, [this](int i) { _aEntries[static_cast<std::size_t>(i)].Reset(); });
    // Drops the marks below n and keeps those above: for n = 82, word 0 becomes 0 and word 1 keeps
    // bits 18 and up. Entries past the common ones are untouched and still need their marks.
    for (int w = 0; w < MASK_WORDS && w * 64 < n; ++w)
        _aiMarked[w] &= n - w * 64 < 64 ? ~((std::uint64_t(1) << (n - w * 64)) - 1) : 0;
    ForEachMarked(other, n, [this, &other](int i) { _aEntries[static_cast<std::size_t>(i)] = other._aEntries[static_cast<std::size_t>(i)]; });
    MarkFrom(other, n);
    Touch();
}

// Keeps the pointer, not a copy. A holder added twice is combined twice and listed twice.
void CModifierHolder::Add(const CModifierHolder* pOther)
{
    const int n = GetCommonCount(*pOther);
    ForEachMarked(*pOther, n, [this, pOther](int i) { _aEntries[static_cast<std::size_t>(i)].Combine(pOther->_aEntries[static_cast<std::size_t>(i)]); });
    MarkFrom(*pOther, n);
    _sources._apSources.push_back(pOther);
    Touch();
}

// Walks this holder's marks, unlike Add: an unmarked factor is not skipped, because an additive
// kind's neutral value, 0, is no identity for scaling. No new marks are needed, since unmarked
// entries stay neutral.
void CModifierHolder::MultiplyBy(const CModifierHolder* pOther)
{
    // A neutral entry stays neutral whatever the factor.
    const int n = GetCommonCount(*pOther);
    ForEachMarked(*this, n, [this, pOther](int i) { _aEntries[static_cast<std::size_t>(i)].Scale(pOther->_aEntries[static_cast<std::size_t>(i)].GetValue()); });
    _sources._apSources.push_back(pOther);
    Touch();
}

// Takes out the other's present values, so they must be the ones it had when added, or a remainder
// stays in the sum. The values are uncombined even when the holder is not among the sources, which
// can move a neutral entry: 0 less 2 is -2, hence the marks. Of a holder listed twice, only the
// earlier listing goes.
void CModifierHolder::Remove(const CModifierHolder* pOther)
{
    const int n = GetCommonCount(*pOther);
    ForEachMarked(*pOther, n, [this, pOther](int i) { _aEntries[static_cast<std::size_t>(i)].Uncombine(pOther->_aEntries[static_cast<std::size_t>(i)]); });
    MarkFrom(*pOther, n);
    std::vector<const CModifierHolder*>& apSources = _sources._apSources;
    const auto it = std::find(apSources.begin(), apSources.end(), pOther);
    if (it != apSources.end())
        apSources.erase(it);
    Touch();
}

void CModifierHolder::Scale(CFixedPoint fFactor)
{
    ForEachMarked(*this, GetEntryCount(), [this, fFactor](int i) { _aEntries[static_cast<std::size_t>(i)].Scale(fFactor); });
    Touch();
}

void CModifierHolder::CombineScaled(const CModifierHolder& other, CFixedPoint fFactor)
{
    const int n = GetCommonCount(other);
    ForEachMarked(other, n, [this, &other, fFactor](int i)
    {
        // Scales a copy, so the other holder keeps its values and its stamp.
        CModifierValue value = other._aEntries[static_cast<std::size_t>(i)];
        value.Scale(fFactor);
        _aEntries[static_cast<std::size_t>(i)].Combine(value);
    });
    MarkFrom(other, n);
    Touch();
}

void CModifierHolder::AddValue(const CModifierValue& value)
{
    const int iIndex = value.GetKind()->GetIndex();
    // The pointer comparison turns away kinds outside the list. The "none" kind also has index 0,
    // and without this check its value would land in the entry of the first listed kind.
    if (value.GetKind() == GetModifierKind(iIndex) && iIndex < GetEntryCount())
    {
        _aEntries[static_cast<std::size_t>(iIndex)].Combine(value);
        MarkIfChanged(iIndex);
        Touch();
    }
}

// An index outside the entries is ignored without a log, and the stamp then stays as it was.
void CModifierHolder::SetModifier(int iIndex, CFixedPoint fValue)
{
    if (iIndex >= 0 && iIndex < GetEntryCount())
    {
        _aEntries[static_cast<std::size_t>(iIndex)].Set(fValue);
        MarkIfChanged(iIndex);
        Touch();
    }
}
