// The province's texts for the interface: the map tooltip by map mode, and the explanation
// texts of the province panel (revolt risk, tax, maximum attrition; the supply text is with
// the supply limit in provincevalues.cpp). They read the game and change nothing.
#include "province/province.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/modifierholder.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "foundation/keywords.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "province/centeroftrade.h"
#include "shell/qevsettings.h"

namespace
{
    // The switch in GetTooltip compares these values with the number GetMapMode returns, so they
    // have to stay in step with the screen's own numbering. A mode outside the list adds nothing
    // to the name and owner.
    enum EMapMode
    {
        _MODE_TERRAIN_ = 0,
        _MODE_POLITICAL_ = 1,
        _MODE_RELIGIOUS_ = 2,
        _MODE_EMPIRE_ = 3,
        _MODE_TRADE_ = 4,
        _MODE_DIPLOMATIC_ = 5
    };

    // Indexed by the winter level less one: level 1 reads MILD_WINTER, level 3 SEVERE_WINTER.
    // Level 0 has no entry, so the user of the table checks the range first.
    const char* const WINTER_KEYS[] = { "MILD_WINTER", "NORMAL_WINTER", "SEVERE_WINTER" };
    // HasNationalism in provincevalues.cpp counts with its own constant of 30 years. The two must
    // change together, or the tooltip names another date than the one on which nationalism ends.
    const int NATIONALISM_YEARS = 30;

    // Looks the key up and resolves it in the language set at the moment of the call, so nothing
    // here has to be refreshed after a change of language.
    CString Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // One kind of a modifier table explained by its sources; empty without a table.
    CString Breakdown(const CModifierHolder* pTable, std::uint32_t iKeyword)
    {
        return pTable != nullptr ? pTable->GetSourceText(FindModifierKindIndex(iKeyword)) : CString();
    }

    // Null for a tag that names no country or has no record; Breakdown turns that null into an
    // empty text, so callers need no test of their own.
    const CModifierHolder* CountryTable(const CCountryTag& tag)
    {
        const CCountry* pCountry = tag.NamesCountry() ? PeekCountry(tag) : nullptr;
        return pCountry != nullptr ? &pCountry->GetModifiers() : nullptr;
    }

    // The relation of the local player's country with the owner, as the diplomatic map says it.
    const char* RelationKey(const CRelation* pRelation)
    {
        // The order of the tests is the priority, since one text has to stand for a relation that
        // may hold several ties. A vassal who is also an ally reads OURVASSAL, and war hides
        // everything else.
        if (pRelation == nullptr)
            return "NEUTRAL";
        if (pRelation->IsAtWar())
            return "ATWARWITHUS";
        if (pRelation->GetWarFlag())
            return "OURWARALLY";
        if (pRelation->IsInUnion())
            return "LEADUNIONSUS";
        if (pRelation->LeadsUnion())
            return "INUNIONUS";
        if (pRelation->IsVassal())
            return "OURVASSAL";
        if (pRelation->IsOverlord())
            return "LEADVASSALWE";
        if (pRelation->HasRoyalMarriage())
            return "ROYALMARRIAGEWE";
        if (pRelation->HasAlliance())
            return "ALLIEDWITHTHEM";
        if (pRelation->IsGuaranteeing())
            return "THEYGUARANTING";
        if (pRelation->IsGuaranteed())
            return "WEGUARANTEED";
        return "NEUTRAL";
    }
}

