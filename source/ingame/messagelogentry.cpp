/*
 * Makes the row from its template, deletes the owned message with it and looks the button up
 * afresh each time, giving null without a window.
 */
#include "ingame/messagelogentry.h"

#include "gamestate/message.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"

CMessageLogEntry::CMessageLogEntry(CGuiManager* pManager, CScene* pScene, CMessage* pMessage)
    : CListEntry(pManager, pScene, CString(TEMPLATE)), _pMessage(pMessage)
{
}

CMessageLogEntry::~CMessageLogEntry() { delete _pMessage; }

CEngineButton* CMessageLogEntry::GetButton() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton(CString(BUTTON)) : nullptr;
}
