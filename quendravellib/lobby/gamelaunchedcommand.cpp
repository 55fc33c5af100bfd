/*
 * Passes the server's word that a launch is recorded to the game set-up window. The message itself
 * is the whole signal, so it neither writes nor reads anything beyond the base class.
 */
#include "lobby/gamelaunchedcommand.h"

#include "foundation/id.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CGameLaunchedCommand::CGameLaunchedCommand(std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(_KEYWORD_GAMELAUNCHED_, iAddress, iPort)
{
}

void CGameLaunchedCommand::Execute()
{
    // Without a set-up sink the signal is lost; it is not kept for later.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_GAME_SETUP))
        pSink->OnGameLaunched();
}

std::uint32_t CGameLaunchedCommand::GetType() const { return _KEYWORD_GAMELAUNCHED_; }

CCommand* CGameLaunchedCommand::Clone(const CString& sSessionName) const
{
    CGameLaunchedCommand* pCopy = new CGameLaunchedCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
