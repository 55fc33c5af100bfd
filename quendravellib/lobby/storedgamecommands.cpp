/*
 * Serves lobby requests about games kept in the database: fetching a stored game's data, listing
 * the games a user created, and handing a game to another creator. WriteMembers and HandleToken
 * carry each request's fields as keyword tokens, while Execute does the work and stops at once
 * when VerifySender fails. CStoredGameRequest::Execute holds the whole fetch and leaves only the
 * answer object and the failure text to MakeAnswer and GetFailureText of its subclasses. When the
 * right to a game is missing or a statement fails, no answer is posted; a failed statement is
 * logged with its text.
 */
#include "lobby/storedgamecommands.h"

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/gamelistcommand.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbyrows.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/storedgameanswers.h"
#include "lobby/usertype.h"

#include <ostream>
#include <stdexcept>

namespace
{
    // The caller passes __LINE__, so the entry carries the caller's line. Entries written through
    // LogFailure carry the line inside LogFailure, so there the failure text tells the requests
    // apart.
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }

    // The two lines of a failed statement.
    void LogFailure(const CString& sUser, const CString& sFailure, const CString& sStatement)
    {
        Log(__LINE__) << "User " << sUser << sFailure << std::endl;
        Log(__LINE__) << "Query: " << sStatement << std::endl;
    }
}

// ---- the stored game requests ----

CStoredGameRequest::CStoredGameRequest(std::uint32_t iType, const CGameRecord& game, const CString& sUser,
                                       const CString& sPassword)
    : CMetaServerCommand(iType, sUser, sPassword), _Game(game)
{
}

void CStoredGameRequest::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_GAME_, _Game);
}

void CStoredGameRequest::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_GAME_)
    {
        CMetaServerCommand::HandleToken(reader, iKey);
        return;
    }
    // Starts from a blank record, so fields absent from the incoming object, or left by an earlier
    // "game" token, do not survive in _Game.
    _Game = CGameRecord();
    reader.ReadObject(_Game);
}

void CStoredGameRequest::Execute()
{
    // The check has to pass first: *GetSender() is dereferenced below without a null test.
    if (!VerifySender())
        return;
    const CString sStatement = CString("SELECT * FROM ") + CLobbyTables::StoredGames() + " WHERE id = $1";
    // Holds the text of the statement being run, because the catch block at the end serves both
    // queries and logs this one. Set it before each database step.
    CString sCurrent = sStatement;
    try
    {
        sCurrent = CString("SELECT creator FROM ") + CLobbyTables::TessalineGames() + " WHERE id = $1";
        // The right is checked against the table of games, but the data comes from the separate
        // table of stored games; both are looked up by the same id.
        if (!MayChangeGame(*GetSender(), CLobbyTables::TessalineGames(), _Game.GetIdentity()))
        {
            Log(__LINE__) << "User " << GetVerifiedUser() << " may not have game " << _Game.GetIdentity() << std::endl;
            return;
        }
        sCurrent = sStatement;
        const CQueryResult stored =
            GetDatabase()->Query(sStatement, {CString(static_cast<int>(_Game.GetIdentity()))});
        CByteBuffer* pData = new CByteBuffer();
        try
        {
            // Column 1 of the row holds the saved game as base64 text. The query selects *, so
            // this index depends on the table's column order.
            pData->AppendText(stored.GetValue(0, 1));
        }
        catch (const std::runtime_error&)
        {
            // Bad text does not end the request: the answer still goes out, with the buffer as
            // AppendText left it.
            Log(__LINE__) << "Stored game " << _Game.GetIdentity() << " is no base64 text" << std::endl;
        }
        // The data is attached to a copy, so _Game stays as it was received. The other fields of
        // the answer are those the requester sent, not values read from the database.
        CGameRecord answered(_Game);
        answered.SetGameData(pData);
        PostAnswer(MakeAnswer(answered));
    }
    catch (const CDatabaseException&)
    {
        LogFailure(GetVerifiedUser(), GetFailureText(), sCurrent);
    }
}

