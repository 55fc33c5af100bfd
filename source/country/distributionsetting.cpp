#include "country/distributionsetting.h"

#include "country/country.h"
#include "database/modifierkind.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "country/monarch.h"
#include "database/government.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

#include <cstdint>
#include <vector>

namespace
{
    // The news of a level is shown only to the country's own player, and only with a screen
    // to show it on: a headless run skips it.
    bool IsShownToLocalPlayer(const CCountry& country)
    {
        const CGameState& state = GetGameState();
        const CCountryTag player = state.GetPlayerTag();
        return state.GetScreen() != nullptr && player.NamesCountry() && player.GetIndex() == country.GetTag().GetIndex();
    }

    CString Localised(const CString& sKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(sKey).GetString(GetQevSettings().GetLanguage());
    }

    CString Formatted(const CText& text)
    {
        return text.GetString(GetQevSettings().GetLanguage());
    }

    int StabilityInvestmentKind()
    {
        return FindModifierKindIndex(_KEYWORD_STABILITY_INVESTMENT_);
    }

    // Today plus 1 + remaining / monthly months, truncated, the remaining cost at least 1.0.
    // The quotient is the fixed-point one, taken in 64 bits so that a slow pace cannot wrap
    // it: a pace of 0 gives -0.001 and so today, a negative pace today as well (the target is
    // never reached, and no date before today is shown), and a date beyond 9999.1.1 is that.
    CDate EstimateDate(CFixedPoint fMonthly, CFixedPoint fCost, CFixedPoint fInvested)
    {
        std::int64_t iRemaining = static_cast<std::int64_t>(fCost.GetRaw()) - fInvested.GetRaw();
        if (iRemaining < 1000)
            iRemaining = 1000;
        const std::int64_t iMonthly = fMonthly.GetRaw();
        const std::int64_t iQuotient = iMonthly == 0 ? -1 : iRemaining * 1000 / iMonthly;
        std::int64_t iMonths = (1000 + iQuotient) / 1000;
        if (iMonths < 0)
            iMonths = 0;
        CDate date = GetGameState().GetDate();
        const std::int64_t iMonthsToNever = (static_cast<std::int64_t>(DATE_NEVER.GetYear()) - date.GetYear()) * 12 - date.GetMonth();
        if (iMonths >= iMonthsToNever)
            return DATE_NEVER;
        date.AddMonths(static_cast<int>(iMonths));
        return date;
    }

    CString DateText(const CDate& date)
    {
        return date.FormatDate("mw w y", GetQevSettings().GetLanguage());
    }

