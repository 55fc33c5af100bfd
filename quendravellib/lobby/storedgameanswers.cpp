/*
 * Delivers a stored game's record to the part of the client that waits for it. Both commands
 * inherit the record and address handling from CGameRecordAnswer and differ in their keyword, the
 * fixed id of their receiver and the method they call on it.
 */
#include "lobby/storedgameanswers.h"

#include "foundation/id.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

// Starts with an empty record and with address and port 0.
CStartOwnCommand::CStartOwnCommand()
    : CGameRecordAnswer(_KEYWORD_STARTOWN_, CGameRecord(), 0, 0)
{
}

CStartOwnCommand::CStartOwnCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(_KEYWORD_STARTOWN_, game, iAddress, iPort)
{
}

void CStartOwnCommand::Execute()
{
    // The receiver is looked up at the moment of execution; if none is found, the answer is
    // dropped without an error.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_STORED_GAMES))
        pSink->OnStartOwn(GetGame());
}

std::uint32_t CStartOwnCommand::GetType() const { return _KEYWORD_STARTOWN_; }

CCommand* CStartOwnCommand::Clone(const CString& sSessionName) const
{
    CStartOwnCommand* pCopy = new CStartOwnCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

CSendGameCommand::CSendGameCommand()
    : CGameRecordAnswer(_KEYWORD_SENDGAME_, CGameRecord(), 0, 0)
{
}

CSendGameCommand::CSendGameCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(_KEYWORD_SENDGAME_, game, iAddress, iPort)
{
}

// Same path as CStartOwnCommand, but to the user games receiver, so the two answers never reach
// each other's handler.
void CSendGameCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_USER_GAMES))
        pSink->OnSendGame(GetGame());
}

std::uint32_t CSendGameCommand::GetType() const { return _KEYWORD_SENDGAME_; }

// Returns a new object of this same class, so the copy still executes as a "sendgame" answer; only
// its session name is replaced.
CCommand* CSendGameCommand::Clone(const CString& sSessionName) const
{
    CSendGameCommand* pCopy = new CSendGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
