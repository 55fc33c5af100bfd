// CRequestCommand ("request", 220): a client asks for one list by kind ("type"): 1 the chat
// channels, 2 the announced games, 3 every account (staff only), 4 the requester's saved
// games and finished tournament games, 5 the announced games the requester plays in, 6 the
// 20 best of the ladder. The answer goes to the requester alone; another kind gets none.
#pragma once

#include "lobby/metaservercommand.h"

class CRequestCommand : public CMetaServerCommand
{
public:
    CRequestCommand();
    CRequestCommand(std::int32_t iKind, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    std::int32_t GetKind() const { return _iKind; }

private:
    void AnswerUsers();
    void AnswerOwnGames();
    void AnswerPlayedGames();
    void AnswerLadder();

    std::int32_t _iKind;    // "type"
};
