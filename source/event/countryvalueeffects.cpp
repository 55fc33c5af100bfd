/*
 * Ties action keywords to operations of CCountry. Two constant tables hold a row for each keyword:
 * the keyword, a function that applies the value and a function that writes the tooltip line. The
 * apply functions are instances of Change, which finds the scope's country and hands the value on
 * as fixed point. Policies and technology tables have no row; their makers look the key up in a
 * database when a script is read, and the resulting effect keeps a pointer to the entry.
 * RegisterCountryValueEffects puts both groups into the effect table.
 */
#include "event/countryvalueeffects.h"

#include "country/country.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/policysetting.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "military/subunit.h"

namespace
{
    constexpr int EVENT_INCOME = 8;
    constexpr int EVENT_EXPENSES = 20;
    // The envoy kinds of the country.
    constexpr int COLONISTS = 0;
    // The country value triggers pass the same numbers, 0 to 4, to GetEnvoys as plain literals, so
    // a renumbering here has to be made there too.
    constexpr int MERCHANTS = 1;
    constexpr int MISSIONARIES = 2;
    constexpr int SPIES = 3;
    constexpr int DIPLOMATS = 4;

    using FCountryChange = void (*)(CCountry& country, CFixedPoint fValue);

    // Fits a country operation to the function type a row holds. The operation is a template
    // argument, so each instance is a plain function and needs no stored state; captureless
    // lambdas convert to FCountryChange for the same reason.
    template <typename TValue, FCountryChange pChange>
    void Change(const TValue& effect, CEventScope& scope)
    {
        // A scope without a country makes the effect a no-op.
        if (CCountry* pCountry = FindScopeCountry(scope))
            pChange(*pCountry, effect.GetValue());
    }

    // Splits the change by sign, because income and expenses are booked by separate calls that
    // take a positive amount: 50 becomes AddIncome of 50, -50 becomes Spend of 50. Zero takes the
    // spending branch with an amount of 0.
    void ChangeTreasury(CCountry& country, CFixedPoint fValue)
    {
        if (fValue > CFixedPoint(0))
            country.AddIncome(EVENT_INCOME, fValue);
        else
            country.Spend(EVENT_EXPENSES, -fValue);
    }

    // The kind is a template argument so that the instance keeps the two parameters of
    // FCountryChange and can be passed to Change.
    template <int iKind>
    void ChangeEnvoys(CCountry& country, CFixedPoint fValue)
    {
        country.AddEnvoys(iKind, fValue);
    }

    // FixedLine and IntLine take their text key as a template argument. A string literal is not
    // allowed there, but a named array with static storage is, so each key needs its own constant.
    constexpr char TREASURY_EFFECT[] = "TREASURY_EFFECT";
    constexpr char INFLATION_EFFECT[] = "INFLATION_EFFECT";
    constexpr char WAREXHAUSTION_EFFECT[] = "WAREXHAUSTION_EFFECT";
    constexpr char BADBOY_EFFECT[] = "BADBOY_EFFECT";
    constexpr char STABILITY_EFFECT[] = "STABILITY_EFFECT";
    constexpr char COLONISTS_TEXT[] = "COLONISTS";
    constexpr char MERCHANTS_TEXT[] = "MERCHANTS";
    constexpr char MISSIONARIES_TEXT[] = "MISSIONARIES";
    constexpr char SPIES_TEXT[] = "SPIES";
    constexpr char DIPLOMATS_TEXT[] = "DIPLOMATS";