CRequestStartOwnCommand::CRequestStartOwnCommand()
    : CStoredGameRequest(_KEYWORD_REQUESTSTARTOWN_, CGameRecord(), CString(), CString())
{
}

CRequestStartOwnCommand::CRequestStartOwnCommand(const CGameRecord& game, const CString& sUser,
                                                 const CString& sPassword)
    : CStoredGameRequest(_KEYWORD_REQUESTSTARTOWN_, game, sUser, sPassword)
{
}

CLobbyAnswer* CRequestStartOwnCommand::MakeAnswer(const CGameRecord& game) const
{
    return new CStartOwnCommand(game, GetSenderAddress(), GetSenderPort());
}

CString CRequestStartOwnCommand::GetFailureText() const
{
    return CString("Failed to start own game ") + CString(static_cast<int>(GetGame().GetIdentity()));
}

std::uint32_t CRequestStartOwnCommand::GetType() const { return _KEYWORD_REQUESTSTARTOWN_; }

CCommand* CRequestStartOwnCommand::Clone(const CString& sSessionName) const
{
    // The copy constructor takes over all members, so a new field in the class needs no change
    // here; just the session name is replaced.
    CRequestStartOwnCommand* pCopy = new CRequestStartOwnCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

CRequestGameCommand::CRequestGameCommand()
    : CStoredGameRequest(_KEYWORD_REQUESTGAME_, CGameRecord(), CString(), CString())
{
}

CRequestGameCommand::CRequestGameCommand(const CGameRecord& game, const CString& sUser, const CString& sPassword)
    : CStoredGameRequest(_KEYWORD_REQUESTGAME_, game, sUser, sPassword)
{
}

CLobbyAnswer* CRequestGameCommand::MakeAnswer(const CGameRecord& game) const
{
    return new CSendGameCommand(game, GetSenderAddress(), GetSenderPort());
}

CString CRequestGameCommand::GetFailureText() const
{
    return CString("Failed to collect game ") + CString(static_cast<int>(GetGame().GetIdentity()));
}

std::uint32_t CRequestGameCommand::GetType() const { return _KEYWORD_REQUESTGAME_; }

CCommand* CRequestGameCommand::Clone(const CString& sSessionName) const
{
    CRequestGameCommand* pCopy = new CRequestGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- requestusersgames ----

CRequestUsersGamesCommand::CRequestUsersGamesCommand()
    : CMetaServerCommand(_KEYWORD_REQUESTUSERSGAMES_)
{
}

// sOwner is the user whose games are wanted and sUser the one who asks; the two may differ, and
// each travels under its own member.
CRequestUsersGamesCommand::CRequestUsersGamesCommand(const CString& sOwner, const CString& sUser,
                                                     const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_REQUESTUSERSGAMES_, sUser, sPassword), _sOwner(sOwner)
{
}

void CRequestUsersGamesCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_USER_, _sOwner);
}

void CRequestUsersGamesCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_USER_)
        reader.ReadString(_sOwner, false);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CRequestUsersGamesCommand::Execute()
{
    if (!VerifySender())
        return;
    const CString sStatement =
        CString("SELECT * FROM ") + CLobbyTables::TessalineGames() + " WHERE creator = $1 ORDER BY id DESC";
    // Declared outside the try block because the rows are read after it; the catch block returns,
    // so the code below sees a completed query.
    CQueryResult result;
    try
    {
        result = GetDatabase()->Query(sStatement, {_sOwner});
    }
    catch (const CDatabaseException&)
    {
        LogFailure(GetVerifiedUser(), CString("failed get games of ") + _sOwner, sStatement);
        return;
    }
    // A user without games gets no answer at all, not an empty list.
    if (result.IsEmpty())
        return;
    CList<CGameRecord*> aGames;
    for (std::int32_t i = 0; i < result.GetNumRows(); ++i)
    {
        // Column 3 holds the status as a name, which StatusFromName turns back into the number the
        // record uses. It is set after GameFromCreatedRow and so replaces whatever status that
        // gave the record.
        CGameRecord* pGame = GameFromCreatedRow(result, i);
        pGame->SetStatus(CGameRecord::StatusFromName(result.GetValue(i, 3)));
        aGames.AddTail(pGame);
    }
    PostAnswer(new CGameListCommand(GetSenderAddress(), GetSenderPort(), aGames, true, 2));
}

