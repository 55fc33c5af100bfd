/*
 * Fills two confirmation dialogs of the game menu and passes the player's agreement on to the
 * screen. The constructors set the texts and layout, and OnAgree calls the screen, if there is
 * one, then closes the dialog.
 */
#include "ingame/gamemenudialogs.h"

#include "dialogs/dialogtexts.h"
#include "gui/dialogwindow.h"
#include "gui/guimanager.h"
#include "ingame/qevidler.h"
#include "ingame/savegamefile.h"

CConfirmSaveDialog::CConfirmSaveDialog(CQevIdler* pIdler, const CString& sFileName)
    : CDialog(pIdler, CString("DefaultConfirm")), _sFileName(sFileName), _pQevIdler(pIdler)
{
    SetTitle(dialogtexts::Localised("CONFIRMSAVETITLE"));
    CText description = dialogtexts::Text("CONFIRMSAVETEXT");
    description.SetArgument(CString("NAME"), _sFileName);
    SetDescription(dialogtexts::Format(description));
    // In the middle of the screen, whatever the type's own place.
    if (_pWindow != nullptr && pIdler != nullptr && pIdler->GetGuiManager() != nullptr)
    {
        // Half the screen minus half the window: on a 1024 by 768 screen a 400 by 200 window goes
        // to 312, 284.
        const CIntPair screen = pIdler->GetGuiManager()->GetScreenSize();
        const CPoint16 size = _pWindow->GetWindowSize();
        SetPosition(CIntPair(screen.x / 2 - static_cast<std::int16_t>(size.x) / 2,
                             screen.y / 2 - static_cast<std::int16_t>(size.y) / 2));
    }
}

void CConfirmSaveDialog::OnAgree()
{
    if (_pQevIdler != nullptr)
        _pQevIdler->SaveGameToFile(savegamefile::PathOf(_sFileName));
    Close();
}

CQuitDialog::CQuitDialog(CQevIdler* pIdler, const CString& sKind)
    : CDialog(pIdler, CString("DefaultDialog")), _sKind(sKind), _pQevIdler(pIdler)
{
    // The kind is the prefix of the text key: "QUIT" looks up "QUIT_TITLE" and "QUIT_DESC".
    SetTitle(dialogtexts::Localised((_sKind + "_TITLE").CStr()));
    SetDescription(dialogtexts::Localised((_sKind + "_DESC").CStr()));
    if (pIdler != nullptr)
    {
        const CCountryTag player = pIdler->GetPlayerTag();
        SetLeftShield(player);
        SetRightShield(player);
    }
}

void CQuitDialog::OnAgree()
{
    if (_pQevIdler != nullptr)
    {
        // Only the exact text "RESIGN" resigns; every other kind asks to quit.
        if (_sKind == "RESIGN")
            _pQevIdler->RequestResign();
        else
            _pQevIdler->RequestQuit();
    }
    Close();
}
