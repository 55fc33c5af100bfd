// The requests of stored games.
//
// "requeststartown" (282) and "requestgame" (305): "game", a record whose identity names the
// stored game; answered by "startown" or "sendgame" with the record and the stored data
// (empty when nothing is stored). Only the game's creator or staff get it.
//
// "requestusersgames" (304): "user": the games that user created, newest first, as a
// "gamelist" of kind 2 (join passwords never travel).
//
// "changeowner" (284): "newowner" and "game": the creator or staff hand the game to a user
// who played in it, or to anybody when the requester or the new owner is staff. No answer.
#pragma once

#include "lobby/gamerecord.h"
#include "lobby/metaservercommand.h"

// The base of the two requests that fetch a stored game by its record.
class CStoredGameRequest : public CMetaServerCommand
{
public:
    CStoredGameRequest(std::uint32_t iType, const CGameRecord& game, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;

    const CGameRecord& GetGame() const { return _Game; }

protected:
    // The answer with the record and its data.
    virtual CLobbyAnswer* MakeAnswer(const CGameRecord& game) const = 0;
    // The failure text after the user name.
    virtual CString GetFailureText() const = 0;

private:
    CGameRecord _Game;  // "game"
};

class CRequestStartOwnCommand : public CStoredGameRequest
{
public:
    CRequestStartOwnCommand();
    CRequestStartOwnCommand(const CGameRecord& game, const CString& sUser, const CString& sPassword);

    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

protected:
    CLobbyAnswer* MakeAnswer(const CGameRecord& game) const override;
    CString GetFailureText() const override;
};

class CRequestGameCommand : public CStoredGameRequest
{
public:
    CRequestGameCommand();
    CRequestGameCommand(const CGameRecord& game, const CString& sUser, const CString& sPassword);

    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

protected:
    CLobbyAnswer* MakeAnswer(const CGameRecord& game) const override;
    CString GetFailureText() const override;
};

class CRequestUsersGamesCommand : public CMetaServerCommand
{
public:
    CRequestUsersGamesCommand();
    CRequestUsersGamesCommand(const CString& sOwner, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sOwner;    // "user"
};

class CChangeOwnerCommand : public CMetaServerCommand
{
public:
    CChangeOwnerCommand();
    CChangeOwnerCommand(std::uint32_t iGame, const CString& sNewOwner, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sNewOwner;     // "newowner"
    std::uint32_t _iGame;   // "game"
};
