// CReorgWindow ("reorg_window"): two units standing in one province, each with its list of
// regiments or ships ("left_list" of CReorgEntry rows from "reorg_entry", "right_list" from
// "reorg_entry_right") and its name; a row's "transferbutton" posts `transfer_subunit` to the
// other unit. Every frame the lists are rebuilt when a count changed; the window reports
// false once a unit is gone or the two stand apart. Closing, whichever way, disbands by
// command a unit left empty. Both units are held by id, so a unit merged, destroyed or
// disbanded between frames is seen as gone, never read. Nothing here writes game state.
// Main thread only.
#pragma once

#include <memory>

#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "ingame/ingamewindows.h"
#include "military/subunitref.h"
#include "military/unitref.h"
#include "panels/panellookup.h"

class CListBox;
class CSubUnit;
class CUnitWindowHost;

class CReorgEntry : public CListEntry
{
public:
    CReorgEntry(CUnitWindowHost& host, CSubUnit* pSubUnit, CUnit* pTarget, const CString& sTemplate);
    ~CReorgEntry() override;

    void OnTransferClick();
    const CSubUnitRef& GetSubUnit() const { return _SubUnit; }

private:
    CSubUnitRef _SubUnit;
    CUnitRef _Target;
    CUnitWindowHost& _Host;
    CGuiOwnerDelegate<CReorgEntry> _TransferDelegate;
};

class CReorgWindow : public CUnitReorgWindow
{
public:
    static constexpr const char* OWNER_NAME = "ReorgWindow";

    explicit CReorgWindow(std::unique_ptr<CUnitWindowHost> pHost);
    ~CReorgWindow() override;
    CReorgWindow(const CReorgWindow&) = delete;
    CReorgWindow& operator=(const CReorgWindow&) = delete;

    // CUnitReorgWindow.
    bool IsShown() const override { return _bShown; }
    void SetUnits(CUnit* pLeft, CUnit* pRight) override;
    // Open: both lists and names filled, the window shown.
    void Show() override;
    void Close() override;
    bool Update() override;

    void OnCloseClick();
    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetList(bool bRight) const;
    CUnit* GetLeft() const { return _Left.Get(); }
    CUnit* GetRight() const { return _Right.Get(); }

private:
    void FillList(CListBox* pList, CUnit* pListed, CUnit* pTarget, const char* pTemplate);

    CWindow* _pWindow = nullptr;         // the GUI manager's; closed with the window
    CUnitRef _Left;
    CUnitRef _Right;
    bool _bShown = false;
    std::unique_ptr<CUnitWindowHost> _pHost;
    CGuiOwnerDelegate<CReorgWindow> _CloseDelegate;
    CPanelLookup _Lookup;
};
