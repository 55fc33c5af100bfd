/*
 * Keeps one user's place in the lobby: it routes what he types, moves him between channels and
 * games, and settles his games in the database when the record goes. HandleChat passes text to the
 * current channel or carries out a join through JoinChannel, which sets the channel pointer.
 * EnterGame clears that pointer, so ordinary text goes nowhere until the next join. The destructor
 * leaves the channel first and then calls RestoreGames, unless Discard was called.
 */
#include "lobby/metaserveruser.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "lobby/distributechatcommand.h"
#include "lobby/gamerecord.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserverchannel.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaserveruser", iLine, _LOG_METASERVER_);
    }
}

CMetaserverUser::CMetaserverUser(const CString& sName, const CString& sPassword, std::uint32_t iId,
                                 std::uint32_t iAddress, std::uint16_t iPort, const CString& sPasswordSuffix)
    : _sName(sName), _sPassword(sPassword), _iId(iId), _iAddress(iAddress), _iPort(iPort),
      _sPasswordSuffix(sPasswordSuffix), _iType(0), _iIdleSeconds(0), _pChannel(nullptr), _bCleanUp(true)
{
}

CMetaserverUser::~CMetaserverUser()
{
    if (_pChannel != nullptr)
        _pChannel->Leave(this);
    _pChannel = nullptr;
    if (_bCleanUp)
        RestoreGames();
}

bool CMetaserverUser::JoinChannel(CMetaserverChannel* pChannel, const CString& sPassword)
{
    if (pChannel == nullptr)
        return false;
    if (!pChannel->Join(this, sPassword))
    {
        PostLobbyAnswer(new CDistributeChatCommand("Bad password, very bad.", _iAddress, _iPort, true));
        return false;
    }
    // Joining the channel the user is already in must not reach Leave, which would undo the join
    // just made.
    if (_pChannel != nullptr && _pChannel != pChannel)
        _pChannel->Leave(this);
    _pChannel = pChannel;
    return true;
}

void CMetaserverUser::HandleChat(const CString& sText)
{
    const CString sTrimmed = sText.Trim();
    if (sTrimmed.IsEmpty() || sTrimmed.GetAt(0) != '/')
    {
        if (_pChannel != nullptr)
            _pChannel->Chat(sTrimmed, this);
        return;
    }
    // For "/join red blue" the first blank is at 5 and the second at 9: sWord is join, sFirst is
    // red, from 6 up to 9, and sSecond is blue, from 10 on.
    const std::size_t iFirstBlank = sTrimmed.Find(' ');
    const CString sWord = sTrimmed.SubString(1, iFirstBlank);
    CString sFirst;
    CString sSecond;
    if (iFirstBlank != CString::npos)
    {
        const std::size_t iSecondBlank = sTrimmed.Find(' ', iFirstBlank + 1);
        sFirst = sTrimmed.SubString(iFirstBlank + 1, iSecondBlank);
        if (iSecondBlank != CString::npos)
            sSecond = sTrimmed.SubString(iSecondBlank + 1, sTrimmed.Length());
    }
    // The second argument is a channel password: it never reaches the log.
    Log(__LINE__) << "Command: " << sWord << " " << sFirst << (sSecond.IsEmpty() ? "" : " (password given)") << std::endl;
    if (sWord == "join" || sWord == "Join" || sWord == "J" || sWord == "j")
    {
        CMetaserverApplication* pApplication = CMetaserverApplication::Find();
        if (pApplication == nullptr)
            return;
        CMetaserverChannel* pChannel = pApplication->FindChannel(sFirst);
        if (pChannel != nullptr)
        {
            JoinChannel(pChannel, sSecond);
            return;
        }
        // An unknown name makes a new channel, registered with the application before the user
        // joins so that later lookups can find it.
        pChannel = new CMetaserverChannel(sFirst, 0, true);
        pApplication->AddChannel(pChannel);
        JoinChannel(pChannel, CString());
        return;
    }
    // Any other slash word is no command here and is said in the channel, slash included.
    if (_pChannel != nullptr)
        _pChannel->Chat(sTrimmed, this);
}

void CMetaserverUser::EnterGame(CGameRecord& game)
{
    if (_pChannel != nullptr)
        _pChannel->Leave(this);
    _pChannel = nullptr;
    game.AddUser(_sName);
}

void CMetaserverUser::LeaveGame(CGameRecord& game)
{
    game.RemoveUser(_sName);
}

void CMetaserverUser::RestoreGames()
{
    ILobbyDatabase* pDatabase = GetDatabase();
    if (pDatabase == nullptr)
        return;
    const CString sGames = CLobbyTables::TessalineGames();
    // The destructor calls this method, and an exception leaving a destructor ends the program, so
    // database errors are caught and logged. A failed deletion skips the remaining ones but not
    // the status changes below.
    try
    {
        const CQueryResult created = pDatabase->Query(
            CString("SELECT * FROM ") + sGames + " WHERE creator = $1 AND status = 'created' ORDER BY id", {_sName});
        for (std::int32_t i = 0; i < created.GetNumRows(); ++i)
        {
            // Column 0 of SELECT * is taken as the id, so id has to stay the first column of the
            // games table.
            const CString sId = created.GetValue(i, 0);
            pDatabase->Query(CString("DELETE FROM ") + sGames + " WHERE id = $1", {sId});
            pDatabase->Query(CString("DELETE FROM ") + CLobbyTables::StoredGames() + " WHERE id = $1", {sId});
        }
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "failed to remove the unlaunched games of user " << _sName << std::endl;
    }
    // In this order: a game running in the lobby ends as running, not saved.
    const std::pair<const char*, const char*> aChanges[] = {
        {"SAVED", "RUNNING"}, {"RUNNING", "RUNNING_LOBBY"}, {"SAVED", "SAVED_LOBBY"}};
    // A RUNNING_LOBBY game passes the first change untouched and becomes RUNNING in the second;
    // with those two swapped it would go on to SAVED. Each change has its own try, so one failure
    // does not stop the others.
    for (const auto& change : aChanges)
    {
        try
        {
            pDatabase->Query(CString("UPDATE ") + sGames + " SET status = $1 WHERE creator = $2 AND status = $3",
                             {change.first, _sName, change.second});
        }
        catch (const CDatabaseException&)
        {
            Log(__LINE__) << "failed to set games for user " << _sName << std::endl;
        }
    }
}
