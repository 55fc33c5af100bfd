#include "outliner/outliner.h"

#include <algorithm>

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "military/combat.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "military/unit.h"
#include "outliner/outlinermembers.h"
#include "province/centeroftrade.h"
#include "province/colonyconstruction.h"
#include "province/cotmanager.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "shell/qevsettings.h"

namespace
{
    using namespace OutlinerCategory;

    // The order the headers are made in.
    constexpr std::int32_t HEADER_ORDER[13] = {1, 13, 5, 4, 6, 7, 2, 3, 8, 9, 10, 11, 12};

    COutlinerEntry* EntryOf(CListEntry* pRow) { return static_cast<COutlinerEntry*>(pRow); }

    std::int32_t HeightOf(const CListRow& row)
    {
        CPoint16 size(0, 0);
        row.GetSize(size);
        return static_cast<std::int16_t>(size.y);
    }

    bool Contains(const std::vector<std::int32_t>& aiIds, std::int32_t iId)
    {
        return std::find(aiIds.begin(), aiIds.end(), iId) != aiIds.end();
    }

    // The subject a row is compared by: a province, or its id for PROVINCES and COLONIES.
    const void* SubjectOf(const COutlinerEntry& row)
    {
        switch (row.GetCategory())
        {
        case _PROVINCES_:
        case _COLONIES_:
            return static_cast<const COutlinerProvinceRow&>(row).GetProvince();
        case _SIEGES_:
            return static_cast<const COutlinerSiegeEntry&>(row).GetProvince();
        case _COMBATS_:
        case _NAVAL_COMBAT_:
            return static_cast<const COutlinerBattleRow&>(row).GetProvince();
        case _ARMY_RECRUITMENTS_:
        case _NAVY_RECRUITMENTS_:
        case _COLONISTS_ENROUTE_:
        case _BUILDING_CONSTRUCTIONS_:
        case _MISSIONARY_CONSTRUCTIONS_:
            return static_cast<const COutlinerWorkRow&>(row).GetProvince();
        case _COTS_:
            return static_cast<const COutlinerCotEntry&>(row).GetProvince();
        case _ARMIES_:
        case _NAVIES_:
            // Null once the unit is gone.
            return static_cast<const COutlinerUnitRow&>(row).GetUnit();
        default:
            return nullptr;
        }
    }

    template <typename T>
    bool ContainsSubject(const std::vector<T*>& apSubjects, const void* pSubject)
    {
        return pSubject != nullptr && std::find(apSubjects.begin(), apSubjects.end(), pSubject) != apSubjects.end();
    }

    void RemoveFirst(CList<std::int32_t>& values, std::int32_t iValue)
    {
        if (CList<std::int32_t>::CNode* pNode = values.Find(iValue))
            values.Remove(pNode);
    }
}

// ---- the configuration rows

COutlinerConfigEntry::COutlinerConfigEntry(COutlinerHost& host, COutliner& outliner, std::int32_t iCategory)
    : CListEntry(host.GetGuiManager(), host.GetRootWindow(), "outliner_configuration_entry"),
      _Listener(this, &COutlinerConfigEntry::OnChecked, nullptr, nullptr, &COutlinerConfigEntry::OnUnchecked),
      _iCategory(iCategory),
      _Outliner(outliner),
      _Host(host)
{
    if (CCheckBox* pBox = GetCheckBox())
    {
        pBox->AddListener(&_Listener);
        if (host.GetSettings().GetOutliner().Find(iCategory) != nullptr)
            pBox->Check();
        else
            pBox->Reset();
    }
    if (CInstantTextBox* pText = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("outliner_list_text") : nullptr)
        pText->SetText(COutlinerHeaderEntry::GetHeaderText(iCategory));
}

COutlinerConfigEntry::~COutlinerConfigEntry()
{
    CGuiManager* pManager = _Host.GetGuiManager();
    if (GetWindow() != nullptr && pManager != nullptr && pManager->HasObject(GetWindow()))
        if (CCheckBox* pBox = GetCheckBox())
            pBox->RemoveListener(&_Listener);
}

CCheckBox* COutlinerConfigEntry::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox("outliner_checkbox") : nullptr;
}

