// The game menu's questions, each a CDialog in the screen's dialog list:
// - CConfirmSaveDialog asks whether an existing save is overwritten; agreeing writes it
//   through the screen, declining leaves the save window open with the typed name;
// - CQuitDialog asks whether the player quits the program ("QUIT") or gives up the game
//   ("RESIGN"); agreeing only sets the screen's request, which its next frame carries out.
//   Both shields show the player's country. Nothing is posted: quitting and resigning are
//   this machine's own decisions.
// Main thread only.
#pragma once

#include "dialogs/dialog.h"
#include "foundation/string.h"

class CQevIdler;

class CConfirmSaveDialog : public CDialog
{
public:
    // The file name with its extension, as it goes after "save games\".
    CConfirmSaveDialog(CQevIdler* pIdler, const CString& sFileName);

    void OnAgree() override;
    const CString& GetFileName() const { return _sFileName; }

private:
    CString _sFileName;
    CQevIdler* _pQevIdler;   // not owned
};

class CQuitDialog : public CDialog
{
public:
    // The kind names the texts (kind + "_TITLE", kind + "_DESC") and what agreeing does.
    CQuitDialog(CQevIdler* pIdler, const CString& sKind);

    void OnAgree() override;
    const CString& GetKind() const { return _sKind; }

private:
    CString _sKind;
    CQevIdler* _pQevIdler;   // not owned
};
