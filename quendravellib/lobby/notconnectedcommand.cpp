/*
 * Delivers a bare notice to the connection status sink; its type alone is the message, so it adds
 * no members to write or read.
 */
#include "lobby/notconnectedcommand.h"

#include "foundation/id.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CNotConnectedCommand::CNotConnectedCommand(std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(_KEYWORD_NOTCONNECTED_, iAddress, iPort)
{
}

void CNotConnectedCommand::Execute()
{
    // With no sink found, the notice is dropped.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CONNECTION_STATUS))
        pSink->OnNotConnected();
}

std::uint32_t CNotConnectedCommand::GetType() const { return _KEYWORD_NOTCONNECTED_; }

CCommand* CNotConnectedCommand::Clone(const CString& sSessionName) const
{
    CNotConnectedCommand* pCopy = new CNotConnectedCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
