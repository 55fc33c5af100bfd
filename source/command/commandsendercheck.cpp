#include "command/commandsendercheck.h"

#include "command/chatmessagecommand.h"
#include "command/countryorder.h"
#include "command/createunitcommand.h"
#include "lobby/countrychatmessage.h"
#include "lobby/personalmessage.h"
#include "lobby/standardchatmessage.h"
#include "session/writetochatbuffercommand.h"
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

    // The user of a line that names one; null for a system line, which no client sends.
    const CString* ChatUserOf(const CChatMessage* pLine)
    {
        if (const CStandardChatMessage* pStandard = dynamic_cast<const CStandardChatMessage*>(pLine))
            return &pStandard->GetUser();
        if (const CPersonalMessage* pPersonal = dynamic_cast<const CPersonalMessage*>(pLine))
            return &pPersonal->GetUser();
        return nullptr;
    }

    // What a sender makes of a typed line: a peer's line with more is none of a player's.
    bool HoldsBoundText(const CChatMessage* pLine)
    {
        if (pLine == nullptr || !CChatMessage::IsBoundText(pLine->GetMessage()))
            return false;
        const CCountryChatMessage* pCountry = dynamic_cast<const CCountryChatMessage*>(pLine);
        return pCountry == nullptr || CChatMessage::IsBoundText(pCountry->GetName());
    }

    bool IsMachinePlayer(std::uint32_t iMachineId, const CString* pUser)
    {
        if (pUser == nullptr)
            return false;
        for (const CPlayerRecord& player : GetGameState().GetPlayers())
        {
            if (static_cast<std::uint32_t>(player.GetMachineId()) == iMachineId && player.GetName() == *pUser)
                return true;
        }
        return false;
    }
}

bool IsSentForALedCountry(const CCommand& command, std::uint32_t iMachineId)
{
    // A chat line speaks for its user: only that user's machine may send it, and only text
    // as the senders bound it.
    if (const CChatMessageCommand* pChat = dynamic_cast<const CChatMessageCommand*>(&command))
        return IsMachinePlayer(iMachineId, ChatUserOf(pChat->GetLine())) && HoldsBoundText(pChat->GetLine());
    if (const CWriteToChatBufferCommand* pWrite = dynamic_cast<const CWriteToChatBufferCommand*>(&command))
        return IsMachinePlayer(iMachineId, &pWrite->GetUser()) && CChatMessage::IsBoundText(pWrite->GetText());
    // A player raises an empty unit only where his country may: an order for anywhere else
    // is none of the unit window's.
    if (const CCreateUnitCommand* pCreate = dynamic_cast<const CCreateUnitCommand*>(&command))
        return MachineLeads(iMachineId, pCreate->GetOrderingCountry()) && pCreate->IsWhereAPlayerRaisesUnits();
    // What an order names that is gone fails the order's own test on every machine anyway.
    if (const CCountryOrder* pOrder = dynamic_cast<const CCountryOrder*>(&command))
        return MachineLeads(iMachineId, pOrder->GetOrderingCountry());
    return true;
}

void InstallCommandSenderCheck()
{
    CGameHost::SetSenderCheck(&IsSentForALedCountry);
}
