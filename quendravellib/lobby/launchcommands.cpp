/*
 * Carries out a client's requests to launch a game, to replace its stored save data and to keep
 * its session alive. The client side compresses the save data in the constructor; the server side
 * reads it back through HandleToken, and Execute verifies the sender before anything else. Launch
 * and update then ask MayChangeGame before they touch the tables. Launch takes one of two paths,
 * chosen by the table layout: the default one stores the save data and enters the players in the
 * game, the other raises their game counters. Only a launch that gets through its path posts an
 * answer.
 */
#include "lobby/launchcommands.h"

#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/gamelaunchedcommand.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbycompression.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbyrows.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }

    // The caller owns the returned buffer.
    CByteBuffer* Compressed(const CByteBuffer& data)
    {
        CByteBuffer* pCompressed = new CByteBuffer();
        CompressBuffer(data, *pCompressed);
        return pCompressed;
    }

    // A copy with a buffer of its own, because each command deletes its data in the destructor.
    CByteBuffer* CopyOf(const CByteBuffer* pData)
    {
        return pData != nullptr ? new CByteBuffer(*pData) : nullptr;
    }

    // "game" and "identity" after the request base: the last "identity" read is the game.
    void WriteGameFields(CPersistentWriter& writer, const CByteBuffer* pData, std::int32_t iGame)
    {
        // Null data leaves the key out altogether, so the reader's buffer stays null as well.
        if (pData != nullptr)
            writer.WriteData(_KEYWORD_GAME_, *pData);
        writer.WriteInt(_KEYWORD_IDENTITY_, iGame);
    }

    bool ReadGameField(CPersistentReader& reader, std::uint32_t iKey, CByteBuffer*& pData, std::int32_t& iGame)
    {
        if (iKey == _KEYWORD_GAME_)
        {
            CByteBuffer* pRead = new CByteBuffer();
            reader.ReadData(*pRead);
            // The old buffer goes only after the new one is read; a repeated "game" key thus
            // replaces the data without leaking it.
            delete pData;
            pData = pRead;
            return true;
        }
        if (iKey == _KEYWORD_IDENTITY_)
        {
            // Taken here, so an "identity" key never gets to the base command's handler.
            reader.ReadInt(iGame);
            return true;
        }
        return false;
    }

    CString IdText(std::int32_t iId)
    {
        return CString(static_cast<int>(iId));
    }
}

// ---- launch ----

CLaunchCommand::CLaunchCommand()
    : CMetaServerCommand(_KEYWORD_LAUNCH_), _pData(nullptr), _iGame(0)
{
}

CLaunchCommand::CLaunchCommand(std::int32_t iGame, CByteBuffer* pSaveData, const CString& sUser,
                               const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_LAUNCH_, sUser, sPassword),
      _pData(pSaveData != nullptr ? Compressed(*pSaveData) : nullptr), _iGame(iGame)
{
    // The command takes ownership of the caller's buffer. The initialiser list has compressed it
    // by now, so it is no longer needed; deleting null does nothing.
    delete pSaveData;
}

CLaunchCommand::CLaunchCommand(const CLaunchCommand& other)
    : CMetaServerCommand(other), _pData(CopyOf(other._pData)), _iGame(other._iGame)
{
}

CLaunchCommand::~CLaunchCommand()
{
    delete _pData;
}

void CLaunchCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    WriteGameFields(writer, _pData, _iGame);
}

void CLaunchCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (!ReadGameField(reader, iKey, _pData, _iGame))
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CLaunchCommand::Execute()
{
    if (!VerifySender())
        return;
    const bool bDefault = CLobbyTables::IsDefaultLayout();
    const CString sId = IdText(_iGame);
    try
    {
        // A refused user gets a log line but no answer.
        if (!MayChangeGame(*GetSender(), CLobbyTables::CreatedGames(), _iGame))
        {
            Log(__LINE__) << "User " << GetVerifiedUser() << " may not launch game " << _iGame << std::endl;
            return;
        }
        // Runs before the status change, so a failed store throws past it and the game is not
        // marked as running.
        if (bDefault)
            StoreGame(sId);
        GetDatabase()->Query(CString("UPDATE ") + CLobbyTables::CreatedGames() + " SET status = $1 WHERE id = $2",
                             {bDefault ? "RUNNING_LOBBY" : "RUNNING", sId});
        if (!bDefault)
        {
            // Must come before RemoveCreatedGames, as the count finds the player list through the
            // application's created games.
            CountPlayers();
            GetApplication()->RemoveCreatedGames(GetVerifiedUser());
        }
        else if (!EnterPlayers(sId))
        {
            // A ladder statement failed, so the client is not told that the game was launched.
            return;
        }
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to store game, game not launched." << std::endl;
        return;
    }
    // Addressed to where the request came from.
    PostAnswer(new CGameLaunchedCommand(GetSenderAddress(), GetSenderPort()));
}

