/*
 * Keeps one cardinal's saved state and works out what a bribe costs a country and how likely it is
 * to succeed. Saved fields go out through WriteMembers and come back one key at a time through
 * HandleToken, which also registers the cardinal once his id is known. Cost and chance both read
 * the change count, the seat and the controller's religion, so a call to SetController shifts
 * later bribes. GetSuitor gathers the part of the chance that depends on the country alone, and
 * the longer GetBribeChance adds the part that depends on the cardinal.
 */
#include "country/cardinal.h"

#include "country/country.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/personids.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    CFixedPoint CountryModifier(const CCountry& country, std::uint32_t iKeyword)
    {
        // A keyword with no modifier kind comes back as a negative index, which must not reach
        // GetModifierTotal.
        const int iKind = FindModifierKindIndex(iKeyword);
        return iKind >= 0 ? country.GetModifierTotal(iKind) : CFixedPoint();
    }
}

CCardinal::CCardinal() : _iLocation(0), _iChanges(0)
{
}

CCardinal::~CCardinal() = default;

void CCardinal::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
    if (_iChanges != 0)
        writer.WriteInt(_KEYWORD_BADBOY_, _iChanges);
    writer.WriteString(_KEYWORD_CONTROLLER_, _controller.GetText());
    CIdObject::WriteMembers(writer);
}

void CCardinal::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iLocation);
        break;
    case _KEYWORD_BADBOY_:
        reader.ReadInt(_iChanges);
        break;
    case _KEYWORD_CONTROLLER_:
    {
        CString sTag;
        reader.ReadString(sTag);
        _controller = GetCountryDatabase()->FindTag(sTag);
        break;
    }
    default:
        // The base class has to read the id first; only then can the cardinal be registered under
        // it.
        CIdObject::HandleToken(reader, iKey);
        if (iKey == _KEYWORD_ID_ && !GetId().IsNull())
            Register(GetId(), CString());
        break;
    }
}

void CCardinal::SetController(const CCountryTag& tag)
{
    // Tested on the old controller, before the overwrite: a cardinal held by no country takes his
    // first one uncounted.
    if (_controller.NamesCountry())
        ++_iChanges;
    _controller = tag;
}

CProvince* CCardinal::GetLocation() const
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || _iLocation <= 0 || _iLocation >= pState->GetProvinceCount())
        return nullptr;
    return pState->GetProvince(_iLocation);
}

void CCardinal::AssignNewId()
{
    // A counter at 7 gives id {42, 7} and is left at 8 for the next cardinal.
    const std::int32_t iNumber = CPersonIds::GetCardinal();
    CPersonIds::SetCardinal(iNumber + 1);
    Register(CId(CPersonIds::_ID_TYPE_CARDINAL_, static_cast<std::uint32_t>(iNumber)), CString());
}

bool CCardinal::IsControlledByPapist() const
{
    // No existing controller counts as not papist, which makes the bribe cheap and likely.
    const CCountry* pController = PeekCountry(_controller);
    return pController != nullptr && pController->GetReligion() != nullptr && pController->GetReligion()->HasPapacy();
}

bool CCardinal::IsInProvinceOf(const CCountryTag& country) const
{
    const CProvince* pLocation = GetLocation();
    return pLocation != nullptr && pLocation->GetOwnerTag().GetIndex() == country.GetIndex();
}

CFixedPoint CCardinal::GetBribeCost(const CCountryTag& country) const
{
    // Owner of his province, two changes, modifier 0.1: 50 - 10 + 10 = 50, times 1.1 is 55; a
    // controller without the papacy brings it to 2.2.
    CFixedPoint fCost(50);
    if (IsInProvinceOf(country))
        fCost = fCost - CFixedPoint(10);
    fCost = fCost + CFixedPoint(5) * CFixedPoint(_iChanges);
    if (const CCountry* pCountry = PeekCountry(country))
        fCost = fCost * (CFixedPoint(1) + CountryModifier(*pCountry, _KEYWORD_MISSIONARY_COST_));
    if (!IsControlledByPapist())
        fCost = fCost / CFixedPoint(25);
    return fCost;
}

int CCardinal::GetBribeChance(const CCountryTag& country) const
{
    return GetBribeChance(country, GetSuitor(country));
}

CCardinal::SSuitor CCardinal::GetSuitor(const CCountryTag& country)
{
    SSuitor suitor;
    suitor._pCountry = PeekCountry(country);
    // Missionaries 1, badboy 3, prestige 0.5 and DIP 6 give 20 + 5 - 3 + 5 + 6 = 33; scaling comes
    // before ToInt so that fractions count.
    if (const CCountry* pCountry = suitor._pCountry)
    {
        // Whole numbers, summed in any order alike.
        suitor._iStanding = 20 + (CountryModifier(*pCountry, _KEYWORD_MISSIONARIES_) * CFixedPoint(5)).ToInt()
                            - pCountry->GetBadboy().ToInt() + (pCountry->GetPrestige() * CFixedPoint(10)).ToInt()
                            + pCountry->GetMonarch()->GetDIP();
    }
    return suitor;
}

int CCardinal::GetBribeChance(const CCountryTag& country, const SSuitor& suitor) const
{
    const CCountry* pCountry = suitor._pCountry;
    if (pCountry == nullptr)
        return 1;
    const CCountry* pController = PeekCountry(_controller);
    int iChance = suitor._iStanding;
    if (pController != nullptr)
        iChance += pController->GetBadboy().ToInt();
    // A controller without a record has no ruler: the placeholder's skill.
    iChance -= pController != nullptr ? pController->GetMonarch()->GetDIP() : GetNullMonarch()->GetDIP();
    const CProvince* pLocation = GetLocation();
    const CCulture* pCulture = pLocation != nullptr ? pLocation->GetCulture() : nullptr;
    const CCulture* pPrimary = pCountry->GetPrimaryCulture();
    if (pCulture != nullptr && pCulture == pPrimary)
        iChance += 10;
    else if (pCulture != nullptr && ((pPrimary != nullptr && pPrimary->GetGroup() != nullptr &&
                                       pCulture->GetGroup() == pPrimary->GetGroup()) ||
                                      pCountry->IsAcceptedCulture(pCulture)))
        iChance += 5;
    iChance -= _iChanges;
    if (!IsControlledByPapist())
        iChance += 99;
    if (IsInProvinceOf(country))
        iChance += 20;
    // Standing 33, controller badboy 4 and DIP 6, same culture, two changes: 33 + 4 - 6 + 10 - 2 =
    // 39; a controller without the papacy makes it 138, cut to 95.
    return std::clamp(iChance, 1, 95);
}

bool CCardinal::CanBribe(const CCountryTag& country) const
{
    if (country.GetIndex() == _controller.GetIndex())
        return false;
    const CCountry* pCountry = PeekCountry(country);
    return pCountry != nullptr && pCountry->GetTreasury() >= GetBribeCost(country);
}
