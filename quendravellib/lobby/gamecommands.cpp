/*
 * Runs on the server what clients ask about announced games: opening one, taking it off the list,
 * entering and leaving it. Each request is filled by HandleToken, and its Execute first verifies
 * the sender and then works on the application's list of created games, whose key is the creator's
 * user name. A new game passes through the database before it reaches that list, because its
 * number comes from there. Most refusals end in a plain return, so the client gets no answer to
 * them.
 */
#include "lobby/gamecommands.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/gamerecord.h"
#include "lobby/gamerecordanswer.h"
#include "lobby/lobbydatabase.h"
#include "foundation/keywords.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/passwordhash.h"

#include <ostream>

namespace
{
    // The line is a parameter because __LINE__ expands where it is written; used in here, it would
    // give the same number for every message.
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }
}

// ---- announce ----

CAnnounceCommand::CAnnounceCommand()
    : CMetaServerCommand(_KEYWORD_ANNOUNCE_), _pGame(nullptr), _bNew(true)
{
}

// The record is copied, so the caller keeps its own and may change or delete it afterwards.
CAnnounceCommand::CAnnounceCommand(const CGameRecord& game, const CString& sUser, const CString& sPassword, bool bNew)
    : CMetaServerCommand(_KEYWORD_ANNOUNCE_, sUser, sPassword), _pGame(new CGameRecord(game)), _bNew(bNew)
{
}

// The destructor deletes the record, so each copy needs one of its own; a command without a record
// copies as one without.
CAnnounceCommand::CAnnounceCommand(const CAnnounceCommand& other)
    : CMetaServerCommand(other), _pGame(other._pGame != nullptr ? new CGameRecord(*other._pGame) : nullptr),
      _bNew(other._bNew)
{
}

CAnnounceCommand::~CAnnounceCommand()
{
    delete _pGame;
}

void CAnnounceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    // Without a record the "game" key is left out, and the reading side then keeps its null
    // pointer.
    if (_pGame != nullptr)
        writer.WriteObject(_KEYWORD_GAME_, *_pGame);
    writer.WriteBool(_KEYWORD_TYPE_, _bNew);
}

void CAnnounceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GAME_:
        // A repeated "game" key replaces the earlier record. The new one is stored in the member
        // before it is read, so the destructor frees it even when reading breaks off.
        delete _pGame;
        _pGame = new CGameRecord();
        reader.ReadObject(*_pGame);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadBool(_bNew);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CAnnounceCommand::Execute()
{
    // The order matters: the verified name is compared only after the sender has been verified,
    // and the null test comes before the record is used. The last test keeps a user from
    // announcing a game under another's name.
    if (!VerifySender() || _pGame == nullptr || _pGame->GetCreator() != GetVerifiedUser())
        return;
    // Stored, listed to everyone and logged: bounded as a user's name is.
    if (_pGame->GetName().Length() > CGameRecord::_MAX_TEXT_LENGTH_ ||
        _pGame->GetPassword().Length() > CGameRecord::_MAX_TEXT_LENGTH_)
    {
        // Only the lengths are logged, not the texts, since these have no upper bound at this
        // point. A text of exactly the maximum length is still accepted.
        Log(__LINE__) << "Game of " << GetVerifiedUser() << " refused: a name of " << _pGame->GetName().Length()
                      << " bytes or a password of " << _pGame->GetPassword().Length() << " bytes, more than "
                      << CGameRecord::_MAX_TEXT_LENGTH_ << std::endl;
        return;
    }
    CMetaserverApplication* pApplication = GetApplication();
    if (_bNew)
    {
        // A new game gets the server's clock, replacing the date the client sent; a game that is
        // only registered keeps the date and number in its record.
        std::int32_t aNow[5];
        CMetaserverApplication::GetCurrentDateTime(aNow);
        _pGame->SetDateTime(aNow[0], aNow[1], aNow[2], aNow[3], aNow[4]);
        // The default table layout has ladder and type columns, the other one has neither, so each
        // needs its own statement. The values are passed apart from the SQL text and in the order
        // of their $ numbers: password is $4 in the first statement but $3 in the second. A column
        // added to one must be numbered in step with its list.
        try
        {
            // The number comes from the database with the row, not from a second look-up.
            const CQueryResult inserted =
                CLobbyTables::IsDefaultLayout()
                    ? GetDatabase()->Query(CString("INSERT INTO ") + CLobbyTables::CreatedGames() +
                                               " (name, creator, status, ladder, password, datetime, type) VALUES "
                                               "($1, $2, 'created', $3, $4, $5, $6) RETURNING id",
                                           {_pGame->GetName(), _pGame->GetCreator(), _pGame->IsLadder() ? "1" : "0",
                                            _pGame->GetPassword(), _pGame->GetDateTimeText(),
                                            CGameRecord::TypeName(_pGame->GetType())})
                    : GetDatabase()->Query(CString("INSERT INTO ") + CLobbyTables::CreatedGames() +
                                               " (name, creator, status, password, datetime) VALUES ($1, $2, "
                                               "'created', $3, $4) RETURNING id",
                                           {_pGame->GetName(), _pGame->GetCreator(), _pGame->GetPassword(),
                                            _pGame->GetDateTimeText()});
            // RETURNING id yields one row with one column, so row 0, column 0 is the new game's
            // number. It must be set before the record is listed and sent back in the answer.
            _pGame->SetIdentity(inserted.GetValue(0, 0).ToInt());
        }
        catch (const CDatabaseException&)
        {
            // No number, no game: the host is not told it may open it.
            Log(__LINE__) << "Failed to store announced game " << _pGame->GetName() << std::endl;
            // The record has not been handed over yet, so it still belongs to the command and is
            // freed with it.
            return;
        }
    }
    // May be null; the game is then listed all the same, but nobody is entered into it.
    CMetaserverUser* pCreator = pApplication->FindUser(_pGame->GetCreator());
    _pGame->SetAddress(GetSenderAddress());
    _pGame->SetPort(_GAME_PORT_);
    CGameRecord* pGame = _pGame;
    // The list takes ownership, so the member is cleared first; otherwise the destructor would
    // delete a record that the list still holds. The local pointer serves the rest of the method,
    // and a second Execute would stop at the null test above.
    _pGame = nullptr;
    pApplication->AddCreatedGame(pGame);
    if (pCreator != nullptr)
        pCreator->EnterGame(*pGame);
    // The answer comes last, when the number, address and port it carries are final.
    if (_bNew)
        PostAnswer(new CAnnounceDoneCommand(*pGame, GetSenderAddress(), GetSenderPort()));
    Log(__LINE__) << pGame->GetCreator() << " creates game " << pGame->GetName() << " with id "
                  << pGame->GetIdentity() << std::endl;
}