    // Rows whose script value may have a fraction. Prestige and the traditions are shown times one
    // hundred: a prestige value of 0.25 reads as 25 with two decimals, a tradition of 0.25 as 25
    // with one.
    const SEffectRow<CFixedEffect> FIXED_ROWS[] = {
        {_KEYWORD_TREASURY_, &Change<CFixedEffect, &ChangeTreasury>, &FixedLine<TREASURY_EFFECT>},
        {_KEYWORD_PRESTIGE_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddPrestige(fValue); }>,
         [](const CFixedEffect& effect, CEventScope& scope) { return FormatHundredthsChangeText("PRESTIGE_EFFECT", effect.GetValue(), 2, scope); }},
        {_KEYWORD_INFLATION_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddInflation(fValue); }>,
         &FixedLine<INFLATION_EFFECT>},
        {_KEYWORD_WAR_EXHAUSTION_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddWarExhaustion(fValue); }>,
         &FixedLine<WAREXHAUSTION_EFFECT>},
        {_KEYWORD_MANPOWER_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddManpower(fValue); }>,
         [](const CFixedEffect& effect, CEventScope&)
         {
             // The direction word carries the sign: the number is the size of the change.
             CText text = LookUpEffectText("MANPOWER_EFFECT");
             text.SetArgument("VALUE", FormatMenCount(effect.GetValue().Abs()));
             // Zero counts as a gain.
             text.SetArgument("DIRECTION", LookUpDirection(effect.GetValue() >= CFixedPoint(0)));
             return EffectString(text);
         }},
        {_KEYWORD_ARMY_TRADITION_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddArmyTradition(fValue); }>,
         [](const CFixedEffect& effect, CEventScope& scope) { return FormatHundredthsChangeText("ARMYTRADITION_EFFECT", effect.GetValue(), 1, scope); }},
        {_KEYWORD_NAVY_TRADITION_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddNavyTradition(fValue); }>,
         [](const CFixedEffect& effect, CEventScope& scope) { return FormatHundredthsChangeText("NAVYTRADITION_EFFECT", effect.GetValue(), 1, scope); }},
        {_KEYWORD_BADBOY_,
         &Change<CFixedEffect, [](CCountry& country, CFixedPoint fValue) { country.AddBadboy(fValue); }>,
         &FixedLine<BADBOY_EFFECT>},
    };

    // Rows whose script value is whole. The value still travels as fixed point, so that Change
    // serves both tables; capital and loan size turn it back with ToInt. Those two replace the
    // country's current setting, while the envoy rows add to it.
    const SEffectRow<CIntEffect> INT_ROWS[] = {
        {_KEYWORD_STABILITY_,
         &Change<CIntEffect, [](CCountry& country, CFixedPoint fValue) { country.ChangeStability(fValue); }>,
         &IntLine<STABILITY_EFFECT>},
        {_KEYWORD_CAPITAL_,
         &Change<CIntEffect, [](CCountry& country, CFixedPoint fValue) { country.SetCapital(fValue.ToInt(), true); }>,
         [](const CIntEffect& effect, CEventScope&)
         {
             CText text = LookUpEffectText("CAPITAL_CHANGE");
             // The province name is itself a text key, hence the second lookup.
             text.SetArgument("NEW", LookUpEffectText(GetProvinceNameOf(effect.GetValue().ToInt())));
             return EffectString(text);
         }},
        {_KEYWORD_LOAN_SIZE_,
         &Change<CIntEffect, [](CCountry& country, CFixedPoint fValue) { country.SetLoanSize(fValue.ToInt()); }>,
         [](const CIntEffect& effect, CEventScope&)
         {
             // The line states the new size and not a difference, so it sets no direction.
             CText text = LookUpEffectText("LOAN_SIZE");
             text.SetArgument("SIZE", CString(effect.GetValue()));
             return EffectString(text);
         }},
        {_KEYWORD_COLONISTS_, &Change<CIntEffect, &ChangeEnvoys<COLONISTS>>, &IntLine<COLONISTS_TEXT>},
        {_KEYWORD_MERCHANTS_, &Change<CIntEffect, &ChangeEnvoys<MERCHANTS>>, &IntLine<MERCHANTS_TEXT>},
        {_KEYWORD_MISSIONARIES_, &Change<CIntEffect, &ChangeEnvoys<MISSIONARIES>>, &IntLine<MISSIONARIES_TEXT>},
        {_KEYWORD_SPIES_, &Change<CIntEffect, &ChangeEnvoys<SPIES>>, &IntLine<SPIES_TEXT>},
        {_KEYWORD_DIPLOMATS_, &Change<CIntEffect, &ChangeEnvoys<DIPLOMATS>>, &IntLine<DIPLOMATS_TEXT>},
    };

    // Null means that the key names no policy, which lets the caller go on to other readings of
    // the key. A new effect passes to the caller, whose list then owns it.
    CEffectList* MakePolicyEffect(const CString& sName)
    {
        const CPolicy* pPolicy = GetPolicyDatabase()->Find(sName);
        return pPolicy != nullptr ? new CPolicyEffect(pPolicy) : nullptr;
    }

    CEffectList* MakeTechnologyEffect(const CString& sName)
    {
        const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(sName);
        return pTable != nullptr ? new CTechnologyEffect(pTable) : nullptr;
    }
}

void CPolicyEffect::Execute(CEventScope& scope) const
{
    // SetPolicy takes a position and not a step, so the current one is read first: a slider at 2
    // with a value of -3 is set to -1.
    if (CCountry* pCountry = FindScopeCountry(scope))
        pCountry->SetPolicy(_pPolicy, pCountry->GetPolicy(_pPolicy) + GetValue().ToInt(), true);
}

CString CPolicyEffect::GetHeaderText(CEventScope&) const
{
    // The sign chooses which end of the slider is named and the number is then shown without it:
    // -2 names the left end with 2, while 2 names the right end with 2. Zero counts as right.
    const bool bRight = GetValue() >= CFixedPoint(0);
    CText text = LookUpEffectText("POLICY_CHANGE");
    text.SetArgument("SLIDER", LookUpEffectText(bRight ? _pPolicy->GetRightName() : _pPolicy->GetLeftName()));
    text.SetArgument("VALUE", LookUpEffectText(CString(bRight ? GetValue() : -GetValue())));
    // Always the gaining word, since the named end already tells which way the slider moves.
    text.SetArgument("DIRECTION", LookUpDirection(true));
    return EffectString(text);
}

void CTechnologyEffect::Execute(CEventScope& scope) const
{
    CCountry* pCountry = FindScopeCountry(scope);
    // Both the country and its technology state may be absent; the investment is then dropped.
    if (pCountry != nullptr && pCountry->GetTechnology() != nullptr)
        pCountry->GetTechnology()->Invest(_pTable, GetValue());
}

CString CTechnologyEffect::GetHeaderText(CEventScope&) const
{
    CText text = LookUpEffectText("TECH_INVEST");
    text.SetArgument("TECH", LookUpEffectText(_pTable->GetName()));
    // The direction word carries the sign and the number is the size: -100 reads as losing 100.
    text.SetArgument("DIRECTION", LookUpDirection(GetValue() >= CFixedPoint(0)));
    text.SetArgument("VALUE", LookUpEffectText(CString(GetValue().Abs())));
    return EffectString(text);
}

void RegisterCountryValueEffects(CEffectTable& table)
{
    // The row arrays are template arguments, so they must keep static storage and constant
    // addresses.
    RegisterKeywordRows<CFixedEffect, FIXED_ROWS>(table);
    RegisterKeywordRows<CIntEffect, INT_ROWS>(table);
    table.RegisterNamed(_NAMED_EFFECT_POLICY_, &MakePolicyEffect);
    table.RegisterNamed(_NAMED_EFFECT_TECHNOLOGY_TABLE_, &MakeTechnologyEffect);
}
