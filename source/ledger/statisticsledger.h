// CStatisticsLedger: the statistics ledger, a book of 23 pages over the running game, in the
// window type "ledger". It shows one page at a time and builds it afresh each time it is
// shown: tables of the countries, their technology, a year-by-year graph of the player
// against a comparison group, the player's pie charts, the technology overview. It owns
// the shown page's widgets and data and nothing else; it reads the game state and writes
// none of it.
//
// Promises:
// - a page change closes the previous page's widgets and deletes its data before the next
//   page is built; the same page shown again is built anew;
// - the page is rebuilt only on a page change, a group change and Refresh (the screen calls
//   it when the player's available merchants change), never on a new day;
// - a table page without the frame types "ledger_UL"/"ledger_LR" or without "header" logs
//   one warning and builds no table; the pie page without "pie_UL"/"pie_LR" builds no pie;
//   no missing element is ever dereferenced;
// - the pies of a player without provinces have no slices and the page shows
//   "no_graph_data"; without base tax only the culture pie has none: nothing divides by 0;
// - the close button asks the host; the ledger stays usable until the host deletes it.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"
#include "ledger/ledgercell.h"
#include "ledger/ledgerpieslice.h"
#include "ledger/ledgerrect.h"
#include "ledger/ledgerwidgetowner.h"
#include "render/color.h"

class CEngineButton;
class CGraphicalTableLedger;
class CGraphics;
class CGuiManager;
class CLedgerGraph;
class CLedgerGraphData;
class CLedgerHost;
class CLedgerPieChart;
class CLedgerStatistics;
class CLedgerTableData;
class CLedgerTableWindow;
class CScene;
class CWindow;
class CWindowBase;

class CStatisticsLedger : public CLedgerWindow, public CLedgerWidgetOwner
{
public:
    static constexpr std::int32_t _PAGE_COUNT_ = 23;
    static constexpr std::int32_t _GROUP_COUNT_ = 4;
    static constexpr std::size_t _MAX_GRAPH_COUNTRIES_ = 8;

    // One country of a comparison group.
    struct SGraphCountry
    {
        CString sTag;
        CString sName;
    };

    // The first page is built at once; Show makes it visible.
    CStatisticsLedger(CGuiManager* pManager, CGraphics* pGraphics, CScene* pScene, CWindowBase* pIconParent,
                      std::unique_ptr<CLedgerHost> pHost, std::int32_t iFirstPage);
    ~CStatisticsLedger() override;
    CStatisticsLedger(const CStatisticsLedger&) = delete;
    CStatisticsLedger& operator=(const CStatisticsLedger&) = delete;

    // CLedgerWindow.
    void Show() override;
    void RefreshPage() override { Refresh(); }
    std::int32_t GetPage() const override { return _iPage; }

    // CLedgerWidgetOwner. A row click acts by the page on show (centres the map, selects a
    // province, sends a merchant, asks to build) through the host; it writes no game state.
    void OnRowClicked(CLedgerCell keyCell, CMouse* pMouse) override;
    void RaiseControls() override;

    // Makes the page the current one and builds it; an index outside 0..22 builds nothing.
    void ShowPage(std::int32_t iPage);
    // Builds the current page again, keeping the table's scroll position and sort.
    void Refresh();
    // Stores the group (0..3) and builds the current page again.
    void SetGraphGroup(std::int32_t iGroup);
    std::int32_t GetGraphGroup() const { return _iGraphGroup; }
    // The player first, then at most seven countries of the current group.
    std::vector<SGraphCountry> GetGraphCountries() const;
    // "LEDGER_YES" or "LEDGER_NO", localised.
    static CString YesNoText(bool bValue);

    // The button handlers.
    void OnNext();
    void OnPrevious();
    void OnClose();
    void OnNationalComparison() { ShowChapter(0); }
    void OnNationalStatistics() { ShowChapter(4); }
    void OnMilitaryStatistics() { ShowChapter(9); }
    void OnEconomics() { ShowChapter(13); }
    void OnRelations() { ShowChapter(20); }
    void OnPreviousGraph();
    void OnNextGraph();

