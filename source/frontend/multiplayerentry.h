// CMultiplayerEntry: one row of the set-up's "multiplayer_list", a player of a network set-up
// with the country the player picked and the progress of the save transfer to that player.
// The host's row for another player is made from "multiplayer_entry_server" and has the kick
// and ban buttons, bound to the set-up window's handlers; every other row is made from
// "multiplayer_entry". A click on the shield centres the map on the country's capital.
// Main thread only.
#pragma once

#include "gamestate/playerrecord.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CEngineButton;
class CFrontEnd;
class CGuiDelegate;

class CMultiplayerEntry : public CListEntry
{
public:
    static const char* const TEMPLATE;
    static const char* const SERVER_TEMPLATE;

    // The kick and ban handlers (not owned) are bound only on a row with the buttons; either
    // may be null.
    CMultiplayerEntry(CFrontEnd* pFrontEnd, const CPlayerRecord& player, bool bWithButtons, CGuiDelegate* pKick,
                      CGuiDelegate* pBan);
    ~CMultiplayerEntry() override;

    const CPlayerRecord& GetPlayer() const { return _Player; }
    bool HasButtons() const { return _bWithButtons; }
    CEngineButton* GetKickButton() const;
    CEngineButton* GetBanButton() const;

    // The player picked a country: the shield shows it, the name text carries it.
    void SetCountry(const CCountryTag& tag);
    // "save_progress" := the text.
    void SetProgressText(const CString& sText);
    // The texts the row shows, for a look from outside.
    CString GetNameText() const;
    CString GetProgressText() const;

    void OnShieldClicked();

private:
    CFrontEnd* _pFrontEnd;      // not owned
    CPlayerRecord _Player;
    bool _bWithButtons;
    CGuiDelegate* _pKick;       // not owned
    CGuiDelegate* _pBan;        // not owned
    CGuiOwnerDelegate<CMultiplayerEntry> _ShieldDelegate;
};