void COutlinerConfigEntry::OnChecked()
{
    _Outliner.SetCategoryShown(_iCategory, true);
    // A second copy is kept: the list holds what the player did.
    _Host.GetSettings().GetOutliner().AddTail(_iCategory);
}

void COutlinerConfigEntry::OnUnchecked()
{
    _Outliner.SetCategoryShown(_iCategory, false);
    RemoveFirst(_Host.GetSettings().GetOutliner(), _iCategory);
}

// ---- the outliner

COutliner::COutliner(std::unique_ptr<COutlinerHost> pHost)
    : _pHost(std::move(pHost)), _Host(*_pHost), _iMaxListHeight(CalcMaxListHeight(_Host.GetScreenHeight())), _CloseHandler(this, &COutliner::OnConfigurationClose)
{
    for (std::int32_t i = 0; i < _COUNT_; ++i)
        _Categories.emplace_back(static_cast<std::uint32_t>(i));
    CGuiManager* pManager = _Host.GetGuiManager();
    if (pManager != nullptr)
    {
        _pWindow = pManager->CreateWindow("outliner", _Host.GetRootWindow());
        if (_pWindow != nullptr)
            _pWindow->Hide();
        _pConfiguration = pManager->CreateWindow("outliner_configuration", _Host.GetRootWindow());
        if (_pConfiguration != nullptr)
            if (CEngineButton* pClose = _pConfiguration->FindButton("close_button"))
                pClose->AddListener(&_CloseHandler);
        _pBottom = pManager->CreateIcon("outliner_bottom", _Host.GetRootWindow());
        if (_pWindow != nullptr && _pBottom != nullptr)
            _pWindow->AddElement("bottom", _pBottom);
    }

    // Naval battles are listed unless switched off, with or without a 10 in the setting.
    _Categories[_NAVAL_COMBAT_].SetState(true);
    bool bOpen = false;
    for (std::int32_t iValue : _Host.GetSettings().GetOutliner())
    {
        if (iValue == _OPEN_MARK_)
            bOpen = true;
        else if (iValue >= 1 && iValue < _COUNT_)
            _Categories[static_cast<std::size_t>(iValue)].SetState(true);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "The setting outliner holds " << iValue << ", which names no category; it is kept." << std::endl;
    }

    CListBox* pConfigList = GetConfigurationList();
    for (std::int32_t i = 1; i < _COUNT_; ++i)
    {
        _apConfigRows.push_back(std::make_unique<COutlinerConfigEntry>(_Host, *this, i));
        if (pConfigList != nullptr)
            pConfigList->AddRow(_apConfigRows.back().get(), true);
    }
    if (_pConfiguration != nullptr)
        _pConfiguration->Hide();
    if (bOpen)
        Show();
}

COutliner::~COutliner()
{
    CGuiManager* pManager = _Host.GetGuiManager();
    const bool bWindows = pManager != nullptr && CGuiManager::GetInstance() == pManager;
    // The list boxes hand their rows back before the rows go.
    if (CListBox* pList = bWindows && _pWindow != nullptr && pManager->HasObject(_pWindow) ? GetList() : nullptr)
        pList->Clear();
    if (CListBox* pList = bWindows && _pConfiguration != nullptr && pManager->HasObject(_pConfiguration) ? GetConfigurationList() : nullptr)
        pList->Clear();
    for (COutlinerGroup& category : _Categories)
        category.DeleteEntries();
    _apConfigRows.clear();
    if (!bWindows)
        return;
    if (_pConfiguration != nullptr && pManager->HasObject(_pConfiguration))
    {
        if (CEngineButton* pClose = _pConfiguration->FindButton("close_button"))
            pClose->RemoveListener(&_CloseHandler);
        _pConfiguration->Close();
    }
    if (_pWindow != nullptr && pManager->HasObject(_pWindow))
        _pWindow->Close();
}

std::int32_t COutliner::CalcMaxListHeight(std::int32_t iScreenHeight)
{
    // A screen below 406 pixels would leave no room at all: one row still shows.
    return std::max<std::int32_t>(16, ((iScreenHeight - 358) / 16 - 3) * 16);
}

CListBox* COutliner::GetList() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox("outliner_list")) : nullptr;
}

CListBox* COutliner::GetConfigurationList() const
{
    return _pConfiguration != nullptr ? dynamic_cast<CListBox*>(_pConfiguration->FindListBox("outliner_configuration_list"))
                                      : nullptr;
}

