// The domestic panel's tooltips (religion, morale, the budget sliders, reputation, inflation,
// culture), the leaders tab's (the ruler as general, recruitment, traditions) and the economy
// tab's loan and war tax buttons.
#include "outliner/valuetooltips.h"

#include <cstdio>

#include "country/country.h"
#include "country/distributionsetting.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/culture.h"
#include "database/culturegroup.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/idea.h"
#include "database/modifierholder.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "gui/guielement.h"
#include "outliner/tooltiphost.h"
#include "outliner/tooltiptext.h"

namespace
{
    // Colour escapes of the text renderer.
    const char* const YELLOW = "\xA7Y";
    // Closes each yellow run of the reputation text, so that whatever follows is drawn in white
    // again.
    const char* const WHITE = "\xA7W";

    // Economy define 9: the months war taxes last.
    constexpr int DEFINE_WAR_TAX_MONTHS = 9;

    // Goes from keyword to modifier index to the country's list of sources. Morale, reputation and
    // the traditions take their breakdowns from here, so an explanation and its neighbours stay in
    // one format.
    CString SourcesOf(const CCountry& country, std::uint32_t iKeyword)
    {
        return country.GetModifiers().GetSourceText(FindModifierKindIndex(iKeyword));
    }

    // The narrowing to float is for display only; nothing reads the text back as a number. With
    // two decimals asked for, 12.5 shows as 12.50.
    CString TwoDecimals(CFixedPoint fValue) { return CString(static_cast<float>(fValue.ToDouble()), 2); }

    // "12.50/30.00".
    CString Reputation(const CCountry& country)
    {
        return TwoDecimals(country.GetBadboy()) + "/" + TwoDecimals(country.GetBadboyLimit());
    }

    // Both texts use an argument called CURRENT but with different values: the immediate one gets
    // the country's morale, the delayed one the morale its technology gives. The sources are
    // joined on after the substitution, so they need no argument of their own.
    CTooltip Morale(const char* pImmediate, CFixedPoint fMorale, const char* pDelayed, CFixedPoint fTechnology,
                    CString sSources)
    {
        CText immediate = TooltipText(pImmediate);
        immediate.SetArgument("CURRENT", TooltipNumber("%.2f", fMorale));
        CText delayed = TooltipText(pDelayed);
        delayed.SetArgument("CURRENT", TooltipNumber("%.2f", fTechnology));
        return CTooltip(TooltipString(immediate), TooltipString(delayed) + sSources);
    }

    // A country without a primary culture still gets both headings. The group is reached through
    // the culture, so a missing culture leaves both arguments to be looked up with an empty key.
    CTooltip Culture(const CCountry& country)
    {
        CTooltip tooltip;
        const CCulture* pCulture = country.GetPrimaryCulture();
        CText text = TooltipText("PRIMARYCULTURE");
        text.SetArgument("CULTURE", TooltipText(pCulture != nullptr ? pCulture->GetName().CStr() : ""));
        const CCultureGroup* pGroup = pCulture != nullptr ? pCulture->GetGroup() : nullptr;
        text.SetArgument("GROUP", TooltipText(pGroup != nullptr ? pGroup->GetTag().CStr() : ""));
        tooltip._sText = TooltipString(text);
        tooltip._sDelayedText = TooltipString("SECONDARYCULTURE");
        // Each accepted culture adds a line of its own, as a line break, a space and its tag. Null
        // entries are skipped, and with no entries the heading stands alone.
        for (const CCulture* pAccepted : country.GetAcceptedCultures())
            if (pAccepted != nullptr)
                tooltip._sDelayedText += CString("\n ") + pAccepted->GetTag();
        return tooltip;
    }

    // The type name only tells that the element belongs to some budget slider; SliderRow then
    // reads the own name to find which. The in-game chain lists the same six names, and a part
    // missing there would not reach this test.
    bool IsSliderPart(const CString& sType)
    {
        for (const char* pType : {"domesticpanel_slider_progress", "actual_slider", "ds_TrackButton", "ds_SliderButton",
                                  "ds_downButton", "ds_upButton"})
            if (sType == pType)
                return true;
        return false;
    }

