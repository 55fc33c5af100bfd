#include "lobby/lobbyanswer.h"

CLobbyAnswer::CLobbyAnswer(std::uint32_t iType, std::uint32_t iAddress, std::uint16_t iPort)
    : CCommand(iType, true, iAddress, iPort)
{
}

bool CLobbyAnswer::IsLobbyCommand() const { return true; }

bool CLobbyAnswer::IsValid() { return true; }
