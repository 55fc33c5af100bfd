// The requests of announced games.
//
// "announce" (240): "game" (the record) and "type": true for a newly hosted game, which the
// server stores (its number from the database) and answers with "announcedone"; false only
// registers the game. Only the creator may announce his game; the address is the sender's
// and the port 1632, whatever the client sent. A game whose name or join password is longer
// than CGameRecord::_MAX_TEXT_LENGTH_ is refused (logged, no answer).
//
// "removegame" (242): "game", the creator's user name: the sender's own game leaves the list.
//
// "joingame" (243): "game", the key of the announced game, which is its creator's user name
// (the server keeps announced games by creator), "password" and "type": true enters the game
// (the password must be the game's), false leaves it.
#pragma once

#include "lobby/metaservercommand.h"

class CGameRecord;

class CAnnounceCommand : public CMetaServerCommand
{
public:
    static constexpr std::int32_t _GAME_PORT_ = 1632;

    CAnnounceCommand();
    CAnnounceCommand(const CGameRecord& game, const CString& sUser, const CString& sPassword, bool bNew);
    CAnnounceCommand(const CAnnounceCommand& other);
    CAnnounceCommand& operator=(const CAnnounceCommand&) = delete;
    ~CAnnounceCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CGameRecord* _pGame;    // "game", owned until the server's list takes it
    bool _bNew;             // "type"
};

class CRemoveGameCommand : public CMetaServerCommand
{
public:
    CRemoveGameCommand();
    CRemoveGameCommand(const CString& sCreator, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sCreator;  // "game"
};

class CJoinGameCommand : public CMetaServerCommand
{
public:
    CJoinGameCommand();
    CJoinGameCommand(const CString& sGame, const CString& sUser, bool bEnter, const CString& sGamePassword,
                     const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sGame;             // "game"
    CString _sGamePassword;     // "password"
    bool _bEnter;               // "type"
};
