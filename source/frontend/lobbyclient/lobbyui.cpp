/*
 * Gives the lobby windows null-tolerant access to their interface elements by name, and implements
 * the list row that a check box selects. A click on the box reaches SelectIfNotSelected through
 * the row's delegate, and a loss of selection comes back through SetSelected, which clears the
 * box.
 */
#include "frontend/lobbyclient/lobbyui.h"

#include "foundation/textrequest.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "shell/qevsettings.h"

const char* const CLobbyCheckRow::TEMPLATE = "ChannelSelectionItem";

void LobbyUi::BindButton(CWindow* pWindow, const char* pName, CGuiDelegate* pDelegate, bool bAdd)
{
    // The element is looked up anew on each call, so removal needs the window still open and the
    // same delegate object that was added.
    CEngineButton* pButton = pWindow != nullptr ? pWindow->FindButton(pName) : nullptr;
    if (pButton == nullptr)
        return;
    if (bAdd)
        pButton->AddListener(pDelegate);
    else
        pButton->RemoveListener(pDelegate);
}

CWindow* LobbyUi::MakeWindow(CGuiManager* pManager, const char* pType, CScene* pParent)
{
    // The type is looked up first so that CreateWindow is called only for a type the interface
    // has.
    return pManager != nullptr && pManager->FindType(pType) != nullptr ? pManager->CreateWindow(pType, pParent) : nullptr;
}

CString LobbyUi::EditText(CWindow* pWindow, const char* pName)
{
    CGuiEditBox* pEdit = pWindow != nullptr ? pWindow->FindEditBox(pName) : nullptr;
    // A missing box reads as an empty text, so callers cannot tell the two apart.
    return pEdit != nullptr ? pEdit->GetRawText() : CString();
}

void LobbyUi::SetEditText(CWindow* pWindow, const char* pName, const CString& sText)
{
    if (CGuiEditBox* pEdit = pWindow != nullptr ? pWindow->FindEditBox(pName) : nullptr)
    {
        pEdit->SetText(sText);
        pEdit->RefreshText();
    }
}

void LobbyUi::SetBoxText(CWindow* pWindow, const char* pName, const CString& sText)
{
    if (CTextBox* pBox = pWindow != nullptr ? pWindow->FindTextBox(pName) : nullptr)
        pBox->SetText(sText);
}

CString LobbyUi::BoxText(CWindow* pWindow, const char* pName)
{
    CTextBox* pBox = pWindow != nullptr ? pWindow->FindTextBox(pName) : nullptr;
    return pBox != nullptr ? pBox->GetText() : CString();
}

CString LobbyUi::Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

CLobbyCheckRow::CLobbyCheckRow(CGuiManager* pManager, CScene* pParent, const CString& sCaption, const CString& sText)
    : CListEntry(pManager, pParent, TEMPLATE), _CheckDelegate(this, &CLobbyCheckRow::SelectIfNotSelected)
{
    if (CCheckBox* pBox = GetCheckBox())
    {
        pBox->SetCaption(sCaption, CString());
        pBox->AddListener(&_CheckDelegate);
    }
    if (CInstantTextBox* pText = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("button_text") : nullptr)
        pText->SetText(sText);
}

CLobbyCheckRow::~CLobbyCheckRow()
{
    // The box holds a pointer to a member of this row, so it must be released here, while the base
    // class still has the window.
    if (CCheckBox* pBox = GetCheckBox())
        pBox->RemoveListener(&_CheckDelegate);
}

CCheckBox* CLobbyCheckRow::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox("ChannelSelectionButton") : nullptr;
}

void CLobbyCheckRow::SelectIfNotSelected()
{
    // A click on the box of a row that is already selected does not select it a second time.
    if (!IsSelected())
        Select();
}

void CLobbyCheckRow::SetSelected(bool bSelected)
{
    // Only deselection touches the box; a row selected by other means than its box does not get it
    // checked here.
    if (!bSelected)
        if (CCheckBox* pBox = GetCheckBox())
            pBox->Uncheck();
    CListEntry::SetSelected(bSelected);
}
