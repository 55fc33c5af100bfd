/*
 * Default behaviour for a screen that leaves the optional operations alone: most do nothing, but
 * those handed a message, dialog or saved game delete it, so a caller must not touch the pointer
 * after the call.
 */
#include "gamestate/gameidler.h"

#include "foundation/bytebuffer.h"
#include "gamestate/graphicalmapbase.h"
#include "gamestate/message.h"
#include "gui/idlerdialog.h"
#include "session/command.h"
#include "session/session.h"

CGameIdler::~CGameIdler() = default;

void CGameIdler::ShowEvent(const CEvent&, const CEventScope&) {}
void CGameIdler::AddMessagePopup(CMessage* pMessage, bool) { delete pMessage; }
void CGameIdler::AddLogText(CMessage* pMessage) { delete pMessage; }
void CGameIdler::StartGame() {}
void CGameIdler::RefreshDomesticTab() {}
void CGameIdler::RefreshPapacyWindow() {}

void CGameIdler::Pause(bool, const CString&, std::uint16_t) {}

void CGameIdler::SelectBookmark(const CBookmark&) {}

void CGameIdler::ClearBookmark() {}

void CGameIdler::LoadGame(CByteBuffer* pGame)
{
    delete pGame;
}

void CGameIdler::LoadGameStart() {}

void CGameIdler::SetAutosavePending(bool) {}

CGraphicalMapBase& CGameIdler::GetGraphicalMap() { return GetNullGraphicalMap(); }

void CGameIdler::AddDialog(CIdlerDialog* pDialog) { delete pDialog; }

void CGameIdler::PostCommand(CCommand* pCommand)
{
    // Exactly one branch takes the command, so a posted one is never deleted here.
    if (CSession* pSession = GetSession())
        pSession->PostCommand(pCommand);
    else
        delete pCommand;
}

// The loan is not deleted, unlike the messages: it stays in the game.
void CGameIdler::OnPlayerLoanDue(CLoan*, const CCountryTag&, const CDate&) {}
