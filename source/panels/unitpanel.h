// CUnitPanel: one selected army's or navy's entry in the column of selected units ("unitpanel"):
// its editable name, whether it is an army or a navy (a click centres the map on it), its
// strength, attrition, morale, leader and location, and for a fleet the armies it carries (a
// click selects them instead of the fleet). Its buttons disband the unit after a question
// (CDisbandConfirmDialog), split an empty unit off it (`create_unit` with an id of this
// machine's range; once that unit exists it is selected and the reorganisation window opens
// on both), drop it from the selection and open the leader selection. A name typed into the
// box goes out as `rename_unit` when the panel is deleted.
//
// The unit is held by id and looked up on every use: a unit gone shows nothing more and
// posts nothing. Every control carries the owner word "UnitPanel". Nothing here writes game
// state. Main thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "dialogs/dialog.h"
#include "foundation/id.h"
#include "panels/boundededit.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"
#include "military/unitref.h"
#include "panels/panellookup.h"

class CLeaderSelectionPanel;
class CUnitWindowHost;

class CUnitPanel : public CUnitEntryWindow
{
public:
    static constexpr const char* OWNER_NAME = "UnitPanel";

    CUnitPanel(CUnit* pUnit, std::unique_ptr<CUnitWindowHost> pHost);
    // The typed name as a rename, the window closed, the leader selection deleted.
    ~CUnitPanel() override;
    CUnitPanel(const CUnitPanel&) = delete;
    CUnitPanel& operator=(const CUnitPanel&) = delete;

    // CUnitEntryWindow. The unit, or null once it is gone.
    CUnit* GetUnit() const override { return _Unit.Get(); }
    CWindow* GetWindow() const override { return _pWindow; }
    void Refresh() override;

    void OnEmbarkedClick();
    void OnDisbandClick();
    void OnNewUnitClick();
    void OnRemoveClick();
    void OnLeaderClick();
    void OnUnitTypeClick();

    const CId& GetPendingUnitId() const { return _PendingUnit; }
    CLeaderSelectionPanel* GetLeaderPanel() const { return _pLeaderPanel.get(); }
    CUnitWindowHost& GetHost() const { return *_pHost; }

    // The morale icon's frame: the mean morale in percent of the owner's most, at most 100.
    static int MoraleFrame(float fAverage, float fMaximum);

private:
    void SetText(const char* pName, const CString& sText, CWindow* pWindow = nullptr);
    void SetEnabled(const char* pName, bool bEnabled);

    CWindow* _pWindow = nullptr;         // the GUI manager's; closed with the panel
    CUnitRef _Unit;
    CId _PendingUnit;                    // the split-off unit asked for; null when none
    std::unique_ptr<CUnitWindowHost> _pHost;
    std::unique_ptr<CLeaderSelectionPanel> _pLeaderPanel;
    CGuiOwnerDelegate<CUnitPanel> _EmbarkedDelegate;
    CGuiOwnerDelegate<CUnitPanel> _DisbandDelegate;
    CGuiOwnerDelegate<CUnitPanel> _NewUnitDelegate;
    CGuiOwnerDelegate<CUnitPanel> _RemoveDelegate;
    CGuiOwnerDelegate<CUnitPanel> _LeaderDelegate;
    CGuiOwnerDelegate<CUnitPanel> _UnitTypeDelegate;
    CBoundedEditListener _NameBound;
    CPanelLookup _Lookup;
};

// "DefaultConfirm": disband the unit? Agreeing posts `disband_unit` while the unit still
// exists; the dialog ends unposted once the unit is gone.
class CDisbandConfirmDialog : public CDialog
{
public:
    CDisbandConfirmDialog(std::unique_ptr<CUnitWindowHost> pHost, CUnit* pUnit);
    ~CDisbandConfirmDialog() override;

    void OnAgree() override;
    bool IsValid() override;

    const CUnitRef& GetUnit() const { return _Unit; }

private:
    std::unique_ptr<CUnitWindowHost> _pHost;
    CUnitRef _Unit;
};
