// CLobbyAnswer: the base of every lobby answer (server to client). Built with the address
// and port of the request it answers, and sent at once to that one peer; never executed on
// the server, whose requests only derive CMetaServerCommand. Every lobby command is kept in
// the client session's record and is always valid.
#pragma once

#include "session/command.h"

class CLobbyAnswer : public CCommand
{
public:
    CLobbyAnswer(std::uint32_t iType, std::uint32_t iAddress, std::uint16_t iPort);

    bool IsLobbyCommand() const override;
    bool IsValid() override;
};
