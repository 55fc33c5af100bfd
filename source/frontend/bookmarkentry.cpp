/*
 * Fills one bookmark row from its template and turns a click on its button into a command posted
 * to the session. The constructor adds the row's own delegate to the button and the destructor
 * takes it off again, so the button keeps no pointer into a deleted row.
 */
#include "frontend/bookmarkentry.h"

#include "command/selectbookmarkcommand.h"
#include "frontend/frontend.h"
#include "frontend/gamesetup.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "session/session.h"

const char* const CBookmarkEntry::TEMPLATE = "bookmark_entry";

CBookmarkEntry::CBookmarkEntry(CGuiManager* pManager, CScene* pParent, const CBookmark& bookmark, CGameSetup* pSetup)
    : CListEntry(pManager, pParent, TEMPLATE), _Bookmark(bookmark), _pSetup(pSetup), _Delegate(this, &CBookmarkEntry::OnClick)
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    if (CInstantTextBox* pTitle = pWindow->FindInstantTextBox("title"))
        pTitle->SetText(_Bookmark.GetName());
    if (CInstantTextBox* pDate = pWindow->FindInstantTextBox("date"))
        pDate->SetText(_Bookmark.GetDate().ToLocalizedString());
    if (CEngineButton* pButton = pWindow->FindButton("bookmark"))
        pButton->AddListener(&_Delegate);
}

CBookmarkEntry::~CBookmarkEntry()
{
    if (CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton("bookmark") : nullptr)
        pButton->RemoveListener(&_Delegate);
}

void CBookmarkEntry::OnClick()
{
    // The session is asked for at the click rather than stored, so the row follows a session
    // replaced since it was made; without one the click does nothing.
    CSession* pSession = _pSetup != nullptr ? _pSetup->GetSession() : nullptr;
    if (pSession != nullptr)
        pSession->PostCommand(new CSelectBookmarkCommand(_Bookmark));
}

void CBookmarkEntry::Disable()
{
    if (CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton("bookmark") : nullptr)
        pButton->SetState(3);
}
