#include "command/commandsendercheck.h"

#include "command/countryorder.h"
#include "session/command.h"
#include "gamestate/gamestate.h"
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
    // What an order names that is gone fails the order's own test on every machine anyway.
    if (const CCountryOrder* pOrder = dynamic_cast<const CCountryOrder*>(&command))
        return MachineLeads(iMachineId, pOrder->GetOrderingCountry());
    return true;
}

void InstallCommandSenderCheck()
{
    CGameHost::SetSenderCheck(&IsSentForALedCountry);
}