bool COutliner::IsShown() const { return _pWindow != nullptr && _pWindow->IsShown(); }

void COutliner::ShowConfiguration()
{
    if (_pConfiguration != nullptr)
        _pConfiguration->Show();
}

void COutliner::OnConfigurationClose()
{
    if (_pConfiguration != nullptr)
        _pConfiguration->Hide();
    _Host.GetSettings().Save();
}

void COutliner::SetCategoryShown(std::int32_t iCategory, bool bShown)
{
    if (iCategory >= 0 && iCategory < _COUNT_)
        _Categories[static_cast<std::size_t>(iCategory)].SetEnabled(bShown);
}

void COutliner::Show()
{
    // A second Show would make every row twice.
    if (_pWindow == nullptr || IsShown())
        return;
    _pWindow->Show();
    CList<std::int32_t>& setting = _Host.GetSettings().GetOutliner();
    if (setting.Find(_OPEN_MARK_) == nullptr)
        setting.AddTail(_OPEN_MARK_);

    for (std::int32_t iCategory : HEADER_ORDER)
        _Categories[_HEADERS_].AddEntry(new COutlinerHeaderEntry(_Host, iCategory));
    // Every category gets its rows, switched on or not; only the listing asks.
    SGathered gathered;
    Gather(gathered);
    CList<COutlinerEntry*> made;
    for (std::int32_t i = 1; i < _COUNT_; ++i)
        MakeRows(i, gathered, {}, made);
    FillList();
}

void COutliner::Hide()
{
    if (!IsShown())
        return;
    RemoveFirst(_Host.GetSettings().GetOutliner(), _OPEN_MARK_);
    _pWindow->Hide();
    if (CListBox* pList = GetList())
        pList->Clear();
    DeleteAllRows();
}

void COutliner::DeleteAllRows()
{
    for (COutlinerGroup& category : _Categories)
        category.DeleteEntries();
}

void COutliner::Gather(SGathered& gathered) const
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    const CCountry* pCountry = player.NamesCountry() ? GetCountryDatabase()->GetCountry(player) : nullptr;
    if (pCountry == nullptr)
        return;
    gathered._aiOwned = pCountry->GetOwnedProvinces();
    for (std::int32_t iId : gathered._aiOwned)
        if (const CProvince* pProvince = CProvince::FindProvince(iId); pProvince != nullptr && pProvince->IsColony())
            gathered._aiColonies.push_back(iId);
    CollectSiegeLocations(gathered._Sieges, pCountry);
    CollectBattleLocations(gathered._LandBattles, pCountry, CCombat::_KIND_LAND_);
    CollectBattleLocations(gathered._NavalBattles, pCountry, CCombat::_KIND_NAVAL_);
    for (std::int32_t iId : gathered._aiOwned)
    {
        CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince == nullptr)
            continue;
        for (const CConstruction* pWork : pProvince->GetConstructions())
        {
            const std::uint32_t iKind = pWork->GetKindKeyword();
            if (iKind == _KEYWORD_MILITARY_CONSTRUCTION_)
            {
                const CUnitType* pType = static_cast<const CMilitaryConstruction*>(pWork)->GetUnitType();
                (pType != nullptr && pType->IsNaval() ? gathered._NavyRecruits : gathered._ArmyRecruits).push_back(pProvince);
            }
            else if (iKind == _KEYWORD_BUILDING_CONSTRUCTION_)
                gathered._Buildings.push_back(pProvince);
            else if (iKind == _KEYWORD_MISSIONARY_CONSTRUCTION_)
                gathered._Missions.push_back(pProvince);
        }
    }
    for (const CColonyConstruction* pColonist : pCountry->GetColonyConstructions())
        if (pColonist->GetProvince() != nullptr)
            gathered._Colonists.push_back(pColonist->GetProvince());
    for (const CCenterOfTrade* pCenter : GetGameState().GetCotManager().GetCenters())
        if (const CCotMerchants* pMerchants = pCenter->GetMerchants(player);
            pMerchants != nullptr && pCenter->GetProvince() != nullptr && (pMerchants->GetLevel() > 0 || pMerchants->GetEnRouteCount() > 0))
            gathered._Cots.push_back(pCenter->GetProvince());
    for (CUnit* pUnit : pCountry->GetUnits())
        (pUnit->IsArmy() ? gathered._Armies : gathered._Navies).push_back(pUnit);
}

