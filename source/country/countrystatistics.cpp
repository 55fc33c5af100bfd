// The country's monthly statistics (counters the rest of the game reads cheaply), its ratings
// for the game set-up, and the weights through which the valuation of modifier sets sees it.
#include "country/country.h"

#include "country/cardinal.h"
#include "country/leader.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/tradegoods.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/buildingconstruction.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/province.h"

#include <algorithm>
#include <vector>

namespace
{
    // The entry of an object's index, 0 outside the table.
    int CountAt(const std::vector<std::int32_t>& aiTable, int iIndex)
    {
        // The sign is tested before the cast, as a negative index would turn into a huge unsigned
        // one.
        return iIndex >= 0 && iIndex < static_cast<int>(aiTable.size()) ? aiTable[static_cast<std::size_t>(iIndex)] : 0;
    }

    void Increment(std::vector<std::int32_t>& aiTable, int iIndex)
    {
        // Indices outside the table are dropped silently; the table never grows here, so it must
        // be sized beforehand.
        if (iIndex >= 0 && iIndex < static_cast<int>(aiTable.size()))
            ++aiTable[static_cast<std::size_t>(iIndex)];
    }

    // The value at most 1.
    CFixedPoint AtMostOne(CFixedPoint fValue)
    {
        return std::min(fValue, CFixedPoint(1));
    }

    // A rating from the number of existing countries with a strictly greater value: 6 for
    // fewer than 5 down to 1 for 70 or more; the difficulty reads the scale the other way.
    int RatingFromRank(int iBetter)
    {
        // Limits are tested in rising order, so each line needs only its upper bound: 12 better
        // countries fail the first two and give 4.
        if (iBetter < 5)
            return 6;
        if (iBetter < 10)
            return 5;
        if (iBetter < 20)
            return 4;
        if (iBetter < 50)
            return 3;
        if (iBetter < 70)
            return 2;
        return 1;
    }

    // The rating of the country by a raw value, against every existing country.
    int Rate(const CCountry& country, int (CCountry::*pValue)() const)
    {
        // Without a game state, database or countries there is nobody to be compared with, and the
        // best rating stands.
        const CGameState* pState = PeekGameState();
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        if (pState == nullptr || pDatabase == nullptr || pState->GetCountryCount() < 1)
            return 6;
        // The member pointer lets one loop serve each rating; the value is recomputed for every
        // existing country on each call.
        const int iOwn = (country.*pValue)();
        int iBetter = 0;
        for (int i = 0; i < pState->GetCountryCount() && i < pDatabase->GetCount(); ++i)
        {
            const CCountry* pOther = pDatabase->Get(i);
            // Ties do not count against the country, so equals share a rating.
            if (pOther != nullptr && pOther != &country && pOther->Exists() && (pOther->*pValue)() > iOwn)
                ++iBetter;
        }
        return RatingFromRank(iBetter);
    }

    // On the capital's continent: until the map keeps province groups, that is the capital's
    // group.
    bool InCapitalGroup(const CProvince& province, const CProvince* pCapital)
    {
        // Without a capital no province qualifies, which leaves the port figures built on this
        // test at zero ports.
        return pCapital != nullptr && province.GetContinent() == pCapital->GetContinent()
               && province.GetProvinceGroup() == pCapital->GetProvinceGroup();
    }
}

// Zeroes the tables but keeps their sizes, because the index checks elsewhere rely on them.
// UpdateStatistics only adds, so a new counter must be cleared here too or it would grow with each
// update.
void CCountry::ResetStatistics()
{
    _iRebelProvinces = 0;
    _iOwnCitiesHeld = 0;
    _aNeighbours.clear();
    std::fill(_aiNeighbourFlags.begin(), _aiNeighbourFlags.end(), 0);
    std::fill(_afBorderWeights.begin(), _afBorderWeights.end(), CFixedPoint(0));
    std::fill(std::begin(_aiStatistics), std::end(_aiStatistics), 0);
    std::fill(_aiBuildings.begin(), _aiBuildings.end(), 0);
    std::fill(_aiBuildingsUnderConstruction.begin(), _aiBuildingsUnderConstruction.end(), 0);
    std::fill(_aiTradeGoodProvinces.begin(), _aiTradeGoodProvinces.end(), 0);
    std::fill(_aiReligionProvinces.begin(), _aiReligionProvinces.end(), 0);
}

