#include "command/commandsendercheck.h"

#include "command/buildunitcommand.h"
#include "command/moveordercommand.h"
#include "command/selecteventoptioncommand.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "session/gamehost.h"

namespace
{
    bool MachineLeads(std::uint32_t iMachineId, const CCountryTag& tag)
    {
        for (const CPlayerRecord& player : GetGameState().GetPlayers())
        {
            if (static_cast<std::uint32_t>(player.GetMachineId()) == iMachineId &&
                player.GetTag().GetIndex() == tag.GetIndex() && tag.GetIndex() != 0)
                return true;
        }
        return false;
    }
}

bool IsSentForALedCountry(const CCommand& command, std::uint32_t iMachineId)
{
    if (const CBuildUnitCommand* pBuild = dynamic_cast<const CBuildUnitCommand*>(&command))
        return MachineLeads(iMachineId, pBuild->GetCountry());
    if (const CMoveOrderCommand* pMove = dynamic_cast<const CMoveOrderCommand*>(&command))
    {
        // A unit that is gone fails the order's own validity on every machine anyway.
        const CUnit* pUnit = pMove->GetUnit().Get();
        return pUnit != nullptr && MachineLeads(iMachineId, pUnit->GetOwnerTag());
    }
    // An event's answer comes from the machine whose player leads the event's country.
    if (const CSelectEventOptionCommand* pAnswer = dynamic_cast<const CSelectEventOptionCommand*>(&command))
        return MachineLeads(iMachineId, pAnswer->GetEventCountry());
    return true;
}

void InstallCommandSenderCheck()
{
    CGameHost::SetSenderCheck(&IsSentForALedCountry);
}