void COutliner::FillList()
{
    CListBox* pList = GetList();
    if (pList == nullptr)
        return;
    pList->Clear();
    std::int32_t iHeight = 0;
    for (std::int32_t i = 1; i < _COUNT_; ++i)
    {
        COutlinerGroup& category = _Categories[static_cast<std::size_t>(i)];
        if (!category.IsListed() || category.GetEntries().IsEmpty())
            continue;
        if (COutlinerHeaderEntry* pHeader = FindHeader(i))
        {
            pList->AddRow(pHeader, false);
            iHeight += HeightOf(*pHeader);
        }
        for (CListEntry* pRow : category.GetEntries())
        {
            pList->AddRow(pRow, false);
            iHeight += HeightOf(*pRow);
        }
    }
    SizeList(iHeight);
    pList->Refresh();
}

COutlinerHeaderEntry* COutliner::FindHeader(std::int32_t iCategory) const
{
    for (CListEntry* pRow : const_cast<COutlinerGroup&>(_Categories[_HEADERS_]).GetEntries())
    {
        auto* pHeader = static_cast<COutlinerHeaderEntry*>(pRow);
        if (pHeader->GetHeaderCategory() == iCategory)
            return pHeader;
    }
    return nullptr;
}

const std::vector<CProvince*>* COutliner::WorkSubjects(const SGathered& gathered, std::int32_t iCategory)
{
    switch (iCategory)
    {
    case _ARMY_RECRUITMENTS_:
        return &gathered._ArmyRecruits;
    case _NAVY_RECRUITMENTS_:
        return &gathered._NavyRecruits;
    case _COLONISTS_ENROUTE_:
        return &gathered._Colonists;
    case _BUILDING_CONSTRUCTIONS_:
        return &gathered._Buildings;
    case _MISSIONARY_CONSTRUCTIONS_:
        return &gathered._Missions;
    case _COTS_:
        return &gathered._Cots;
    default:
        return nullptr;
    }
}

bool COutliner::Keeps(const COutlinerEntry& row, const SGathered& gathered) const
{
    const std::int32_t iCategory = row.GetCategory();
    if (!_Categories[static_cast<std::size_t>(iCategory)].IsEnabled())
        return false;
    switch (iCategory)
    {
    case _PROVINCES_:
    {
        const CProvince* pProvince = static_cast<const COutlinerProvinceRow&>(row).GetProvince();
        return !pProvince->IsColony() && Contains(gathered._aiOwned, pProvince->GetId());
    }
    case _COLONIES_:
        return Contains(gathered._aiColonies, static_cast<const COutlinerProvinceRow&>(row).GetProvince()->GetId());
    case _SIEGES_:
        return gathered._Sieges.Find(static_cast<const COutlinerSiegeEntry&>(row).GetProvince()) != nullptr;
    case _COMBATS_:
        return gathered._LandBattles.Find(static_cast<const COutlinerBattleRow&>(row).GetProvince()) != nullptr;
    case _NAVAL_COMBAT_:
        return gathered._NavalBattles.Find(static_cast<const COutlinerBattleRow&>(row).GetProvince()) != nullptr;
    case _ARMIES_:
        return ContainsSubject(gathered._Armies, SubjectOf(row));
    case _NAVIES_:
        return ContainsSubject(gathered._Navies, SubjectOf(row));
    default:
        if (const std::vector<CProvince*>* pSubjects = WorkSubjects(gathered, iCategory))
            return ContainsSubject(*pSubjects, SubjectOf(row));
        return false;
    }
}

