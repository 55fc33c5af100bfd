/*
 * Carries one colonist's undertaking from its setup or loading to its outcome in the target
 * province. While it runs, the object keeps itself in the list of the country it works for, and
 * the tag stored in _listedWith remembers which country that is. Setting the province or the
 * country refreshes that listing; completion and destruction end it. Completion makes one draw
 * against the country's placement chance and hands over to Succeed, which changes the province and
 * its surroundings, or to Fail, which may set off a native uprising.
 */
#include "province/colonyconstruction.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/religion.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "foundation/list.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagevalue.h"
#include "map/provincetemplate.h"
#include "province/cotmanager.h"
#include "province/port.h"
#include "province/province.h"

namespace
{
    // Names the random stream for both the placement draw and the draw for the natives' anger.
    constexpr int RANDOM_COLONIST = 9;
    // City size added by each successful colonist, whether the province was already owned or not.
    const CFixedPoint COLONY_GROWTH(100);
    const CFixedPoint PRESTIGE_PER_BASE_TAX = CFixedPoint::FromRaw(10);
}

CColonyConstruction::CColonyConstruction() : _pOrigin(nullptr) {}

CColonyConstruction::~CColonyConstruction()
{
    // The country's list holds a plain pointer to this object, so it must be taken out before the
    // object goes.
    LeaveCountryList();
}

// Goes by the tag it was listed under, not by GetCountry, which may already name another country.
// Clearing the tag makes a second call do nothing, so completion followed by destruction removes
// the entry once.
void CColonyConstruction::LeaveCountryList()
{
    if (CCountry* pCountry = _listedWith.GetIndex() != 0 ? PeekCountry(_listedWith) : nullptr)
        pCountry->RemoveColonyConstruction(this);
    _listedWith = CCountryTag();
}

void CColonyConstruction::WriteMembers(CPersistentWriter& writer) const
{
    CConstruction::WriteMembers(writer);
    // With no origin the key is left out, and reading then leaves the pointer null.
    if (_pOrigin != nullptr)
        writer.WriteInt(_KEYWORD_FROM_, _pOrigin->GetId());
}

void CColonyConstruction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_FROM_)
    {
        CConstruction::HandleToken(reader, iKey);
        return;
    }
    std::int32_t iOrigin = 0;
    reader.ReadInt(iOrigin);
    // An id of zero or below means no origin; SetProvince can still fill it in afterwards.
    _pOrigin = iOrigin > 0 ? CProvince::FindProvince(iOrigin) : nullptr;
}

std::uint32_t CColonyConstruction::GetKindKeyword() const
{
    return _KEYWORD_COLONY_CONSTRUCTION_;
}

void CColonyConstruction::SetProvince(CProvince* pProvince)
{
    CConstruction::SetProvince(pProvince);
    // Only a missing origin is filled in, so one read from a save or set by an earlier call
    // survives a later change of target.
    if (_pOrigin == nullptr)
        _pOrigin = pProvince;
    // SetCountry does not list the construction while it has no province, so the country is set
    // again here to catch up. Province and country may thus come in either order.
    SetCountry(GetCountry());
}

void CColonyConstruction::SetCountry(const CCountryTag& tag)
{
    CConstruction::SetCountry(tag);
    // Listed only while it stands in a province, with the country it works for.
    if (GetProvince() == nullptr || _listedWith.GetIndex() == tag.GetIndex())
        return;
    // The old listing has to end before the new one starts, or the construction would stand in two
    // countries' lists. If the new tag is null or finds no country, it stays unlisted.
    LeaveCountryList();
    if (CCountry* pCountry = tag.GetIndex() != 0 ? PeekCountry(tag) : nullptr)
    {
        pCountry->AddColonyConstruction(this);
        _listedWith = tag;
    }
}

CTooltip CColonyConstruction::GetTooltip(CProvince* pProvince) const
{
    CProvince* pTarget = GetProvince();
    const CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    CString sText;
    if (pProvince != pTarget || pTarget == nullptr)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("COL_CONST_TIP_FROM_SHIP");
        text.SetArgument("DATE", GetLocalizedEndDate());
        text.SetArgument("LOCATION", pTarget != nullptr ? pTarget->GetName() : CString());
        sText = Format(text);
    }
    else
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("COL_CONST_TIP");
        // The chance is a fraction, shown as a percentage with two decimals: 0.25 reads 25.00.
        const CFixedPoint fChance = pCountry != nullptr ? pCountry->GetColonistPlacementChance(*pTarget) : CFixedPoint(0);
        text.SetArgument("CHANCE", CString(fChance * CFixedPoint(100), 2));
        text.SetArgument("DATE", GetLocalizedEndDate());
        sText = Format(text);
    }
    CText origin = CTextRequest(__FILE__, __LINE__).GetText("COL_ORIG");
    origin.SetArgument("COUNTRY", GetCountry().GetName());
    return CTooltip(sText + "\n" + Format(origin), CString());
}

