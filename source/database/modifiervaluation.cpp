/*
 * Scores modifiers by switching on the kind index. GetAiValue and GetAiProvinceValue walk a
 * holder's entries and pass the values that count to GetCountryWorth or GetProvinceWorth, which
 * weight each one and flip the sign of some kinds so that a larger value lowers the total. The two
 * switches are independent: kind 8 is weighted by Raw(10) for a country and by Raw(200) for a
 * province. The case labels are positions in the kind list, so reordering that list would silently
 * change the weights.
 */
#include "database/modifiervaluation.h"

#include "database/modifierholder.h"
#include "database/modifierkind.h"
#include "database/valuationcountry.h"
#include "database/valuationprovince.h"

namespace
{
    // Takes the stored integer itself, where CFixedPoint(n) takes a whole number; swapping one for
    // the other changes the size of a weight.
    CFixedPoint Raw(std::int32_t iRaw)
    {
        return CFixedPoint::FromRaw(iRaw);
    }

    // Fewer connected ports than half the cities (integer halving).
    bool HasFewPorts(const CValuationCountry& owner)
    {
        // With 5 cities the threshold is 2, so 1 port is few and 2 are not; with 0 or 1 cities it
        // is 0 and no port count falls below it.
        return owner.GetConnectedPortCount() < owner.GetCityCount() / 2;
    }
}

CFixedPoint CModifierValuation::GetCountryWorth(int iKind, CFixedPoint v, const CValuationCountry& country)
{
    switch (iKind)
    {
    case 1: case 2:
        return -v;
    case 3:
        return v * CFixedPoint(100) * country.GetTradeWeight();
    case 4:
        return v * CFixedPoint(10) * country.GetProductionWeight();
    case 6: case 7:
        return v * (CFixedPoint(25) * country.GetProductionWeight());
    case 8:
        return -v * Raw(10);
    case 9:
        return -v * CFixedPoint(2);
    case 11:
        // At zero inflation the value counts once, at an inflation of 1 five times.
        return v * (CFixedPoint(1) + CFixedPoint(4) * country.GetInflation());
    case 14:
        return country.GetConnectedPortCount() == 0 ? CFixedPoint(0) : v;
    case 32: case 40: case 74:
        return v * CFixedPoint(3) * country.GetLandWeight();
    case 33: case 41: case 75:
        return v * CFixedPoint(3) * country.GetNavalWeight();
    case 54:
        return v * (CFixedPoint(10) * country.GetColonialWeight());
    case 55:
        return v * CFixedPoint(30) * country.GetLandWeight();
    case 56:
        return v * CFixedPoint(30) * country.GetNavalWeight();
    case 59:
        return v * Raw(1500);
    case 60:
        return v * country.GetNavalWeight();
    case 66:
        return v * (CFixedPoint(4) * country.GetNavalWeight());
    case 68: case 69:
        return v / CFixedPoint(2);
    case 72:
        return v * CFixedPoint(50);
    default:
        break;
    }
    // Kinds from 78 up have no case of their own, so the sign comes from the kind list: a value of
    // 2 is worth -40 for a percent kind and 40 otherwise, also when the lookup gives null.
    if (iKind >= 78)
    {
        const CModifierKind* pKind = GetModifierKind(iKind);
        return (pKind && pKind->IsPercent()) ? -v * CFixedPoint(20) : v * CFixedPoint(20);
    }
    // Every other built-in kind counts as it is.
    return v;
}

CFixedPoint CModifierValuation::GetProvinceWorth(int iKind, CFixedPoint v, const CValuationProvince& province)
{
    // Dereferenced before the switch, so the province must have an owner even for kinds that do
    // not use it.
    const CValuationCountry& owner = *province.GetOwner();
    switch (iKind)
    {
    case 1: case 2:
        return -v * CFixedPoint(5);
    case 5:
        return v * CFixedPoint(3);
    case 6:
        return v * CFixedPoint(20) * province.GetBaseTax();
    case 8:
        return -v * Raw(200);
    case 11: case 12:
        return v * (owner.GetInflation() * CFixedPoint(100));
    case 31:
        return v * CFixedPoint(10);
    case 38:
        return v * Raw(250);
    case 39:
        return HasFewPorts(owner) ? v * Raw(10) : v;
    case 55:
        return v * CFixedPoint(200);
    case 56:
        return HasFewPorts(owner) ? v * Raw(10) * CFixedPoint(200) : v * CFixedPoint(200);
    case 61:
        return v;
    case 64:
        return v * owner.GetTradeEfficiency();
    case 65:
        // The entry's value is ignored here, which is why GetAiProvinceValue has to call this for
        // a zero entry too.
        return CFixedPoint(province.GetStrategicValue());
    case 70:
        return HasFewPorts(owner) ? -(v * Raw(10)) * Raw(1500) : -v * Raw(1500);
    case 71:
        return -v * Raw(1500);
    default:
        break;
    }
    if (iKind >= 78)
        return v;
    // Raw(1) is the smallest positive fixed-point step, so the remaining kinds below 78 barely
    // count, while GetCountryWorth takes its unlisted ones at full value.
    return v * Raw(1);
}

CFixedPoint CModifierValuation::GetAiValue(const CModifierHolder& holder, const CValuationCountry& country)
{
    CFixedPoint fTotal(0);
    // Every country worth is a multiple of the value: a neutral entry of 0 adds nothing, and
    // the country's weights behind the worths are sums over its provinces. Without a
    // multiplicative kind every neutral entry is 0, so only the marked ones can add (sums of
    // fixed-point values do not depend on their order).
    const auto add = [&](int i)
    {
        const CFixedPoint fValue = holder.GetModifier(i);
        if (fValue.GetRaw() != 0)
            fTotal += GetCountryWorth(i, fValue, country);
    };
    if (!holder.HasMultiplicativeEntry())
    {
        holder.ForEachMarkedEntry(add);
        return fTotal;
    }
    // A multiplicative kind rests at 1, not 0, so even an unmarked entry can have a worth and
    // every index is read.
    for (int i = 0; i < holder.GetEntryCount(); ++i)
        add(i);
    return fTotal;
}

CFixedPoint CModifierValuation::GetAiProvinceValue(const CModifierHolder& holder, const CValuationProvince& province)
{
    CFixedPoint fTotal(0);
    // As above, but the strategic value (kind 65) counts whatever the entry holds.
    for (int i = 0; i < holder.GetEntryCount(); ++i)
    {
        const CFixedPoint fValue = holder.GetModifier(i);
        // A holder whose entries are all 0 is still worth the strategic value, provided it has
        // more than 65 entries.
        if (fValue.GetRaw() != 0 || i == 65)
            fTotal += GetProvinceWorth(i, fValue, province);
    }
    return fTotal;
}
