// COutliner: the window beside the map that lists what the player's country has going on,
// row by row under category headers (outlinermembers.h), and its configuration window, whose
// check boxes switch the categories on and off.
//
// While open it follows the game once a frame as a difference: rows whose subject is gone
// leave, the others refresh in place, new subjects get rows after their category's run (a
// category with none listed goes to the bottom, header first), a header leaves with its
// category's last row, and the list is as tall as its rows up to a limit beyond which it
// scrolls. The id order holds right after opening only.
//
// The setting "outliner" keeps the switched-on ids (1 to 13) and 14 while the outliner is
// open; it is the settings object's list, changed in place, and written to the settings file
// when the configuration is closed. Values outside 1 to 14 switch nothing on (one warning
// each) but stay, so the file is written back as it was read.
//
// The rows are the categories'; the list box only shows them. The outliner writes no game
// state: a click centres the map or selects a unit, which are the screen's own.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/list.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "gui/outlinergroup.h"
#include "ingame/ingamewindows.h"
#include "outliner/outlinerhost.h"

class CCheckBox;
class CGuiElement;
class CIcon;
class CListBox;
class COutliner;
class COutlinerEntry;
class COutlinerHeaderEntry;
class CProvince;
class CUnit;

// One row of the configuration: a category's check box and its name.
class COutlinerConfigEntry : public CListEntry
{
public:
    COutlinerConfigEntry(COutlinerHost& host, COutliner& outliner, std::int32_t iCategory);
    ~COutlinerConfigEntry() override;

    std::int32_t GetCategory() const { return _iCategory; }
    CCheckBox* GetCheckBox() const;

private:
    void OnChecked();
    void OnUnchecked();

    // A check fires the click, an uncheck the radio click.
    CGuiOwnerDelegate<COutlinerConfigEntry> _Listener;
    std::int32_t _iCategory;
    COutliner& _Outliner;
    COutlinerHost& _Host;
};

class COutliner : public COutlinerWindow
{
public:
    explicit COutliner(std::unique_ptr<COutlinerHost> pHost);
    ~COutliner() override;
    COutliner(const COutliner&) = delete;
    COutliner& operator=(const COutliner&) = delete;

    // Opens it with every row made anew; nothing when it is open.
    void Show();
    // Closes it and deletes every row; nothing when it is closed.
    void Hide();
    bool IsShown() const override;
    void ShowConfiguration() override;
    void Update() override;
    // The tooltip of the listed row that owns the element; empty for none.
    CTooltip GetTooltip(CGuiElement& element) override;
    // Takes effect at the next update.
    void SetCategoryShown(std::int32_t iCategory, bool bShown);

    // COutlinerWindow.
    void Close() override { Hide(); }
    void Rebuild() override { Show(); }

    // ((screen height - 358) / 16 - 3) * 16, at least one row of 16.
    static std::int32_t CalcMaxListHeight(std::int32_t iScreenHeight);
    std::int32_t GetMaxListHeight() const { return _iMaxListHeight; }
    // The category's record, its rows in the order they were made.
    COutlinerGroup& GetCategory(std::int32_t iCategory) { return _Categories[static_cast<std::size_t>(iCategory)]; }
    CWindow* GetWindow() const { return _pWindow; }
    CWindow* GetConfigurationWindow() const { return _pConfiguration; }
    CListBox* GetList() const;
    CListBox* GetConfigurationList() const;
    CIcon* GetBottomIcon() const { return _pBottom; }

private:
    // What the game holds now, per category (provinces; ids for PROVINCES and COLONIES; units
    // for ARMIES and NAVIES).
    struct SGathered
    {
        std::vector<std::int32_t> _aiOwned;
        std::vector<std::int32_t> _aiColonies;
        CList<CProvince*> _Sieges;
        CList<CProvince*> _LandBattles;
        CList<CProvince*> _NavalBattles;
        // Once per construction of the kind, in the provinces' order.
        std::vector<CProvince*> _ArmyRecruits;
        std::vector<CProvince*> _NavyRecruits;
        std::vector<CProvince*> _Buildings;
        std::vector<CProvince*> _Missions;
        std::vector<CProvince*> _Colonists;
        std::vector<CProvince*> _Cots;
        std::vector<CUnit*> _Armies;
        std::vector<CUnit*> _Navies;
    };

    void OnConfigurationClose();
    // The gathered provinces of a category of work or trade; null for the other categories.
    static const std::vector<CProvince*>* WorkSubjects(const SGathered& gathered, std::int32_t iCategory);
    void FillList();
    void Gather(SGathered& gathered) const;
    bool Keeps(const COutlinerEntry& row, const SGathered& gathered) const;
    // The new rows of the category for the subjects it has none for yet.
    void MakeRows(std::int32_t iCategory, const SGathered& gathered, const std::vector<const void*>& apSeen,
                  CList<COutlinerEntry*>& newRows);
    COutlinerEntry* MakeRow(std::int32_t iCategory, CProvince* pProvince);
    COutlinerEntry* MakeUnitRow(std::int32_t iCategory, CUnit* pUnit);
    std::int32_t InsertEntries(std::int32_t iCategory, const CList<COutlinerEntry*>& newRows);
    // The listed row the category's new rows go before; null for the end. bHeaderListed
    // tells whether its header is listed.
    CListEntry* FindInsertPosition(std::int32_t iCategory, bool& bHeaderListed) const;
    COutlinerHeaderEntry* FindHeader(std::int32_t iCategory) const;
    void SizeList(std::int32_t iHeight);
    void DeleteAllRows();

    std::unique_ptr<COutlinerHost> _pHost;
    COutlinerHost& _Host;
    CWindow* _pWindow = nullptr;            // the manager's
    std::int32_t _iMaxListHeight;
    std::vector<COutlinerGroup> _Categories;
    CWindow* _pConfiguration = nullptr;     // the manager's
    CGuiOwnerDelegate<COutliner> _CloseHandler;
    CIcon* _pBottom = nullptr;              // the manager's
    std::vector<std::unique_ptr<COutlinerConfigEntry>> _apConfigRows;
};
