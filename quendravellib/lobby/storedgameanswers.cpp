#include "lobby/storedgameanswers.h"

#include "foundation/id.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CStartOwnCommand::CStartOwnCommand()
    : CGameRecordAnswer(LobbyKeyword::STARTOWN, CGameRecord(), 0, 0)
{
}

CStartOwnCommand::CStartOwnCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(LobbyKeyword::STARTOWN, game, iAddress, iPort)
{
}

void CStartOwnCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_STORED_GAMES))
        pSink->OnStartOwn(GetGame());
}

std::uint32_t CStartOwnCommand::GetType() const { return LobbyKeyword::STARTOWN; }

CCommand* CStartOwnCommand::Clone(const CString& sSessionName) const
{
    CStartOwnCommand* pCopy = new CStartOwnCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}

CSendGameCommand::CSendGameCommand()
    : CGameRecordAnswer(LobbyKeyword::SENDGAME, CGameRecord(), 0, 0)
{
}

CSendGameCommand::CSendGameCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(LobbyKeyword::SENDGAME, game, iAddress, iPort)
{
}

void CSendGameCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_USER_GAMES))
        pSink->OnSendGame(GetGame());
}

std::uint32_t CSendGameCommand::GetType() const { return LobbyKeyword::SENDGAME; }

CCommand* CSendGameCommand::Clone(const CString& sSessionName) const
{
    CSendGameCommand* pCopy = new CSendGameCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