    // "MONTHLY_INTO" with the income that share brings a month.
    CString MonthlyIntoText(const CCountry& country, CFixedPoint fShare, int iDecimals)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("MONTHLY_INTO");
        text.SetArgument("CASH", CString(country.GetEstimatedMonthlyIncome() * fShare, iDecimals));
        return Formatted(text);
    }

    // Newest enabled type first: a naval type of a higher index replaces the country's
    // current one; an empty category takes a type of no technology group. Land types
    // otherwise change only by the preferred-unit order.
    void UpdateUnitTypes(CCountry& country)
    {
        const CList<CUnitType*>& types = country.GetTechnology()->GetUnitTypes();
        std::vector<CUnitType*> apTypes(types.begin(), types.end());
        for (auto it = apTypes.rbegin(); it != apTypes.rend(); ++it)
        {
            CUnitType* pType = *it;
            const int iCategory = pType != nullptr ? pType->GetCategory() : -1;
            if (iCategory < 0 || iCategory >= CTechnologyLevel::CATEGORY_COUNT)
                continue;
            const CUnitType* pCurrent = country.GetUnitType(iCategory);
            if (pType->IsNaval() && pType->GetIndex() > pCurrent->GetIndex())
            {
                country.SetUnitType(iCategory, pType);
                continue;
            }
            const CTechnologyGroup* pGroup = pType->GetTechGroup();
            if (!pCurrent->IsValid() && (pGroup == nullptr || !pGroup->IsValid()))
                country.SetUnitType(iCategory, pType);
        }
    }

    void Announce(const CCountry& country, const CTechnologyTable& table, const CString& sEffect)
    {
        CSoundSystem* pSound = GetSoundSystem();
        const std::int32_t iSound = pSound->GetSoundId("techadvance", true);
        if (!pSound->IsPlaying(iSound))
            pSound->Play(iSound);
        const CGovernment* pGovernment = country.GetGovernment();
        const bool bFemale = country.GetMonarch() != nullptr && country.GetMonarch()->IsFemale();
        const CString& sTag = table.GetTag();
        // The bundled world names its tables without the "_tech" ending.
        const bool bLand = sTag == "land_tech" || sTag == "land";
        const bool bNaval = sTag == "naval_tech" || sTag == "naval";
        const char* pMessenger = bLand ? "MESSAGE_HEAD_MARS" : (bNaval ? "MESSAGE_HEAD_ADM" : "MESSAGE_HEAD_GOV");
        CList<CMessageValue> values;
        values.AddTail(CMessageValue::Plain("LEVEL", CString(country.GetTechnology()->GetLevel(&table))));
        values.AddTail(CMessageValue::Plain("TYPE", table.GetName()));
        values.AddTail(CMessageValue::Plain("TITLE", pGovernment != nullptr && pGovernment->IsValid() ? pGovernment->GetRulerTitle(bFemale) : CString()));
        values.AddTail(sEffect.IsEmpty() ? CMessageValue("BONUSEFFECT", "none") : CMessageValue::Plain("BONUSEFFECT", sEffect));
        values.AddTail(CMessageValue("EFFECT", CString("MESS_INFO_") + sTag));
        values.AddTail(CMessageValue("MESSENGER", pMessenger));
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find("TECH"), values, country.GetTag(), nullptr, CCountryTag(), sTag, NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
}

CTooltip CTreasurySetting::GetTooltip(CFixedPoint fShare) const
{
    const CCountry& country = *GetCountry();
    const CFixedPoint fGold = country.GetGoldInflation();
    const CFixedPoint fReduction = country.GetInflationReduction();
    CText text = CTextRequest(__FILE__, __LINE__).GetText("TREASURY_DISTRIBUTION");
    text.SetArgument("TOTAL", CString(fShare + fGold - fReduction, 2));
    text.SetArgument("BUDGET", CString(fShare, 2));
    text.SetArgument("GOLD", CString(fGold, 2));
    text.SetArgument("REDUCTION", CString(fReduction, 2));
    return CTooltip(Formatted(text), CString());
}

CString CTreasurySetting::GetTitle() const
{
    return Localised("TECH_TRESURY_TITLE");
}

CFixedPoint CStabilitySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    GetCountry()->AddStabilityInvestment(fPart + GetCountry()->GetModifierTotal(StabilityInvestmentKind()));
    return CFixedPoint(0);
}

bool CStabilitySetting::IsAtMaximum() const
{
    return GetCountry()->GetStability() >= CFixedPoint(3);
}

CFixedPoint CStabilitySetting::GetProgress() const
{
    return GetCountry()->GetStabilityInvestment() / GetCountry()->GetStabilityCost();
}

CTooltip CStabilitySetting::GetTooltip(CFixedPoint fShare) const
{
    const CCountry& country = *GetCountry();
    const CFixedPoint fCost = country.GetStabilityCost();
    const int iKind = StabilityInvestmentKind();
    CString sText;
    CString sDelayed;
    if (IsAtMaximum())
    {
        sText = Localised("MAXED_OUT");
        sDelayed = CString(fCost) + " / " + CString(fCost) + "\n";
    }
    else
    {
        const CFixedPoint fMonthly = country.GetEstimatedMonthlyIncome() * fShare + country.GetModifierTotal(iKind);
        CText text = CTextRequest(__FILE__, __LINE__).GetText("CURRENT_STAB_ETA");
        text.SetArgument("NAME", CString(country.GetStability() + CFixedPoint(1), 0));
        text.SetArgument("DATE", DateText(EstimateDate(fMonthly, fCost, country.GetStabilityInvestment())));
        sText = Formatted(text);
        sDelayed = CString(country.GetStabilityInvestment(), 1) + " / " + CString(fCost) + "\n";
    }
    sDelayed += MonthlyIntoText(country, fShare, 0);
    sDelayed += country.GetModifiers().GetSourceText(iKind);
    return CTooltip(sText, sDelayed);
}

