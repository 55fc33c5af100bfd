// The country's standing in its wars: its land strength, its confidence, how much of its core
// land the enemy holds, whether a beaten enemy may be annexed, and whom it could release.
#include "country/country.h"

#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/unittype.h"
#include "foundation/list.h"
#include "gamestate/gamestate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>

namespace
{
    // Judges how a country fares in war from live province, unit and war data, returning results
    // without storing them. GetWarConfidence builds on GetLandStrength, called for each
    // belligerent, and on the neighbour flags that UpdateStatistics fills, so those flags are only
    // as fresh as its last run. GetOccupiedShare and CanAnnexConquered compare controllers with
    // owners, and CanReleaseCountries asks GetReleasableCountries once peace is established. This
    // divisor turns a strength of 50 into 10.
    const CFixedPoint ALLY_SHARE(5);        // allies and distant enemies count a fifth
    // Keeps the divisor above zero when no enemy has troops, and damps small numbers: 0 against 0
    // gives a ratio of 1.
    const CFixedPoint STRENGTH_FLOOR(10);   // added on both sides of the ratio

    bool Lists(const CList<CCountryTag>& tags, int iIndex)
    {
        for (const CCountryTag& tag : tags)
        {
            if (tag.GetIndex() == iIndex)
                return true;
        }
        return false;
    }

    // Thousandths to the nearest whole number, halves to the even one.
    int RoundHalfEven(std::int64_t iThousandths)
    {
        // The sign is set aside so that both directions round alike: 2500 gives 2, 3500 gives 4
        // and -2500 gives -2.
        const bool bNegative = iThousandths < 0;
        const std::int64_t iMagnitude = bNegative ? -iThousandths : iThousandths;
        std::int64_t iWhole = iMagnitude / 1000;
        const std::int64_t iRest = iMagnitude % 1000;
        if (iRest > 500 || (iRest == 500 && iWhole % 2 != 0))
            ++iWhole;
        return static_cast<int>(bNegative ? -iWhole : iWhole);
    }
}

CFixedPoint CCountry::GetLandStrength() const
{
    CFixedPoint fStrength(0);
    for (const CUnit* pUnit : _units)
    {
        for (int i = 0; i < pUnit->GetNumSubUnits(); ++i)
        {
            const CSubUnit* pSubUnit = pUnit->GetSubUnit(i);
            const CUnitType* pType = pSubUnit != nullptr ? pSubUnit->GetUnitType() : nullptr;
            // Only categories 0 to 2 count as land strength; a subunit without a type is passed
            // over.
            if (pType != nullptr && pType->GetCategory() >= 0 && pType->GetCategory() <= 2)
                fStrength += pSubUnit->GetStrength();
        }
    }
    return fStrength;
}

// Scales the strength ratio by 100, or by 50 when the capital is not in the country's own hands,
// then subtracts rebel and exhaustion penalties. With own strength 20, enemy 50 and the capital
// held, (20 + 10) / (50 + 10) is 0.5 and the value 50.
int CCountry::GetWarConfidence() const
{
    const CProvince* pCapital = GetCapitalProvince();
    const bool bHoldsCapital = pCapital != nullptr && pCapital->GetControllerTag().GetIndex() == _tag.GetIndex();
    const int iBase = bHoldsCapital ? 100 : 50;
    CFixedPoint fOwn(0);
    CFixedPoint fEnemy(0);
    const int iSelf = _tag.GetIndex();
    for (const CWar* pWar : GetGameState().GetActiveWars())
    {
        // A country listed on neither side skips the war; one listed as attacker is not looked up
        // among the defenders.
        const bool bAttacker = Lists(pWar->GetAttackers(), iSelf);
        if (!bAttacker && !Lists(pWar->GetDefenders(), iSelf))
            continue;
        const CList<CCountryTag>& side = bAttacker ? pWar->GetAttackers() : pWar->GetDefenders();
        const CList<CCountryTag>& enemies = bAttacker ? pWar->GetDefenders() : pWar->GetAttackers();
        for (const CCountryTag& tag : side)
        {
            // The sums run on across wars, so a country fighting in two of them is added twice,
            // this one included.
            if (const CCountry* pCountry = PeekCountry(tag))
                fOwn += tag.GetIndex() == iSelf ? pCountry->GetLandStrength() : pCountry->GetLandStrength() / ALLY_SHARE;
        }
        for (const CCountryTag& tag : enemies)
        {
            // The enemy's own neighbour flags are asked, not this country's.
            if (const CCountry* pCountry = PeekCountry(tag))
                fEnemy += pCountry->IsNeighbour(_tag) ? pCountry->GetLandStrength() : pCountry->GetLandStrength() / ALLY_SHARE;
        }
    }
    // The ratio stays between 0.34 and 3, so with the capital held the value before penalties lies
    // between 34 and 300. Penalties can therefore eat into a surplus above 100 before the result
    // falls.
    const CFixedPoint fRatio =
        std::clamp((fOwn + STRENGTH_FLOOR) / (fEnemy + STRENGTH_FLOOR), CFixedPoint::FromRaw(340), CFixedPoint(3));
    const int iValue = RoundHalfEven(static_cast<std::int64_t>(fRatio.GetRaw()) * iBase);
    // Must come before the rebel share, which divides by this list's size.
    if (_aiControlledProvinces.empty())
        return 0;
    int iRebels = 0;
    for (int iProvince : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        if (pProvince != nullptr && pProvince->GetControllerTag().IsRebels())
            ++iRebels;
    }
    // Two rebel-held provinces against 8 controlled ones cost 25; the share is not capped here,
    // only the final result is.
    const int iRebelShare = iRebels >= 1 ? (100 * iRebels) / static_cast<int>(_aiControlledProvinces.size()) : 0;
    const int iExhaustion = (_fWarExhaustion * CFixedPoint(5)).ToInt();
    return std::clamp(iValue - iRebelShare - iExhaustion, 0, 100);
}

