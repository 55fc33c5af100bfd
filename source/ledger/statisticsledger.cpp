// The statistics ledger's window: its buttons, the page table and the dispatcher, the
// navigation, the refresh, the comparison groups and the row actions. The pages are in
// statisticsledgerpages.cpp and the unit, economy, relation and national page files.
#include "ledger/statisticsledger.h"

#include <map>

#include "command/sendmerchantcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "gui/scrollbar.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerhost.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgerpiechart.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgertablewindow.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"

namespace
{
    using FHandler = void (CStatisticsLedger::*)();

    // A button's name, whether it sits in the graph window or the main one, and the method its
    // click runs. The constructor skips a name it does not find, so a missing button costs only
    // its own action.
    struct SButton
    {
        const char* pName;
        bool bInGraphWindow;
        FHandler pHandler;
    };

    // In the order they are wired.
    const SButton BUTTONS[] = {
        {"next_button", false, &CStatisticsLedger::OnNext},
        {"previous_button", false, &CStatisticsLedger::OnPrevious},
        {"close_button", false, &CStatisticsLedger::OnClose},
        {"prev_graph_button", true, &CStatisticsLedger::OnPreviousGraph},
        {"next_graph_button", true, &CStatisticsLedger::OnNextGraph},
        {"ledger_national_stastistics", false, &CStatisticsLedger::OnNationalStatistics},
        {"ledger_national_comparison", false, &CStatisticsLedger::OnNationalComparison},
        {"ledger_economics", false, &CStatisticsLedger::OnEconomics},
        {"ledger_military_statistics", false, &CStatisticsLedger::OnMilitaryStatistics},
        {"ledger_relations", false, &CStatisticsLedger::OnRelations},
    };

    // Brought to the front over the page's graphics, in this order.
    const char* const RAISED[] = {"next_button",
                                  "previous_button",
                                  "close_button",
                                  "ledger_national_stastistics",
                                  "ledger_national_comparison",
                                  "ledger_economics",
                                  "ledger_military_statistics",
                                  "ledger_relations"};

    // The position is the group number and must match the switch in GetGraphCountries: 0
    // neighbours, 1 largest, 2 friendly, 3 at war with the player. Otherwise the label would name
    // another group than the one drawn.
    const char* const GROUP_KEYS[CStatisticsLedger::_GROUP_COUNT_] = {"LEDGER_NEIGHBOUR", "LEDGER_LARGEST",
                                                                      "LEDGER_FRIENDS", "LEDGER_ENEMIES"};

    using ledgerpages::Localised;

    // Must agree with the cases of ShowPage that build a graph; ShowPage and Show both ask here
    // whether the graph window belongs to the page.
    bool IsGraphPage(std::int32_t iPage) { return iPage == 3 || iPage == 17 || iPage == 18; }
}

