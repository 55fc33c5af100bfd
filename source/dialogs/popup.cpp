/*
 * Shows the settings of one message type in three check boxes and writes them back on OK. The
 * constructor opens the window, checks its children, attaches the buttons and fills the boxes.
 * After that, control comes only through the button handlers and the poll. They share the done
 * flag: a failed opening, OK and Cancel all set it, and Update then reports that the popup is
 * finished. The window belongs to the GUI manager, so the destructor detaches the delegates before
 * closing it.
 */
#include "dialogs/popup.h"

#include "database/gamelogchannel.h"
#include "dialogs/dialog.h"
#include "dialogs/dialogtexts.h"
#include "foundation/logstream.h"
#include "gamestate/gameidler.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"

CPopup::CPopup(CGameIdler* pIdler, const CString& sWindowType, CMessageType* pType)
    : _pType(pType),
      _bDone(false),
      _pWindow(nullptr),
      _pIdler(pIdler),
      _OkDelegate(this, &CPopup::OnOk),
      _CancelDelegate(this, &CPopup::OnCancel)
{
    CGuiManager* pManager = pIdler != nullptr ? pIdler->GetGuiManager() : nullptr;
    if (pManager != nullptr)
        _pWindow = pManager->CreateWindow(sWindowType, pIdler->GetScene());
    if (_pWindow == nullptr || _pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Message settings \"" << sWindowType << "\" not opened: no window or message type." << std::endl;
        // The object still exists after a failed opening, so it is marked done for the next poll,
        // and the other methods test the window before using it.
        _bDone = true;
        return;
    }
    _pWindow->Show();
    // Every child is needed; without one the popup closes before it is used.
    const auto need = [&](const char* pChild, bool bFound) {
        if (bFound)
            return;
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Message settings \"" << sWindowType << "\": no child \"" << pChild << "\"." << std::endl;
        _bDone = true;
    };
    for (const char* pButton : {"ok_button", "cancel_button"})
        need(pButton, _pWindow->FindButton(CString(pButton)) != nullptr);
    need("title_text", _pWindow->FindInstantTextBox(CString("title_text")) != nullptr);
    for (const char* pBox : {"log_button", "popup_button", "onmap_button"})
        need(pBox, Box(pBox) != nullptr);
    // Leaving before the listeners are attached keeps the buttons of an incomplete window from
    // reaching OnOk, which uses the boxes without testing them.
    if (_bDone)
        return;
    _pWindow->FindButton(CString("ok_button"))->AddListener(&_OkDelegate);
    _pWindow->FindButton(CString("cancel_button"))->AddListener(&_CancelDelegate);
    if (CInstantTextBox* pTitle = _pWindow->FindInstantTextBox(CString("title_text")))
        pTitle->SetText(dialogtexts::Localised((_pType->GetName() + "_SETUP").CStr()));
    // The flags and the box names must stay in the same order, as the loop pairs them by index.
    const bool abFlags[] = {_pType->IsLogged(), _pType->IsPopup(), _pType->IsOnMap()};
    const char* const apBoxes[] = {"log_button", "popup_button", "onmap_button"};
    for (int i = 0; i < 3; ++i)
        if (CCheckBox* pBox = Box(apBoxes[i]))
        {
            if (abFlags[i])
                pBox->Check();
            else
                pBox->Reset();
        }
    _pWindow->BringToFront();
}

CPopup::~CPopup()
{
    if (_pWindow == nullptr)
        return;
    CGuiManager* pManager = _pWindow->GetManager();
    for (const auto& [pName, pDelegate] : {std::pair<const char*, CGuiDelegate*>{"ok_button", &_OkDelegate},
                                           std::pair<const char*, CGuiDelegate*>{"cancel_button", &_CancelDelegate}})
        if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
            if (pManager == nullptr || pManager->HasObject(pButton))
                pButton->RemoveListener(pDelegate);
    _pWindow->Close();
}

bool CPopup::Update() { return !_bDone; }

CCheckBox* CPopup::Box(const char* pName) const
{
    return _pWindow != nullptr ? _pWindow->FindCheckBox(CString(pName)) : nullptr;
}

void CPopup::OnOk()
{
    // Stops a second click from saving again, and also covers a failed opening, where the type may
    // be null.
    if (_bDone)
        return;
    // The type is changed before SaveCustom, so the save sees the new values.
    _pType->SetLogged(Box("log_button")->IsChecked());
    _pType->SetPopup(Box("popup_button")->IsChecked());
    _pType->SetOnMap(Box("onmap_button")->IsChecked());
    // Set before the save, so the popup closes even when writing fails.
    _bDone = true;
    if (GetMessageTypeDatabase()->SaveCustom())
        return;
    // The settings hold for this run; the player learns that they were not kept.
    if (_pIdler != nullptr)
    {
        auto* pNotice = new CDialog(_pIdler, CString("DefaultInfoDialog"));
        pNotice->SetTitle(dialogtexts::Localised("MESSAGESETTINGS_NOTSAVED_TITLE"));
        pNotice->SetDescription(dialogtexts::Localised("MESSAGESETTINGS_NOTSAVED_DESC"));
        // The notice goes to the idler as a dialog of its own, because this popup is already
        // finished.
        _pIdler->AddDialog(pNotice);
    }
}

void CPopup::OnCancel() { _bDone = true; }

void CPopup::SetPosition(CIntPair position)
{
    // The window takes 16-bit coordinates, so values must lie between -32768 and 32767.
    if (_pWindow != nullptr)
        _pWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
}

CIntPair CPopup::GetSize() const
{
    if (_pWindow == nullptr)
        return CIntPair(0, 0);
    const CPoint16 size = _pWindow->GetWindowSize();
    return CIntPair(static_cast<std::int16_t>(size.x), static_cast<std::int16_t>(size.y));
}

void CPopup::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

CIntPair CPopup::PlaceAtCursor(CIntPair cursor, CIntPair size, CIntPair screen)
{
    // For a cursor at (1200, 1000), a size of 300 by 250 and a screen of 1280 by 1024, y starts at
    // 850 and is pushed back to 774, and x goes from 1200 to 980.
    CIntPair position(cursor.x, cursor.y - 150);
    if (position.y + size.y > screen.y)
        position.y = screen.y - size.y;
    if (position.x + size.x > screen.x)
        position.x = screen.x - size.x;
    return position;
}
