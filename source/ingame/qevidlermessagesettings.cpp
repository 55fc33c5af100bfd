// The in-game controller's message settings page of the game menu: a row per message type
// whose icons switch its routes, a popup per type, and the reset. The settings are this
// machine's player's, not game state: they go to the custom file in the user folder. After a
// reset that file stays away until the player changes a route again, so closing the page or
// a popup does not write the old routes back.
#include "ingame/qevidler.h"

#include "dialogs/dialogtexts.h"
#include "dialogs/popup.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "ingame/messagesettingentry.h"
#include "shell/systemfactory.h"

namespace
{
    constexpr const char* MESSAGE_WINDOW = "menu_message_settings";
}

void CQevIdler::ClearMessageSettingRows()
{
    CListBox* pList = FindListBoxOf(MESSAGE_WINDOW, "settings");
    if (pList == nullptr)
        return;
    for (CListEntry* pRow : pList->GetRows())
        if (auto* pEntry = dynamic_cast<CMessageSettingEntry*>(pRow))
            if (CEngineButton* pButton = pEntry->GetButton())
                pButton->RemoveListener(&_MessageTypeDelegate);
    pList->DeleteAllRows();
}

void CQevIdler::ShowMessageSettings()
{
    if (_pMenu == nullptr)
        return;
    _pMenu->Show();
    _pMenu->HideChildWindows();
    ClearMessageSettingRows();
    CListBox* pList = FindListBoxOf(MESSAGE_WINDOW, "settings");
    if (pList == nullptr)
        LogMissing("settings");
    if (pList != nullptr && GetMessageTypeDatabase() != nullptr)
        for (CMessageType* pType : GetMessageTypeDatabase()->GetTypes())
        {
            auto* pRow = new CMessageSettingEntry(_pGuiManager, &_Scene, CString(CMessageSettingEntry::TEMPLATE), pType,
                                                  [this]() { _bMessageSettingsReset = false; });
            if (CWindow* pWindow = pRow->GetWindow())
                if (CInstantTextBox* pText = pWindow->FindInstantTextBox("text"))
                    pText->SetText(dialogtexts::Localised((pType->GetName() + "_SETUP").CStr()));
            if (CEngineButton* pButton = pRow->GetButton())
                pButton->AddListener(&_MessageTypeDelegate);
            pList->AddRow(pRow, true);
        }
    if (CWindow* pWindow = FindWindow(_pMenu, MESSAGE_WINDOW))
        pWindow->Show();
}

void CQevIdler::OnMessageTypeButton(CGuiElement* pSender)
{
    CListBox* pList = FindListBoxOf(MESSAGE_WINDOW, "settings");
    if (pList == nullptr || pSender == nullptr)
        return;
    CMessageSettingEntry* pRow = nullptr;
    for (CListEntry* pEntry : pList->GetRows())
    {
        auto* pSetting = dynamic_cast<CMessageSettingEntry*>(pEntry);
        if (pSetting != nullptr && pSetting->GetButton() == pSender)
        {
            pRow = pSetting;
            break;
        }
    }
    if (pRow == nullptr)
        return;
    // One popup at a time: a new one takes the place of the open one.
    if (CPopup* pOld = TakeMessageSettingPopup())
    {
        pOld->Hide();
        delete pOld;
    }
    _pMessageSettingPopup = new CPopup(this, CString("MessageSettingWindow"), pRow->GetMessageType());
    if (CWindow* pWindow = _pMessageSettingPopup->GetWindow())
    {
        // After the popup's own handlers, which were added first.
        if (CEngineButton* pOk = pWindow->FindButton("ok_button"))
            pOk->AddListener(&_PopupOkDelegate);
        if (CEngineButton* pCancel = pWindow->FindButton("cancel_button"))
            pCancel->AddListener(&_PopupCancelDelegate);
    }
    CPoint16 position(0, 0);
    pRow->GetPosition(position);
    _pMessageSettingPopup->SetPosition(
        CIntPair(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y)));
}

void CQevIdler::OnMessageSettingPopupOk()
{
    // The popup's OK stored its routes and wrote the file: a change of the player's.
    _bMessageSettingsReset = false;
    CloseMessageSettingPopup();
}

CPopup* CQevIdler::TakeMessageSettingPopup()
{
    CPopup* pPopup = _pMessageSettingPopup;
    _pMessageSettingPopup = nullptr;
    // Its buttons no longer call this screen.
    if (CWindow* pWindow = pPopup != nullptr ? pPopup->GetWindow() : nullptr)
    {
        if (CEngineButton* pOk = pWindow->FindButton("ok_button"))
            pOk->RemoveListener(&_PopupOkDelegate);
        if (CEngineButton* pCancel = pWindow->FindButton("cancel_button"))
            pCancel->RemoveListener(&_PopupCancelDelegate);
    }
    return pPopup;
}

void CQevIdler::CloseMessageSettingPopup()
{
    // The dialog list deletes it once it has marked itself done.
    if (CPopup* pPopup = TakeMessageSettingPopup())
        AddDialog(pPopup);
    if (!_bMessageSettingsReset && GetMessageTypeDatabase() != nullptr && !GetMessageTypeDatabase()->SaveCustom())
        ShowNotice(dialogtexts::Localised("MESSAGESETTINGS_NOTSAVED_TITLE"),
                   dialogtexts::Localised("MESSAGESETTINGS_NOTSAVED_DESC"));
}

void CQevIdler::CloseMessageSettings()
{
    CloseMessageSettingPopup();
    ToggleGameMenu();
}

void CQevIdler::ResetMessageSettings()
{
    // The routes in memory stay the player's until the next start reads the files again.
    CSystemFactory* pFactory = GetSystemFactory();
    if (pFactory->FileExists(CMessageTypeDatabase::CUSTOM_FILE))
        pFactory->RemoveFile(CMessageTypeDatabase::CUSTOM_FILE);
    _bMessageSettingsReset = true;
    ShowNotice(dialogtexts::Localised("RESTART_REQ"), dialogtexts::Localised("RESTART_REQ_DESC"));
}

CTooltip CQevIdler::GetMessageSettingsTooltip(CGuiElement& element)
{
    CGuiElement* pElement = &element;
    CListBox* pList = FindListBoxOf(MESSAGE_WINDOW, "settings");
    if (pList == nullptr)
        return CTooltip();
    // Every row that holds the icon answers; the last one wins.
    CTooltip tooltip;
    for (CListEntry* pRow : pList->GetRows())
        if (auto* pEntry = dynamic_cast<CMessageSettingEntry*>(pRow); pEntry != nullptr && pEntry->OwnsIcon(pElement))
            tooltip = pEntry->GetIconTooltip(pElement);
    return tooltip;
}
