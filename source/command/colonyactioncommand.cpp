/*
 * Burns or takes over the colony a unit stands in, with one flag choosing between the two. Actor
 * and colony are both derived from the unit when the order runs. Execute first raises the actor's
 * infamy, then builds and sends the report, and changes the colony last, because the report and
 * the infamy need its state from before.
 */
#include "command/colonyactioncommand.h"

#include "command/commandreports.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/unit.h"
#include "province/province.h"

namespace
{
    // The change flag that tells the in-game screen that province ownership changed.
    constexpr std::uint32_t OWNERSHIP_CHANGED = 256;

    CString NameOf(const CCountryTag& tag) { return tag.GetName(); }
}

CColonyActionCommand::CColonyActionCommand(std::uint32_t iType, CUnit* pUnit, bool bBurn)
    : CUnitOrderCommand(iType, pUnit), _bBurn(bBurn)
{
}

bool CColonyActionCommand::IsValid()
{
    const CUnit* pUnit = GetUnit().Get();
    const CCountry* pOwner = pUnit != nullptr ? PeekCountry(pUnit->GetOwnerTag()) : nullptr;
    if (pOwner == nullptr)
        return false;
    // The country that owns the unit makes the test, and the flag picks which one.
    return _bBurn ? pOwner->CanBurnColony(*pUnit) : pOwner->CanSeizeColony(*pUnit);
}

void CColonyActionCommand::Execute()
{
    CUnit* pUnit = GetUnit().Get();
    CCountry* pActor = pUnit != nullptr ? PeekCountry(pUnit->GetOwnerTag()) : nullptr;
    CProvince* pColony = pUnit != nullptr ? pUnit->GetLocation() : nullptr;
    if (pActor == nullptr || pColony == nullptr)
        return;
    // Held as copies, since the owner of the colony changes further down and the victim must still
    // be known.
    const CCountryTag actor = pUnit->GetOwnerTag();
    const CCountryTag victim = pColony->GetOwnerTag();
    const CCountryTag player = GetGameState().GetPlayerTag();

    // Both numbers are fixed-point before the division, so the fraction is kept: level 3 adds 0.3.
    pActor->AddBadboy(CFixedPoint(pColony->GetCitySizeLevel()) / CFixedPoint(10));

    // Built before the world changes, so that it names the old owner.
    CList<CMessageValue> values = TitleValues(_bBurn ? player : victim);
    values.AddTail(CMessageValue("ACTOR", NameOf(actor)));
    values.AddTail(CMessageValue("RECIPIENT", NameOf(victim)));
    values.AddTail(CMessageValue(_bBurn ? "RECPIENT" : "RECIPIENTS", NameOf(victim)));
    values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
    values.AddTail(CMessageValue("PROVINCE", pColony->GetName()));
    // One report at most for each machine: the actor's side is tested first, then the victim's,
    // then a player who has discovered the province. For anyone else the type stays null and
    // nothing is sent.
    const char* pType = nullptr;
    if (IsLocalPlayersCountry(actor))
        pType = _bBurn ? "COLONYBURNEDUS" : "COLONYTAKENUS";
    else if (IsLocalPlayersCountry(victim))
        pType = _bBurn ? "COLONYBURNED" : "COLONYTAKEN";
    else if (!player.IsNull() && pColony->IsDiscoveredBy(player))
        pType = _bBurn ? "COLONYBURNEDOTHER" : "COLONYTAKENOTHER";
    if (pType != nullptr)
        DispatchReport(pType, values, actor, pColony, victim);

    const CDate today = GetGameState().GetDate();
    if (_bBurn)
    {
        // Burning empties the city and leaves the province with neither owner nor controller.
        pColony->SetCitySize(CFixedPoint(0), true, false);
        pColony->SetOwner(CCountryTag(), today, true, false);
        pColony->SetController(CCountryTag(), today, true);
    }
    else
    {
        pColony->SetOwner(actor, today, true, false);
        pColony->SetController(actor, today, true);
    }
    // Told last, so that the screen finds the new owner and controller in place.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->NotifyChange(OWNERSHIP_CHANGED, pColony);
}
