// The game's answer to the host's question whether a client may have sent an order: an
// order for a country goes through only when a player of that machine leads the country.
// A chat line (chatmessage, writetochatbuffer) goes through only when its user is a player of
// that machine and its text is bounded as every sender bounds it (CChatMessage::BoundText: no
// control characters, no colour markers, at most 256 bytes); a system line never comes from a
// client. An empty unit (create_unit) goes through only where a player raises units
// (CCreateUnitCommand::IsWhereAPlayerRaisesUnits). A set_controller comes only from a machine
// with a player, hands back the country that player leads, and once the game runs only
// follows its country's tag change; a pause only in the name of that machine's player; a
// report to the in-game lobby only for the one seat the machine takes. Other commands that
// name no country (CCountryOrder) are left to the command's own rules of who may send it
// (CCommand::MayClientSend, CCommand::MayComeFrom).
#pragma once

#include <cstdint>

class CCommand;

bool IsSentForALedCountry(const CCommand& command, std::uint32_t iMachineId);
// Makes it the sender check of every game host.
void InstallCommandSenderCheck();