// Rebuilds the counters from relations, cardinals, leaders, trade centres and owned provinces, in
// that order after the reset. IsNeighbour, GetBorderShare and the count getters read what it
// leaves behind, so changes in the world show there only after the next run. It also writes the
// permanent casus belli into this country's relations.
void CCountry::UpdateStatistics()
{
    ResetStatistics();
    CGameState* pState = PeekGameState();
    const CCountryDatabase* pCountries = PeekCountryDatabase();

    for (const CUnit* pUnit : _units)
        _aiStatistics[_STAT_MERCENARIES_] += pUnit->CountMercenaries();

    // The owners of the cores, looked up once rather than once for every other country.
    std::vector<char> abOwnsCore(static_cast<std::size_t>(std::max(GetRelationCount(), 0)), 0);
    // One pass over the cores marks their owners; the relation loop then needs a single lookup per
    // country. A core this country owns marks its own index, which that loop skips.
    for (int iCore : _aiCores)
    {
        const CProvince* pCore = FindProvince(iCore);
        const int iOwner = pCore != nullptr ? pCore->GetOwnerTag().GetIndex() : -1;
        if (iOwner >= 0 && iOwner < GetRelationCount())
            abOwnsCore[static_cast<std::size_t>(iOwner)] = 1;
    }

    for (int i = 0; i < GetRelationCount(); ++i)
    {
        if (i == _tag.GetIndex())
            continue;
        CRelation* pRelation = GetRelation(i);
        if (pRelation->IsTradeRefused())
            ++_aiStatistics[_STAT_TRADE_REFUSALS_];
        if (pRelation->HasTradeAgreement())
            ++_aiStatistics[_STAT_TRADE_AGREEMENTS_];
        if (pRelation->HasAlliance())
            ++_aiStatistics[_STAT_ALLIANCES_];
        if (pRelation->HasRoyalMarriage())
            ++_aiStatistics[_STAT_ROYAL_MARRIAGES_];
        if (pRelation->IsVassal())
            ++_aiStatistics[_STAT_VASSALS_];
        if (pRelation->IsUnion())
            ++_aiStatistics[_STAT_UNIONS_];
        // A country that embargoes us or holds one of our cores gives us a lasting claim.
        const CCountry* pOther = pCountries != nullptr && i < pCountries->GetCount() ? pCountries->Get(i) : nullptr;
        // Set afresh on each update, so the claim lapses once the embargo has ended and the core
        // has changed hands; an absent country gives none.
        bool bPermanent = false;
        if (pOther != nullptr)
        {
            // The embargo is read from the other country's record towards this one; the refusals
            // counted above come from the own record.
            const CRelation* pTheirs = pOther->GetRelation(_tag.GetIndex());
            bPermanent = (pTheirs != nullptr && pTheirs->IsTradeRefused()) || abOwnsCore[static_cast<std::size_t>(i)] != 0;
        }
        pRelation->SetPermanentCasusBelli(bPermanent);
    }

    if (pState != nullptr)
    {
        for (const CCardinal* pCardinal : pState->GetPapacy().GetCardinals())
        {
            if (pCardinal->GetController().GetIndex() == _tag.GetIndex())
                ++_aiStatistics[_STAT_CARDINALS_];
        }
    }

    for (const CLeader* pLeader : _apLeaders)
    {
        // The four types use consecutive slots starting at _STAT_LEADERS_, so those must stay
        // together; other types would spill into foreign counters. GetLeaderCount applies the same
        // range.
        if (pLeader->GetType() >= 0 && pLeader->GetType() < 4)
            ++_aiStatistics[_STAT_LEADERS_ + pLeader->GetType()];
    }

    if (pState != nullptr)
    {
        for (const CCenterOfTrade* pCenter : pState->GetCotManager().GetCenters())
        {
            if (pCenter->GetProvince() != nullptr && pCenter->GetProvince()->GetOwnerTag().GetIndex() == _tag.GetIndex())
                ++_aiStatistics[_STAT_CENTERS_OF_TRADE_];
            // Independent of the test above: a monopoly counts in centres owned by others as well.
            if (pCenter->HasMonopolyOf(_tag))
                ++_aiStatistics[_STAT_MONOPOLIES_];
        }
    }

    // Index 0 stands for "no rebels known" and switches the rebel count off below.
    const int iRebels = pCountries != nullptr ? pCountries->FindTag("REB").GetIndex() : 0;
    const CProvince* pCapital = GetCapitalProvince();
    const std::vector<CBuilding*>& apBuildings = GetBuildingDatabase()->GetList();
    int iBorders = 0;
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr)
            continue;
        const int iController = pProvince->GetControllerTag().GetIndex();
        // An owned province adds to one of these two counters at most; held by a foreign country,
        // it adds to neither.
        if (iRebels != 0 && iController == iRebels)
            ++_iRebelProvinces;
        else if (iController == _tag.GetIndex() && pProvince->IsCity())
            ++_iOwnCitiesHeld;
        // Counts owned cities whoever controls them, unlike _iOwnCitiesHeld.
        if (pProvince->IsCity())
            ++_aiStatistics[_STAT_CITIES_];
        if (pProvince->HasPort() && InCapitalGroup(*pProvince, pCapital))
            ++_aiStatistics[_STAT_CONNECTED_PORTS_];
        for (const CBuilding* pBuilding : apBuildings)
        {
            if (pProvince->HasBuilding(pBuilding))
                Increment(_aiBuildings, pBuilding->GetId());
        }
        for (const CConstruction* pConstruction : pProvince->GetConstructions())
        {
            // The cast gives null for other kinds of construction, which are thereby left out.
            const auto* pWork = dynamic_cast<const CBuildingConstruction*>(pConstruction);
            if (pWork != nullptr && pWork->GetBuilding() != nullptr)
                Increment(_aiBuildingsUnderConstruction, pWork->GetBuilding()->GetId());
        }
        Increment(_aiTradeGoodProvinces, pProvince->GetTradeGoods()->GetId());
        Increment(_aiReligionProvinces, pProvince->GetReligion()->GetId());

        const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
        for (int i = 0; pTemplate != nullptr && i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const CProvince* pNeighbour = FindProvince(pTemplate->GetNeighbour(i));
            if (pNeighbour == nullptr || !pNeighbour->GetOwnerTag().NamesCountry())
                continue;
            // The country's own provinces count too: it is its own neighbour.
            const int iOwner = pNeighbour->GetOwnerTag().GetIndex();
            // An owner beyond the table is left out of the border total too, so the shares still
            // relate to counted borders only. The size test covers just the flags, so
            // _afBorderWeights must be at least as long.
            if (iOwner >= static_cast<int>(_aiNeighbourFlags.size()))
                continue;
            // The flag, tested before it is set, keeps each owner in the list once however many
            // borders it has.
            if (_aiNeighbourFlags[static_cast<std::size_t>(iOwner)] == 0)
                _aNeighbours.push_back(pNeighbour->GetOwnerTag());
            _aiNeighbourFlags[static_cast<std::size_t>(iOwner)] = 1;
            // Borders are counted from each owned province, so one between two own provinces
            // counts twice. If two touch each other and one of them also touches a foreign
            // province, iBorders is 3 and the foreign share a third.
            _afBorderWeights[static_cast<std::size_t>(iOwner)] += CFixedPoint(1);
            ++iBorders;
        }
    }
    // Turns counts into shares of the total; without borders they stay at the zero from the reset.
    if (iBorders > 0)
    {
        for (CFixedPoint& fShare : _afBorderWeights)
            fShare = fShare / CFixedPoint(iBorders);
    }
}