COutlinerEntry* COutliner::MakeRow(std::int32_t iCategory, CProvince* pProvince)
{
    switch (iCategory)
    {
    case _PROVINCES_:
        return new COutlinerProvinceEntry(_Host, pProvince);
    case _COLONIES_:
        return new COutlinerColonyEntry(_Host, pProvince);
    case _SIEGES_:
        return new COutlinerSiegeEntry(_Host, pProvince);
    case _COMBATS_:
        return new COutlinerCombatEntry(_Host, pProvince);
    case _NAVAL_COMBAT_:
        return new COutlinerNavalCombatEntry(_Host, pProvince);
    case _ARMY_RECRUITMENTS_:
        return new COutlinerBuildArmyEntry(_Host, pProvince);
    case _NAVY_RECRUITMENTS_:
        return new COutlinerBuildNavyEntry(_Host, pProvince);
    case _COLONISTS_ENROUTE_:
        return new COutlinerBuildColonyEntry(_Host, pProvince);
    case _BUILDING_CONSTRUCTIONS_:
        return new COutlinerBuildingEntry(_Host, pProvince);
    case _MISSIONARY_CONSTRUCTIONS_:
        return new COutlinerMissionEntry(_Host, pProvince);
    case _COTS_:
        return new COutlinerCotEntry(_Host, pProvince);
    default:
        return nullptr;
    }
}

COutlinerEntry* COutliner::MakeUnitRow(std::int32_t iCategory, CUnit* pUnit)
{
    if (iCategory == _ARMIES_)
        return new COutlinerArmyEntry(_Host, pUnit);
    return new COutlinerNavyEntry(_Host, pUnit);
}

void COutliner::MakeRows(std::int32_t iCategory, const SGathered& gathered, const std::vector<const void*>& apSeen,
                         CList<COutlinerEntry*>& newRows)
{
    std::vector<CProvince*> apSubjects;
    switch (iCategory)
    {
    case _PROVINCES_:
    case _COLONIES_:
        for (std::int32_t iId : iCategory == _PROVINCES_ ? gathered._aiOwned : gathered._aiColonies)
        {
            CProvince* pProvince = CProvince::FindProvince(iId);
            if (pProvince != nullptr && (iCategory == _COLONIES_ || !pProvince->IsColony()))
                apSubjects.push_back(pProvince);
        }
        break;
    case _SIEGES_:
        apSubjects.assign(gathered._Sieges.begin(), gathered._Sieges.end());
        break;
    case _COMBATS_:
        apSubjects.assign(gathered._LandBattles.begin(), gathered._LandBattles.end());
        break;
    case _NAVAL_COMBAT_:
        apSubjects.assign(gathered._NavalBattles.begin(), gathered._NavalBattles.end());
        break;
    case _ARMIES_:
    case _NAVIES_:
        for (CUnit* pUnit : iCategory == _ARMIES_ ? gathered._Armies : gathered._Navies)
        {
            if (std::find(apSeen.begin(), apSeen.end(), pUnit) != apSeen.end())
                continue;
            COutlinerEntry* pRow = MakeUnitRow(iCategory, pUnit);
            _Categories[static_cast<std::size_t>(iCategory)].AddEntry(pRow);
            newRows.AddTail(pRow);
        }
        return;
    default:
        if (const std::vector<CProvince*>* pSubjects = WorkSubjects(gathered, iCategory))
            apSubjects = *pSubjects;
        break;
    }
    for (CProvince* pProvince : apSubjects)
    {
        if (std::find(apSeen.begin(), apSeen.end(), pProvince) != apSeen.end())
            continue;
        COutlinerEntry* pRow = MakeRow(iCategory, pProvince);
        _Categories[static_cast<std::size_t>(iCategory)].AddEntry(pRow);
        newRows.AddTail(pRow);
    }
}