    // The budget entry a slider's own name picks: "treasury", "stability" or a technology
    // table's tag; -1 for any other name.
    int SliderRow(const CCountry& country, const CString& sName)
    {
        // These two fixed entries are settled before the technology lookup, so they work without a
        // technology database, and a table with either name would not be found through here.
        if (sName == "treasury")
            return 0;
        if (sName == "stability")
            return 1;
        // A missing database and a name that is no technology table both end as a null table, and
        // so as -1.
        const CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
        const CTechnologyTable* pTable = pTechnology != nullptr ? pTechnology->FindTable(sName) : nullptr;
        if (pTable == nullptr)
            return -1;
        const auto& apDistribution = country.GetDistribution();
        // Entries 0 and 1 belong to the two names above, so the search starts at 2. The cast
        // passes over entries that are no technology setting, and tables are compared by address:
        // a match in the third entry returns 2.
        for (std::size_t i = 2; i < apDistribution.size(); ++i)
        {
            const auto* pSetting = dynamic_cast<const CTechnologySetting*>(apDistribution[i].get());
            if (pSetting != nullptr && pSetting->GetTable() == pTable)
                return static_cast<int>(i);
        }
        // The table exists, but this country has no entry for it.
        return -1;
    }

    // The slider's own record for the share its money a month makes of the estimated income;
    // with no income there is no share, and 0 goes in.
    CTooltip Slider(CTooltipHost& host, const CCountry& country, const CString& sName)
    {
        // The same number indexes the host's slider values and the country's distribution, so both
        // must keep the same order.
        const int iRow = SliderRow(country, sName);
        if (iRow < 0)
            return CTooltip();
        // With an estimated income of 40 and a slider at 10, the share is 0.25. The test for zero
        // comes first because the share is a division by this income.
        const float fIncome = static_cast<float>(country.GetEstimatedMonthlyIncome().ToDouble());
        const float fShare = fIncome != 0.0f ? host.GetBudgetSliderValue(iRow) / fIncome : 0.0f;
        // Entries 0 and 1 are returned by name without looking at the list, so the distribution
        // must hold at least those two here.
        return country.GetDistribution()[static_cast<std::size_t>(iRow)]->GetTooltip(CFixedPoint(fShare));
    }

    // ---- the leaders tab

    CTooltip RulerAsGeneral(const CCountry& country)
    {
        // The ruler may be null, so each refusal tests the pointer again. Their order decides
        // which reason is shown when several hold: being a leader already comes before being
        // female, and that before being a regent.
        const CMonarch* pRuler = country.GetMonarch();
        const char* pStem = nullptr;
        if (country.CanRulerLead())
            pStem = "CONVERT_RULER";
        else if (pRuler != nullptr && pRuler->GetLeader() != nullptr)
            pStem = "CONVERT_RULER_NOT_POSSIBLE";
        else if (pRuler != nullptr && pRuler->IsFemale())
            pStem = "CONVERT_RULER_NOT_POSSIBLE_2";
        else if (pRuler != nullptr && pRuler->IsRegent())
            pStem = "CONVERT_RULER_NOT_POSSIBLE_3";
        // No valid ruler, or the junior partner of a union: nothing to say.
        if (pStem == nullptr)
            return CTooltip();
        // One stem gives both keys: CONVERT_RULER_NOT_POSSIBLE_2 becomes
        // CONVERT_RULER_NOT_POSSIBLE_2_IRO for the immediate text and
        // CONVERT_RULER_NOT_POSSIBLE_2_DRO for the delayed one.
        const CString sStem(pStem);
        return CTooltip(TooltipString((sStem + "_IRO").CStr()), TooltipString((sStem + "_DRO").CStr()));
    }

    // Ties a button's type name to the leader it recruits and the keys that explain it, so that
    // Recruit needs no branch for each button.
    struct SRecruitButton
    {
        const char* _pType;
        // Handed unchanged to the explorer test, the envoy lookup and the price, so it must follow
        // the numbering those functions use.
        int _iLeaderType;
        // Shown when the envoy pool is short. It has to speak of the same kind of envoy that
        // GetLeaderEnvoyKind gives for this row's leader type.
        const char* _pNoEnvoy;
        // Completed with _IRO and _DRO once the recruit is possible; the refusals use complete
        // keys instead.
        const char* _pStem;
    };
    // Searched from the top by exact type name. A button added here also needs a row in the
    // in-game chain, which decides whether this builder is asked at all.
    constexpr SRecruitButton RECRUIT_BUTTONS[] = {
        {"button_recruit_explorer", 3, "RECRUIT_NO_COLONISTS", "RECRUIT_EXPLORER"},
        {"button_recruit_davadirezoze", 2, "RECRUIT_NO_COLONISTS", "RECRUIT_DAVADIREZOZE"},
        {"button_recruit_admiral", 1, "RECRUIT_NO_DIPLOMATS", "RECRUIT_ADMIRAL"},
        {"button_recruit_general", 0, "RECRUIT_NO_DIPLOMATS", "RECRUIT_GENERAL"},
    };

