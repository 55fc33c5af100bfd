/*
 * Values a set of modifiers for one country by starting from the worth of an all-neutral set and
 * adding only what the other entries change. The constructors hand over to Init, which works out
 * that starting sum and marks the kinds whose weight matters; Of and OfPolicy then just read these
 * results. Both add differences between two EntryWorth calls, so the neutral share is never
 * counted twice. Sets or weights whose size differs from the kind list take the slower way through
 * a real holder or setting.
 */
#include "ai/aiworth.h"

#include "country/country.h"
#include "database/modifierholder.h"
#include "database/modifierkind.h"
#include "database/modifiervaluation.h"
#include "database/policy.h"
#include "database/policysetting.h"

CAIWorth::SKinds::SKinds()
{
    // The index in the list is the kind index, so entry i of a holder is compared with neutral
    // value i.
    const int iKinds = GetModifierKindCount();
    _aiNeutral.reserve(static_cast<std::size_t>(iKinds));
    for (int i = 0; i < iKinds; ++i)
    {
        const CModifierKind* pKind = GetModifierKind(i);
        _aiNeutral.push_back(pKind->GetNeutralValue().GetRaw());
        if (_aiNeutral.back() != 0)
            _aiNonZeroNeutral.push_back(i);
    }
}

// The kind list is made in place here, and _kinds refers to it; _ownKinds must stay declared
// before _kinds, since members are initialised in that order.
CAIWorth::CAIWorth(const CCountry& country, const CModifierHolder* pWeights)
    : _country(country), _pWeights(pWeights), _ownKinds(std::in_place), _kinds(*_ownKinds)
{
    Init();
}

// The given list is referred to, not copied, so it must outlive this object.
CAIWorth::CAIWorth(const CCountry& country, const CModifierHolder* pWeights, const SKinds& kinds)
    : _country(country), _pWeights(pWeights), _kinds(kinds)
{
    Init();
}

void CAIWorth::Init()
{
    _iKinds = static_cast<int>(_kinds._aiNeutral.size());
    _fNeutralWorth = CFixedPoint(0);
    _bWeightsFit = true;
    // A neutral entry of a raw 0 is worth nothing.
    for (int i : _kinds._aiNonZeroNeutral)
        _fNeutralWorth += EntryWorth(i, CFixedPoint::FromRaw(_kinds._aiNeutral[static_cast<std::size_t>(i)]));
    if (_pWeights == nullptr)
        return;
    // On a size mismatch the flags below stay 0 and are not read, because Of then goes through a
    // copy.
    _bWeightsFit = _pWeights->GetEntryCount() == _iKinds;
    _abWeighted.assign(static_cast<std::size_t>(_iKinds), 0);
    for (int i = 0; _bWeightsFit && i < _iKinds; ++i)
        _abWeighted[static_cast<std::size_t>(i)] = _pWeights->GetEntry(i).GetValue() != CFixedPoint(1) ? 1 : 0;
}

CFixedPoint CAIWorth::EntryWorth(int iKind, CFixedPoint fValue) const
{
    return fValue.GetRaw() != 0 ? CModifierValuation::GetCountryWorth(iKind, fValue, _country) : CFixedPoint(0);
}

CFixedPoint CAIWorth::ThroughCopy(const CModifierHolder& modifiers) const
{
    if (_pWeights == nullptr)
        return CModifierValuation::GetAiValue(modifiers, _country);
    // MultiplyBy changes the holder it is called on, so the weights go onto a copy and the
    // caller's set stays as it was.
    CModifierHolder weighted;
    weighted.Assign(modifiers);
    weighted.MultiplyBy(_pWeights);
    return CModifierValuation::GetAiValue(weighted, _country);
}

