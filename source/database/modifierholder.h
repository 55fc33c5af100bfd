// CModifierHolder: one fixed-point value per modifier kind. Every data class that modifies
// a country or a province derives from it and reads its values from its block in a data
// file; a country and a province each keep one as the running sum of every holder that
// applies to them, and the sum remembers its sources so that it can be undone source by
// source and explained line by line.
//
// Promises:
// - a holder gets one entry per kind that exists when it is made, each at its kind's
//   neutral value; every kind must exist by then (a holder made before the kind list is
//   complete is logged on the "Error" channel);
// - operations between two holders pair entries by index; should two holders ever differ
//   in size, only the common entries take part, and reading an index past the entries
//   answers the kind's neutral value (0 for no kind);
// - the source list only points: sources must outlive the sum, or be removed or cleared
//   first;
// - holders are never saved: WriteMembers writes nothing.
//
// Most holders leave all but a few entries neutral, and an entry at its kind's neutral value
// combines, uncombines and scales as the identity (x + 0, x * 1.000 and x / 1.000 are exact in
// fixed point) and stays neutral when scaled. So each holder marks the entries that may differ
// from neutral, and the operations between holders walk only the marked ones: the same values
// as walking every entry.
//
// Every change of a holder's values (and of its sources) gives it a stamp no holder had
// before; a copy takes the stamp with the values. Two holders of one stamp hold the same
// values, so a holder made from others may keep the stamps it was made from and know that
// making it again would give what it holds.
#pragma once

#include "database/modifiervalue.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <bit>
#include <cstdint>
#include <vector>

class CModifierHolder;

// The holders added into a sum, in the order added. Sums are cleared and filled again every
// month: the array keeps its room when cleared.
class CModifierSources
{
public:
    using const_iterator = std::vector<const CModifierHolder*>::const_iterator;

    bool IsEmpty() const { return _apSources.empty(); }
    int GetCount() const { return static_cast<int>(_apSources.size()); }
    const_iterator begin() const { return _apSources.begin(); }
    const_iterator end() const { return _apSources.end(); }

private:
    friend class CModifierHolder;
    std::vector<const CModifierHolder*> _apSources;     // not owned
};

class CModifierHolder : public CPersistent
{
public:
    CModifierHolder();
    ~CModifierHolder() override;

    // icon, then the kinds' script keys; any other key is logged as an unknown modifier.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Empty for a plain holder; named holders answer their localised name.
    virtual CString GetName() const;
    // One line per entry that is not neutral: the kind's text, ": " and the value.
    virtual CString GetEffectText() const;
    // GetName, " : " and the value of one kind.
    virtual CString GetEntryText(int iIndex) const;
    // One kind of a sum explained by its sources, one line per source that adds to it.
    virtual CString GetSourceText(int iIndex) const;
    virtual bool IsProvinceModifiers() const;

    CFixedPoint GetModifier(int iIndex) const
    {
        if (iIndex >= 0 && iIndex < GetEntryCount())
            return _aEntries[static_cast<std::size_t>(iIndex)].GetValue();
        return GetNeutralModifier(iIndex);
    }
    int GetIcon() const { return _iIcon; }
    void SetIcon(int iIcon) { _iIcon = iIcon; }
    int GetEntryCount() const { return static_cast<int>(_aEntries.size()); }
    const CModifierValue& GetEntry(int iIndex) const { return _aEntries[static_cast<std::size_t>(iIndex)]; }
    const CModifierSources& GetSources() const { return _sources; }
    // Calls function(i) for each entry that may differ from its kind's neutral value, in index
    // order: every entry it passes over is neutral.
    template <typename TFunction>
    void ForEachMarkedEntry(TFunction function) const { ForEachMarked(*this, GetEntryCount(), function); }
    // Whether an entry's kind is multiplicative, so that its neutral value is not 0.
    bool HasMultiplicativeEntry() const { return _bMultiplicative; }
    // See the header: the same stamp, the same values and sources.
    std::uint64_t GetStamp() const { return _iStamp; }
    // Asks memory for the lines of the marked entries, ahead of an operation that reads them.
    void PrefetchMarked() const;

    // Every entry neutral, no sources.
    void Clear();
    // Every entry's value copied from the other holder; sources and icon stay.
    void Assign(const CModifierHolder& other);
    // Combines the other's entries into this one and records it as a source.
    void Add(const CModifierHolder* pOther);
    // Scales each entry by the other's entry of the same index and records it as a source.
    void MultiplyBy(const CModifierHolder* pOther);
    // Uncombines the other's entries and forgets its first source node, if any.
    void Remove(const CModifierHolder* pOther);
    void Scale(CFixedPoint fFactor);
    // Combines the other's entries, each scaled by the factor, as Add would combine a scaled
    // copy of it; no source is recorded.
    void CombineScaled(const CModifierHolder& other, CFixedPoint fFactor);
    // Combines one value into the entry of its kind; no source is recorded.
    void AddValue(const CModifierValue& value);
    // Sets the entry of one kind.
    void SetModifier(int iIndex, CFixedPoint fValue);

    // The shown form of one value of a kind: colour marker, sign, number, "\xA7W". The
    // effect text also marks a multiplicative kind's plain number with "%".
    static CString FormatValue(const CModifierKind& kind, CFixedPoint fValue, bool bEffectText);

private:
    static constexpr int MASK_WORDS = 4;

    int GetCommonCount(const CModifierHolder& other) const;
    // GetModifier past the entries: the kind's neutral value, 0 for no kind.
    static CFixedPoint GetNeutralModifier(int iIndex);
    // Marks an entry when it now differs from neutral.
    void MarkIfChanged(int iIndex);
    void Mark(int iIndex);
    // Marks the other's marked entries below iCount.
    void MarkFrom(const CModifierHolder& other, int iCount);
    // A new stamp, after a change.
    void Touch();
    // Calls function(i) for each marked entry of the holder below iCount, in index order.
    template <typename TFunction>
    static void ForEachMarked(const CModifierHolder& holder, int iCount, TFunction function);

    CModifierSources _sources;              // holders added into this one
    std::vector<CModifierValue> _aEntries;  // one per kind, in index order
    std::uint64_t _aiMarked[MASK_WORDS];    // a bit per entry that may differ from neutral; unmarked ones are neutral
    bool _bUnmasked;                        // more entries than bits: every entry counts as marked
    bool _bMultiplicative;                  // some entry is of a multiplicative kind
    int _iIcon;                             // the icon key's value, 0 when absent
    std::uint64_t _iStamp;                  // of the values as they are
};

template <typename TFunction>
void CModifierHolder::ForEachMarked(const CModifierHolder& holder, int iCount, TFunction function)
{
    if (holder._bUnmasked)
    {
        for (int i = 0; i < iCount; ++i)
            function(i);
        return;
    }
    for (int w = 0; w < MASK_WORDS && w * 64 < iCount; ++w)
    {
        std::uint64_t iBits = holder._aiMarked[w];
        if (iCount - w * 64 < 64)
            iBits &= (std::uint64_t(1) << (iCount - w * 64)) - 1;
        while (iBits != 0)
        {
            function(w * 64 + std::countr_zero(iBits));
            iBits &= iBits - 1;
        }
    }
}
