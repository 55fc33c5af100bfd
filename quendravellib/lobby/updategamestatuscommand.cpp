/*
 * Changes the stored status of a game and, when the game becomes finished, books the result for
 * its players. Execute checks the sender, the status number and the right to the game before it
 * writes, then updates the database first and the application's own record second. CountOutcome
 * runs only after a finished status has been stored; it updates the players' ladder rows from
 * _sWinner and _aDrawers and at the end queues a CLadderCalculator. The command names players by
 * user name, whereas the ladder and the calculator work with user ids, so CountOutcome translates
 * between them.
 */
#include "lobby/updategamestatuscommand.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/gamerecord.h"
#include "lobby/laddercalculator.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/usertype.h"

#include <ostream>

namespace
{
    // Has to agree with the numbering behind CGameRecord::StatusName, because it is compared with
    // _iStatus as a number and with the stored status through its name.
    constexpr std::int32_t FINISHED = 2;

    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }
}

CUpdateGameStatusCommand::CUpdateGameStatusCommand()
    : CMetaServerCommand(_KEYWORD_UPDATEGAMESTATUS_), _iStatus(0), _iGame(0)
{
}

CUpdateGameStatusCommand::CUpdateGameStatusCommand(std::int32_t iGame, std::int32_t iStatus, const CString& sUser,
                                                   const CString& sPassword, const CString& sWinner,
                                                   const CList<CString>& aDrawers)
    : CMetaServerCommand(_KEYWORD_UPDATEGAMESTATUS_, sUser, sPassword), _iStatus(iStatus), _iGame(iGame),
      _sWinner(sWinner), _aDrawers(aDrawers)
{
}

void CUpdateGameStatusCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_STATUS_, _iStatus);
    writer.WriteInt(_KEYWORD_IDENTITY_, _iGame);
    writer.WriteString(_KEYWORD_WINNER_, _sWinner);
    WriteStringList(writer, _KEYWORD_USERSLIST_, _aDrawers);
}

void CUpdateGameStatusCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_STATUS_:
    {
        std::int32_t iStatus = 0;
        // Keeps the low 8 bits, so a received 258 becomes 2 and counts as finished. If the read
        // fails, the previous status stays.
        if (reader.ReadInt(iStatus))
            _iStatus = iStatus & 0xFF;
        break;
    }
    case _KEYWORD_IDENTITY_:
        reader.ReadInt(_iGame);
        break;
    case _KEYWORD_WINNER_:
        reader.ReadString(_sWinner, false);
        break;
    case _KEYWORD_USERSLIST_:
        ReadStringList(reader, _aDrawers);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CUpdateGameStatusCommand::Execute()
{
    if (!VerifySender())
        return;
    Log(__LINE__) << "Changing state..." << std::endl;
    const CString sStatus = CGameRecord::StatusName(_iStatus);
    // The name is what gets stored, so a number without a name is turned away before the database
    // is touched.
    if (sStatus.IsEmpty())
    {
        Log(__LINE__) << "Failed to store game. Gamewithout proper status. ID: " << _iGame << std::endl;
        return;
    }
    const CString sGames = CLobbyTables::CreatedGames();
    const CString sId(static_cast<int>(_iGame));
    CString sStatement = CString("SELECT creator, status FROM ") + sGames + " WHERE id = $1";
    try
    {
        const CQueryResult game = GetDatabase()->Query(sStatement, {sId});
        const CMetaserverUser* pSender = GetSender();
        // The order matters: an unknown game is caught by IsEmpty before column 0 of its row is
        // read. Staff may change games that others created.
        if (game.IsEmpty() || (game.GetValue(0, 0) != GetVerifiedUser() && !IsStaffType(pSender->GetType())))
        {
            Log(__LINE__) << "User " << GetVerifiedUser() << " may not change the status of game " << _iGame << std::endl;
            return;
        }
        // Without this test, a repeated "finished" would run CountOutcome again and add the same
        // game to the players' figures twice. Setting any other status again is allowed, as it has
        // no such effect.
        if (_iStatus == FINISHED && game.GetValue(0, 1) == CGameRecord::StatusName(FINISHED))
        {
            Log(__LINE__) << "Game " << _iGame << " is finished already" << std::endl;
            return;
        }
        sStatement = CString("UPDATE ") + sGames + " SET status = $1 WHERE id = $2";
        // The database comes first: if this throws, the catch block returns, so the record in
        // memory keeps its old status and no outcome is counted.
        GetDatabase()->Query(sStatement, {sStatus, sId});
        if (CGameRecord* pRecord = GetApplication()->FindCreatedGame(game.GetValue(0, 0)))
            pRecord->SetStatus(_iStatus);
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to store game." << std::endl;
        Log(__LINE__) << "Query: " << sStatement << std::endl;
        return;
    }
    // Reached only when the update went through.
    if (_iStatus == FINISHED)
        CountOutcome();
}