    // The first reason the country's own recruit test would refuse, else the price.
    CTooltip Recruit(const CCountry& country, const SRecruitButton& button)
    {
        // The tests run in the order idea, envoy, money, and the first that fails is the only one
        // reported. A country lacking both an envoy and the money hears about the envoy.
        CTooltip tooltip;
        // Leader types that are not explorers skip the idea test altogether.
        if (IsExplorerType(button._iLeaderType))
        {
            // One valid idea that allows exploring is enough. Once it is found, the short circuit
            // leaves the remaining ideas unexamined; null and invalid entries do not count.
            bool bMayExplore = false;
            for (const CIdea* pIdea : country.GetIdeas())
                bMayExplore = bMayExplore || (pIdea != nullptr && pIdea->IsValid() && pIdea->MayExplore());
            if (!bMayExplore)
            {
                tooltip._sText = TooltipString("RECRUIT_NO_IDEA");
                return tooltip;
            }
        }
        // Envoy pools are fixed-point and can hold a fraction: 0.9 is still too few, exactly 1 is
        // enough.
        if (country.GetEnvoys(CCountry::GetLeaderEnvoyKind(button._iLeaderType)) < CFixedPoint(1))
        {
            tooltip._sText = TooltipString(button._pNoEnvoy);
            return tooltip;
        }
        const CFixedPoint fCost = GetLeaderCost(button._iLeaderType, country.GetTag());
        // Written as "not less than", so a treasury of exactly the price passes: 50 in hand pays
        // for a cost of 50.
        const bool bAffordable = !(country.GetTreasury() < fCost);
        // The joined key is a temporary that lives until the end of this full expression, so its
        // pointer stays valid during the call. Splitting the line and keeping only the pointer
        // would leave it dangling.
        CText text = TooltipText(bAffordable ? (CString(button._pStem) + "_IRO").CStr() : "RECRUIT_CANT_AFFORD");
        // The price goes into whichever text was chosen, so a country that can't afford the leader
        // also learns what it costs.
        text.SetArgument("COST", TooltipNumber("%.1f", fCost));
        tooltip._sText = TooltipString(text);
        // Only a possible recruit has a delayed text; a refusal consists of its reason alone.
        if (bAffordable)
            tooltip._sDelayedText = TooltipString((CString(button._pStem) + "_DRO").CStr());
        return tooltip;
    }

    // The sources are appended to the immediate text here, where the morale tooltips put them in
    // the delayed one. The keyword must belong to the same tradition as the stem, as nothing ties
    // the two together.
    CTooltip Tradition(const CCountry& country, const char* pStem, std::uint32_t iKeyword)
    {
        const CString sStem(pStem);
        CTooltip tooltip;
        tooltip._sText = TooltipString((sStem + "_IRO").CStr());
        tooltip._sText += SourcesOf(country, iKeyword);
        tooltip._sDelayedText = TooltipString((sStem + "_DRO").CStr());
        return tooltip;
    }

    // ---- the economy tab's buttons

    CTooltip TakeLoan(const CCountry& country)
    {
        // AMOUNT is the size of a loan, SUPPORT the greatest number of loans the country may have.
        CText text = TooltipText("TAKE_BANK_LOAN");
        text.SetArgument("AMOUNT", TooltipText(CString(country.GetLoanSize()).CStr()));
        text.SetArgument("SUPPORT", TooltipText(CString(country.GetMaxLoans()).CStr()));
        CTooltip tooltip;
        // The interest is no argument of the loan text but a line added beneath it, with its own
        // label and a percent sign.
        tooltip._sText = TooltipString(text) + "\n" + TooltipString("INTEREST") + ": " + CString(country.GetLoanInterest())
                         + " %";
        return tooltip;
    }

    // The data without the war taxes' modifier: said once for each database that lacks it.
    void ReportMissingWarTaxes(const CStaticModifierDatabase* pDatabase)
    {
        // Only the last database reported is remembered. Building the tooltip again and again
        // therefore logs one line, while a different database object is reported anew.
        static const CStaticModifierDatabase* s_pReported = nullptr;
        if (pDatabase == s_pReported)
            return;
        s_pReported = pDatabase;
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The static modifier \"war_taxes\" is missing; the war tax button "
                                                       "explains it without its effects.";
    }

