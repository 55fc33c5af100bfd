/*
 * Appends cut chat lines to a list box, drops rows from the head once a limit is passed, and reads
 * the shown texts back.
 */
#include "frontend/chatlog.h"

#include <string>

#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"

void AppendChatRow(CGuiManager* pManager, CScene* pRoot, CListBox* pList, const char* pTemplate, const CString& sText,
                   std::size_t iLimit, bool bLayout, const char* pTextName)
{
    if (pList == nullptr)
        return;
    const CString sShown = CutPeerText(sText, MAX_CHAT_ROW_LENGTH);
    auto* pRow = new CListEntry(pManager, pRoot, pTemplate);
    if (CWindow* pWindow = pRow->GetWindow())
        if (CInstantTextBox* pText = pWindow->FindInstantTextBox(pTextName))
            pText->SetText(sShown);
    pList->AddRow(pRow, bLayout);
    // With a limit of 3 and three rows present, the new row makes four and the head row goes; a
    // limit of 0 keeps all rows.
    while (iLimit > 0 && static_cast<std::size_t>(pList->GetRowCount()) > iLimit)
    {
        CListEntry* pOldest = pList->GetRows().GetHead()->GetValue();
        // The row leaves the list before it is deleted, so the list never holds a dangling
        // pointer.
        pList->RemoveRow(pOldest, bLayout);
        delete pOldest;
    }
    if (!bLayout)
        pList->Refresh();
}

std::vector<CString> ChatRowTexts(const CListBox* pList, const char* pTextName)
{
    std::vector<CString> asTexts;
    if (pList == nullptr)
        return asTexts;
    for (CListEntry* pRow : pList->GetRows())
    {
        CWindow* pWindow = pRow->GetWindow();
        CInstantTextBox* pText = pWindow != nullptr ? pWindow->FindInstantTextBox(pTextName) : nullptr;
        // A row without the text box still adds an empty string, so entry i of the result belongs
        // to row i.
        asTexts.push_back(pText != nullptr ? pText->GetText() : CString());
    }
    return asTexts;
}

CString CutPeerText(const CString& sText, std::size_t iLimit)
{
    const std::string& sLine = sText.ToStdString();
    return sLine.size() > iLimit ? CString(sLine.substr(0, iLimit)) : sText;
}
