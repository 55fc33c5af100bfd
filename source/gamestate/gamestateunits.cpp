// Unit deletion: a unit leaves its country, its province, its transport and the armies it
// carries before it is destroyed; units found dead during the updates wait for the end of the
// daily tick, queued by id.
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/gameeventlisteners.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"
#include "province/province.h"

#include <cstring>
#include <ostream>
#include <vector>

namespace
{
    // The country of a tag, or null when the database does not have that index.
    CCountry* FindCountry(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }

    bool ListsUnit(CCountry* pCountry, const CUnit* pUnit)
    {
        if (pCountry == nullptr)
            return false;
        for (const CUnit* pOwn : pCountry->GetUnits())
        {
            if (pOwn == pUnit)
                return true;
        }
        return false;
    }
}

void CGameState::RemoveUnitLater(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_)
            << "Delete unit next " << pUnit->GetId().GetNumber() << " " << pUnit->GetId().GetType() << std::endl;
    GetPendingUnitDeletions().AddTail(pUnit->GetId());
}

void CGameState::DeleteUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_)
            << "Deleting unit " << pUnit->GetId().GetNumber() << " " << pUnit->GetId().GetType() << std::endl;

    CProvince* pLocation = pUnit->GetLocation();
    // Natives go home: what the uprising took from the province comes back (strength 4.5
    // returns a native size of 45).
    if (std::strcmp(pUnit->GetOwnerTag().GetLetters(), "NAT") == 0 && pLocation != nullptr)
    {
        const CFixedPoint fReturned = pUnit->GetStrength() / CFixedPoint(100) * CFixedPoint(1000);
        pLocation->SetNativeSize(pLocation->GetNativeSize() + fReturned, false);
    }
    // The screen lets go of it first: a selected unit leaves the selection and its panels.
    if (GetScreen() != nullptr)
        GetScreen()->OnUnitDeleted(pUnit);
    // The unit leaves its battle and its siege.
    if (const std::shared_ptr<CCombat> pBattle = pUnit->GetBattle())
        pBattle->RemoveUnit(pUnit, true);
    if (const std::shared_ptr<CCombat> pSiege = pUnit->GetSiege())
        pSiege->RemoveUnit(pUnit, true);

    CArmy* pArmy = pUnit->AsArmy();
    CNavy* pTransport = pArmy != nullptr ? pArmy->GetTransport() : nullptr;
    CCountry* pOwner = FindCountry(pUnit->GetOwnerTag());
    if (pTransport == nullptr && !ListsUnit(pOwner, pUnit))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "pUnit->GetCountry().GetCountry().GetUnits().Contains(pUnit) != true" << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "pUnit->GetCountry(): " << pUnit->GetOwnerTag().GetName() << " (" << pUnit->GetOwnerTag().GetIndex()
            << ") " << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "pUnit->IsArmy(): " << (pUnit->IsArmy() ? 1 : 0)
            << "   pUnit->GetLocation(): " << (pLocation != nullptr ? pLocation->GetName() : CString()) << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "pUnit->GetNumSubUnits(): " << pUnit->GetNumSubUnits() << std::endl;
    }
    if (pOwner != nullptr)
        pOwner->RemoveUnit(pUnit);
    if (pLocation != nullptr)
        pLocation->RemoveUnit(pUnit);
    // Its leader commands no unit from now on.
    pUnit->SetLeader(nullptr);

    if (pTransport != nullptr)
        pTransport->UnloadArmy(pArmy);
    if (CNavy* pNavy = pUnit->AsNavy())
    {
        // Taken off a copy: each deletion unloads its army from the navy's own list.
        std::vector<CArmy*> apCarried;
        for (CArmy* pCarried : pNavy->GetTransportedArmies())
            apCarried.push_back(pCarried);
        for (CArmy* pCarried : apCarried)
        {
            if (pNavy->GetTransportedArmies().Find(pCarried) != nullptr)
                DeleteUnit(pCarried);
        }
    }
    if (pArmy != nullptr)
        NotifyArmyDeleted(pArmy);
    else if (CNavy* pNavy = pUnit->AsNavy())
        NotifyNavyDeleted(pNavy);

    delete pUnit;
}