void COutliner::Update()
{
    if (!IsShown())
        return;
    CListBox* pList = GetList();
    if (pList == nullptr)
        return;
    std::int32_t iHeight = static_cast<std::int16_t>(pList->GetContentSize().y);
    bool bChanged = false;
    SGathered gathered;
    Gather(gathered);

    for (std::int32_t i = 0; i < _COUNT_; ++i)
    {
        COutlinerGroup& category = _Categories[static_cast<std::size_t>(i)];
        if (i == _HEADERS_)
            continue;
        std::vector<const void*> apSeen;
        // Rows made while the category was off were never listed: they go, and the rows made
        // below take their place, so that no subject has two.
        if (!category.IsListed() && category.IsEnabled())
            category.DeleteEntries();
        if (category.IsListed())
        {
            CList<CListEntry*>& rows = category.GetEntries();
            for (CList<CListEntry*>::CNode* pNode = rows.GetHead(); pNode != nullptr;)
            {
                CList<CListEntry*>::CNode* pNext = pNode->GetNext();
                COutlinerEntry* pRow = EntryOf(pNode->GetValue());
                if (Keeps(*pRow, gathered))
                {
                    pRow->Update();
                    apSeen.push_back(SubjectOf(*pRow));
                }
                else
                {
                    rows.Remove(pNode);
                    if (pList->GetRows().Find(pRow) != nullptr)
                    {
                        pList->RemoveRow(pRow, false);
                        iHeight -= HeightOf(*pRow);
                    }
                    bChanged = true;
                    delete pRow;
                }
                pNode = pNext;
            }
            // A header leaves with its category's last row.
            if (rows.IsEmpty() || !category.IsEnabled())
                if (COutlinerHeaderEntry* pHeader = FindHeader(i); pHeader != nullptr && pList->GetRows().Find(pHeader) != nullptr)
                {
                    pHeader->Hide();
                    pList->RemoveRow(pHeader, true);
                    iHeight -= HeightOf(*pHeader);
                }
        }
        if (category.IsEnabled())
        {
            CList<COutlinerEntry*> newRows;
            MakeRows(i, gathered, apSeen, newRows);
            iHeight += InsertEntries(i, newRows);
            bChanged = true;
        }
        category.SetState(category.IsEnabled());
    }
    SizeList(iHeight);
    if (bChanged)
        pList->Refresh();
}

std::int32_t COutliner::InsertEntries(std::int32_t iCategory, const CList<COutlinerEntry*>& newRows)
{
    CListBox* pList = GetList();
    if (newRows.IsEmpty() || pList == nullptr)
        return 0;
    COutlinerHeaderEntry* pHeader = FindHeader(iCategory);
    std::int32_t iHeight = 0;
    auto append = [&](CListEntry* pRow) {
        pList->AddRow(pRow, false);
        iHeight += HeightOf(*pRow);
    };
    if (pList->GetRows().IsEmpty())
    {
        if (pHeader != nullptr)
            append(pHeader);
        for (COutlinerEntry* pRow : newRows)
            append(pRow);
        return iHeight;
    }
    bool bHeaderListed = false;
    if (CListEntry* pBefore = FindInsertPosition(iCategory, bHeaderListed))
    {
        CList<CChoiceItem*>::CNode* pPosition = pList->GetItems().Find(static_cast<CChoiceItem*>(pBefore));
        for (COutlinerEntry* pRow : newRows)
        {
            pList->InsertRow(pRow, pPosition, false);
            iHeight += HeightOf(*pRow);
        }
        return iHeight;
    }
    if (pHeader != nullptr && !bHeaderListed)
        append(pHeader);
    for (COutlinerEntry* pRow : newRows)
        append(pRow);
    return iHeight;
}

CListEntry* COutliner::FindInsertPosition(std::int32_t iCategory, bool& bHeaderListed) const
{
    bHeaderListed = false;
    CListBox* pList = GetList();
    if (pList == nullptr)
        return nullptr;
    bool bPassed = false;
    for (CListEntry* pRow : pList->GetRows())
    {
        const COutlinerEntry* pEntry = EntryOf(pRow);
        if (pEntry->GetCategory() == _HEADERS_ && static_cast<const COutlinerHeaderEntry*>(pEntry)->GetHeaderCategory() == iCategory)
            bHeaderListed = true;
        if (pEntry->GetCategory() == iCategory)
            bPassed = true;
        else if (bPassed)
            return pRow;
    }
    return nullptr;
}

void COutliner::SizeList(std::int32_t iHeight)
{
    CListBox* pList = GetList();
    if (pList == nullptr)
        return;
    const std::int32_t iShown = std::min(iHeight, _iMaxListHeight);
    pList->Resize(CPoint16(pList->GetContentSize().x, static_cast<std::uint16_t>(std::max(0, iShown))));
    if (_pBottom != nullptr)
        _pBottom->SetPosition(CPoint16(0, static_cast<std::uint16_t>(static_cast<std::int16_t>(pList->GetPosition().y) + iShown)));
}

CTooltip COutliner::GetTooltip(CGuiElement& element)
{
    CTooltip tooltip;
    if (CListBox* pList = GetList())
        for (CListEntry* pRow : pList->GetRows())
            if (EntryOf(pRow)->OwnsWidget(element))
                tooltip = EntryOf(pRow)->GetTooltip(element);
    return tooltip;
}