void CLaunchCommand::StoreGame(const CString& sId)
{
    // A launch without save data leaves what is stored as it is.
    if (_pData == nullptr)
        return;
    const CString sText = _pData->ToText();
    // Looked up first to choose between a new row and an update, as a game may be launched with or
    // without an earlier stored state.
    const CQueryResult stored =
        GetDatabase()->Query(CString("SELECT id FROM ") + CLobbyTables::StoredGames() + " WHERE id = $1", {sId});
    if (stored.IsEmpty())
        GetDatabase()->Query(CString("INSERT INTO ") + CLobbyTables::StoredGames() + " (id, games) VALUES ($1, $2)",
                             {sId, sText});
    else
        GetDatabase()->Query(CString("UPDATE ") + CLobbyTables::StoredGames() + " SET games = $1 WHERE id = $2",
                             {sText, sId});
}

void CLaunchCommand::CountPlayers()
{
    CMetaserverApplication* pApplication = GetApplication();
    const CGameRecord* pGame = nullptr;
    for (const CGameRecord* pCandidate : pApplication->GetCreatedGames())
    {
        if (pCandidate->GetIdentity() == _iGame)
        {
            pGame = pCandidate;
            break;
        }
    }
    // Without the record there are no names to count, but the launch itself goes on and is still
    // answered.
    if (pGame == nullptr)
    {
        Log(__LINE__) << "failed to find launched game " << _iGame << std::endl;
        return;
    }
    const CList<CString> aNames = pGame->GetUserList();
    for (const CString& sName : aNames)
    {
        const CMetaserverUser* pUser = pApplication->FindUser(sName);
        // A name the application does not know has no id to count under, so it is passed over.
        if (pUser == nullptr)
            continue;
        // The launching user counts as having started the game, the others as having joined it. A
        // column name cannot be bound as a parameter, so it is joined into the statement from
        // these two fixed texts.
        const char* pColumn = sName == GetVerifiedUser() ? "started_games" : "joined_games";
        const CString sUserId(static_cast<unsigned int>(pUser->GetId()));
        const CQueryResult count = GetDatabase()->Query(
            CString("SELECT ") + pColumn + " FROM " + CLobbyTables::Counters() + " WHERE id = $1", {sUserId});
        // Writes back the value just read plus one, so 4 becomes 5. A database failure here is not
        // caught in this method; it ends the launch in Execute.
        GetDatabase()->Query(CString("UPDATE ") + CLobbyTables::Counters() + " SET " + pColumn + " = $1 WHERE id = $2",
                             {CString(count.GetValue(0, 0).ToInt() + 1), sUserId});
    }
}

bool CLaunchCommand::EnterPlayers(const CString& sId)
{
    CMetaserverApplication* pApplication = GetApplication();
    const CGameRecord* pGame = nullptr;
    for (const CGameRecord* pCandidate : pApplication->GetCreatedGames())
    {
        if (pCandidate->GetIdentity() == _iGame)
        {
            pGame = pCandidate;
            break;
        }
    }
    // Clears the game's earlier entries so that the list below replaces them. A failure is only
    // logged, and the inserts are still tried.
    const CString sDelete = CString("DELETE FROM ") + CLobbyTables::UsersInGames() + " WHERE game = $1";
    try
    {
        GetDatabase()->Query(sDelete, {sId});
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to remove users from game." << std::endl;
        Log(__LINE__) << sDelete << std::endl;
    }
    // No record means nobody to enter, which counts as success, so the launch is answered.
    if (pGame == nullptr)
        return true;
    const CList<CString> aNames = pGame->GetUserList();
    const bool bLadder = pGame->IsLadder();
    for (const CString& sName : aNames)
    {
        const CMetaserverUser* pUser = pApplication->FindUser(sName);
        if (pUser == nullptr)
            continue;
        const CString sUserId(static_cast<unsigned int>(pUser->GetId()));
        try
        {
            GetDatabase()->Query(CString("INSERT INTO ") + CLobbyTables::UsersInGames() +
                                     " (\"user\", game) VALUES ($1, $2)",
                                 {sUserId, sId});
        }
        catch (const CDatabaseException&)
        {
            // Not fatal: the loop goes on, and in a ladder game this player's started count is
            // still raised.
            Log(__LINE__) << "Failed to store user in game. User allready in." << std::endl;
        }
        if (!bLadder)
            continue;
        const CString sSelect = CString("SELECT * FROM ") + CLobbyTables::Ladder() + " WHERE \"user\" = $1";
        CQueryResult row;
        try
        {
            row = GetDatabase()->Query(sSelect, {sUserId});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to access ladder_table" << std::endl;
            Log(__LINE__) << "Query: " << sSelect << std::endl;
            // Ends the loop at the first ladder failure; players handled before this one keep the
            // rows already written.
            return false;
        }
        if (row.IsEmpty())
        {
            try
            {
                // A player's first ladder game: started is 1 because this game is already counted,
                // and the score begins at 1000.
                GetDatabase()->Query(CString("INSERT INTO ") + CLobbyTables::Ladder() +
                                         " (\"user\", started, finnished, won, lost, draw, score) VALUES ($1, 1, 0, 0, "
                                         "0, 0, 1000)",
                                     {sUserId});
            }
            catch (const CDatabaseException&)
            {
                Log(__LINE__) << "Failed to access ladder_table" << std::endl;
                return false;
            }
            // Going on to the update would count this game a second time.
            continue;
        }
        try
        {
            // Index 1 is started, going by the column order of the insert above; a stored 4
            // becomes 5.
            GetDatabase()->Query(CString("UPDATE ") + CLobbyTables::Ladder() + " SET started = $1 WHERE \"user\" = $2",
                                 {CString(row.GetValue(0, 1).ToInt() + 1), sUserId});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to enter user " << sName << " in game " << _iGame << std::endl;
            return false;
        }
    }
    return true;
}

