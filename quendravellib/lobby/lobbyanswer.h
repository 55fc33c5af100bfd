// CLobbyAnswer: the base of every lobby answer (server to client). Built with the address
// and port of the request it answers, and sent at once to that one peer; never executed on
// the server, whose requests only derive CMetaServerCommand. Every lobby command is kept in
// the client session's record and is always valid.
#pragma once

#include "foundation/id.h"
#include "session/command.h"

class CLobbyAnswer : public CCommand
{
public:
    CLobbyAnswer(std::uint32_t iType, std::uint32_t iAddress, std::uint16_t iPort);

    bool IsLobbyCommand() const override;
    bool IsValid() override;

protected:
    // A list kind or look-up kind: the low 8 bits of the integer read; unchanged when the
    // value does not convert.
    static void ReadKind(CPersistentReader& reader, std::int32_t& iKind);
    // The receiver of user records by kind: 0 the administrator window, 1 the user games and
    // ladder receiver; the null id for any other kind.
    static CId UserRecordReceiver(std::int32_t iKind);
};
