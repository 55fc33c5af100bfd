/*
 * Passes an answer's type and peer to CCommand and gives the answers a shared way to read a kind
 * and turn it into a receiver id.
 */
#include "lobby/lobbyanswer.h"

#include "foundation/persistentreader.h"

CLobbyAnswer::CLobbyAnswer(std::uint32_t iType, std::uint32_t iAddress, std::uint16_t iPort)
    : CCommand(iType, true, iAddress, iPort)
{
}

bool CLobbyAnswer::IsLobbyCommand() const { return true; }

bool CLobbyAnswer::IsValid() { return true; }

void CLobbyAnswer::ReadKind(CPersistentReader& reader, std::int32_t& iKind)
{
    std::int32_t iValue = 0;
    // The mask keeps one byte: 257 reads as kind 1, and -1 as 255.
    if (reader.ReadInt(iValue))
        iKind = iValue & 0xFF;
}

CId CLobbyAnswer::UserRecordReceiver(std::int32_t iKind)
{
    return iKind == 0 ? FIXED_ID_ADMINISTRATOR : iKind == 1 ? FIXED_ID_USER_GAMES : NULL_ID;
}
