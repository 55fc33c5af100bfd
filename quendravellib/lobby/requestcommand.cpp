/*
 * Answers a client's request for one of the lobby's lists. Execute verifies the sender and then
 * picks the answer by kind: channels and announced games come straight from the application's
 * memory, the others from database queries turned into user or game records. Each answer is a new
 * command addressed to the sender and handed to PostAnswer. When a query throws, the method logs
 * it and returns, so the client gets no answer rather than a partial list.
 */
#include "lobby/requestcommand.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/alluserlistcommand.h"
#include "lobby/channellistreplycommand.h"
#include "lobby/gamelistcommand.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbyrows.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/usertype.h"

#include <ostream>

namespace
{
    // The ladder statement has no limit of its own; the loop in AnswerLadder stops at this many
    // rows.
    constexpr std::int32_t LADDER_LENGTH = 20;

    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }
}

// Kind 0 matches no case in Execute, so a request read without a "type" gets no answer.
CRequestCommand::CRequestCommand()
    : CMetaServerCommand(_KEYWORD_REQUEST_), _iKind(0)
{
}

CRequestCommand::CRequestCommand(std::int32_t iKind, const CString& sUser, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_REQUEST_, sUser, sPassword), _iKind(iKind)
{
}

void CRequestCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_TYPE_, _iKind);
}

void CRequestCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TYPE_)
        reader.ReadInt(_iKind);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CRequestCommand::Execute()
{
    // Has to come first: the answers below rely on the verified user name and the sender for whose
    // data they return.
    if (!VerifySender())
        return;
    CMetaserverApplication* pApplication = GetApplication();
    switch (_iKind)
    {
    case 1:
        PostAnswer(new CChannelListReplyCommand(GetSenderAddress(), GetSenderPort(), pApplication->GetChannels()));
        break;
    case 2:
        // The application keeps its game records, so the list is passed with false here, unlike
        // the freshly built records in AnswerOwnGames.
        PostAnswer(new CGameListCommand(GetSenderAddress(), GetSenderPort(), pApplication->GetCreatedGames(), false, 1));
        break;
    case 3:
        AnswerUsers();
        break;
    case 4:
        AnswerOwnGames();
        break;
    case 5:
        AnswerPlayedGames();
        break;
    case 6:
        AnswerLadder();
        break;
    default:
        break;
    }
}

// Loads all accounts and finds the requester's type in that same list, which saves a second query.
// Someone who is not staff, or has no account row, gets no answer at all.
void CRequestCommand::AnswerUsers()
{
    CList<CUserInfo> aUsers;
    try
    {
        const CQueryResult result =
            GetDatabase()->Query(CString("SELECT * FROM ") + CLobbyTables::Accounts() + " ORDER BY id");
        for (std::int32_t i = 0; i < result.GetNumRows(); ++i)
            aUsers.AddTail(UserFromAccountRow(result, i));
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to get userlist" << std::endl;
        return;
    }
    // Compares with the verified name, so the type checked is that of the account that passed
    // VerifySender.
    const CList<CUserInfo>::CNode* pSelf =
        aUsers.FindIf([this](const CUserInfo& user) { return user.GetName() == GetVerifiedUser(); });
    if (pSelf == nullptr || !IsStaffType(pSelf->GetValue().GetType()))
        return;
    PostAnswer(new CAllUserListCommand(GetSenderAddress(), GetSenderPort(), aUsers, 0));
}

// Collects saved games first and finished tournament games after them, each group by id. The
// records are created here, so this method must delete them if it fails before they are handed to
// the answer.
void CRequestCommand::AnswerOwnGames()
{
    const CString sFirst = CString("SELECT * FROM ") + CLobbyTables::CreatedGames() +
                           " WHERE creator = $1 AND status = 'SAVED' ORDER BY id";
    CList<CGameRecord*> aGames;
    try
    {
        const CQueryResult saved = GetDatabase()->Query(sFirst, {GetVerifiedUser()});
        for (std::int32_t i = 0; i < saved.GetNumRows(); ++i)
        {
            CGameRecord* pGame = GameFromCreatedRow(saved, i);
            // The status is set as a number here, by the query the row came from: 3 for a saved
            // game, 2 for a finished one.
            pGame->SetStatus(3);
            aGames.AddTail(pGame);
        }
        // The tournament query runs only with the default table layout; with another one the
        // answer holds just the saved games.
        if (CLobbyTables::IsDefaultLayout())
        {
            const CQueryResult finished = GetDatabase()->Query(
                CString("SELECT * FROM ") + CLobbyTables::TessalineGames() +
                    " WHERE creator = $1 AND status = 'FINNISHED' AND type = 'TESSALINE_TOURNY' ORDER BY id",
                {GetVerifiedUser()});
            for (std::int32_t i = 0; i < finished.GetNumRows(); ++i)
            {
                CGameRecord* pGame = GameFromCreatedRow(finished, i);
                pGame->SetStatus(2);
                aGames.AddTail(pGame);
            }
        }
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed own games request. Query " << sFirst << std::endl;
        // If the second query fails, the list already holds the saved games. They are deleted too,
        // and nothing is sent.
        aGames.DeleteAll();
        return;
    }
    PostAnswer(new CGameListCommand(GetSenderAddress(), GetSenderPort(), aGames, true, 0));
}

