// The pirates: on the authority, a chance each day of one more pirate ship off the richest,
// least defended colonial port that nobody guards and that has not seen pirates lately. The
// decisions draw from the game state's private generator and reach the other machines only
// as the build order they post. An event's pirates are made at once on every machine alike.
#include "gamestate/gamestate.h"

#include "command/buildunitcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "province/port.h"
#include "province/province.h"

namespace
{
    constexpr int RECENT_ZONE_LIMIT = 10;
    // Hundredths of a chance per day.
    constexpr int SPAWN_CHANCE_LIMIT = 5;

    CCountryTag FindPirateTag()
    {
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        return pDatabase != nullptr ? pDatabase->FindTag("PIR") : CCountryTag();
    }

    CCountry* CountryAt(const CGameState& state, const CCountryTag& tag)
    {
        const int iIndex = tag.GetIndex();
        return iIndex >= 0 && iIndex < state.GetCountryCount() ? state.GetCountry(iIndex) : nullptr;
    }

    // Ports on the home continent, or in the province group of the owner's capital, are not
    // colonial. Province groups may be missing: only two known groups are compared.
    bool IsHomePort(const CGameState& state, const CProvince& province)
    {
        const CCountry* pOwner = CountryAt(state, province.GetOwnerTag());
        const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
        if (pCapital == nullptr)
            return false;
        if (province.GetContinent() == pCapital->GetContinent())
            return true;
        return province.GetProvinceGroup() != nullptr && province.GetProvinceGroup() == pCapital->GetProvinceGroup();
    }
}

void CGameState::UpdatePirates()
{
    if (!HasAuthority())
        return;
    const CCountryTag pirates = FindPirateTag();
    if (!pirates.NamesCountry())
        return;
    CCountry* pPirates = CountryAt(*this, pirates);
    if (pPirates == nullptr)
        return;
    if (GetPirateRandom().Next() % 100 > SPAWN_CHANCE_LIMIT)
        return;

    int iPorts = 0;
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetCountry(i);
        if (pCountry != nullptr && pCountry->Exists())
            iPorts += pCountry->GetConnectedPortCount();
    }
    CFixedPoint fTarget = CFixedPoint(iPorts) / CFixedPoint(100);
    if (fTarget < CFixedPoint(1))
        fTarget = CFixedPoint(1);
    if (!(pPirates->GetNavySize() < fTarget))
        return;

    CProvince* pSeaZone = ChoosePirateSeaZone();
    if (pSeaZone == nullptr)
        return;
    SpawnPirateShip(pSeaZone);

    CList<CProvince*>& recent = GetRecentPirateZones();
    recent.AddTail(pSeaZone);
    if (recent.GetCount() > RECENT_ZONE_LIMIT)
        recent.RemoveHead();
}

CProvince* CGameState::ChoosePirateSeaZone()
{
    CFixedPoint fBest(-99999);
    CProvince* pResult = nullptr;
    CList<CProvince*>& recent = GetRecentPirateZones();
    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        CProvince* pProvince = GetProvince(i);
        if (pProvince == nullptr || !pProvince->HasPort() || pProvince->GetPort() == nullptr)
            continue;
        CPort* pPort = pProvince->GetPort();
        CFixedPoint fScore = pProvince->GetBaseTax();
        const int iZone = pPort->GetSeaZone();
        if (iZone <= 0 || iZone >= GetProvinceCount() || GetProvince(iZone) == nullptr)
            continue;
        CProvince* pSeaZone = GetProvince(iZone);
        if (!pSeaZone->GetUnits().IsEmpty())
            continue;
        if (IsHomePort(*this, *pProvince))
            continue;
        if (recent.Find(pSeaZone) != nullptr)
            continue;
        fScore += CFixedPoint(GetPirateRandom().Next() % 10);
        if (!pPort->GetNavies().IsEmpty())
            fScore = fScore / CFixedPoint(pPort->GetNavies().GetCount());
        if (pProvince->GetFortLevel() > 0)
            fScore = fScore / CFixedPoint(pProvince->GetFortLevel());
        if (fScore > fBest)
        {
            fBest = fScore;
            pResult = pSeaZone;
        }
    }
    return pResult;
}

CUnitType* CGameState::FindPirateShipType(const CProvince& seaZone, CRandom& random) const
{
    const int iCategory = random.Next() % 100 < 50 ? CUnitType::_TYPE_BIG_SHIP_ : CUnitType::_TYPE_LIGHT_SHIP_;
    // A sea zone nobody owns yields the types of the country at the null tag's index. That
    // country is made without a file and never has a ship type, so the pirates' own types
    // stand in; without them no pirate would ever be built.
    const CCountry* pOwner = CountryAt(*this, seaZone.GetOwnerTag());
    CUnitType* pType = pOwner != nullptr ? pOwner->GetUnitType(iCategory) : nullptr;
    if (pType == nullptr || !pType->IsValid())
    {
        const CCountry* pPirates = CountryAt(*this, FindPirateTag());
        pType = pPirates != nullptr ? pPirates->GetUnitType(iCategory) : nullptr;
    }
    return pType != nullptr && pType->IsValid() ? pType : nullptr;
}

void CGameState::CreatePirate(CProvince& province, CRandom& random)
{
    CCountry* pPirates = CountryAt(*this, FindPirateTag());
    if (pPirates == nullptr || !FindPirateTag().NamesCountry())
        return;
    CProvince* pSeaZone = province.IsLand() ? nullptr : &province;
    if (pSeaZone == nullptr && province.HasPort() && province.GetPort() != nullptr)
    {
        const int iZone = province.GetPort()->GetSeaZone();
        pSeaZone = iZone > 0 && iZone < GetProvinceCount() ? GetProvince(iZone) : nullptr;
    }
    if (pSeaZone == nullptr)
        return;
    if (const CUnitType* pType = FindPirateShipType(*pSeaZone, random))
        pPirates->RaiseUnitOfOne(*pType, *pSeaZone);
}

void CGameState::SpawnPirateShip(CProvince* pSeaZone)
{
    if (!HasAuthority() || pSeaZone == nullptr)
        return;
    const CCountryTag pirates = FindPirateTag();
    const CUnitType* pType = FindPirateShipType(*pSeaZone, GetPirateRandom());
    if (pType == nullptr)
        return;
    // Drawn one after the other, the ship's id first, as every poster of the order does.
    const CId shipId = GenerateId();
    const CId unitId = GenerateId();
    // A mercenary value above 0 completes the order at once; the pirates hire from no pool.
    PostToScreenSession(new CBuildUnitCommand(pirates, pType, pSeaZone->GetId(), shipId, unitId, 1));
}
