// CSingleUnitPanel ("single_unitpanel"): the one selected army or navy in detail: a
// CSubUnitEntry row of "subunitlist" per regiment or ship (name, amount, type, category, a
// band on mercenaries), a fleet's load capacity, an army's three province actions (attack the
// natives, burn or seize the colony: `attack_natives`, `burn_colony`, `seize_colony`, each
// with its sound) and two buttons that step to the next or previous unit of the country.
// The list is rebuilt in the frame the unit's count of regiments or ships changes. The unit
// and the rows' regiments are held by id. Every control of the panel's own carries the owner
// word "Subunit"; a row is named by its regiment's or ship's id.
// Nothing here writes game state. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "ingame/ingamewindows.h"
#include "military/subunitref.h"
#include "military/unitref.h"
#include "panels/panellookup.h"

class CListBox;
class CSubUnit;
class CUnitWindowHost;

class CSubUnitEntry : public CListEntry
{
public:
    CSubUnitEntry(CUnitWindowHost& host, CSubUnit* pSubUnit);

    // The texts and the category again; nothing once the regiment or ship is gone.
    void Update();
    // The band follows the regiment every time the row is shown.
    void Show() override;
    const CSubUnitRef& GetSubUnit() const { return _SubUnit; }

private:
    CSubUnitRef _SubUnit;
};

class CSingleUnitPanel : public CUnitDetailWindow
{
public:
    static constexpr const char* OWNER_NAME = "Subunit";

    explicit CSingleUnitPanel(std::unique_ptr<CUnitWindowHost> pHost);
    ~CSingleUnitPanel() override;
    CSingleUnitPanel(const CSingleUnitPanel&) = delete;
    CSingleUnitPanel& operator=(const CSingleUnitPanel&) = delete;

    // CUnitDetailWindow.
    void SetUnit(CUnit* pUnit) override { _Unit = CUnitRef(pUnit); }
    void Refresh() override;
    void Hide() override;
    void Update() override;

    bool IsShown() const;
    CUnit* GetUnit() const { return _Unit.Get(); }
    CWindow* GetWindow() const { return _pWindow; }
    const std::vector<CSubUnitEntry*>& GetRows() const { return _Rows; }

    void OnAttackNativesClick();
    void OnBurnColonyClick();
    void OnSeizeColonyClick();
    void OnNextUnitClick();
    void OnPrevUnitClick();

private:
    void Step(int iDirection);

    CWindow* _pWindow = nullptr;         // the GUI manager's; closed with the panel
    CUnitRef _Unit;
    std::vector<CSubUnitEntry*> _Rows;   // the list box's
    std::unique_ptr<CUnitWindowHost> _pHost;
    CGuiOwnerDelegate<CSingleUnitPanel> _AttackNativesDelegate;
    CGuiOwnerDelegate<CSingleUnitPanel> _BurnColonyDelegate;
    CGuiOwnerDelegate<CSingleUnitPanel> _SeizeColonyDelegate;
    CGuiOwnerDelegate<CSingleUnitPanel> _NextUnitDelegate;
    CGuiOwnerDelegate<CSingleUnitPanel> _PrevUnitDelegate;
    CPanelLookup _Lookup;
};