// Answers from the last update and is true for the country's own tag when two of its provinces
// touch.
bool CCountry::IsNeighbour(const CCountryTag& tag) const
{
    const int iIndex = tag.GetIndex();
    return iIndex >= 0 && iIndex < static_cast<int>(_aiNeighbourFlags.size()) && _aiNeighbourFlags[static_cast<std::size_t>(iIndex)] != 0;
}

// The country's own tag has a share as well, so foreign shares add up to less than 1 when own
// provinces touch.
CFixedPoint CCountry::GetBorderShare(const CCountryTag& tag) const
{
    const int iIndex = tag.GetIndex();
    return iIndex >= 0 && iIndex < static_cast<int>(_afBorderWeights.size()) ? _afBorderWeights[static_cast<std::size_t>(iIndex)]
                                                                           : CFixedPoint(0);
}

int CCountry::GetLeaderCount(int iType) const
{
    return iType >= 0 && iType < 4 ? _aiStatistics[_STAT_LEADERS_ + iType] : 0;
}

// A null building counts 0, as does one whose id lies outside the table.
int CCountry::GetBuildingCount(const CBuilding* pBuilding) const
{
    return pBuilding != nullptr ? CountAt(_aiBuildings, pBuilding->GetId()) : 0;
}

int CCountry::GetBuildingsUnderConstruction(const CBuilding* pBuilding) const
{
    return pBuilding != nullptr ? CountAt(_aiBuildingsUnderConstruction, pBuilding->GetId()) : 0;
}

