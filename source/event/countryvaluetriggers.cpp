/*
 * Answers script conditions about a country by comparing one of its figures with the value from
 * the script. Small function templates turn the getters of CCountry into plain functions, the
 * trigger templates take such a function as a template argument and compare its result, and the
 * registration binds each combination to a keyword. A trigger therefore carries no country data of
 * its own: the figure is fetched from the scope's country at each evaluation. The country is read
 * through a const reference. If the scope gives no country, the country tests answer false.
 */
#include "event/countryvaluetriggers.h"

#include "country/country.h"
#include "country/monarch.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/unittype.h"
#include "event/eventscope.h"
#include "event/triggervalues.h"
#include "event/triggerworld.h"
#include "foundation/keywords.h"
#include "military/subunit.h"
#include "military/unit.h"

#include <algorithm>

namespace
{
    using FFixed = CFixedPoint (*)(const CCountry&);
    using FCount = int (*)(const CCountry&);
    using FTruth = bool (*)(const CCountry&);

    // The quantity >= the value.
    template <FFixed GET>
    class CFixedAtLeastTrigger : public CPureTest<CFixedAtLeastTrigger<GET>, CFixedTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            // The this-> below is needed because GetValue comes from a base class that depends on
            // the template parameter; the bare name would not be found there.
            const CCountry* pCountry = GetScopeCountry(scope);
            return pCountry != nullptr && GET(*pCountry) >= this->GetValue();
        }
    };

    // A fixed-point quantity >= a whole value (2.5 envoys hold for 2, not for 3).
    template <FFixed GET>
    class CFixedAtLeastCountTrigger : public CPureTest<CFixedAtLeastCountTrigger<GET>, CIntTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            // The script value is raised to fixed point instead of the quantity being cut to a
            // whole number, so the fraction takes part in the comparison.
            return pCountry != nullptr && GET(*pCountry) >= CFixedPoint(this->GetValue());
        }
    };

    // The count >= the value, or for a strict test > the value.
    template <FCount GET, bool STRICT = false>
    class CCountTrigger : public CPureTest<CCountTrigger<GET, STRICT>, CIntTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            if (pCountry == nullptr)
                return false;
            // With a count of 1 and a value of 1 the normal test holds and the strict one does
            // not. A strict test with the value 0 thus asks for at least one.
            return STRICT ? GET(*pCountry) > this->GetValue() : GET(*pCountry) >= this->GetValue();
        }
    };

    // Compares the condition with the yes or no of the script, so a value of no holds when the
    // condition is false.
    template <FTruth GET>
    class CTruthTrigger : public CPureTest<CTruthTrigger<GET>, CBoolTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            // The null check comes first, so without a country both yes and no fail; the two are
            // not opposites in that case.
            return pCountry != nullptr && GET(*pCountry) == this->GetValue();
        }
    };

    // The year of the scope's date >= the value (month tests the year as well).
    class CYearTrigger : public CPureTest<CYearTrigger, CIntTrigger>
    {
    public:
        // Uses the scope's date alone, so it can hold where there is no country.
        bool Evaluate(CEventScope& scope) const override { return scope.GetDate().GetYear() >= GetValue(); }
    };

    // --- the quantities ---

    template <CFixedPoint (CCountry::*GET)() const>
    CFixedPoint Member(const CCountry& country)
    {
        // Turns a member getter into the plain function type FFixed. The getter's type must match
        // exactly: one that returns int is refused by the compiler here and has to go through
        // Count.
        return (country.*GET)();
    }

    // The same bridge for getters that return int, giving an FCount for AddCount.
    template <int (CCountry::*GET)() const>
    int Count(const CCountry& country)
    {
        return (country.*GET)();
    }

    // The same bridge for getters that return bool, giving an FTruth for AddTruth.
    template <bool (CCountry::*GET)() const>
    bool Truth(const CCountry& country)
    {
        return (country.*GET)();
    }

    // The result is fixed point although scripts give a whole number, which is why the unit
    // keywords are registered with AddFixedCount.
    template <int CATEGORY>
    CFixedPoint Category(const CCountry& country)
    {
        return country.GetUnitCount(CATEGORY);
    }

    // The category's share of the army (categories 0 to 2) or the navy (3 to 6), the size
    // taken as at least 1.
    template <int CATEGORY>
    CFixedPoint Fraction(const CCountry& country)
    {
        // The category selects its own group, so land and sea units never share a sum. With 6, 3
        // and 1 units in categories 0, 1 and 2, category 1 gives 3 / 10 = 0.3.
        const int iFirst = CATEGORY <= 2 ? 0 : 3;
        const int iLast = CATEGORY <= 2 ? 2 : 6;
        // The sum relies on a default-constructed CFixedPoint being zero.
        CFixedPoint fSize;
        for (int i = iFirst; i <= iLast; ++i)
            fSize += country.GetUnitCount(i);
        // The lower bound of 1 keeps an empty army or navy from dividing by zero: its share is 0 /
        // 1 = 0. It also applies below one unit, so a lone 0.5 gives a share of 0.5 and not 1.
        return country.GetUnitCount(CATEGORY) / std::max(fSize, CFixedPoint(1));
    }

    // KIND uses the numbering of the envoy constants in the country value effects.
    template <int KIND>
    CFixedPoint Envoys(const CCountry& country)
    {
        return country.GetEnvoys(KIND);
    }

    template <int TYPE>
    int Leaders(const CCountry& country)
    {
        return country.GetLeaderCount(TYPE);
    }

    // A zero limit gives the fixed-point quotient of a zero divisor (-0.001), as written.
    CFixedPoint BadboyShare(const CCountry& country)
    {
        // The trigger tests a share of the limit, while the effect with the same keyword adds
        // plain points: badboy 5 with a limit of 20 is 0.25 here.
        return country.GetBadboy() / country.GetBadboyLimit();
    }

    // Without maximum manpower the share is 0.
    CFixedPoint ManpowerShare(const CCountry& country)
    {
        // A division by zero would give -0.001, and a test for at least 0 would then fail.
        // Returning 0 lets that test hold and fails every positive value.
        if (country.GetMaxManpower() == CFixedPoint(0))
            return CFixedPoint(0);
        return country.GetManpower() / country.GetMaxManpower();
    }

    int Loans(const CCountry& country)
    {
        // Every loan in the list is running: one that falls due leaves it.
        return country.GetLoanCount();
    }

    // The ruler is fetched at each evaluation, so the same trigger answers for the new ruler after
    // a succession.
    int Adm(const CCountry& country) { return country.GetMonarch()->GetADM(); }
    int Dip(const CCountry& country) { return country.GetMonarch()->GetDIP(); }
    int Mil(const CCountry& country) { return country.GetMonarch()->GetMIL(); }
    bool Regency(const CCountry& country) { return country.GetMonarch()->IsRegent(); }
    bool LeadingRuler(const CCountry& country) { return country.GetMonarch()->IsLeader(); }

    // False for a country without cities: the share is not compared then.
    class CRevoltShareTrigger : public CPureTest<CRevoltShareTrigger, CFixedTrigger>
    {
    public:
        bool Evaluate(CEventScope& scope) const override
        {
            const CCountry* pCountry = GetScopeCountry(scope);
            // This rule is why the test has its own class. A getter that returned 0 for a country
            // without cities would pass a test for at least 0; here even that value fails. The
            // check also keeps the divisor below positive.
            if (pCountry == nullptr || pCountry->GetCityCount() <= 0)
                return false;
            // Both counts become fixed point before the division, as whole numbers would lose the
            // fraction: 2 provinces against 8 cities give 0.25 and not 0.
            return CFixedPoint(pCountry->GetRebelProvinceCount()) / CFixedPoint(pCountry->GetCityCount()) >= GetValue();
        }
    };

    template <typename TTrigger>
    void Add(CTriggerTable& table, std::uint32_t iKeyword)
    {
        // The table receives the address of a maker function and not a trigger object, so the
        // class is chosen by the template argument alone.
        table.Register(iKeyword, &MakeTrigger<TTrigger>, false);
    }

    template <FFixed GET>
    void AddFixed(CTriggerTable& table, std::uint32_t iKeyword)
    {
        Add<CFixedAtLeastTrigger<GET>>(table, iKeyword);
    }

    // STRICT is off unless a registration asks for it, so a count normally holds at equality.
    template <FCount GET, bool STRICT = false>
    void AddCount(CTriggerTable& table, std::uint32_t iKeyword)
    {
        Add<CCountTrigger<GET, STRICT>>(table, iKeyword);
    }

    template <FTruth GET>
    void AddTruth(CTriggerTable& table, std::uint32_t iKeyword)
    {
        Add<CTruthTrigger<GET>>(table, iKeyword);
    }

    // For quantities that are fixed point in the country but whole in the script. AddFixed would
    // give the trigger a fixed-point script value instead.
    template <FFixed GET>
    void AddFixedCount(CTriggerTable& table, std::uint32_t iKeyword)
    {
        Add<CFixedAtLeastCountTrigger<GET>>(table, iKeyword);
    }
}

