/*
 * Sends a list of game records to a client and hands it there to the receiver that its kind
 * selects. The ownership flag decides whether the records are copied, shared or deleted, so every
 * change to the list has to respect it. Reading turns any list into an owning one.
 */
#include "lobby/gamelistcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/gamerecord.h"
#include "lobby/gamerecordlistfactory.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"

CGameListCommand::CGameListCommand()
    : CLobbyAnswer(_KEYWORD_GAMELIST_, 0, 0), _iKind(1), _bOwns(false)
{
}

CGameListCommand::CGameListCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CGameRecord*>& aGames,
                                   bool bOwns, std::int32_t iKind)
    : CLobbyAnswer(_KEYWORD_GAMELIST_, iAddress, iPort), _aGames(aGames), _iKind(iKind), _bOwns(bOwns)
{
}

// An owning list copies each record. Otherwise only the pointers are copied, and the records must
// outlive the clone too.
CGameListCommand::CGameListCommand(const CGameListCommand& other)
    : CLobbyAnswer(other), _iKind(other._iKind), _bOwns(other._bOwns)
{
    for (CGameRecord* pGame : other._aGames)
        _aGames.AddTail(_bOwns ? new CGameRecord(*pGame) : pGame);
}

CGameListCommand::~CGameListCommand()
{
    if (_bOwns)
        _aGames.DeleteAll();
}

void CGameListCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    // An empty list writes no key at all; the reader then simply stays with its empty list.
    if (!_aGames.IsEmpty())
    {
        writer.WriteKey(_KEYWORD_GAMELIST_);
        writer.BeginBlock();
        for (const CGameRecord* pGame : _aGames)
        {
            writer.WriteKey(_KEYWORD_GAME_);
            writer.BeginBlock();
            // The block is opened by hand because the record needs the flag that hides its
            // password, which the plain WriteMembers does not set.
            pGame->WriteMembersFor(writer, true);
            writer.EndBlock();
        }
        writer.EndBlock();
    }
    writer.WriteInt(_KEYWORD_TYPE_, _iKind & 0xFF);
}

void CGameListCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_GAMELIST_:
    {
        // Borrowed records are dropped without deleting them. If they stayed, the flag set next
        // would make the destructor delete records that belong to someone else. A list that
        // already owns its records keeps them, and the new ones are appended.
        if (!_bOwns)
            _aGames.Clear();
        _bOwns = true;
        CGameRecordListFactory factory;
        ReadObjectList(reader, factory,
                       [this](CPersistent* pElement) { _aGames.AddTail(static_cast<CGameRecord*>(pElement)); });
        break;
    }
    case _KEYWORD_TYPE_:
        ReadKind(reader, _iKind);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CGameListCommand::Execute()
{
    // Kinds 1 and 0 share a sink method and differ only in the receiver; kind 2 has a method of
    // its own. Other kinds are ignored.
    switch (_iKind)
    {
    case 1:
        if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_GAME_LIST))
            pSink->OnGameList(_aGames);
        break;
    case 0:
        if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_STORED_GAMES))
            pSink->OnGameList(_aGames);
        break;
    case 2:
        if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_USER_GAMES))
            pSink->OnUsersGames(_aGames);
        break;
    default:
        break;
    }
}

std::uint32_t CGameListCommand::GetType() const { return _KEYWORD_GAMELIST_; }

CCommand* CGameListCommand::Clone(const CString& sSessionName) const
{
    CGameListCommand* pCopy = new CGameListCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
