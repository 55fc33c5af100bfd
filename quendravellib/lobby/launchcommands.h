// The requests of a game's start and its stored data.
//
// "launch" (246): "game" (the bzip2-compressed save data, only when there is some) and
// "identity" (the game's number; it also stands under the base's own "identity" key, and
// the last one read, the number, counts). The server records the start and answers
// "gamelaunched"; only the game's creator or staff may launch it.
//
// "updategame" (250): the same fields, always with data: the stored game's data is replaced;
// only by the game's creator or staff.
//
// "keepalive" (249): no fields; the sender check alone, which keeps the login alive.
#pragma once

#include "lobby/metaservercommand.h"

class CByteBuffer;

class CLaunchCommand : public CMetaServerCommand
{
public:
    CLaunchCommand();
    // Takes the save data (null for none) and keeps a compressed copy of it.
    CLaunchCommand(std::int32_t iGame, CByteBuffer* pSaveData, const CString& sUser, const CString& sPassword);
    CLaunchCommand(const CLaunchCommand& other);
    CLaunchCommand& operator=(const CLaunchCommand&) = delete;
    ~CLaunchCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    std::int32_t GetGame() const { return _iGame; }

private:
    void StoreGame(const CString& sId);
    // False when the request ends without an answer.
    bool EnterPlayers(const CString& sId);
    void CountPlayers();

    CByteBuffer* _pData;    // "game", compressed, owned; null for none
    std::int32_t _iGame;    // "identity"
};

class CUpdateGameCommand : public CMetaServerCommand
{
public:
    CUpdateGameCommand();
    // The caller keeps the save data; the request holds a compressed copy.
    CUpdateGameCommand(std::int32_t iGame, const CByteBuffer& saveData, const CString& sUser, const CString& sPassword);
    CUpdateGameCommand(const CUpdateGameCommand& other);
    CUpdateGameCommand& operator=(const CUpdateGameCommand&) = delete;
    ~CUpdateGameCommand() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CByteBuffer* _pData;    // "game", compressed, owned
    std::int32_t _iGame;    // "identity"
};

class CKeepAliveCommand : public CMetaServerCommand
{
public:
    CKeepAliveCommand();
    CKeepAliveCommand(const CString& sUser, const CString& sPassword);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};