int CCountry::GetTradeGoodProvinceCount(const CTradeGoods* pGoods) const
{
    return pGoods != nullptr ? CountAt(_aiTradeGoodProvinces, pGoods->GetId()) : 0;
}

int CCountry::GetReligionProvinceCount(const CReligion* pReligion) const
{
    return pReligion != nullptr ? CountAt(_aiReligionProvinces, pReligion->GetId()) : 0;
}

int CCountry::GetProvinceCountOfReligion(const CReligion* pReligion) const
{
    return GetReligionProvinceCount(pReligion);
}

const CReligion* CCountry::GetCapitalReligion() const
{
    const CProvince* pCapital = GetCapitalProvince();
    return pCapital != nullptr ? pCapital->GetReligion() : nullptr;
}

// Walks the provinces on each call instead of reading the monthly counters. One inland-sea port
// among four in the capital's group gives 0.25.
CFixedPoint CCountry::GetPortTerrainShare() const
{
    const CProvince* pCapital = GetCapitalProvince();
    int iPorts = 0;
    int iInland = 0;
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr || !InCapitalGroup(*pProvince, pCapital) || !pProvince->HasPort())
            continue;
        ++iPorts;
        const CProvinceTemplate* pTemplate = pProvince->GetTemplate();
        // A port without template or port terrain still counts in the divisor.
        if (pTemplate != nullptr && pTemplate->_pPortTerrain != nullptr && pTemplate->_pPortTerrain->IsInlandSea())
            ++iInland;
    }
    // No port: the fixed-point division's answer for a zero divisor.
    return CFixedPoint(iInland) / CFixedPoint(iPorts);
}

// ---- ratings

int CCountry::GetEconomyValue() const
{
    // Each centre of trade weighs as much as 40 of yearly tax: 2 centres, 120 of tax and a
    // modifier of 0.5 give (80 + 120) * 0.5 = 100.
    const CFixedPoint fValue = (CFixedPoint(GetCenterOfTradeCount() * 40) + GetYearlyTaxIncome()) * _pTechnologyGroup->GetModifier();
    return fValue.ToInt();
}

int CCountry::GetDiplomaticValue() const
{
    // The division drops the remainder: 47 provinces, 2 vassals and 3 marriages give 4 + 2 + 3 =
    // 9, cut to 3 when the religion passes MayAnnex.
    int iValue = GetOwnedProvinceCount() / 10 + GetVassalCount() + GetRoyalMarriageCount();
    if (_pReligion->MayAnnex())
        iValue /= 3;
    return iValue;
}

int CCountry::GetMilitaryValue() const
{
    // The technology group's modifier scales the finished sum, so it is applied once and not per
    // province.
    const CFixedPoint fManpower = SumHeldProvinces([](const CProvince& province) { return province.GetManpower(); });
    return (fManpower * _pTechnologyGroup->GetModifier()).ToInt();
}

int CCountry::GetEconomyRating() const
{
    return Rate(*this, &CCountry::GetEconomyValue);
}

int CCountry::GetDiplomaticRating() const
{
    return Rate(*this, &CCountry::GetDiplomaticValue);
}

int CCountry::GetMilitaryRating() const
{
    return Rate(*this, &CCountry::GetMilitaryValue);
}

int CCountry::GetOverallRating() const
{
    // The weights 3, 2 and 1 add up to 6, which keeps the result within 1 to 6; ratings of 6, 4
    // and 3 give 29 / 6, cut to 4.
    return (3 * GetEconomyRating() + 2 * GetMilitaryRating() + GetDiplomaticRating()) / 6;
}

// Ranks the overall ratings and mirrors the scale: fewer than 5 better countries give 1, 70 or
// more give 6. Overall ratings take only six values, so many countries tie, and ties count as not
// better.
int CCountry::GetDifficultyRating() const
{
    // Quadratic in the countries, and on demand only: the set-up window asks.
    return 7 - Rate(*this, &CCountry::GetOverallRating);
}