// The helper follows from the type of the figure and of the script value: AddFixed when both are
// fixed point, AddFixedCount when only the figure is, AddCount for whole numbers and AddTruth for
// conditions. Add takes the classes that do their own comparison.
void RegisterCountryValueTriggers(CTriggerTable& table)
{
    // Economy.
    AddFixed<&Member<&CCountry::GetTreasury>>(table, _KEYWORD_TREASURY_);
    AddFixed<&Member<&CCountry::GetEstimatedMonthlyIncome>>(table, _KEYWORD_MONTHLY_INCOME_);
    AddFixed<&Member<&CCountry::GetInflation>>(table, _KEYWORD_INFLATION_);
    AddFixed<&Member<&CCountry::GetTradeEfficiency>>(table, _KEYWORD_TRADE_EFFICIENCY_);
    AddFixed<&Member<&CCountry::GetProductionEfficiency>>(table, _KEYWORD_PRODUCTION_EFFICIENCY_);
    AddFixed<&Member<&CCountry::GetLandMaintenance>>(table, _KEYWORD_LAND_MAINTENANCE_);
    AddFixed<&Member<&CCountry::GetNavalMaintenance>>(table, _KEYWORD_NAVAL_MAINTENANCE_);
    AddFixed<&BadboyShare>(table, _KEYWORD_BADBOY_);
    AddCount<&Loans>(table, _KEYWORD_NUMBER_OF_LOANS_);
    AddTruth<&Truth<&CCountry::IsBankrupt>>(table, _KEYWORD_IS_BANKRUPT_);
    AddTruth<&Truth<&CCountry::IsWarTaxActive>>(table, _KEYWORD_WARTAX_);

    // Standing and war.
    AddFixed<&Member<&CCountry::GetStability>>(table, _KEYWORD_STABILITY_);
    AddFixed<&Member<&CCountry::GetPrestige>>(table, _KEYWORD_PRESTIGE_);
    AddFixed<&Member<&CCountry::GetArmyTradition>>(table, _KEYWORD_ARMY_TRADITION_);
    AddFixed<&Member<&CCountry::GetNavyTradition>>(table, _KEYWORD_NAVY_TRADITION_);
    AddFixed<&Member<&CCountry::GetWarExhaustion>>(table, _KEYWORD_WAR_EXHAUSTION_);
    AddFixed<&Member<&CCountry::GetBlockadeShare>>(table, _KEYWORD_BLOCKADE_);
    AddFixed<&Member<&CCountry::GetManpower>>(table, _KEYWORD_MANPOWER_);
    AddFixed<&Member<&CCountry::GetMaxManpower>>(table, _KEYWORD_MAX_MANPOWER_);
    // The script value is a share and not a percentage: 0.5 asks for half of the maximum.
    AddFixed<&ManpowerShare>(table, _KEYWORD_MANPOWER_PERCENTAGE_);
    AddTruth<&Truth<&CCountry::IsLucky>>(table, _KEYWORD_LUCK_);
    AddTruth<&Truth<&CCountry::IsAtWar>>(table, _KEYWORD_WAR_);

    // Units, leaders and envoys.
    AddFixedCount<&Category<0>>(table, _KEYWORD_INFANTRY_);
    // These category numbers must keep to the grouping in Fraction, where 0 to 2 are summed as the
    // army and 3 to 6 as the navy.
    AddFixedCount<&Category<1>>(table, _KEYWORD_CAVALRY_);
    AddFixedCount<&Category<2>>(table, _KEYWORD_ARTILLERY_);
    AddFixedCount<&Category<3>>(table, _KEYWORD_BIG_SHIP_);
    AddFixedCount<&Category<4>>(table, _KEYWORD_LIGHT_SHIP_);
    AddFixedCount<&Category<5>>(table, _KEYWORD_GALLEY_);
    AddFixedCount<&Category<6>>(table, _KEYWORD_TRANSPORT_);
    AddFixed<&Fraction<0>>(table, _KEYWORD_INFANTRY_FRACTION_);
    AddFixed<&Fraction<1>>(table, _KEYWORD_CAVALRY_FRACTION_);
    AddFixed<&Fraction<2>>(table, _KEYWORD_ARTILLERY_FRACTION_);
    AddFixed<&Fraction<3>>(table, _KEYWORD_BIG_SHIP_FRACTION_);
    AddFixed<&Fraction<4>>(table, _KEYWORD_LIGHT_SHIP_FRACTION_);
    AddFixed<&Fraction<5>>(table, _KEYWORD_GALLEY_FRACTION_);
    AddFixed<&Fraction<6>>(table, _KEYWORD_TRANSPORT_FRACTION_);
    AddCount<&Leaders<0>>(table, _KEYWORD_GENERAL_);
    AddCount<&Leaders<1>>(table, _KEYWORD_ADMIRAL_);
    AddCount<&Leaders<2>>(table, _KEYWORD_DAVADIREZOZE_);
    AddCount<&Leaders<3>>(table, _KEYWORD_EXPLORER_);
    AddFixedCount<&Envoys<0>>(table, _KEYWORD_COLONISTS_);
    AddFixedCount<&Envoys<1>>(table, _KEYWORD_MERCHANTS_);
    AddFixedCount<&Envoys<2>>(table, _KEYWORD_MISSIONARIES_);
    AddFixedCount<&Envoys<3>>(table, _KEYWORD_SPIES_);
    AddFixedCount<&Envoys<4>>(table, _KEYWORD_DIPLOMATS_);

    // The ruler.
    AddCount<&Adm>(table, _KEYWORD_ADM_);
    AddCount<&Dip>(table, _KEYWORD_DIP_);
    AddCount<&Mil>(table, _KEYWORD_MIL_);
    AddTruth<&Regency>(table, _KEYWORD_REGENCY_);
    AddTruth<&LeadingRuler>(table, _KEYWORD_IS_MONARCH_LEADER_);

    // The monthly statistics.
    AddCount<&Count<&CCountry::GetCityCount>>(table, _KEYWORD_NUM_OF_CITIES_);
    AddCount<&Count<&CCountry::GetConnectedPortCount>>(table, _KEYWORD_NUM_OF_PORTS_);
    AddCount<&Count<&CCountry::GetRebelProvinceCount>>(table, _KEYWORD_NUM_OF_REVOLTS_);
    Add<CRevoltShareTrigger>(table, _KEYWORD_REVOLT_PERCENTAGE_);
    // The true selects the strict comparison: a value of 1 needs two centres of trade.
    AddCount<&Count<&CCountry::GetCenterOfTradeCount>, true>(table, _KEYWORD_NUM_OF_COTS_);
    AddCount<&Count<&CCountry::GetMonopolyCount>, true>(table, _KEYWORD_NUM_OF_MONOPOLYS_);
    AddCount<&Count<&CCountry::GetTradeAgreementCount>>(table, _KEYWORD_NUM_OF_TRADE_AGREEMENTS_);
    AddCount<&Count<&CCountry::GetTradeRefusalCount>>(table, _KEYWORD_NUM_OF_TRADE_EMBARGOS_);
    AddCount<&Count<&CCountry::GetAllianceCount>>(table, _KEYWORD_NUM_OF_ALLIES_);
    AddCount<&Count<&CCountry::GetRoyalMarriageCount>>(table, _KEYWORD_NUM_OF_ROYAL_MARRIAGES_);
    AddCount<&Count<&CCountry::GetVassalCount>>(table, _KEYWORD_NUM_OF_VASSALS_);
    AddCount<&Count<&CCountry::GetUnionCount>>(table, _KEYWORD_NUM_OF_UNIONS_);
    AddCount<&Count<&CCountry::CountIdeas>>(table, _KEYWORD_TOTAL_IDEAS_);
    AddCount<&Count<&CCountry::GetFreeIdeaSlots>>(table, _KEYWORD_FREE_IDEAS_);

    // The scope's date.
    Add<CYearTrigger>(table, _KEYWORD_YEAR_);
    Add<CYearTrigger>(table, _KEYWORD_MONTH_);
}