// The database tells which games the user is in, but the records sent are the application's own,
// found by creator. They are therefore not deleted on failure and are passed with false.
void CRequestCommand::AnswerPlayedGames()
{
    CMetaserverApplication* pApplication = GetApplication();
    const CMetaserverUser* pUser = GetSender();
    CList<CGameRecord*> aGames;
    try
    {
        // "user" stands in quotes because it is a reserved word in PostgreSQL. A missing sender is
        // looked up as id 0.
        const CQueryResult result = GetDatabase()->Query(
            CString("SELECT ") + CLobbyTables::TessalineGames() + ".creator, " + CLobbyTables::TessalineGames() +
                ".id FROM " + CLobbyTables::TessalineGames() + " JOIN " + CLobbyTables::UsersInGames() + " ON " +
                CLobbyTables::UsersInGames() + ".game = " + CLobbyTables::TessalineGames() + ".id WHERE " +
                CLobbyTables::UsersInGames() + ".\"user\" = $1 ORDER BY " + CLobbyTables::TessalineGames() + ".id",
            {CString(static_cast<unsigned int>(pUser != nullptr ? pUser->GetId() : 0))});
        for (std::int32_t i = 0; i < result.GetNumRows(); ++i)
        {
            CGameRecord* pGame = pApplication->FindCreatedGame(result.GetValue(i, 0));
            // The look-up goes by creator alone, so the id has to match as well. If the row says
            // game 12 but the creator's announced game is 15, the row is skipped.
            if (pGame != nullptr && pGame->GetIdentity() == result.GetValue(i, 1).ToInt())
                aGames.AddTail(pGame);
        }
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to find users games" << std::endl;
        return;
    }
    PostAnswer(new CGameListCommand(GetSenderAddress(), GetSenderPort(), aGames, false, 0));
}

// Sorts by score, highest first, and by user id among equal scores, so that tied players keep the
// same order from one request to the next.
void CRequestCommand::AnswerLadder()
{
    const CString sStatement = CString("SELECT * FROM ") + CLobbyTables::Users() + " JOIN " + CLobbyTables::Ladder() +
                               " ON " + CLobbyTables::Users() + ".id = " + CLobbyTables::Ladder() + ".\"user\" ORDER BY " +
                               CLobbyTables::Ladder() + ".score DESC, " + CLobbyTables::Users() + ".id";
    CList<CUserInfo> aUsers;
    try
    {
        const CQueryResult result = GetDatabase()->Query(sStatement);
        for (std::int32_t i = 0; i < result.GetNumRows() && i < LADDER_LENGTH; ++i)
        {
            CUserInfo user = UserFromUsersRow(result, i);
            // Columns are read by position in the joined row, the users' columns before the
            // ladder's, so a column added to the users table shifts these indices. Column 12 loses
            // its fraction: "14.7" becomes 14. The last argument is the rank, which is 1 for row
            // 0.
            user.SetLadder(result.GetValue(i, 7).ToInt(), result.GetValue(i, 8).ToInt(), result.GetValue(i, 10).ToInt(),
                           result.GetValue(i, 9).ToInt(), result.GetValue(i, 11).ToInt(),
                           static_cast<std::int32_t>(result.GetValue(i, 12).ToDouble()), i + 1);
            aUsers.AddTail(user);
        }
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to get ladder" << std::endl;
        Log(__LINE__) << "Query: " << sStatement << std::endl;
        return;
    }
    PostAnswer(new CAllUserListCommand(GetSenderAddress(), GetSenderPort(), aUsers, 1));
}

std::uint32_t CRequestCommand::GetType() const { return _KEYWORD_REQUEST_; }

// The copy constructor carries over the kind; only the session name is replaced. The caller
// receives a new object on the heap.
CCommand* CRequestCommand::Clone(const CString& sSessionName) const
{
    CRequestCommand* pCopy = new CRequestCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