// Builds two texts: the main one from the name, the owner and what the map mode adds, and a second
// one that stays empty except in the trade mode. An undiscovered province returns early, before
// its name or owner is read, unless the screen shows the whole map.
CTooltip CProvince::GetTooltip(CProvince*) const
{
    // Without a game state there is no screen and the player is the default tag; without a screen
    // the province is treated as not on the whole map and the terrain mode is used.
    const CGameState* pState = PeekGameState();
    const CGameIdler* pScreen = pState != nullptr ? pState->GetScreen() : nullptr;
    const bool bWholeMap = pScreen != nullptr && pScreen->ShowsWholeMap();
    const CCountryTag player = pState != nullptr ? pState->GetPlayerTag() : CCountryTag();
    // What the player's country has not found stays unknown.
    if (!IsDiscoveredBy(player) && !bWholeMap)
        return CTooltip(Text("TERRA_INCOGNITA"), Text("TI_DESC"));

    // The name and the owner.
    CString sText = GetName();
    CString sDelayed;
    if (_owner.NamesCountry())
        sText += " (" + _owner.GetName() + ")";

    const bool bLand = IsLand();
    // Built before the switch because several modes append it. A fort level of 0 or less shows the
    // word for none instead of a number.
    CString sFortLine = "\n" + Text("FORT_LEVEL") + ": ";
    sFortLine += GetFortLevel() > 0 ? CString(GetFortLevel()) : Text("none");
    // Two tags when another country holds the province, one when the owner holds it itself. Owner
    // AAA under controller BBB gives " - (@AAA/@BBB)"; a province without owner and controller
    // gets no flags.
    CString sFlags;
    if (_owner.GetIndex() != _controller.GetIndex())
        sFlags = " - (@" + _owner.GetText() + "/@" + _controller.GetText() + ")";
    else if (_owner.NamesCountry())
        sFlags = " - (@" + _owner.GetText() + ")";

    // What the map mode shows.
    switch (pScreen != nullptr ? pScreen->GetMapMode() : _MODE_TERRAIN_)
    {
    case _MODE_TERRAIN_:
        if (bLand)
            sText += sFlags;
        // Not tied to land, so a sea zone with a winter level shows it too. The range test keeps
        // the index inside WINTER_KEYS.
        if (_iWinter >= 1 && _iWinter <= 3)
            sText += "\n" + Text(WINTER_KEYS[_iWinter - 1]);
        if (bLand && !bWholeMap)
            sText += sFortLine;
        break;
    case _MODE_POLITICAL_:
        if (bLand)
            sText += sFlags + sFortLine;
        break;
    case _MODE_RELIGIOUS_:
        if (bLand)
        {
            sText += "\n" + Text("PROVIRO_REL") + ": " + _pReligion->GetName();
            const CCountry* pOwner = CountryOf(_owner);
            // The owner's religion gets a line of its own when it differs from the province's;
            // when both agree the first line already says it.
            if (pOwner != nullptr && pOwner->GetReligion() != _pReligion)
                sText += "\n" + Text("PROVIRO_SREL") + ": " + pOwner->GetReligion()->GetName();
            sText += sFortLine;
        }
        break;
    case _MODE_EMPIRE_:
        if (bLand)
        {
            if (_bInEmpire)
                sText += "\n" + Text("PROVIRO_EMPIRE");
            sText += sFortLine;
        }
        break;
    case _MODE_TRADE_:
        // Both the center and its seat are tested, because the seat's name is part of the text. If
        // either is null the trade mode leaves the tooltip at name and owner.
        if (_pCenterOfTrade != nullptr && _pCenterOfTrade->GetProvince() != nullptr)
        {
            sText += " - " + Text("PROVIRO_COT") + " " + _pCenterOfTrade->GetProvince()->GetName();
            CText description = CTextRequest(__FILE__, __LINE__).GetText("OL_COT_DESC");
            description.SetArgument("TOTAL", CString(_pCenterOfTrade->GetValue(), 2));
            // The local player's merchants there and on the way; nobody's (no player) has none.
            const CCotMerchants* pMerchants = _pCenterOfTrade->GetMerchants(player);
            // A player without merchants here still gets the full description, with a count of 0
            // and a share of 0.
            description.SetArgument("NUM", pMerchants != nullptr ? pMerchants->GetLevel() : 0);
            description.SetArgument("VALUE", CString(pMerchants != nullptr ? pMerchants->GetShare() : CFixedPoint(0), 2));
            sDelayed = description.GetString(GetQevSettings().GetLanguage());
            if (pMerchants != nullptr && pMerchants->GetEnRouteCount() > 0)
            {
                CText enRoute = CTextRequest(__FILE__, __LINE__).GetText("OL_ENROUTE_COT_DESC");
                enRoute.SetArgument("NUM", pMerchants->GetEnRouteCount());
                // NUM counts all merchants on the way, while DATE is the arrival of the first in
                // the list. The test for a count above 0 is what makes reading the first entry
                // valid.
                enRoute.SetArgument("DATE", (*pMerchants->GetEnRoute().begin())->GetArrival().ToLocalizedString());
                sDelayed += "\n" + enRoute.GetString(GetQevSettings().GetLanguage());
            }
        }
        break;
    case _MODE_DIPLOMATIC_:
        if (_owner.NamesCountry() && bLand)
        {
            const CCountry* pPlayer = CountryOf(player);
            // Read from the player's side towards the owner, the direction RelationKey expects.
            // Without a player country the relation is null and the text says NEUTRAL.
            const CRelation* pRelation = pPlayer != nullptr ? pPlayer->GetRelation(_owner.GetIndex()) : nullptr;
            sText += "\n " + _owner.GetName() + ": " + Text(RelationKey(pRelation)) + sFortLine;
        }
        break;
    default:
        break;
    }
    return CTooltip(sText, sDelayed);
}

