#include "command/commandsendercheck.h"

#include "command/chatmessagecommand.h"
#include "command/countryorder.h"
#include "command/createunitcommand.h"
#include "command/pausegamecommand.h"
#include "command/playerconnectedcommand.h"
#include "command/setcontrollercommand.h"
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

    // The machine's player; null for a machine without one.
    const CPlayerRecord* FindMachinePlayer(std::uint32_t iMachineId)
    {
        const CPlayerRecord& player = GetGameState().FindPlayer(static_cast<std::int32_t>(iMachineId));
        return static_cast<std::uint32_t>(player.GetMachineId()) == iMachineId ? &player : nullptr;
    }

    // In the set-up a player picks any country the order's own test allows, and hands the one
    // he leads back to the computer as he does: a pick that kept it would leave a country that
    // no player leads and no computer player either. Once the game runs, a player's country
    // changes hands only when its tag changes (the event's effect moves its player to the new
    // tag); every other change is the host's (the lost players' countries). A machine without
    // a player takes no country at any time.
    bool MayClientSetController(const CSetControllerCommand& command, std::uint32_t iMachineId)
    {
        const CPlayerRecord* pPlayer = FindMachinePlayer(iMachineId);
        if (pPlayer == nullptr)
            return false;
        const CGameState& state = GetGameState();
        if (!state.IsInPlay())
            return !pPlayer->GetTag().NamesCountry() || command.GetOther().GetIndex() == pPlayer->GetTag().GetIndex();
        return command.GetOther().NamesCountry() && command.GetOther().GetIndex() == pPlayer->GetTag().GetIndex() &&
               state.IsTagMove(command.GetOther(), command.GetCountry());
    }

    // A machine takes one seat of the in-game lobby: a report of a player comes for its own
    // seat, or takes a seat still awaited while it holds none; a departure only for its own
    // seat (the host reports the lost ones). A first report of a player nobody awaits goes
    // through: the lobby bans the machine that made it.
    bool MayClientReportPlayer(const CPlayerConnectedCommand& command, std::uint32_t iMachineId)
    {
        const CInGameLobbyListener* pLobby = command.GetLobby().Get();
        if (pLobby == nullptr)
            return true;
        const CPlayerRecord* pSeat = nullptr;
        for (const CPlayerRecord& player : GetGameState().GetPlayers())
            if (static_cast<std::uint32_t>(player.GetMachineId()) == iMachineId && !pLobby->IsAwaited(player.GetName()))
                pSeat = &player;
        if (pSeat != nullptr)
            return pSeat->GetName() == command.GetName();
        return command.IsConnected();
    }
}

bool IsSentForALedCountry(const CCommand& command, std::uint32_t iMachineId)
{
    if (const CSetControllerCommand* pSet = dynamic_cast<const CSetControllerCommand*>(&command))
        return MayClientSetController(*pSet, iMachineId);
    // A player pauses in his own name, so the countdown of another's pause holds for him.
    if (const CPauseGameCommand* pPause = dynamic_cast<const CPauseGameCommand*>(&command))
    {
        const CPlayerRecord* pPlayer = FindMachinePlayer(iMachineId);
        return pPlayer != nullptr && pPlayer->GetName() == pPause->GetName();
    }
    if (const CPlayerConnectedCommand* pReport = dynamic_cast<const CPlayerConnectedCommand*>(&command))
        return MayClientReportPlayer(*pReport, iMachineId);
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
