// CGameRecordAnswer: the base of the answers that carry one game record under "game": the
// stored game ("announcedone"), a stored game to host again ("startown") and a stored game
// sent ("sendgame"). The record is the answer's own copy.
#pragma once

#include "lobby/gamerecord.h"
#include "lobby/lobbyanswer.h"

class CGameRecordAnswer : public CLobbyAnswer
{
public:
    CGameRecordAnswer(std::uint32_t iType, const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CGameRecord& GetGame() const { return _Game; }

private:
    CGameRecord _Game;  // "game"
};

// "announcedone" (245): the game the server stored, with its id, address, port and date; to
// the login window's game handler (28, 31).
class CAnnounceDoneCommand : public CGameRecordAnswer
{
public:
    CAnnounceDoneCommand();
    CAnnounceDoneCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};
