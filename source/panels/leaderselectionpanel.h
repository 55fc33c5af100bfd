// CLeaderSelectionPanel ("leader_selection_panel"): the leaders of a unit's country that can
// lead it (the right kind, leading no other unit, or this one), each a CLeaderEntry row of
// "leaderlist" with its type, name and four skills; a row's click posts `assign_leader`,
// "noleader_button" posts it with the placeholder leader (the unit's leader removed), and
// "back_button" only hides the panel. Every button hides it; nothing shows it again. The
// list is read once, when the panel is made. Leaders and the unit are held by id. Nothing
// here writes game state. Main thread only.
#pragma once

#include "foundation/id.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "military/unitref.h"
#include "panels/panellookup.h"

class CLeader;
class CListBox;
class CUnit;
class CUnitWindowHost;
class CWindow;

class CLeaderSelectionPanel;

class CLeaderEntry : public CListEntry
{
public:
    CLeaderEntry(CLeaderSelectionPanel* pPanel, CUnitWindowHost& host, CLeader* pLeader, CUnit* pUnit);
    ~CLeaderEntry() override;

    void OnSelectClick();
    const CId& GetLeaderId() const { return _Leader; }

private:
    CId _Leader;
    CUnitRef _Unit;
    CLeaderSelectionPanel* _pPanel;      // not owned; owns the list that owns the row
    CUnitWindowHost& _Host;
    CGuiOwnerDelegate<CLeaderEntry> _SelectDelegate;
};

class CLeaderSelectionPanel
{
public:
    static constexpr const char* OWNER_NAME = "LeaderSelection";

    CLeaderSelectionPanel(CUnit* pUnit, CUnitWindowHost& host);
    ~CLeaderSelectionPanel();
    CLeaderSelectionPanel(const CLeaderSelectionPanel&) = delete;
    CLeaderSelectionPanel& operator=(const CLeaderSelectionPanel&) = delete;

    void Hide();
    bool IsShown() const;
    void OnBackClick();
    void OnNoLeaderClick();

    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetList() const;

private:
    CWindow* _pWindow = nullptr;         // the GUI manager's; closed with the panel
    CUnitRef _Unit;
    CUnitWindowHost& _Host;
    CGuiOwnerDelegate<CLeaderSelectionPanel> _BackDelegate;
    CGuiOwnerDelegate<CLeaderSelectionPanel> _NoLeaderDelegate;
    CPanelLookup _Lookup;
};