void CUpdateGameStatusCommand::CountOutcome()
{
    const CString sId(static_cast<int>(_iGame));
    // Yields id and name of each user entered for the game, in id order. The name is needed to
    // match the winner and drawers from the command, the id to find the ladder row.
    const CString sPlayers = CString("SELECT ") + CLobbyTables::Users() + ".id, " + CLobbyTables::Users() +
                             ".username FROM " + CLobbyTables::Users() + " JOIN " + CLobbyTables::UsersInGames() +
                             " ON " + CLobbyTables::UsersInGames() + ".\"user\" = " + CLobbyTables::Users() +
                             ".id WHERE " + CLobbyTables::UsersInGames() + ".game = $1 ORDER BY " +
                             CLobbyTables::Users() + ".id";
    CQueryResult players;
    try
    {
        players = GetDatabase()->Query(sPlayers, {sId});
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed find users." << std::endl;
        Log(__LINE__) << "Query: " << sPlayers << std::endl;
        return;
    }
    // Stays at this value when no player bears the winner's name, as in a draw.
    std::uint32_t iWinner = CLadderCalculator::_NO_WINNER_;
    std::vector<std::uint32_t> aLosers;
    std::vector<std::uint32_t> aDrawers;
    for (std::int32_t i = 0; i < players.GetNumRows(); ++i)
    {
        const std::uint32_t iUser = static_cast<std::uint32_t>(players.GetValue(i, 0).ToInt());
        const CString sName = players.GetValue(i, 1);
        const CString sUser(static_cast<unsigned int>(iUser));
        CQueryResult row;
        try
        {
            row = GetDatabase()->Query(CString("SELECT * FROM ") + CLobbyTables::Ladder() + " WHERE \"user\" = $1",
                                       {sUser});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to access ladder_table" << std::endl;
            return;
        }
        // Ladder columns by position: 2 finished, 3 won, 4 lost, 5 draw. Every player's finished
        // count rises by one, whatever the result.
        const std::int32_t iFinished = row.GetValue(0, 2).ToInt() + 1;
        std::int32_t iWon = row.GetValue(0, 3).ToInt();
        std::int32_t iLost = row.GetValue(0, 4).ToInt();
        std::int32_t iDraw = row.GetValue(0, 5).ToInt();
        bool bCounted = false;
        if (sName == _sWinner)
        {
            ++iWon;
            bCounted = true;
            iWinner = iUser;
        }
        for (const CString& sDrawer : _aDrawers)
        {
            if (sDrawer != sName)
                continue;
            ++iDraw;
            bCounted = true;
            aDrawers.push_back(iUser);
        }
        // Whoever is neither winner nor drawer has lost. With players A, B and C, winner A and no
        // drawers, A gains a win while B and C each gain a loss and go into aLosers. If all three
        // are listed as drawers and no winner is named, aLosers stays empty.
        if (!bCounted)
        {
            ++iLost;
            aLosers.push_back(iUser);
        }
        // Here draw comes before lost, the reverse of the column order read above, so the
        // parameter list must follow the placeholders. The spelling "finnished" is the column's
        // name in the statement.
        const CString sUpdate = CString("UPDATE ") + CLobbyTables::Ladder() +
                                " SET finnished = $1, won = $2, draw = $3, lost = $4 WHERE \"user\" = $5";
        try
        {
            GetDatabase()->Query(sUpdate, {CString(iFinished), CString(iWon), CString(iDraw), CString(iLost), sUser});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "Failed to enter user " << sName << " in game " << _iGame << std::endl;
            Log(__LINE__) << "Query: " << sUpdate << std::endl;
            return;
        }
    }
    // Queued once per game and after the loop, so the rating change starts only when the figures
    // of all players have been written; each failure above returns before this point.
    GetApplication()->QueueCalculator(new CLadderCalculator(iWinner, aLosers, aDrawers));
}

std::uint32_t CUpdateGameStatusCommand::GetType() const { return _KEYWORD_UPDATEGAMESTATUS_; }

CCommand* CUpdateGameStatusCommand::Clone(const CString& sSessionName) const
{
    CUpdateGameStatusCommand* pCopy = new CUpdateGameStatusCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
