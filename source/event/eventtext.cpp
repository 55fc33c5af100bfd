/*
 * Builds an event's text in two steps: the key is looked up first, then its placeholders are
 * filled from the current game state. The country's arguments come from one helper, the year and
 * the province's from FormatEventText itself. Each object is tested before use, so whatever is
 * missing sets no argument.
 */
#include "event/eventtext.h"

#include "country/advisor.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/advisortype.h"
#include "database/culture.h"
#include "database/religion.h"
#include "event/eventscope.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "province/province.h"
#include "shell/qevsettings.h"

namespace
{
    // The advisor type tags and their placeholders, in the order they are compared.
    const char* const ADVISOR_PLACEHOLDERS[12][2] = {
        {"theologian", "THEOLOGIAN"},         {"philosopher", "PHILOSOPHER"},
        {"natural_scientist", "NATURAL_SCIENTIST"}, {"artist", "ARTIST"},
        {"statesman", "STATESMAN"},           {"treasurer", "TREASURER"},
        {"naval_reformer", "NAVAL_REFORMER"}, {"army_reformer", "ARMY_REFORMER"},
        {"trader", "TRADER"},                 {"spymaster", "SPYMASTER"},
        {"colonial_governor", "COLONIAL_GOVERNOR"}, {"diplomat", "DIPLOMAT"}};

    // A value that may be a key: its text when it is one, itself otherwise (the lookup enters
    // an unknown key with itself as its text).
    void SetLookedUp(CText& text, const char* pName, const CString& sValue)
    {
        text.SetArgument(CString(pName), CTextRequest(__FILE__, __LINE__).GetText(sValue));
    }

    CProvince* FindProvince(const CGameState& state, std::int32_t iId)
    {
        // Unlike CEventScope::FindProvince, an id outside the list gives null without a log line.
        if (iId <= 0 || iId >= state.GetProvinceCount())
            return nullptr;
        return state.GetProvince(iId);
    }

    CCountry* FindCountry(const CGameState& state, const CCountryTag& tag)
    {
        // Index 0 counts as no country, so the usable ones run from 1 to the count less one.
        if (tag.GetIndex() <= 0 || tag.GetIndex() >= state.GetCountryCount())
            return nullptr;
        return state.GetCountry(tag.GetIndex());
    }

    void SetCountryArguments(CText& text, const CGameState& state, const CCountry& country)
    {
        SetLookedUp(text, "COUNTRY", country.GetName());
        if (const CMonarch* pMonarch = country.GetMonarch())
            SetLookedUp(text, "MONARCH", pMonarch->GetName());
        if (const CProvince* pCapital = FindProvince(state, country.GetCapital()))
            SetLookedUp(text, "CAPITAL", pCapital->GetName());
        if (const CReligion* pReligion = country.GetReligion())
            SetLookedUp(text, "COUNTRY_RELIGION", pReligion->GetName());
        for (const CAdvisor* pAdvisor : country.GetAdvisors())
        {
            // Without a type there is no tag to compare, so such an advisor fills no placeholder.
            if (pAdvisor == nullptr || pAdvisor->GetType() == nullptr)
                continue;
            const CString& sTag = pAdvisor->GetType()->GetTag();
            for (const auto& row : ADVISOR_PLACEHOLDERS)
            {
                if (sTag == row[0])
                {
                    // The advisor's name goes in as it stands, without a lookup. Two advisors of
                    // one type set the same placeholder, one after the other in list order.
                    text.SetArgument(CString(row[1]), pAdvisor->GetName());
                    break;
                }
            }
        }
    }
}

CString FormatEventText(const CEventScope& scope, const CString& sKey)
{
    const CGameState& state = GetGameState();
    CText text = CTextRequest(__FILE__, __LINE__).GetText(sKey);
    CProvince* pProvince = FindProvince(state, scope.GetProvince());
    // The text names who holds the province now: the controller, not the owner.
    CCountryTag tag = scope.GetCountry();
    // A country named by the scope wins, and the controller is asked only when there is none. For
    // a province owned by A and held by B, a pure province scope therefore fills COUNTRY with B's
    // name.
    if (!tag.NamesCountry() && pProvince != nullptr)
        tag = pProvince->GetControllerTag();
    if (tag.NamesCountry())
    {
        if (const CCountry* pCountry = FindCountry(state, tag))
            SetCountryArguments(text, state, *pCountry);
    }
    // The year takes the same path as the names: 1492 as text is looked up and, being no key,
    // comes back as itself.
    SetLookedUp(text, "YEAR", CString(state.GetDate().GetYear()));
    if (scope.GetProvince() != 0 && pProvince != nullptr)
    {
        SetLookedUp(text, "PROVINCENAME", pProvince->GetName());
        if (const CCulture* pCulture = pProvince->GetCulture())
            SetLookedUp(text, "PROVINCECULTURE", pCulture->GetName());
    }
    // The language is chosen last, when all arguments are in place.
    return text.GetString(GetQevSettings().GetLanguage());
}