std::uint32_t CLaunchCommand::GetType() const { return _KEYWORD_LAUNCH_; }

CCommand* CLaunchCommand::Clone(const CString& sSessionName) const
{
    // The copy constructor duplicates the save data, so the clone and this command can be deleted
    // in either order.
    CLaunchCommand* pCopy = new CLaunchCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- updategame ----

CUpdateGameCommand::CUpdateGameCommand()
    : CMetaServerCommand(_KEYWORD_UPDATEGAME_), _pData(nullptr), _iGame(0)
{
}

// Unlike the launch constructor, this one leaves the buffer with the caller and stores a
// compressed copy, so _pData is never null here.
CUpdateGameCommand::CUpdateGameCommand(std::int32_t iGame, const CByteBuffer& saveData, const CString& sUser,
                                       const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_UPDATEGAME_, sUser, sPassword), _pData(Compressed(saveData)), _iGame(iGame)
{
}

CUpdateGameCommand::CUpdateGameCommand(const CUpdateGameCommand& other)
    : CMetaServerCommand(other), _pData(CopyOf(other._pData)), _iGame(other._iGame)
{
}

CUpdateGameCommand::~CUpdateGameCommand()
{
    delete _pData;
}

void CUpdateGameCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    // Stands in for missing data, so that an update, unlike a launch, has a "game" key in every
    // case. It must outlive the write call that points to it.
    const CByteBuffer empty;
    WriteGameFields(writer, _pData != nullptr ? _pData : &empty, _iGame);
}

void CUpdateGameCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (!ReadGameField(reader, iKey, _pData, _iGame))
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CUpdateGameCommand::Execute()
{
    if (!VerifySender())
        return;
    Log(__LINE__) << "Storing update." << std::endl;
    // Missing or empty data ends the request here, so an update cannot blank out a stored game.
    if (_pData == nullptr || _pData->GetSize() == 0)
        return;
    try
    {
        // Checked against the TessalineGames table, where a launch uses CreatedGames.
        if (!MayChangeGame(*GetSender(), CLobbyTables::TessalineGames(), _iGame))
        {
            Log(__LINE__) << "User " << GetVerifiedUser() << " may not update game " << _iGame << std::endl;
            return;
        }
        // Only an existing row is changed: for an id with no row the statement does nothing and
        // raises no error, while a launch would insert one.
        GetDatabase()->Query(CString("UPDATE ") + CLobbyTables::StoredGames() + " SET games = $1 WHERE id = $2",
                             {_pData->ToText(), IdText(_iGame)});
    }
    catch (const CDatabaseException&)
    {
        // The failure stays in the log; this command posts no answer in any case.
        Log(__LINE__) << "Failed to store game." << std::endl;
    }
}

std::uint32_t CUpdateGameCommand::GetType() const { return _KEYWORD_UPDATEGAME_; }

CCommand* CUpdateGameCommand::Clone(const CString& sSessionName) const
{
    CUpdateGameCommand* pCopy = new CUpdateGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- keepalive ----

CKeepAliveCommand::CKeepAliveCommand()
    : CMetaServerCommand(_KEYWORD_KEEPALIVE_)
{
}

CKeepAliveCommand::CKeepAliveCommand(const CString& sUser, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_KEEPALIVE_, sUser, sPassword)
{
}

void CKeepAliveCommand::Execute()
{
    // Verifying the sender is the whole job: the result is not used and no answer is posted.
    VerifySender();
}

std::uint32_t CKeepAliveCommand::GetType() const { return _KEYWORD_KEEPALIVE_; }

CCommand* CKeepAliveCommand::Clone(const CString& sSessionName) const
{
    // There is no data beyond the base command's, so the implicit copy constructor is enough.
    CKeepAliveCommand* pCopy = new CKeepAliveCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