    // The page builders, by page number.
    void BuildNationStatisticsPage();
    void BuildNationTechnologyPage();
    void BuildSizeGraphPage();
    void BuildPieChartPage();
    void BuildTechnologyOverviewPage();
    void BuildIncomeGraphPage();
    void BuildInflationGraphPage();
    void BuildAdvisorsPage();
    void BuildCountryOverviewPage();
    void BuildPreviousRulersPage();
    void BuildBuildingsPage();
    void BuildNationalArmiesPage() { BuildUnitsPage(false); }
    void BuildNationalNaviesPage() { BuildUnitsPage(true); }
    void BuildArmyRegimentsPage() { BuildSubUnitsPage(false); }
    void BuildShipsPage() { BuildSubUnitsPage(true); }
    void BuildIncomePage() { BuildMoneyPage(false); }
    void BuildCostPage() { BuildMoneyPage(true); }
    void BuildLoanPage();
    void BuildCotPage();
    void BuildTradeGoodsPage();
    void BuildFriendlyRelationsPage();
    void BuildHostileRelationsPage();
    void BuildCurrentWarsPage();

    CWindow* GetWindow() const { return _pWindow; }
    CGraphicalTableLedger* GetTable() const { return _pTable; }
    CLedgerTableData* GetTableData() const { return _pTableData; }
    CLedgerGraph* GetGraph() const { return _pGraph; }
    CLedgerGraphData* GetGraphData() const { return _pGraphData; }
    CLedgerTableWindow* GetSectionTable() const { return _pSectionTable; }
    const std::array<CLedgerPieChart*, 4>& GetPies() const { return _apPies; }
    const std::array<std::unique_ptr<std::vector<CLedgerPieSlice>>, 4>& GetPieSlices() const { return _apPieSlices; }
    const std::vector<CColor>& GetSeriesColours() const { return _aSeriesColours; }
    bool ShowsNoData() const { return _bNoData; }

private:
    // A table's or pie's frame: the offsets of the upper-left type from the screen's centre
    // and the lower-right type's position.
    struct SFrame
    {
        std::int32_t iLeft = 0;
        std::int32_t iTop = 0;
        std::int32_t iWidth = 0;
        std::int32_t iHeight = 0;
    };

    void ShowChapter(std::int32_t iPage);
    // Shows the table and the graph of the page, when there are.
    void ShowWidgets();
    void ClosePage();
    // The frame from two position types; false (with a warning) when either is missing.
    bool FindFrame(const char* pUpperLeft, const char* pLowerRight, SFrame& frame) const;
    // The title into "header"; false (with a warning) when the window has none.
    bool SetHeader(const char* pKey);
    void HideGraphElements();
    void SetOverlayShown(bool bShown);
    void BuildGraphPage(const char* pTitleKey, CLedgerStatistics& history);
    // The table widget over the current table data in the frame of "ledger_UL"/"ledger_LR"
    // (none without the title box or the frame), then the graph elements hidden.
    void MakeTable(bool bHeader, const std::vector<CLedgerRect>& aHeaderRects, const std::vector<CLedgerRect>& aRowRects);
    void BuildUnitsPage(bool bNavies);
    void BuildSubUnitsPage(bool bShips);
    void BuildMoneyPage(bool bExpenses);
    // The row actions by page.
    void CenterOnCountry(const CString& sName);
    void SelectOwnProvince(std::int32_t iProvinceId);
    void CenterOnUnit(std::uint32_t iId, bool bSubUnits);
    void SendMerchant(std::int32_t iProvinceId);
    void AskToBuild(const CLedgerCell& keyCell, CMouse* pMouse);

    CGuiManager* _pManager;                     // not owned
    CGraphics* _pGraphics;                      // not owned; may be null (headless)
    CWindowBase* _pIconParent;                  // not owned; null for the screen root
    std::unique_ptr<CLedgerHost> _pHost;
    CWindow* _pWindow;                          // closed with the ledger; null without the type
    std::int32_t _iPage;
    std::int32_t _iGraphGroup;
    bool _bNoData = false;                      // the page shows "no_graph_data"
    CGraphicalTableLedger* _pTable;             // closed when the page goes
    CLedgerTableData* _pTableData;              // owned
    CLedgerGraphData* _pGraphData;              // owned
    CLedgerGraph* _pGraph;                      // closed when the page goes
    CLedgerTableWindow* _pSectionTable;         // closed when the page goes
    std::array<CLedgerPieChart*, 4> _apPies{};  // closed when the page goes
    std::array<std::unique_ptr<std::vector<CLedgerPieSlice>>, 4> _apPieSlices;
    std::vector<CColor> _aSeriesColours;        // the ten colours series and slices take by index
    std::vector<std::pair<CEngineButton*, CGuiOwnerDelegate<CStatisticsLedger>*>> _aBindings;
    std::vector<std::unique_ptr<CGuiOwnerDelegate<CStatisticsLedger>>> _apDelegates;
};
