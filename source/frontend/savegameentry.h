// CSaveGameEntry: one row of the set-up's "save_games_list", made from the template
// "savegameentry" for a file of the "save games" folder: its title (the name up to the first
// ".qev"), its date and its player's shield, read from the file's first two statements only.
// A file that cannot be read keeps its row with the title and what was read until then.
// The row's check box "save_game" chooses the save through the set-up window; a second
// click on the chosen row picks the save's country instead of loading it again.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CCheckBox;
class CGameSetup;

class CSaveGameEntry : public CListEntry
{
public:
    static const char* const TEMPLATE;

    // The file name is the bare name the folder listing gave.
    CSaveGameEntry(CGuiManager* pManager, CScene* pParent, const CString& sFileName, CGameSetup* pSetup);
    ~CSaveGameEntry() override;

    // What a click on the row or its shield does. The selected mark is the choice item's own
    // flag (SetSelected, IsSelected).
    void Select() override;

    // The title of a file name: up to the first ".qev", the whole name without one.
    static CString TitleOf(const CString& sFileName);

    const CString& GetFileName() const { return _sFileName; }
    const CString& GetTitle() const { return _sTitle; }
    const CCountryTag& GetPlayerTag() const { return _PlayerTag; }
    const CDate& GetDate() const { return _Date; }
    bool HasDate() const { return _bDateRead; }
    CCheckBox* GetCheckBox() const;

private:
    void ReadHeader();

    CString _sFileName;
    CString _sTitle;
    CCountryTag _PlayerTag;
    CDate _Date;
    CGameSetup* _pSetup;    // not owned
    void OnCheckBoxClick();
    void OnCheckBoxUncheck();

    CGuiOwnerDelegate<CSaveGameEntry> _ShieldDelegate;
    CGuiOwnerDelegate<CSaveGameEntry> _CheckDelegate;
    bool _bDateRead = false;
};