// Creates the window hidden, wires the buttons and builds the first page. Without a window the
// ledger still exists: the methods that use it test for null, and a table page then finds no
// header and makes no table.
CStatisticsLedger::CStatisticsLedger(CGuiManager* pManager, CGraphics* pGraphics, CScene* pScene,
                                     CWindowBase* pIconParent, std::unique_ptr<CLedgerHost> pHost,
                                     std::int32_t iFirstPage)
    : _pManager(pManager), _pGraphics(pGraphics), _pIconParent(pIconParent), _pHost(std::move(pHost)),
      _pWindow(nullptr), _iPage(iFirstPage), _iGraphGroup(0), _pTable(nullptr), _pTableData(nullptr),
      _pGraphData(nullptr), _pGraph(nullptr), _pSectionTable(nullptr)
{
    _aSeriesColours = {CColor(1, 1, 1, 1),    CColor(1, 0, 0, 1),      CColor(1, 1, 0, 1),    CColor(0, 1, 1, 1),
                       CColor(1, 0.6f, 0, 1), CColor(1, 0, 1, 1),      CColor(1, 1, 0.5f, 1), CColor(0, 1, 0.5f, 1),
                       CColor(0.5f, 0.5f, 1, 1), CColor(1, 0, 0.5f, 1)};
    if (_pManager != nullptr && _pManager->FindType(CString("ledger")) != nullptr)
        _pWindow = _pManager->CreateWindow(CString("ledger"), pScene);
    if (_pWindow == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The ledger has no window type \"ledger\"." << std::endl;
    if (_pWindow != nullptr)
    {
        _pWindow->Hide();
        CWindow* pGraphWindow = _pWindow->FindWindow(CString("graph_background"));
        for (const SButton& button : BUTTONS)
        {
            CWindow* pParent = button.bInGraphWindow ? pGraphWindow : _pWindow;
            CEngineButton* pButton = pParent != nullptr ? pParent->FindButton(CString(button.pName)) : nullptr;
            if (pButton == nullptr)
                continue;
            // The delegate lives on the heap, so its address stays valid when the vector grows;
            // the button and _aBindings are both given that raw pointer.
            _apDelegates.push_back(std::make_unique<CGuiOwnerDelegate<CStatisticsLedger>>(this, button.pHandler));
            pButton->AddListener(_apDelegates.back().get());
            _aBindings.emplace_back(pButton, _apDelegates.back().get());
        }
    }
    HideGraphElements();
    ShowPage(iFirstPage);
}

// The listeners go first, while the delegates they point to still exist; a button left with one
// would call into a destroyed ledger. Then the page is closed, and the window last. Each is
// touched only if the manager still holds it.
CStatisticsLedger::~CStatisticsLedger()
{
    for (const auto& [pButton, pDelegate] : _aBindings)
        if (_pManager != nullptr && _pManager->HasObject(pButton))
            pButton->RemoveListener(pDelegate);
    ClosePage();
    if (_pWindow != nullptr && _pManager != nullptr && _pManager->HasObject(_pWindow))
        _pWindow->Close();
}

// Sets each pointer to null after closing or deleting, so a second call does nothing and the
// builders start from empty fields. Widgets are closed and never deleted here; the two data
// objects are the ledger's own and are deleted.
void CStatisticsLedger::ClosePage()
{
    // Only what the manager still holds: at its shutdown it may have deleted them first.
    auto close = [this](CGuiElement* pWidget)
    {
        if (pWidget != nullptr && _pManager != nullptr && _pManager->HasObject(pWidget))
            pWidget->Close();
    };
    close(_pTable);
    _pTable = nullptr;
    for (CLedgerPieChart*& pPie : _apPies)
    {
        close(pPie);
        pPie = nullptr;
    }
    close(_pGraph);
    _pGraph = nullptr;
    close(_pSectionTable);
    _pSectionTable = nullptr;
    // The data after the widgets that read it.
    delete _pTableData;
    _pTableData = nullptr;
    delete _pGraphData;
    _pGraphData = nullptr;
    for (auto& pSlices : _apPieSlices)
        pSlices.reset();
}

// Drops the old page, sets the window up for the new one and runs its builder. It does not show
// the new table; callers do that with ShowWidgets or Show. The page number is stored first,
// because SetHeader and FindFrame put it in their log messages.
void CStatisticsLedger::ShowPage(std::int32_t iPage)
{
    _iPage = iPage;
    _bNoData = false;
    if (CInstantTextBox* pNumber = _pWindow != nullptr ? _pWindow->FindInstantTextBox(CString("page_number")) : nullptr)
        pNumber->SetText(CString(iPage + 1));
    ClosePage();
    SetOverlayShown(true);
    if (IsGraphPage(iPage))
    {
        SetOverlayShown(false);
        if (CWindow* pGraphWindow = _pWindow != nullptr ? _pWindow->FindWindow(CString("graph_background")) : nullptr)
        {
            if (CInstantTextBox* pLabel = pGraphWindow->FindInstantTextBox(CString("graph_label")))
                pLabel->SetText(Localised(GROUP_KEYS[_iGraphGroup]));
            pGraphWindow->Show();
        }
    }
    if (iPage == 8)
        SetOverlayShown(false);
    // IsGraphPage, Show and OnRowClicked use these same numbers, so moving a page means changing
    // them together. A number without a case leaves the ledger with no table or chart and logs
    // nothing.
    switch (iPage)
    {
    case 0:
        BuildNationStatisticsPage();
        break;
    case 1:
        BuildNationTechnologyPage();
        break;
    case 3:
        BuildSizeGraphPage();
        break;
    case 7:
        BuildPieChartPage();
        break;
    case 8:
        BuildTechnologyOverviewPage();
        break;
    case 17:
        BuildIncomeGraphPage();
        break;
    case 18:
        BuildInflationGraphPage();
        break;
    case 2:
        BuildAdvisorsPage();
        break;
    case 4:
        BuildCountryOverviewPage();
        break;
    case 5:
        BuildPreviousRulersPage();
        break;
    case 6:
        BuildBuildingsPage();
        break;
    case 9:
        BuildNationalArmiesPage();
        break;
    case 10:
        BuildNationalNaviesPage();
        break;
    case 11:
        BuildArmyRegimentsPage();
        break;
    case 12:
        BuildShipsPage();
        break;
    case 13:
        BuildIncomePage();
        break;
    case 14:
        BuildCostPage();
        break;
    case 15:
        BuildLoanPage();
        break;
    case 16:
        BuildCotPage();
        break;
    case 19:
        BuildTradeGoodsPage();
        break;
    case 20:
        BuildFriendlyRelationsPage();
        break;
    case 21:
        BuildHostileRelationsPage();
        break;
    case 22:
        BuildCurrentWarsPage();
        break;
    default:
        break;
    }
}

// Makes the whole ledger visible in two steps: the window with its children, then the page's
// widgets, which are separate objects and have to be shown one by one.
void CStatisticsLedger::Show()
{
    if (_pWindow != nullptr)
    {
        // Showing the window shows its children too: the page's own choice is made again.
        _pWindow->Show();
        const bool bGraphPage = IsGraphPage(_iPage);
        SetOverlayShown(!bGraphPage && _iPage != 7 && _iPage != 8);
        if (CWindow* pGraphWindow = _pWindow->FindWindow(CString("graph_background")))
        {
            if (bGraphPage && !_bNoData)
                pGraphWindow->Show();
            else
                pGraphWindow->Hide();
            // The legend's template stays hidden; the graph shows copies of it.
            if (CWindow* pTemplate = pGraphWindow->FindWindow(CString("graph_entry")))
                pTemplate->Hide();
        }
        // _bNoData picks one of two on a graph page: the graph window above or this notice in its
        // place.
        if (CWindow* pNoData = _pWindow->FindWindow(CString("no_graph_data")))
        {
            if (_bNoData)
                pNoData->Show();
            else
                pNoData->Hide();
        }
    }
    if (_pTable != nullptr)
        _pTable->Show();
    if (_pGraph != nullptr)
        _pGraph->Show();
    for (CLedgerPieChart* pPie : _apPies)
        if (pPie != nullptr)
            pPie->Show();
    if (_pSectionTable != nullptr)
        _pSectionTable->Show();
}

void CStatisticsLedger::ShowWidgets()
{
    if (_pTable != nullptr)
        _pTable->Show();
    if (_pGraph != nullptr)
        _pGraph->Show();
}

// Rebuilds the current page from the present game state. Scroll position and sort are copied out
// first, because ShowPage destroys the table and the data that hold them, and the builder then
// sorts in its own way. A table the player had sorted in descending order would otherwise jump
// back to the page's default.
void CStatisticsLedger::Refresh()
{
    float fScroll = 0.0f;
    if (_pTable != nullptr)
        fScroll = _pTable->GetSlider() != nullptr ? _pTable->GetSlider()->GetValue() : -1.0f;
    CString sSortKey;
    bool bAscending = false;
    if (_pTableData != nullptr)
    {
        sSortKey = _pTableData->GetSortKey();
        bAscending = _pTableData->IsAscending();
    }
    ShowPage(_iPage);
    ShowWidgets();
    if (_pTable != nullptr && _pTable->GetSlider() != nullptr)
        _pTable->GetSlider()->SetValue(fScroll, true);
    if (_pTableData != nullptr)
        _pTableData->SortBy(sSortKey, bAscending);
}

// The last step of a table page. A missing header, data or frame leaves _pTable null, which the
// other methods accept. The test stops at a missing header, so FindFrame adds no second log line.
// The data stays the ledger's, and the table gets the ledger as the owner it reports clicks to.
void CStatisticsLedger::MakeTable(bool bHeader, const std::vector<CLedgerRect>& aHeaderRects,
                                  const std::vector<CLedgerRect>& aRowRects)
{
    SFrame frame;
    if (bHeader && _pTableData != nullptr && FindFrame("ledger_UL", "ledger_LR", frame))
        _pTable = new CGraphicalTableLedger(_pTableData, _pManager, _pGraphics, aHeaderRects, aRowRects, _pIconParent,
                                            frame.iWidth, frame.iHeight, frame.iLeft, frame.iTop, this);
    HideGraphElements();
}

// The page decides what the key means: a country name on page 0, a province id on 4, 6 and 16, a
// unit id on 9 and 10, a regiment's or ship's id on 11 and 12. The page's builder must store the
// matching key: on page 4 province 12 has the key "12", which ToInt reads back.
void CStatisticsLedger::OnRowClicked(CLedgerCell keyCell, CMouse* pMouse)
{
    const CString sKey = keyCell.GetRowKey();
    switch (_iPage)
    {
    case 0:
        CenterOnCountry(sKey);
        break;
    case 4:
        SelectOwnProvince(sKey.ToInt());
        break;
    case 6:
        AskToBuild(keyCell, pMouse);
        break;
    case 9:
    case 10:
        CenterOnUnit(static_cast<std::uint32_t>(sKey.ToInt()), false);
        break;
    case 11:
    case 12:
        CenterOnUnit(static_cast<std::uint32_t>(sKey.ToInt()), true);
        break;
    case 16:
        SendMerchant(sKey.ToInt());
        break;
    default:
        break;
    }
}

void CStatisticsLedger::CenterOnCountry(const CString& sName)
{
    // The last country of the name: the one whose row the table kept.
    const CGameState& state = GetGameState();
    const CCountry* pFound = nullptr;
    // No early exit: a later match overwrites an earlier one, just as AddRow replaces a row of the
    // same key.
    for (int i = 1; i < state.GetCountryCount(); ++i)
        if (state.GetCountry(i)->GetName() == sName)
            pFound = state.GetCountry(i);
    if (_pHost == nullptr)
        return;
    if (pFound != nullptr)
    {
        _pHost->CenterOnProvinceId(pFound->GetCapitalId());
        _pHost->SelectProvinceId(pFound->GetCapitalId());
    }
    // Asked for even when no country has the name; view and selection are then left as they were.
    _pHost->RequestLedgerClose(_iPage);
}

// Zero, a negative number or an id without a province ends the action, and the ledger stays open.
void CStatisticsLedger::SelectOwnProvince(std::int32_t iProvinceId)
{
    CProvince* pProvince = iProvinceId > 0 ? ledgerpages::FindProvince(iProvinceId) : nullptr;
    if (pProvince == nullptr || _pHost == nullptr)
        return;
    _pHost->AddToSelection(pProvince);
    _pHost->CenterOnProvinceId(iProvinceId);
    _pHost->SelectProvinceId(iProvinceId);
    _pHost->RequestLedgerClose(_iPage);
}

// The first unit that matches is centred on and the search ends. With bSubUnits the id is compared
// with the regiments or ships inside each unit, and the location used is that of the unit carrying
// them. Without a match the ledger stays open.
void CStatisticsLedger::CenterOnUnit(std::uint32_t iId, bool bSubUnits)
{
    const CCountry* pPlayer = ledgerpages::PlayerCountry();
    if (pPlayer == nullptr || _pHost == nullptr)
        return;
    // A regiment's or ship's id is looked for among the subunits, never among the units: an
    // army whose own id equals it is another unit.
    for (CUnit* pUnit : pPlayer->GetUnits())
    {
        bool bMatch = !bSubUnits && pUnit->GetId().GetNumber() == iId;
        if (bSubUnits)
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
                bMatch = bMatch || pSubUnit->GetId().GetNumber() == iId;
        if (!bMatch)
            continue;
        _pHost->CenterOnProvince(pUnit->GetLocation());
        _pHost->RequestLedgerClose(_iPage);
        return;
    }
}

// Only posts a command and does not ask for the ledger to close. CanSendMerchant is asked first,
// so a click on a centre the player's country cannot send to posts nothing.
void CStatisticsLedger::SendMerchant(std::int32_t iProvinceId)
{
    const CProvince* pProvince = iProvinceId > 0 ? ledgerpages::FindProvince(iProvinceId) : nullptr;
    const CCenterOfTrade* pCenter = pProvince != nullptr ? pProvince->GetCenterOfTrade() : nullptr;
    const CCountry* pPlayer = ledgerpages::PlayerCountry();
    if (pCenter == nullptr || pCenter->GetProvince() == nullptr || pPlayer == nullptr || _pHost == nullptr
        || !pPlayer->CanSendMerchant(*pCenter))
        return;
    // Every machine checks the command again when it runs.
    _pHost->PostCommand(new CSendMerchantCommand(GetGameState().GetPlayerTag(), pCenter->GetProvince()->GetId()));
}

// Finds the building from two things: the row by its key and the column by the mouse's x. The cell
// there holds the key BuildBuildingsPage gave it, the database index where the building can be
// ordered, so a cell with "7" opens the confirmation for building 7 and one with "0" does nothing.
void CStatisticsLedger::AskToBuild(const CLedgerCell& keyCell, CMouse* pMouse)
{
    if (_pTableData == nullptr || _pTable == nullptr || pMouse == nullptr || _pHost == nullptr)
        return;
    const CIntPair mouse = pMouse->GetPosition();
    const std::vector<CLedgerRect>& aRects = _pTable->GetHeaderHitRects();
    std::size_t iColumn = 0;
    // Both edges are excluded, so a click exactly on an edge is outside that rectangle. With no
    // hit, iColumn ends equal to the size. Rectangle and cell share one number because
    // BuildBuildingsPage leaves out the same building types from headers, rectangles and cells.
    while (iColumn < aRects.size() && !(aRects[iColumn].left < mouse.x && mouse.x < aRects[iColumn].right))
        ++iColumn;
    // The first three columns are the province, its manufactory and its fort.
    if (iColumn >= aRects.size() || iColumn < 3)
        return;
    const CString sKey = keyCell.GetRowKey();
    const std::int32_t iProvinceId = sKey.ToInt();
    const CProvince* pProvince = iProvinceId > 0 ? ledgerpages::FindProvince(iProvinceId) : nullptr;
    // FindRow rather than GetRow, which would store an empty row for an unknown key. The size is
    // tested before the cell is read, as a row may be shorter than the header.
    const CLedgerRow* pRow = _pTableData->FindRow(sKey);
    if (pProvince == nullptr || pRow == nullptr || pRow->size() <= iColumn || (*pRow)[iColumn].GetRowKey().IsEmpty())
        return;
    const std::int32_t iBuilding = (*pRow)[iColumn].GetRowKey().ToInt();
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    if (iBuilding <= 0 || pBuildings == nullptr || iBuilding >= pBuildings->GetCount())
        return;
    _pHost->OpenBuildConfirm(pBuildings->Get(iBuilding), pProvince);
}

// The buttons are looked up by name on each call, and missing ones are skipped. The two buttons of
// the graph window are not in the list.
void CStatisticsLedger::RaiseControls()
{
    if (_pWindow == nullptr)
        return;
    for (const char* pName : RAISED)
        if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
            pButton->BringToFront();
}

void CStatisticsLedger::OnNext()
{
    if (_pTable != nullptr)
        _pTable->Hide();
    ShowPage(_iPage + 1 < _PAGE_COUNT_ ? _iPage + 1 : 0);
    ShowWidgets();
}

void CStatisticsLedger::OnPrevious()
{
    ShowPage(_iPage > 0 ? _iPage - 1 : _PAGE_COUNT_ - 1);
    ShowWidgets();
}

void CStatisticsLedger::ShowChapter(std::int32_t iPage)
{
    ShowPage(iPage);
    ShowWidgets();
}

void CStatisticsLedger::OnClose()
{
    if (_pHost != nullptr)
        _pHost->RequestLedgerClose(_iPage);
}

void CStatisticsLedger::OnPreviousGraph()
{
    // Counts the group number up, from the last back to 0; OnNextGraph counts down, from 0 to the
    // last.
    SetGraphGroup(_iGraphGroup + 1 < _GROUP_COUNT_ ? _iGraphGroup + 1 : 0);
    ShowWidgets();
}

void CStatisticsLedger::OnNextGraph()
{
    SetGraphGroup(_iGraphGroup > 0 ? _iGraphGroup - 1 : _GROUP_COUNT_ - 1);
    ShowWidgets();
}

// The page is rebuilt because the countries it draws depend on the group. iGroup has to lie from 0
// to _GROUP_COUNT_ - 1, since ShowPage uses it as an index into GROUP_KEYS on a graph page.
void CStatisticsLedger::SetGraphGroup(std::int32_t iGroup)
{
    _iGraphGroup = iGroup;
    ShowPage(_iPage);
    if (iGroup >= 0 && iGroup < _GROUP_COUNT_ && _pWindow != nullptr)
        if (CWindow* pGraphWindow = _pWindow->FindWindow(CString("graph_background")))
            if (CInstantTextBox* pLabel = pGraphWindow->FindInstantTextBox(CString("graph_label")))
                pLabel->SetText(Localised(GROUP_KEYS[iGroup]));
    ShowWidgets();
    SetOverlayShown(false);
}

CString CStatisticsLedger::YesNoText(bool bValue) { return Localised(bValue ? "LEDGER_YES" : "LEDGER_NO"); }

// The player's country comes first, then those of the chosen group, up to _MAX_GRAPH_COUNTRIES_
// with the player counted. In groups 0, 2 and 3 the limit cuts by index, so lower indexes win. A
// player tag that names no country gives an empty list.
std::vector<CStatisticsLedger::SGraphCountry> CStatisticsLedger::GetGraphCountries() const
{
    const CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    const int iPlayer = player.GetIndex();
    std::vector<SGraphCountry> aResult;
    if (iPlayer <= 0 || iPlayer >= state.GetCountryCount())
        return aResult;
    const CCountry* pPlayer = state.GetCountry(iPlayer);
    auto entry = [](const CCountry& country) { return SGraphCountry{country.GetTag().GetText(), country.GetName()}; };
    aResult.push_back(entry(*pPlayer));
    const int nCountries = state.GetCountryCount();
    switch (_iGraphGroup)
    {
    case 0:
        // The neighbour flags of the last monthly statistics; existence is not asked.
        for (int i = 1; i < nCountries && aResult.size() < _MAX_GRAPH_COUNTRIES_; ++i)
            if (i != iPlayer && pPlayer->IsNeighbour(state.GetCountry(i)->GetTag()))
                aResult.push_back(entry(*state.GetCountry(i)));
        break;
    case 1:
    {
        // Equal sizes keep the list order; walked from the largest, so the later country of
        // a tie comes first.
        std::multimap<int, const CCountry*> bySize;
        // With sizes 5, 9 and 5 for countries 2, 3 and 4, the backward walk gives 3, 4, 2. The
        // limit applies only after all candidates are gathered, since the largest may have the
        // highest index.
        for (int i = 1; i < nCountries; ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            const int iCapital = pCountry->GetCapitalId();
            // The order of the tests matters: the capital's id is checked against the province
            // count before GetProvince uses it.
            if (!pCountry->Exists() || i == iPlayer || iCapital <= 0 || iCapital >= state.GetProvinceCount()
                || !state.GetProvince(iCapital)->IsDiscoveredBy(player))
                continue;
            bySize.emplace(static_cast<int>(pCountry->GetOwnedProvinces().size()), pCountry);
        }
        for (auto it = bySize.rbegin(); it != bySize.rend() && aResult.size() < _MAX_GRAPH_COUNTRIES_; ++it)
            aResult.push_back(entry(*it->second));
        break;
    }
    case 2:
    case 3:
        // The player's own relation is skipped by name, whatever it holds.
        for (int i = 1; i < nCountries && aResult.size() < _MAX_GRAPH_COUNTRIES_; ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            if (i == iPlayer || !pCountry->Exists())
                continue;
            const CRelation* pRelation = pPlayer->GetRelation(i);
            if (pRelation == nullptr)
                continue;
            if (_iGraphGroup == 2 ? pRelation->HasFriendlyRelation() : pRelation->IsAtWar())
                aResult.push_back(entry(*pCountry));
        }
        break;
    default:
        break;
    }
    return aResult;
}

// Turns two named position types into the table's rectangle. The lower right one is read as a
// size, not as a corner. On failure frame is untouched and the log names one missing type, the
// upper left first.
bool CStatisticsLedger::FindFrame(const char* pUpperLeft, const char* pLowerRight, SFrame& frame) const
{
    const auto* pUL = _pManager != nullptr ? dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pUpperLeft)))
                                           : nullptr;
    const auto* pLR = _pManager != nullptr ? dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pLowerRight)))
                                           : nullptr;
    if (pUL == nullptr || pLR == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The ledger's page " << _iPage + 1 << " lacks the position type \""
                                                    << (pUL == nullptr ? pUpperLeft : pLowerRight) << "\"." << std::endl;
        return false;
    }
    // The upper left position counts back from the screen's centre: on a screen of 1024 by 768, a
    // position of (500, 350) puts the frame at left 12 and top 34.
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair(0, 0);
    frame.iLeft = screen.x / 2 - pUL->GetPosition().x;
    frame.iTop = screen.y / 2 - pUL->GetPosition().y;
    frame.iWidth = pLR->GetPosition().x;
    frame.iHeight = pLR->GetPosition().y;
    return true;
}

// The page builders hand the result to MakeTable as bHeader, so a table page whose header text box
// is missing gets no table.
bool CStatisticsLedger::SetHeader(const char* pKey)
{
    CInstantTextBox* pHeader = _pWindow != nullptr ? _pWindow->FindInstantTextBox(CString("header")) : nullptr;
    if (pHeader == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The ledger's page " << _iPage + 1 << " finds no \"header\"."
                                                    << std::endl;
        return false;
    }
    pHeader->SetText(Localised(pKey));
    return true;
}

// Run at construction and by MakeTable, so a table page opened after a graph page loses the graph
// window and the notice.
void CStatisticsLedger::HideGraphElements()
{
    if (_pWindow == nullptr)
        return;
    for (const char* pName : {"graph_background", "no_graph_data"})
        if (CWindow* pChild = _pWindow->FindWindow(CString(pName)))
            pChild->Hide();
}

void CStatisticsLedger::SetOverlayShown(bool bShown)
{
    CIcon* pOverlay = _pWindow != nullptr ? _pWindow->FindIcon(CString("ledger_overlay")) : nullptr;
    if (pOverlay == nullptr)
        return;
    if (bShown)
        pOverlay->Show();
    else
        pOverlay->Hide();
}