// Weighs the cores this country still owns in and next to the capital's group, and returns the
// part it no longer controls. With values 10, 10 and 20 and one 10 lost, 1 - 30 / 40 gives 0.25.
CFixedPoint CCountry::GetOccupiedShare() const
{
    if (!IsAtWar())
        return CFixedPoint(0);
    int iAll = 0;
    int iHeld = 0;
    if (_aiCores.empty())
        iAll = 1;
    const auto* pCapitalGroup = static_cast<const CProvinceGroup*>(GetCapitalGroup());
    for (int iCore : _aiCores)
    {
        const CProvince* pProvince = FindProvince(iCore);
        if (pProvince == nullptr || pProvince->GetProvinceGroup() == nullptr ||
            pProvince->GetOwnerTag().GetIndex() != _tag.GetIndex())
            continue;
        // The capital's group and the groups next to it.
        const CProvinceGroup* pGroup = pProvince->GetProvinceGroup();
        // Without a capital group no core passes, since a group is needed to be near.
        if (pGroup != pCapitalGroup && (pCapitalGroup == nullptr || pGroup->GetLinkCount(pCapitalGroup) == 0))
            continue;
        iAll += pProvince->GetWarScoreValue();
        if (pProvince->GetControllerTag().GetIndex() == _tag.GetIndex())
            iHeld += pProvince->GetWarScoreValue();
    }
    // Guards the division; when nothing was counted, iHeld is 0 and the share becomes 1.
    iAll = std::max(iAll, 1);
    CFixedPoint fShare = CFixedPoint(1) - CFixedPoint(iHeld) / CFixedPoint(iAll);
    const CProvince* pCapital = GetCapitalProvince();
    // Losing the capital adds 0.1 on top, so 0.25 becomes 0.35 and a total loss 1.1, above one.
    if (pCapital == nullptr || pCapital->GetControllerTag().GetIndex() != _tag.GetIndex())
        fShare += CFixedPoint::FromRaw(100);
    return fShare;
}

bool CCountry::CanAnnexConquered(const CCountryTag& other) const
{
    const CRelation* pRelation = GetRelation(other.GetIndex());
    const CCountry* pOther = PeekCountry(other);
    if (pRelation == nullptr || !pRelation->IsAtWar() || pOther == nullptr)
        return false;
    // The enemy must control nothing at all, not even land it has taken from others.
    if (!pOther->GetControlledProvinces().empty())
        return false;
    const CProvince* pCapital = pOther->GetCapitalProvince();
    if (pCapital == nullptr || pCapital->GetControllerTag().GetIndex() != _tag.GetIndex())
        return false;
    // A religion that passes MayAnnex lifts the size limit below; otherwise the enemy may own at
    // most one province.
    if (pOther->GetReligion() != nullptr && pOther->GetReligion()->MayAnnex())
        return true;
    return pOther->GetOwnedProvinces().size() < 2;
}

std::vector<CCountryTag> CCountry::GetReleasableCountries() const
{
    std::vector<CCountryTag> aTags;
    for (int iProvince : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iProvince);
        // The own capital is never given away, so a country whose cores lie only there is not
        // releasable.
        if (pProvince == nullptr || iProvince == _iCapital)
            continue;
        for (const CCountryTag& core : pProvince->GetCores())
        {
            const CCountry* pCore = PeekCountry(core);
            if (pCore == nullptr || pCore->Exists() || core.GetIndex() == _tag.GetIndex())
                continue;
            // A country with cores in several provinces is listed once, at its first place in the
            // order of owned provinces.
            if (std::none_of(aTags.begin(), aTags.end(), [&core](const CCountryTag& tag) { return tag.GetIndex() == core.GetIndex(); }))
                aTags.push_back(core);
        }
    }
    return aTags;
}

bool CCountry::CanReleaseCountries() const
{
    // The peace test stands first and spares the province scan during war.
    return !IsAtWar() && !GetReleasableCountries().empty();
}
