/*
 * Chooses a fill and a stripe colour for one province by reading its owner, the owner's relations
 * and the empire, without changing any of them. Compute first settles the cases that need no mode,
 * then each mode derives the fill and replaces the stripe only where it has something to add.
 * Equal colours mean no stripes, so the fallbacks for missing data repeat the fill. The helpers
 * return null for missing countries and relations, which the modes test before use.
 */
#include "maprender/provincemapcolors.h"

#include "country/country.h"
#include "country/empire.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/countrytag.h"
#include "database/datacolor.h"
#include "database/religion.h"
#include "gamestate/gamestate.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "render/color.h"

namespace
{
std::uint32_t Pack(float fRed, float fGreen, float fBlue) { return CColor(fRed, fGreen, fBlue, 1.0f).ToARGB(); }

// Keeps the colour's own alpha, whereas the overload above is opaque.
std::uint32_t Pack(const CDataColor& color)
{
    return CColor(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha()).ToARGB();
}

const CCountry* CountryOf(const CCountryTag& tag)
{
    const CCountryDatabase* pCountries = GetCountryDatabase();
    return tag.NamesCountry() && pCountries != nullptr ? pCountries->GetCountry(tag) : nullptr;
}

// The owner's relation record towards the viewer; null when either is missing.
const CRelation* RelationOf(const CCountry* pOwner, const CCountryTag& viewer)
{
    if (pOwner == nullptr || viewer.IsNull())
        return nullptr;
    const std::vector<CRelation*>& apRelations = pOwner->GetRelations();
    // Relations are indexed by the other country's index. A list too short for the viewer counts
    // as no relation, and a slot may itself be null, so callers test the result.
    const std::size_t iIndex = static_cast<std::size_t>(viewer.GetIndex());
    return iIndex < apRelations.size() ? apRelations[iIndex] : nullptr;
}

const std::uint32_t GREY = Pack(0.5f, 0.5f, 0.5f);
}

CProvinceMapColors::SColors CProvinceMapColors::Compute(EMode eMode, const CProvince* pProvince, std::uint32_t iOwnColor,
                                                        const CCountryTag& viewer)
{
    if (eMode == _MODE_PROVINCE_ || pProvince == nullptr)
        return SColors{iOwnColor, iOwnColor};
    const CCountryTag& owner = pProvince->GetOwnerTag();
    const CCountry* pOwner = CountryOf(owner);
    if (eMode != _MODE_OWNER_ && !pProvince->IsDiscoveredBy(viewer))
        return SColors{_UNDISCOVERED_, _UNDISCOVERED_};
    switch (eMode)
    {
    case _MODE_OWNER_:
    case _MODE_POLITICAL_:
    {
        if (pOwner == nullptr)
            return SColors{_NO_OWNER_, _NO_OWNER_};
        const std::uint32_t iOwner = Pack(pOwner->GetColor());
        const CCountryTag& controller = pProvince->GetControllerTag();
        // Null when the owner also controls the province or the controller is no real country; the
        // stripe then repeats the owner's colour.
        const CCountry* pController = controller != owner ? CountryOf(controller) : nullptr;
        return SColors{iOwner, pController != nullptr ? Pack(pController->GetColor()) : iOwner};
    }
    case _MODE_EMPIRE_:
    {
        const CGameState* pState = PeekGameState();
        std::uint32_t iColor = GREY;
        // The highest rank wins: an emperor who is also an elector gets 0.8 green, not 0.6.
        // Membership is asked of the province itself, so it counts even without an owner.
        if (pState != nullptr && pOwner != nullptr && pState->GetEmpire().GetEmperor().GetIndex() == owner.GetIndex())
            iColor = Pack(0.0f, 0.8f, 0.0f);
        else if (pState != nullptr && pOwner != nullptr && pState->GetEmpire().IsElector(owner))
            iColor = Pack(0.0f, 0.6f, 0.0f);
        else if (pProvince->IsInEmpire())
            iColor = Pack(0.0f, 0.3f, 0.0f);
        return SColors{iColor, iColor};
    }
    case _MODE_TRADE_:
    {
        std::uint32_t iFirst = GREY;
        if (const CCenterOfTrade* pCenter = pProvince->GetCenterOfTrade())
            if (pCenter->GetProvince() != nullptr)
                iFirst = Pack(pCenter->GetColor());
        const CRelation* pRelation = RelationOf(pOwner, viewer);
        return SColors{iFirst, pRelation != nullptr && pRelation->IsTradeRefused() ? Pack(0.2f, 0.2f, 0.2f) : iFirst};
    }
    case _MODE_RELIGION_:
    {
        const std::uint32_t iFirst = pProvince->GetReligion() != nullptr ? Pack(pProvince->GetReligion()->GetColor()) : GREY;
        // An owner without provinces or without a religion adds no stripe, leaving the province's
        // own religion alone.
        const bool bState = pOwner != nullptr && !pOwner->GetOwnedProvinces().empty() && pOwner->GetReligion() != nullptr;
        return SColors{iFirst, bState ? Pack(pOwner->GetReligion()->GetColor()) : iFirst};
    }
    case _MODE_DIPLOMATIC_:
    {
        const CRelation* pRelation = RelationOf(pOwner, viewer);
        std::uint32_t iFirst = GREY;
        // The first match decides, so the order is the ranking: a partner with both an alliance
        // and a royal marriage shows the alliance colour.
        if (pOwner != nullptr && owner.GetIndex() == viewer.GetIndex())
            iFirst = Pack(0.0f, 0.9f, 0.0f);
        else if (pRelation != nullptr && pRelation->GetWarFlag())
            iFirst = Pack(0.0f, 0.8f, 0.9f);
        else if (pRelation != nullptr && pRelation->HasSubjectAgreement())
            iFirst = Pack(0.0f, 0.7f, 0.0f);
        else if (pRelation != nullptr && pRelation->HasAlliance())
            iFirst = Pack(0.0f, 0.7f, 0.7f);
        else if (pRelation != nullptr && pRelation->IsAtWar())
            iFirst = Pack(0.7f, 0.0f, 0.0f);
        else if (pRelation != nullptr && pRelation->HasRoyalMarriage())
            iFirst = Pack(0.0f, 0.5f, 0.5f);
        // Core stripes use the same green as the viewer's own provinces, so they show only on land
        // owned by others or by nobody.
        return SColors{iFirst, pProvince->IsCore(viewer) ? Pack(0.0f, 0.9f, 0.0f) : iFirst};
    }
    default:
        return SColors{iOwnColor, iOwnColor};
    }
}