std::uint32_t CRequestUsersGamesCommand::GetType() const { return _KEYWORD_REQUESTUSERSGAMES_; }

CCommand* CRequestUsersGamesCommand::Clone(const CString& sSessionName) const
{
    CRequestUsersGamesCommand* pCopy = new CRequestUsersGamesCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- changeowner ----

CChangeOwnerCommand::CChangeOwnerCommand()
    : CMetaServerCommand(_KEYWORD_CHANGEOWNER_), _iGame(0)
{
}

CChangeOwnerCommand::CChangeOwnerCommand(std::uint32_t iGame, const CString& sNewOwner, const CString& sUser,
                                         const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_CHANGEOWNER_, sUser, sPassword), _sNewOwner(sNewOwner), _iGame(iGame)
{
}

void CChangeOwnerCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NEWOWNER_, _sNewOwner);
    writer.WriteUnsigned(_KEYWORD_GAME_, _iGame);
}

void CChangeOwnerCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NEWOWNER_)
        reader.ReadString(_sNewOwner, false);
    else if (iKey == _KEYWORD_GAME_)
        reader.ReadUnsigned(_iGame);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CChangeOwnerCommand::Execute()
{
    if (!VerifySender())
        return;
    const CString sGame(static_cast<unsigned int>(_iGame));
    // Reassigned before each database step below, so that the catch block logs the statement that
    // failed and not the first one.
    CString sStatement = CString("SELECT * FROM ") + CLobbyTables::Users() + " WHERE username = $1";
    try
    {
        // The new owner must be an existing user. An unknown name ends the request silently,
        // before the game itself is looked at.
        const CQueryResult owner = GetDatabase()->Query(sStatement, {_sNewOwner});
        if (owner.IsEmpty())
            return;
        const CMetaserverUser* pSender = GetSender();
        sStatement = CString("SELECT creator FROM ") + CLobbyTables::TessalineGames() + " WHERE id = $1";
        // First of two conditions: the sender must have the right to change this game. Whether the
        // new owner is acceptable is decided separately below.
        if (!MayChangeGame(*pSender, CLobbyTables::TessalineGames(), static_cast<std::int32_t>(_iGame)))
            return;
        sStatement = CString("SELECT * FROM ") + CLobbyTables::UsersInGames() + " WHERE game = $1 AND \"user\" = $2";
        // The players table refers to users by id, hence column 0 of the owner's row and not the
        // name. The column name "user" needs its quotes, since USER is a reserved word in SQL.
        const bool bPlayed = !GetDatabase()->Query(sStatement, {sGame, owner.GetValue(0, 0)}).IsEmpty();
        // One of three grounds is enough. If a creator who is not staff names a user who is not
        // staff and never played in the game, all three are false and the game keeps its creator;
        // had that user played in it, bPlayed alone would allow the change.
        const bool bAllowed =
            bPlayed || IsStaffType(pSender->GetType()) || IsStaffType(UserTypeFromText(owner.GetValue(0, 4)));
        if (!bAllowed)
            return;
        sStatement = CString("UPDATE ") + CLobbyTables::TessalineGames() + " SET creator = $1 WHERE id = $2";
        // The creator column stores the user name, unlike the players table, which stores the id,
        // so _sNewOwner is written as it is.
        GetDatabase()->Query(sStatement, {_sNewOwner, sGame});
    }
    catch (const CDatabaseException&)
    {
        LogFailure(GetVerifiedUser(), CString("failed to set gameowner to ") + _sNewOwner, sStatement);
    }
}

std::uint32_t CChangeOwnerCommand::GetType() const { return _KEYWORD_CHANGEOWNER_; }

CCommand* CChangeOwnerCommand::Clone(const CString& sSessionName) const
{
    CChangeOwnerCommand* pCopy = new CChangeOwnerCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