std::uint32_t CAnnounceCommand::GetType() const { return _KEYWORD_ANNOUNCE_; }

CCommand* CAnnounceCommand::Clone(const CString& sSessionName) const
{
    CAnnounceCommand* pCopy = new CAnnounceCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- removegame ----

CRemoveGameCommand::CRemoveGameCommand()
    : CMetaServerCommand(_KEYWORD_REMOVEGAME_), _sCreator("0")
{
}

CRemoveGameCommand::CRemoveGameCommand(const CString& sCreator, const CString& sUser, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_REMOVEGAME_, sUser, sPassword), _sCreator(sCreator)
{
}

void CRemoveGameCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_GAME_, _sCreator);
}

// The text under "game" is a user name here, not a record as in "announce".
void CRemoveGameCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_GAME_)
        reader.ReadString(_sCreator, false);
    else
        CMetaServerCommand::HandleToken(reader, iKey);
}

void CRemoveGameCommand::Execute()
{
    // The key of a game is its creator's name, so comparing it with the verified name limits the
    // request to the sender's own game.
    if (!VerifySender() || _sCreator != GetVerifiedUser())
        return;
    CMetaserverApplication* pApplication = GetApplication();
    // The look-up serves only to log a request that has no game; the removal below searches by
    // name again.
    if (pApplication->FindCreatedGame(_sCreator) == nullptr)
    {
        Log(__LINE__) << "Warning: Tried to remove non existand game " << _sCreator << std::endl;
        return;
    }
    pApplication->RemoveCreatedGames(_sCreator);
}

std::uint32_t CRemoveGameCommand::GetType() const { return _KEYWORD_REMOVEGAME_; }

CCommand* CRemoveGameCommand::Clone(const CString& sSessionName) const
{
    CRemoveGameCommand* pCopy = new CRemoveGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

// ---- joingame ----

CJoinGameCommand::CJoinGameCommand()
    : CMetaServerCommand(_KEYWORD_JOINGAME_), _bEnter(true)
{
}

CJoinGameCommand::CJoinGameCommand(const CString& sGame, const CString& sUser, bool bEnter,
                                   const CString& sGamePassword, const CString& sPassword)
    : CMetaServerCommand(_KEYWORD_JOINGAME_, sUser, sPassword), _sGame(sGame), _sGamePassword(sGamePassword),
      _bEnter(bEnter)
{
}

void CJoinGameCommand::WriteMembers(CPersistentWriter& writer) const
{
    CMetaServerCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_GAME_, _sGame);
    writer.WriteString(_KEYWORD_PASSWORD_, _sGamePassword);
    writer.WriteBool(_KEYWORD_TYPE_, _bEnter);
}

void CJoinGameCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GAME_:
        reader.ReadString(_sGame, false);
        break;
    // The key means the game's join password here and is used up in this branch, so the base class
    // does not see it.
    case _KEYWORD_PASSWORD_:
        reader.ReadString(_sGamePassword, false);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadBool(_bEnter);
        break;
    default:
        CMetaServerCommand::HandleToken(reader, iKey);
        break;
    }
}

void CJoinGameCommand::Execute()
{
    if (!VerifySender())
        return;
    CMetaserverApplication* pApplication = GetApplication();
    CGameRecord* pGame = pApplication->FindCreatedGame(_sGame);
    if (pGame == nullptr)
    {
        Log(__LINE__) << "Warning: Atempt to join non-existant game " << _sGame << std::endl;
        return;
    }
    // The sender may be verified and yet have no entry among the application's users; there is
    // then nobody to move in or out.
    CMetaserverUser* pUser = pApplication->FindUser(GetVerifiedUser());
    if (pUser == nullptr)
        return;
    // Leaving is settled before the password test, so a player can leave without sending the
    // game's password.
    if (!_bEnter)
    {
        pUser->LeaveGame(*pGame);
        return;
    }
    // The server's record holds the real password, while clients see only a placeholder in the
    // game list; what is compared is therefore the text the player typed. A wrong one ends the
    // request without an answer or a log entry.
    if (!CPasswordHash::Equal(_sGamePassword, pGame->GetPassword()))
        return;
    pUser->EnterGame(*pGame);
}

std::uint32_t CJoinGameCommand::GetType() const { return _KEYWORD_JOINGAME_; }

CCommand* CJoinGameCommand::Clone(const CString& sSessionName) const
{
    CJoinGameCommand* pCopy = new CJoinGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