// ---- valuation weights

CFixedPoint CCountry::GetLandWeight() const
{
    // Two of maximum manpower per city is full weight: 15 with 10 cities gives 0.75. With no city
    // the result is the division's answer for a zero divisor.
    return AtMostOne(_fMaximumManpower / (CFixedPoint(2) * CFixedPoint(GetCityCount())));
}

CFixedPoint CCountry::GetNavalWeight() const
{
    // One unit of navy size per city already reaches the cap.
    return AtMostOne(GetNavySize() / CFixedPoint(GetCityCount()));
}

CFixedPoint CCountry::GetTradeWeight() const
{
    // Starts at 0.01 so that the weight does not vanish without trade. Two monopolies, one centre
    // and an efficiency of 0.5 give 0.01 + 0.2 + 0.1 + 0.2 = 0.51.
    const CFixedPoint fTenth = CFixedPoint::FromRaw(100);
    return AtMostOne(CFixedPoint::FromRaw(10) + fTenth * CFixedPoint(GetMonopolyCount())
                     + fTenth * CFixedPoint(GetCenterOfTradeCount()) + CFixedPoint::FromRaw(400) * GetTradeEfficiency());
}

CFixedPoint CCountry::GetProductionWeight() const
{
    // The tax part is an average per city: efficiency 0.5 and a tax of 20 over 10 cities give 0.01
    // + 0.2 + 0.4 = 0.61.
    return AtMostOne(CFixedPoint::FromRaw(10) + CFixedPoint::FromRaw(400) * GetProductionEfficiency()
                     + (GetYearlyTaxIncome() * CFixedPoint::FromRaw(200)) / CFixedPoint(GetCityCount()));
}

CFixedPoint CCountry::GetReligionWeight() const
{
    // Two missionaries and three cardinals give 0.01 + 0.2 + 0.15 = 0.36.
    return AtMostOne(CFixedPoint::FromRaw(10) + CFixedPoint::FromRaw(100) * GetModifier(_KEYWORD_MISSIONARIES_)
                     + CFixedPoint::FromRaw(50) * CFixedPoint(GetCardinalCount()));
}

CFixedPoint CCountry::GetRevoltWeight() const
{
    CFixedPoint fWeight = CFixedPoint::FromRaw(10);
    // The risk is spread over the controlled provinces, and the test avoids dividing by none. A
    // modifier of 5 over 5 provinces gives 0.11; unlike its neighbours this weight has no cap.
    if (!_aiControlledProvinces.empty())
        fWeight += (CFixedPoint::FromRaw(100) * GetModifier(_KEYWORD_LOCAL_REVOLT_RISK_))
                   / CFixedPoint(static_cast<int>(_aiControlledProvinces.size()));
    return fWeight;
}

// An absolute strength, not capped at 1 like most weights here: a gain of 2, land strength 38 and
// infantry shock 0.25 give 40 * 1.25 = 50.
CFixedPoint CCountry::GetMilitaryStrength() const
{
    // The land strength is the army size.
    return (GetMonthlyManpowerGain() + GetLandStrength()) * (CFixedPoint(1) + _pTechnology->GetInfantryShock());
}

CFixedPoint CCountry::GetColonialWeight() const
{
    const CFixedPoint fTenth = CFixedPoint::FromRaw(100);
    CFixedPoint fWeight = CFixedPoint::FromRaw(10) + fTenth * GetModifier(_KEYWORD_COLONISTS_)
                          + fTenth * CFixedPoint(GetLeaderCount(3)) + fTenth * CFixedPoint(GetLeaderCount(2))
                          + CFixedPoint::FromRaw(50) * CFixedPoint(static_cast<int>(_apProvinceGroups.size()));
    const int iPorts = GetConnectedPortCount();
    // Ports on more than half the cities add 0.2, a few wipe out the whole weight, and none leave
    // it unchanged. With 9 cities the half is 4, so 5 ports earn the bonus and 4 give 0.
    if (iPorts > GetCityCount() / 2)
        fWeight += CFixedPoint::FromRaw(200);
    else if (iPorts != 0)
        fWeight = CFixedPoint(0);
    return AtMostOne(fWeight);
}