CString CStabilitySetting::GetTitle() const
{
    return Localised("TECH_STABILITY_TITLE");
}

CFixedPoint CTechnologySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    CCountry* pCountry = GetCountry();
    CTechnologyState* pState = pCountry->GetTechnology();
    // The announcement names what the level brings over what the country had before it.
    const bool bPlayer = IsShownToLocalPlayer(*pCountry);
    const CString sEffect = bPlayer ? GetNextLevelEffect() : CString();
    if (pState->Invest(_pTable, fPart + pCountry->GetModifierTotal(_pTable->GetInvestmentModifierKind())))
    {
        UpdateUnitTypes(*pCountry);
        if (bPlayer)
            Announce(*pCountry, *_pTable, sEffect);
    }
    return CFixedPoint(0);
}

bool CTechnologySetting::IsAtMaximum() const
{
    return GetCountry()->GetTechnology()->IsMaxLevel(_pTable);
}

CString CTechnologySetting::GetName() const
{
    return _pTable->GetTag();
}

CFixedPoint CTechnologySetting::GetProgress() const
{
    const CTechnologyState* pState = GetCountry()->GetTechnology();
    const CFixedPoint fCost = IsAtMaximum() ? CFixedPoint(0) : pState->GetCost(_pTable);
    return pState->GetInvestment(_pTable) / fCost;
}

CTooltip CTechnologySetting::GetTooltip(CFixedPoint fShare) const
{
    if (IsAtMaximum())
        return CTooltip(Localised("MAXED_OUT"), CString());
    const CCountry& country = *GetCountry();
    const CTechnologyState& state = *country.GetTechnology();
    const int iKind = _pTable->GetInvestmentModifierKind();
    const CFixedPoint fCost = state.GetCost(_pTable);
    const CFixedPoint fInvested = state.GetInvestment(_pTable);
    const CFixedPoint fMonthly = country.GetEstimatedMonthlyIncome() * fShare + country.GetModifierTotal(iKind);
    CText text = CTextRequest(__FILE__, __LINE__).GetText("CURRENT_ETA");
    text.SetArgument("NAME", _pTable->GetName() + " (" + CString(GetLevel() + 1) + ")");
    text.SetArgument("DATE", DateText(EstimateDate(fMonthly, fCost, fInvested)));
    CString sText = Formatted(text) + "\n" + CString(fInvested, 0) + " / " + CString(fCost, 0) + "\n";
    sText += MonthlyIntoText(country, fShare, 1);
    sText += country.GetModifiers().GetSourceText(iKind);
    return CTooltip(sText, GetNextLevelEffect());
}

int CTechnologySetting::GetLevel() const
{
    return GetCountry()->GetTechnology()->GetLevel(_pTable);
}

CDate CTechnologySetting::GetEstimatedDate() const
{
    const CCountry& country = *GetCountry();
    const CTechnologyState& state = *country.GetTechnology();
    // The modifier alone dated every table today in a world without investment modifiers, so
    // the first table won every comparison: the whole income counts, what the level would get
    // if the computer player chose it. The table's own share is that choice's outcome: counted
    // here, last month's choice would decide this month's. A pace of 0 dates today, as every
    // estimate does; a modifier that eats more than the income never reaches the level.
    const CFixedPoint fMonthly = country.GetEstimatedMonthlyIncome() + country.GetModifierTotal(_pTable->GetInvestmentModifierKind());
    if (fMonthly < CFixedPoint(0))
        return DATE_NEVER;
    return EstimateDate(fMonthly, state.GetCost(_pTable), state.GetInvestment(_pTable));
}

CString CTechnologySetting::GetTitle() const
{
    return Localised(CString("TECH_") + _pTable->GetTag() + "_TITLE");
}

CString CTechnologySetting::GetNextLevelEffect() const
{
    const CCountry& country = *GetCountry();
    const CTechnologyState& state = *country.GetTechnology();
    return _pTable->GetLevel(state.GetLevel(_pTable) + 1)->GetDescription(state, country.GetTechnologyGroup());
}