bool CColonyConstruction::Complete()
{
    CProvince* pTarget = GetProvince();
    CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    // The colonist is no longer under way.
    LeaveCountryList();
    // Without a target or a country there is nothing to settle, so it ends with no draw and no
    // message.
    if (pTarget == nullptr || pCountry == nullptr)
        return true;
    // One draw against the chance.
    const int iChance = (pCountry->GetColonistPlacementChance(*pTarget) * CFixedPoint(100)).ToInt();
    if (GetRandom(RANDOM_COLONIST) % 100 < iChance)
        Succeed(*pCountry, *pTarget);
    else
        Fail(*pCountry, *pTarget);
    return true;
}

void CColonyConstruction::Succeed(CCountry& country, CProvince& target)
{
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    const CCountryTag& tag = country.GetTag();
    // An unowned province becomes ours.
    if (!target.GetOwnerTag().NamesCountry())
    {
        target.SetOwner(tag, today, true, false);
        country.AddPrestige(target.GetBaseTax() * PRESTIGE_PER_BASE_TAX);
        state.GetCotManager().AssignProvince(target);
        for (CProvince* pNeighbour : GetAdjacentProvinces(target))
            pNeighbour->Recalculate();
    }
    // The settlers, and the natives taken in once it is a city.
    target.AddCitySize(COLONY_GROWTH);
    target.AbsorbNatives();
    // Tested after the growth, so the 100 new settlers are already counted.
    if (target.IsCity())
        target.SetNativeSize(CFixedPoint(0), true);
    // The sea the port opens on.
    if (target.HasPort())
    {
        CProvince* pSeaZone = CProvince::FindProvince(target.GetPort()->GetSeaZone());
        if (pSeaZone != nullptr && !pSeaZone->IsDiscoveredBy(tag))
            pSeaZone->Discover(tag, today, true, IsLocalPlayer(tag));
    }
    // A human player's settlers look around them inland.
    if (!state.IsComputerControlled(tag))
    {
        for (CProvince* pNeighbour : GetAdjacentProvinces(target))
        {
            const CProvinceTemplate* pTemplate = pNeighbour->GetTemplate();
            // A neighbour with a sea zone of its own is passed over and stays as undiscovered as
            // it was.
            if (pNeighbour->IsLand() && pTemplate != nullptr && pTemplate->_iSeaZone == 0)
                pNeighbour->Discover(tag, today, true, false);
        }
    }
    // A colony takes the settlers' culture and religion.
    if (target.IsColony())
    {
        if (target.GetCulture() != country.GetPrimaryCulture())
            target.SetCulture(country.GetPrimaryCulture(), true);
        if (target.GetReligion() != country.GetReligion())
            target.SetReligion(country.GetReligion(), true);
    }
    // The neighbours' owners take it ill, our own provinces included.
    for (const CProvince* pNeighbour : GetAdjacentProvinces(target))
    {
        // Counted by province, not by country: an owner of three adjacent provinces takes the -1
        // three times, at every success.
        if (pNeighbour->GetOwnerTag().NamesCountry())
            country.ChangeRelation(pNeighbour->GetOwnerTag(), CFixedPoint(-1));
    }
    state.PostLoadProvinces();
    // The player hears of it (the sound is the screen's, with the message).
    if (IsLocalPlayer(tag))
    {
        CList<CMessageValue> values = country.GetMessageValues();
        values.AddTail(CMessageValue::Plain("PROV", target.GetName()));
        SendMessage("COLSUCCESS", values, tag, &target);
    }
}

void CColonyConstruction::Fail(CCountry& country, CProvince& target)
{
    const CCountryTag& tag = country.GetTag();
    // Settlers among others' units or in an owned province may provoke the natives.
    if (!target.GetUnits().IsEmpty() || target.GetOwnerTag().NamesCountry())
    {
        // Hostility counts in twentieths: a value of 5 lets remainders 0 to 4 through, one chance
        // in four. The size test stands first, so no number is drawn where there are no natives.
        if (target.GetNativeSize() > CFixedPoint(0)
            && GetRandom(RANDOM_COLONIST) % 20 < target.GetNativeHostileness())
        {
            GetGameState().NativeUprising(&target, true);
            // An uprising replaces the plain failure message, which is not sent in that case.
            return;
        }
    }
    if (IsLocalPlayer(tag))
    {
        CList<CMessageValue> values = country.GetMessageValues();
        values.AddTail(CMessageValue::Plain("PROV", target.GetName()));
        SendMessage("COLFAIL", values, tag, &target);
    }
}

CString CColonyConstruction::GetModelName() const { return CString("build_colony"); }