CFixedPoint CAIWorth::ChangeOf(const CModifierValue& entry, int iKind) const
{
    CModifierValue value = entry;
    // A weight of 1 keeps the value exactly: v x 1, or (v - 1) x 1 + 1.
    if (_pWeights != nullptr && _abWeighted[static_cast<std::size_t>(iKind)] != 0)
        value.Scale(_pWeights->GetEntry(iKind).GetValue());
    // The neutral worth is taken off because the starting sum already holds it: with neutral 1 and
    // value 3 the change is worth(3) - worth(1).
    return EntryWorth(iKind, value.GetValue()) - EntryWorth(iKind, CFixedPoint::FromRaw(_kinds._aiNeutral[static_cast<std::size_t>(iKind)]));
}

CFixedPoint CAIWorth::Of(const CModifierHolder& modifiers) const
{
    if (modifiers.GetEntryCount() != _iKinds || !_bWeightsFit)
        return ThroughCopy(modifiers);
    // Without kinds there is no entry 0 to point at below.
    if (_iKinds == 0)
        return _fNeutralWorth;
    CFixedPoint fTotal = _fNeutralWorth;
    const CModifierValue* pEntries = &modifiers.GetEntry(0);
    const std::int32_t* piNeutral = _kinds._aiNeutral.data();
    // Most entries are a raw 0, neutral for most kinds; those whose neutral value is not 0
    // are looked at apart.
    for (int i = 0; i < _iKinds; ++i)
    {
        // Each entry off neutral is counted once over the two loops. With neutral values 0, 1, 1
        // and entries 0, 0, 3, this loop adds the third and the next one adds the second, whose 0
        // is off its neutral 1.
        const std::int32_t iRaw = pEntries[i].GetValue().GetRaw();
        if (iRaw != 0 && iRaw != piNeutral[i])
            fTotal += ChangeOf(pEntries[i], i);
    }
    for (int i : _kinds._aiNonZeroNeutral)
    {
        if (pEntries[i].GetValue().GetRaw() == 0)
            fTotal += ChangeOf(pEntries[i], i);
    }
    return fTotal;
}

CFixedPoint CAIWorth::OfPolicy(CPolicy& policy, int iValue) const
{
    const CModifierHolder& general = policy.GetGeneralModifiers();
    // The middle position has no side, only the general modifiers, which are then scaled by 0.
    const CModifierHolder* pSide = iValue < 0 ? &policy.GetLeftModifiers() : iValue > 0 ? &policy.GetRightModifiers() : nullptr;
    // The setting's own sum in place (CPolicySetting::SetValue) needs the sizes to fit.
    if (_pWeights != nullptr || iValue < CPolicySetting::MIN_VALUE || iValue > CPolicySetting::MAX_VALUE
        || general.GetEntryCount() != _iKinds || (pSide != nullptr && pSide->GetEntryCount() != _iKinds))
    {
        CPolicySetting setting(&policy);
        setting.SetValue(iValue);
        return Of(setting);
    }
    // At -3 the general entry is scaled by -3 and the left side's by 3.
    const CFixedPoint fValue(iValue);
    const CFixedPoint fSide(iValue < 0 ? -iValue : iValue);
    CFixedPoint fTotal = _fNeutralWorth;
    for (int i = 0; i < _iKinds; ++i)
    {
        const CModifierValue& entry = general.GetEntry(i);
        const std::int32_t iNeutral = _kinds._aiNeutral[static_cast<std::size_t>(i)];
        if (entry.GetValue().GetRaw() == iNeutral && (pSide == nullptr || pSide->GetEntry(i).GetValue().GetRaw() == iNeutral))
            continue;
        // As the setting makes it: the general entry scaled by the position, the side's
        // scaled by its distance from 0 combined into it.
        CModifierValue value = entry;
        value.Scale(fValue);
        if (pSide != nullptr)
        {
            CModifierValue side = pSide->GetEntry(i);
            side.Scale(fSide);
            value.Combine(side);
        }
        fTotal += EntryWorth(i, value.GetValue()) - EntryWorth(i, CFixedPoint::FromRaw(iNeutral));
    }
    return fTotal;
}
