// CAIWorth: the AI worth of modifier sets for one country, the number
// CModifierValuation::GetAiValue gives for a holder of every kind, optionally weighted first
// as CModifierHolder::MultiplyBy weights a copy, and for a policy slider at a position as a
// CPolicySetting there would hold it; without making the copy or the setting.
//
// Fixed-point sums wrap, so their order changes nothing: a set is worth what a set of neutral
// entries is worth plus, for each entry off its kind's neutral value, the change it makes. A
// neutral value (0, or 1 for the multiplicative kind) stays neutral under every scaling and
// under combining with another neutral value, so entries neutral in every source are passed
// over. A holder of another size than the kind list is valued as before, through a copy.
// Made for one decision: the country and the weights must not change while it is used (the
// country's weights behind the worths are asked of it once).
#pragma once

#include "database/valuationcountry.h"
#include "foundation/fixedpoint.h"

#include <cstdint>
#include <optional>
#include <vector>

class CCountry;
class CModifierValue;
class CModifierHolder;
class CPolicy;

class CAIWorth
{
public:
    // The kind list as the worth reads it, made once for many worths: each kind's neutral
    // value and the kinds whose neutral value is not 0 (only their neutral entries are worth
    // anything, and only for them is a raw 0 off neutral).
    struct SKinds
    {
        SKinds();
        std::vector<std::int32_t> _aiNeutral;   // raw, by kind index
        std::vector<int> _aiNonZeroNeutral;
    };

    // Without weights (null) every set is valued as it is.
    CAIWorth(const CCountry& country, const CModifierHolder* pWeights);
    // With the kind list read before; it must be the current one.
    CAIWorth(const CCountry& country, const CModifierHolder* pWeights, const SKinds& kinds);
    CAIWorth(const CAIWorth&) = delete;
    CAIWorth& operator=(const CAIWorth&) = delete;

    CFixedPoint Of(const CModifierHolder& modifiers) const;
    // The setting of the policy at the position, -5 to 5.
    CFixedPoint OfPolicy(CPolicy& policy, int iValue) const;

private:
    // The country as the valuation asks it, each of the answers behind the worths asked of it
    // once: they are sums over its provinces, and nothing changes them while one decision
    // lasts.
    class CKeptCountry : public CValuationCountry
    {
    public:
        explicit CKeptCountry(const CValuationCountry& country) : _country(country) {}
        CFixedPoint GetLandWeight() const override { return Kept(_fLand, &CValuationCountry::GetLandWeight); }
        CFixedPoint GetNavalWeight() const override { return Kept(_fNaval, &CValuationCountry::GetNavalWeight); }
        CFixedPoint GetTradeWeight() const override { return Kept(_fTrade, &CValuationCountry::GetTradeWeight); }
        CFixedPoint GetProductionWeight() const override { return Kept(_fProduction, &CValuationCountry::GetProductionWeight); }
        CFixedPoint GetColonialWeight() const override { return Kept(_fColonial, &CValuationCountry::GetColonialWeight); }
        CFixedPoint GetInflation() const override { return Kept(_fInflation, &CValuationCountry::GetInflation); }
        CFixedPoint GetTradeEfficiency() const override { return _country.GetTradeEfficiency(); }
        int GetConnectedPortCount() const override { return _country.GetConnectedPortCount(); }
        int GetCityCount() const override { return _country.GetCityCount(); }
        int GetOwnedProvinceCount() const override { return _country.GetOwnedProvinceCount(); }
        int GetProvinceCountOfReligion(const CReligion* pReligion) const override { return _country.GetProvinceCountOfReligion(pReligion); }
        int GetCardinalCount() const override { return _country.GetCardinalCount(); }
        const CReligion* GetCapitalReligion() const override { return _country.GetCapitalReligion(); }

    private:
        CFixedPoint Kept(std::optional<CFixedPoint>& fKept, CFixedPoint (CValuationCountry::*pAsk)() const) const
        {
            if (!fKept.has_value())
                fKept = (_country.*pAsk)();
            return *fKept;
        }

        const CValuationCountry& _country;
        mutable std::optional<CFixedPoint> _fLand;
        mutable std::optional<CFixedPoint> _fNaval;
        mutable std::optional<CFixedPoint> _fTrade;
        mutable std::optional<CFixedPoint> _fProduction;
        mutable std::optional<CFixedPoint> _fColonial;
        mutable std::optional<CFixedPoint> _fInflation;
    };

    // What GetAiValue adds for one entry: nothing for a raw 0.
    CFixedPoint EntryWorth(int iKind, CFixedPoint fValue) const;
    // What an entry of the holder off its neutral value changes in the sum.
    CFixedPoint ChangeOf(const CModifierValue& entry, int iKind) const;
    void Init();
    // The plain valuation, for holders not of the kind list's size.
    CFixedPoint ThroughCopy(const CModifierHolder& modifiers) const;

    CKeptCountry _country;
    const CModifierHolder* _pWeights;       // null: unweighted
    std::optional<SKinds> _ownKinds;        // when none was given
    const SKinds& _kinds;
    int _iKinds;
    CFixedPoint _fNeutralWorth;             // of a holder of neutral entries
    bool _bWeightsFit;                      // the weights have an entry per kind
};
