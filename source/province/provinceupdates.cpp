// The province's daily step (its constructions) and monthly step (winter, the modifier
// table, discovery, garrison, population, blockade, revolt risk), and winter. The only draw
// of the province's own is winter's: one a month for every province with a winter climate.
#include "province/province.h"

#include "country/country.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/construction.h"

#include <algorithm>
#include <vector>

namespace
{
    constexpr int RANDOM_WINTER = 26;
    // Rolls run from 0 to 19, so each point of chance in UpdateWinter is worth one twentieth.
    constexpr int WINTER_ROLL = 20;
    constexpr int MAX_WINTER = 3;
    constexpr int MILITARY_GARRISON_DEFINE = 0;
    constexpr int COUNTRY_GROWTH_DEFINE = 12;
    constexpr int MONTHS = 12;
    constexpr int CITY_RECORD_YEARS = 10;
    constexpr int BLOCKADE_INCOME_CATEGORY = 10;
    // Raw values are thousandths, so this is 0.1: a tenth of the computed monthly growth reaches
    // the city.
    const CFixedPoint GROWTH_SHARE = CFixedPoint::FromRaw(100);
    // 0.75, the part of the yearly trade value that the blockaders share out.
    const CFixedPoint BLOCKADE_LOSS = CFixedPoint::FromRaw(750);
    // In thousandths this is 0.083, so twelve months take 0.996 off the stored risk.
    const CFixedPoint REVOLT_RISK_DECAY = CFixedPoint(1) / CFixedPoint(12);
    const CFixedPoint CITY_SIZE(1000);
}

void CProvince::DailyUpdate()
{
    if (_constructions.IsEmpty())
        return;
    const CDate today = GetGameDate();
    // The callback unlinks the node it is handed and may append to the same list, so Walk must not
    // depend on that node once the callback returns.
    _constructions.Walk([this, &today](CList<CConstruction*>::CNode* pNode) {
        CConstruction* pConstruction = pNode->GetValue();
        // Work is due on its end date itself, not the day after, and overdue work counts as well.
        if (!(today < pConstruction->GetEndDate()))
        {
            // Out of the list before it completes: a unit raised here may take the province,
            // which deletes the works still listed. Work that is not done yet is asked again
            // tomorrow.
            _constructions.Remove(pNode);
            if (pConstruction->Complete())
                delete pConstruction;
            else
                _constructions.AddTail(pConstruction);
        }
        else
            pConstruction->UpdateProgress(today);
    });
}

void CProvince::MonthlyUpdate()
{
    const CDate today = GetGameDate();
    // Winter moves before Recalculate so that the table holds this month's level. The garrison and
    // population steps below read the rebuilt table, so they have to come after both.
    UpdateWinter();
    Recalculate();
    SpreadDiscovery(false);
    // A besieged garrison gets no replacements. SetGarrison caps the sum at the room the fort
    // level gives.
    if (!HasSiege())
        SetGarrison(_fGarrison + GetModifier(_KEYWORD_GARRISON_GROWTH_) * GetDefines()->GetMilitary(MILITARY_GARRISON_DEFINE));

    if (_fCitySize > CFixedPoint(0))
    {
        // Taken before the growth is applied, because the two steps after it need to know what the
        // province was.
        const bool bWasCity = IsCity();
        // With 5000 people and a combined rate of 0.06, a year brings 300 and a month 25; the
        // tenth of it that is applied is 2.5.
        const CFixedPoint fGrowth = _fCitySize * (GetModifier(_KEYWORD_POPULATION_GROWTH_)
                                                  + GetDefines()->GetCountry(COUNTRY_GROWTH_DEFINE)) / CFixedPoint(MONTHS);
        AddCitySize(fGrowth * GROWTH_SHARE);
        // A city that shrinks is held at 1000. The size is set outright, since the bKeepCity floor
        // no longer works once IsCity has turned false.
        if (bWasCity && !IsCity())
            SetCitySize(CITY_SIZE, false, false);
        ClearNativesOfNewCity(bWasCity);
        // Once a decade the history keeps the city's size.
        if (today.GetYear() % CITY_RECORD_YEARS == 0 && today.GetMonth() == 0)
            SetCitySize(_fCitySize, true, false);
        // An emptied colony is abandoned.
        if (!IsSettled() && _owner.NamesCountry())
        {
            SetOwner(CCountryTag(), today, true, false);
            SetController(CCountryTag(), today, true);
        }
        // Runs after the abandonment above, so a colony given up this month is emptied at once.
        // Because bKeepCity is true, an ownerless city falls to 1000 and not to 0. A history entry
        // is written when the size was above 1.
        if (!_owner.NamesCountry())
            SetCitySize(CFixedPoint(0), _fCitySize > CFixedPoint(1), true);
    }

    if (_bBlockaded)
    {
        std::vector<CUnit*> apBlockaders;
        // A trade value of 8 gives 8 * 0.75 / 12 = 0.5 for the month. With five ships blockading,
        // each brings 0.1, so a fleet of two earns its owner 0.2 before its blockade efficiency.
        CFixedPoint fLoss = GetTradeValue() * BLOCKADE_LOSS / CFixedPoint(MONTHS);
        const CFixedPoint fShips = CountBlockadingShips(&apBlockaders);
        // The test keeps the division away from zero.
        if (fShips > CFixedPoint(0))
            fLoss = fLoss / fShips;
        for (CUnit* pUnit : apBlockaders)
        {
            CCountry* pOwner = CountryOf(pUnit->GetOwnerTag());
            if (pOwner == nullptr)
                continue;
            const CFixedPoint fEfficiency = pOwner->GetModifierTotal(FindModifierKindIndex(_KEYWORD_BLOCKADE_EFFICIENCY_));
            const CFixedPoint fShare = fLoss * CFixedPoint(pUnit->GetNumSubUnits()) * (CFixedPoint(1) + fEfficiency);
            pOwner->AddIncome(BLOCKADE_INCOME_CATEGORY, fShare);
        }
    }

    // A revolt risk an event set decays by 1 a year.
    SetRevoltRisk(_fRevoltRisk - REVOLT_RISK_DECAY, false);
}

