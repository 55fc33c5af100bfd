// What the lobby client's windows share: the look-ups of their elements by name (each does
// nothing when the interface files lack the element), the localised texts, and the row of a
// list whose check box "ChannelSelectionButton" selects it. A deselected row unchecks its
// box, so a single-choice list of these rows acts as one radio group. Main thread only.
#pragma once

#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CCheckBox;
class CGuiDelegate;
class CGuiManager;
class CScene;
class CWindow;

namespace LobbyUi
{
    // The handler added to (or taken from) the window's button of that name.
    void BindButton(CWindow* pWindow, const char* pName, CGuiDelegate* pDelegate, bool bAdd);
    // A window of the interface type under the scene; null when the interface lacks it.
    CWindow* MakeWindow(CGuiManager* pManager, const char* pType, CScene* pParent);
    CString EditText(CWindow* pWindow, const char* pName);
    void SetEditText(CWindow* pWindow, const char* pName, const CString& sText);
    void SetBoxText(CWindow* pWindow, const char* pName, const CString& sText);
    CString BoxText(CWindow* pWindow, const char* pName);
    // The key's text in the language of the settings.
    CString Text(const char* pKey);
}

class CLobbyCheckRow : public CListEntry
{
public:
    static const char* const TEMPLATE;

    // The caption of the check box and the row's text box "button_text".
    CLobbyCheckRow(CGuiManager* pManager, CScene* pParent, const CString& sCaption, const CString& sText);
    ~CLobbyCheckRow() override;

    CCheckBox* GetCheckBox() const;
    void SelectIfNotSelected();
    void SetSelected(bool bSelected) override;

private:
    CGuiOwnerDelegate<CLobbyCheckRow> _CheckDelegate;
};