CString CProvince::GetRevoltRiskTooltip() const
{
    CString sText;
    // This is the stored part of the risk alone, the one MonthlyUpdate lets decay. At 0 its line
    // is left out.
    if (_fRevoltRisk > CFixedPoint(0))
        sText += Text("BASE") + "\xA7R+" + CString(_fRevoltRisk, 0) + "\xA7W\n";
    // The same two sources GetRevoltRisk adds to the stored part: the controller's table for the
    // global share, the province's own for the local share.
    sText += Breakdown(CountryTable(_controller), _KEYWORD_GLOBAL_REVOLT_RISK_) + "\n"
             + Breakdown(&_modifiers, _KEYWORD_LOCAL_REVOLT_RISK_);
    if (HasNationalism())
    {
        // Counts from the owner's first date in the history, as HasNationalism does: an owner
        // entered in 1500 gives a date in 1530.
        CDate until = FindOwnerDate(_owner);
        until.AddMonths(NATIONALISM_YEARS * 12);
        sText += "\n(" + Text("NATIONALISM_LASTS") + " " + until.ToLocalizedString() + ")";
    }
    return sText;
}

// Follows the sum in CalcTaxIncome: first the amounts that are added to the base tax, then the
// percentages that multiply it. Country shares come from the controller, not the owner.
CString CProvince::GetTaxTooltip() const
{
    const CModifierHolder* pController = CountryTable(_controller);
    CString sText = Text("BASE") + " " + CString(_fBaseTax.ToInt()) + "\n";
    sText += Breakdown(&_modifiers, _KEYWORD_TAX_INCOME_) + "\n";
    // The percentages start at 0 because CalcTaxIncome has no implicit factor of 1.
    sText += Text("BASE") + ": \xA7Y" + "0%\xA7W\n";
    sText += Breakdown(&_modifiers, _KEYWORD_LOCAL_TAX_MODIFIER_) + "\n";
    // Listed under the same condition under which CalcTaxIncome adds this modifier, so the list
    // does not name a source that has no effect.
    if (IsOverseas())
        sText += Breakdown(pController, _KEYWORD_OVERSEAS_INCOME_) + "\n";
    sText += Breakdown(pController, _KEYWORD_GLOBAL_TAX_MODIFIER_) + "\n";
    // The modifier is a fraction and is shown as a percentage with one decimal: 0.25 reads 25.0%.
    sText += Text("DIRECT_TAX") + " \xA7G" + CString(GetModifier(_KEYWORD_DIRECT_TAX_PERCENTAGE_) * CFixedPoint(100), 1)
             + "%\xA7W " + Text("DIRECT_TAX2") + "\n";
    sText += Breakdown(&_modifiers, _KEYWORD_DIRECT_TAX_PERCENTAGE_) + "\n";
    return sText;
}

CString CProvince::GetMaxAttritionText() const
{
    return Breakdown(&_modifiers, _KEYWORD_MAX_ATTRITION_);
}