void CProvince::UpdateWinter()
{
    // A severity of 0 leaves before any random number is drawn, so mild provinces do not move the
    // random sequence. It also covers a province without a template, which is why the template is
    // used untested below.
    const int iSeverity = _pTemplate != nullptr ? _pTemplate->_iWinter : 0;
    if (iSeverity == 0)
        return;
    const int iOld = _iWinter;
    const int iMonth = GetGameDate().GetMonth();
    const int iSquare = iSeverity * iSeverity;
    // Neighbours count with the level they hold at this moment; one that was already updated this
    // month counts with its new level. The number matters in December alone.
    int iWintryNeighbours = 0;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        const CProvince* pNeighbour = FindProvince(_pTemplate->GetNeighbour(i));
        if (pNeighbour != nullptr && pNeighbour->_iWinter != 0)
            ++iWintryNeighbours;
    }
    // February to September, in which winter can only ease.
    if (iMonth >= 1 && iMonth <= 8)
    {
        const int iRoll = GetRandom(RANDOM_WINTER) % WINTER_ROLL;
        // From April on the winter eases whatever the roll, yet the number is still drawn, which
        // keeps it at one draw a month. At severity 3 in February the limit is 9 - 2 = 7, so 13 of
        // the 20 rolls ease it; in March 15 do.
        if (iRoll >= iSquare - 2 * iMonth || iMonth >= 3)
            DecreaseWinter();
    }
    else
    {
        // October and January use the square alone. Severity 2 gives 4 chances in 20, November 5,
        // and December 6 plus one for each wintry neighbour.
        int iChance = iSquare;
        if (iMonth == 10)
            iChance += 1;
        else if (iMonth == 11)
            iChance += 2 + iWintryNeighbours;
        const int iRoll = GetRandom(RANDOM_WINTER) % WINTER_ROLL;
        if (iRoll < iChance)
            IncreaseWinter();
    }
    if (_iWinter != iOld)
        Notify(_CHANGE_WINTER_LEVEL_);
    // A second notice for the step between no winter and some winter; a change from level 1 to 2
    // sends the first notice alone.
    if ((iOld == 0) != (_iWinter == 0))
        Notify(_CHANGE_WINTER_);
}

// The severity is also the ceiling: a province of severity 1 stays at level 1 however often the
// roll succeeds.
void CProvince::IncreaseWinter()
{
    const int iSeverity = _pTemplate != nullptr ? _pTemplate->_iWinter : 0;
    if (_iWinter >= 0 && _iWinter < MAX_WINTER && _iWinter < iSeverity)
        ++_iWinter;
}

void CProvince::DecreaseWinter()
{
    if (_iWinter >= 1 && _iWinter <= MAX_WINTER)
        --_iWinter;
}
