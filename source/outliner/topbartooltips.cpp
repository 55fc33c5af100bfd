// The top bar's tooltips: leader types, stability, close buttons, manpower, the treasury and
// the envoy pools.
#include "outliner/valuetooltips.h"

#include <algorithm>
#include <cstdio>

#include "country/advisor.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "database/countrydatabase.h"
#include "database/modifierholder.h"
#include "database/modifierkind.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "gui/guielement.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "outliner/tooltiptext.h"

namespace
{
    // A number of men as a nested text.
    CText Men(CFixedPoint fStrength) { return TooltipText(FormatMenCount(fStrength).CStr()); }

    // The envoy pools: the element, the text key, the envoy kind and the modifier of its
    // yearly growth.
    struct SEnvoyPool
    {
        const char* _pType;
        const char* _pKey;
        int _iEnvoyKind;
        // The keyword of the modifier, not its index; EnvoyTooltip looks the index up at each
        // call.
        std::uint32_t _iModifier;
    };
    // The envoy kinds are indices into the country's pools and do not follow the order of the
    // rows, so a new row needs its own kind. The type names must be unique, as the first match
    // answers.
    constexpr SEnvoyPool ENVOY_POOLS[] = {
        {"icon_missionary", "MISSIONARY_IRO", 2, _KEYWORD_MISSIONARIES_},
        {"icon_spy", "SPIES_IRO", 3, _KEYWORD_SPIES_},
        {"icon_diplomat", "DIPLOMAT_IRO", 4, _KEYWORD_DIPLOMATS_},
        {"icon_settler", "SETTLER_IRO", 0, _KEYWORD_COLONISTS_},
        {"icon_merchant", "MERCHANT_IRO", 1, _KEYWORD_MERCHANTS_},
    };

    // Last month's money in, less what goes out again: maintenance, advisors, interest, the
    // income's share that goes into investments, and the subsidies' balance. Every partial
    // sum in single precision.
    float MonthlyBalance(const CCountry& country)
    {
        const CCountryLedger& ledger = country.GetLedger();
        // Both readers narrow to float before anything is added, so the sums round as single
        // precision does and not as fixed point.
        const auto income = [&ledger](int iCategory) { return static_cast<float>(ledger.GetLastMonthIncome(iCategory).ToDouble()); };
        const auto expense = [&ledger](int iCategory) { return static_cast<float>(ledger.GetLastMonthExpense(iCategory).ToDouble()); };
        float fIncome = 0.0f;
        for (int iCategory : {0, 1, 2, 3, 4, 5, 11, 12})
            fIncome += income(iCategory);
        float fCosts = expense(CCountryLedger::_EXPENSE_LAND_MAINTENANCE_) + expense(CCountryLedger::_EXPENSE_NAVAL_MAINTENANCE_);
        // The advisor list may hold empty places, which cost nothing.
        for (const CAdvisor* pAdvisor : country.GetAdvisors())
            if (pAdvisor != nullptr)
                fCosts += static_cast<float>(pAdvisor->GetYearlyCost(country.GetTag()).ToDouble());
        fCosts += expense(CCountryLedger::_EXPENSE_INTEREST_);
        // Only the part of the income that does not go to the treasury is taken off: an estimated
        // income of 20 with a treasury share of 0.75 gives 20 x 0.25 = 5.
        const float fInvested = static_cast<float>(country.GetEstimatedMonthlyIncome().ToDouble())
                                * (1.0f - static_cast<float>(country.GetTreasuryShare().ToDouble()));
        // May be negative, when more is paid in subsidies than received; it is added to the
        // balance with its sign.
        const float fSubsidies = income(CCountryLedger::_INCOME_SUBSIDIES_) - expense(CCountryLedger::_EXPENSE_SUBSIDIES_);
        return fIncome - fCosts - fInvested + fSubsidies;
    }

    CTooltip TreasuryTooltip(const CCountry& country)
    {
        CText text = TooltipText("CASH_IRO");
        text.SetArgument("CURRENT", TooltipNumber("%.1f", country.GetTreasury()));
        char acBalance[64];
        // The balance is a plain float, so it is printed here and not through TooltipNumber, which
        // takes a fixed-point value.
        std::snprintf(acBalance, sizeof(acBalance), "%.2f", static_cast<double>(MonthlyBalance(country)));
        text.SetArgument("MONTHLY", TooltipText(acBalance));
        const float fYearly = static_cast<float>(country.GetDirectTaxIncome().ToDouble());
        text.SetArgument("YEARLY", TooltipText(CString(fYearly, 1).CStr()));
        return CTooltip(TooltipString(text), TooltipString("CASH_DRO"));
    }

    CTooltip EnvoyTooltip(const CCountry& country, const SEnvoyPool& pool)
    {
        // The same index serves the growth figure and the source text, so the delayed part
        // explains the very number shown above it.
        const int iKind = FindModifierKindIndex(pool._iModifier);
        CText text = TooltipText(pool._pKey);
        text.SetArgument("CURRENT", TooltipNumber("%.2f", country.GetEnvoys(pool._iEnvoyKind)));
        text.SetArgument("YEARLY", TooltipNumber("%+.2f", country.GetModifiers().GetModifier(iKind)));
        return CTooltip(TooltipString(text), country.GetModifiers().GetSourceText(iKind));
    }
}