    CTooltip RaiseWarTaxes(const CCountry& country)
    {
        // The refusals are tried only when the taxes can't be raised, with peace before a tax
        // already running. If neither explains it, the immediate text stays empty; the delayed
        // text is filled in every case.
        CTooltip tooltip;
        if (country.CanRaiseWarTaxes())
            tooltip._sText = TooltipString("WARTAX_TIP");
        else if (!country.IsAtWar())
            tooltip._sText = TooltipString("WT_NOT_AT_WAR");
        else if (country.IsWarTaxActive())
            tooltip._sText = TooltipString("WT_HAS_TAX");
        CText months = TooltipText("WARTAX_TIP_DELAYED");
        const CDefines* pDefines = GetDefines();
        // The format drops the decimals, so a define of 12 reads "12". Without the defines the
        // text says 0, and the bounded print can't run past the buffer.
        char acMonths[32];
        std::snprintf(acMonths, sizeof(acMonths), "%.0f",
                      pDefines != nullptr ? pDefines->GetEconomy(DEFINE_WAR_TAX_MONTHS).ToDouble() : 0.0);
        months.SetArgument("TIME", CString(acMonths));
        CStaticModifierDatabase* pModifiers = GetStaticModifierDatabase();
        const CStaticModifier* pWarTaxes = pModifiers->GetNamed(CStaticModifierDatabase::_NAMED_WAR_TAXES_);
        // The effects come first and end in a line break, so that the sentence on the duration
        // starts on a new line. Without the modifier that sentence is the whole delayed text.
        if (pWarTaxes != nullptr)
            tooltip._sDelayedText = pWarTaxes->GetEffectText() + "\n";
        else
            ReportMissingWarTaxes(pModifiers);
        tooltip._sDelayedText += TooltipString(months);
        return tooltip;
    }
}

// Picks the text by exact type name and, for sliders, by own name as well. An empty record is
// still a final answer, as the chain has already settled on this builder and tries no lower row.
CTooltip BuildDomesticPanelTooltip(CTooltipHost& host, CGuiElement& element)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    const CCountry& country = *pCountry;
    const CString sType = element.GetTypeName();
    if (sType == "overview_religion_icon")
    {
        const CReligion* pReligion = country.GetReligion();
        return pReligion != nullptr ? CTooltip(pReligion->GetName(), pReligion->GetEffectText()) : CTooltip();
    }
    // The immediate figure is the country's morale and the delayed one its technology's. The
    // technology is used without a test, so the country must have one.
    if (sType == "domestic_military_morale_value")
        return Morale("LANDMORALE_IRO", country.GetLandMorale(), "LANDMORALE_DRO", country.GetTechnology()->GetLandMorale(),
                      SourcesOf(country, _KEYWORD_LAND_MORALE_));
    if (sType == "domestic_military_morale_value_naval")
        return Morale("NAVALMORALE_IRO", country.GetNavalMorale(), "NAVALMORALE_DRO",
                      country.GetTechnology()->GetNavalMorale(), SourcesOf(country, _KEYWORD_NAVAL_MORALE_));
    if (IsSliderPart(sType))
        return Slider(host, country, element.GetOwnerName());
    // The value shows where reputation and its limit come from, each list in yellow between white
    // headings; the label below shows just the two figures.
    if (sType == "domestictext_reputation")
        return CTooltip(Reputation(country), TooltipString("BADBOY_DRO_1") + YELLOW + SourcesOf(country, _KEYWORD_BADBOY_)
                                                 + WHITE + TooltipString("BADBOY_DRO_2") + YELLOW
                                                 + SourcesOf(country, _KEYWORD_BADBOY_LIMIT_) + WHITE);
    if (sType == "label_reputation")
        return CTooltip(Reputation(country), CString());
    if (sType == "domestictext_inflation" || sType == "domestictext_inflation_value")
        return CTooltip(country.GetInflationEffectText(), CString());
    if (sType == "domestictext_culture")
        return Culture(country);
    return CTooltip();
}

// The button table is searched between the ruler's button and the tradition values. Without a
// player country there is nothing to test against, so every element gets an empty record.
CTooltip BuildLeaderRecruitmentTooltip(CTooltipHost&, CGuiElement& element)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    const CString sType = element.GetTypeName();
    if (sType == "button_makerulergeneral")
        return RulerAsGeneral(*pCountry);
    for (const SRecruitButton& button : RECRUIT_BUTTONS)
        if (sType == button._pType)
            return Recruit(*pCountry, button);
    if (sType == "navaltradition_value")
        return Tradition(*pCountry, "NAVY_TRADITION", _KEYWORD_NAVY_TRADITION_);
    if (sType == "landtradition_value")
        return Tradition(*pCountry, "ARMY_TRADITION", _KEYWORD_ARMY_TRADITION_);
    return CTooltip();
}

// Neither button needs the host, since both texts come from the player's country and the
// databases. The parameter is there because the chain calls all its builders with the same
// signature.
CTooltip BuildLoanButtonTooltip(CTooltipHost&, CGuiElement& element)
{
    const CCountry* pCountry = GetTooltipPlayerCountry();
    if (pCountry == nullptr)
        return CTooltip();
    const CString sType = element.GetTypeName();
    if (sType == "button_take_loan")
        return TakeLoan(*pCountry);
    if (sType == "button_raise_war_taxes")
        return RaiseWarTaxes(*pCountry);
    return CTooltip();
}
