// CGameListCommand ("gamelist", 239): game records for one client: "gamelist" (only with a
// record: one "game" block each) and "type", the list kind that picks the receiver: 1 the
// game list window (28, 30), 0 the stored-games receiver (28, 35), 2 the user games receiver
// (28, 36); "type" keeps the low 8 bits of what is read.
//
// A game's join password never leaves the server: a record that has one is written with the
// placeholder instead, so a joining player types it and the server checks it.
//
// A list read from the network owns its records; a server's list of its own games does not.
// The clone of an owning list owns copies.
#pragma once

#include "foundation/list.h"
#include "lobby/lobbyanswer.h"

class CGameRecord;

class CGameListCommand : public CLobbyAnswer
{
public:
    CGameListCommand();
    CGameListCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CGameRecord*>& aGames, bool bOwns,
                     std::int32_t iKind);
    CGameListCommand(const CGameListCommand& other);
    CGameListCommand& operator=(const CGameListCommand&) = delete;
    ~CGameListCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CList<CGameRecord*>& GetGames() const { return _aGames; }
    std::int32_t GetKind() const { return _iKind; }
    bool OwnsGames() const { return _bOwns; }

private:
    CList<CGameRecord*> _aGames;    // "gamelist"
    std::int32_t _iKind;            // "type"
    bool _bOwns;                    // deletes the records; never written
};