CCountry* GetTooltipPlayerCountry()
{
    const CCountryTag tag = GetGameState().GetPlayerTag();
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // The tag is checked before it is used as an index: it must name a country and lie within the
    // database's count. A null result is normal, and the builders that read the country answer an
    // empty record for it.
    if (pCountries == nullptr || !tag.NamesCountry() || tag.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(tag);
}

// With a maximum of 40 and a modifier of 0.25 the result is 20 / 1.25 = 16; with a modifier of
// -0.5 it is 20 / 0.5 = 40.
CFixedPoint GetManpowerBase(CFixedPoint fMaximum, CFixedPoint fModifier)
{
    // The sum in thousandths first: a modifier of exactly -1 leaves no divisor at all, while
    // its double form misses -1 by a little and would blow the quotient up.
    const double fHalf = fMaximum.ToDouble() * 0.5;
    const CFixedPoint fDivisor = CFixedPoint(1) + fModifier;
    return CFixedPoint(fDivisor == CFixedPoint(0) ? fHalf : fHalf / fDivisor.ToDouble());
}

CFixedPoint GetUsedManpower(const CUnitList& units, CFixedPoint fManpower, CFixedPoint fMonthlyGain)
{
    // Held at zero, so a manpower of -1 with a gain of 0.25 leaves the units nothing to draw on.
    const CFixedPoint fAssumed = std::max(fManpower + fMonthlyGain, CFixedPoint(0));
    float fPending = 0.0f;
    for (const CUnit* pUnit : units)
        if (pUnit != nullptr)
            fPending += static_cast<float>(pUnit->GetPendingReinforcement(fAssumed).ToDouble());
    // Each unit was asked with the whole assumed manpower, not with what the units before it left
    // over, so the sum can exceed it. With 2.5 assumed, two armies drawing 2 and 1.5 add up to
    // 3.5, and 2.5 is returned.
    return std::min(CFixedPoint(fPending), fAssumed);
}

CTooltip BuildLeaderTypeTooltip(CTooltipHost&, CGuiElement& element)
{
    static const char* const KEYS[] = {"GENERAL", "ADMIRAL", "DAVADIREZOZE", "EXPLORER"};
    const std::int32_t iFrame = element.GetFrame();
    CTooltip tooltip;
    // Frames count from 1 and the keys from 0, so frame 1 reads "GENERAL" and frame 4 "EXPLORER".
    // The range check guards the array; another frame leaves the record empty.
    if (iFrame >= 1 && iFrame <= 4)
        tooltip._sText = TooltipString(KEYS[iFrame - 1]);
    return tooltip;
}

CTooltip BuildStabilityTooltip(CTooltipHost&, CGuiElement&)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    CText text = TooltipText("STAB_IRO");
    text.SetArgument("VALUE", TooltipSignedInteger(pCountry->GetStability()));
    CTooltip tooltip(TooltipString(text), TooltipString("STAB_DRO"));
    // The stability slider's own word on its current share, straight after.
    const auto& apDistribution = pCountry->GetDistribution();
    // Entry 1 is the stability slider, so the list must hold at least two entries before it is
    // read. Its words join the immediate text and show at once, while STAB_DRO still waits for the
    // pointer to rest.
    if (apDistribution.size() > 1)
        tooltip._sText += apDistribution[1]->GetTooltip(apDistribution[1]->GetValue())._sText;
    return tooltip;
}

// Needs no player's country, unlike the other figures of the bar, and has no delayed part.
CTooltip BuildCloseTooltip(CTooltipHost&, CGuiElement&)
{
    CTooltip tooltip;
    tooltip._sText = TooltipString("CLOSE");
    return tooltip;
}

CTooltip BuildManpowerTooltip(CTooltipHost&, CGuiElement&)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    const CFixedPoint fGain = pCountry->GetMonthlyManpowerGain();
    // The need is the full missing strength of the units, with no cap by the manpower at hand; the
    // USED figure below is the capped one.
    float fNeed = 0.0f;
    for (const CUnit* pUnit : pCountry->GetUnits())
        if (pUnit != nullptr)
            fNeed += static_cast<float>(pUnit->GetMissingStrength().ToDouble());
    CText text = TooltipText("MANPOWER_IRO");
    text.SetArgument("CURRENT", Men(pCountry->GetManpower()));
    text.SetArgument("MAX", Men(pCountry->GetMaxManpower()));
    text.SetArgument("YEARLY", Men(fGain));
    text.SetArgument("USED", Men(GetUsedManpower(pCountry->GetUnits(), pCountry->GetManpower(), fGain)));
    text.SetArgument("NEED", Men(CFixedPoint(fNeed)));

    const CModifierHolder& modifiers = pCountry->GetModifiers();
    const int iFactor = FindModifierKindIndex(_KEYWORD_GLOBAL_MANPOWER_MODIFIER_);
    CText base = TooltipText("MANPOWER_DRO");
    // The maximum is divided by the same modifier whose sources are listed last, so the delayed
    // text leads from the base through the additions to the percentage. Changing iFactor here
    // alone would break that chain.
    base.SetArgument("BASE", Men(GetManpowerBase(pCountry->GetMaxManpower(), modifiers.GetModifier(iFactor))));
    CString sDelayed = TooltipString(base);
    sDelayed += modifiers.GetSourceText(FindModifierKindIndex(_KEYWORD_GLOBAL_MANPOWER_));
    sDelayed += modifiers.GetSourceText(iFactor);
    return CTooltip(TooltipString(text), sDelayed);
}

CTooltip BuildTopBarResourceTooltip(CTooltipHost&, CGuiElement& element)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    const CString sType = element.GetTypeName();
    if (sType == "icon_gold")
        return TreasuryTooltip(*pCountry);
    // The pools are searched by exact type name; an element that is neither the gold icon nor in
    // the table gets the default record.
    for (const SEnvoyPool& pool : ENVOY_POOLS)
        if (sType == pool._pType)
            return EnvoyTooltip(*pCountry, pool);
    return CTooltip();
}
