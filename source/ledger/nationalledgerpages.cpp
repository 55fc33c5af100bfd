// The ledger's pages of the player's own country: a line per province, the rulers from the
// first to the current one, and the buildings of every province with what may be built.
#include "ledger/statisticsledger.h"

#include <locale>
#include <sstream>

#include "country/country.h"
#include "country/monarch.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/culture.h"
#include "database/religion.h"
#include "database/tradegoods.h"
#include "gamestate/gamestate.h"
#include "history/countryhistory.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgertabledata.h"
#include "province/province.h"

namespace
{
    using ledgerpages::Localised;
    using ledgerpages::ToFloat;

    CLedgerCell Text(const CString& sText, const char* pIcon = "") { return CLedgerCell(sText, CString(pIcon), true); }
    CLedgerCell Money(float fValue) { return CLedgerCell(fValue, false, true, CString(), true); }

    // The men of a manpower value: written with six significant digits, read back whole.
    std::int32_t Men(CFixedPoint fManpower)
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << ToFloat(fManpower) * 1000.0f;
        return CString(out.str().c_str()).ToInt();
    }

    CString StartText(const CCountry& country, const CMonarch* pMonarch)
    {
        return CCountry::FindMonarchStartDate(pMonarch->GetId(), country.GetHistory()).ToLocalizedYearFirst();
    }

    // The ordinary buildings: neither on the map nor forts.
    bool IsOrdinary(const CBuilding* pBuilding) { return !pBuilding->IsOnMap() && !pBuilding->IsFort(); }
}

void CStatisticsLedger::BuildCountryOverviewPage()
{
    const bool bHeader = SetHeader("LEDGER_COUNTRY_OVERVIEW");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_PROVINCE", "LEDGER_TAX", "LEDGER_PRODUCTION", "LEDGER_MANPOWER", "LEDGER_CULTURE",
                             "LEDGER_RELIGION", "LEDGER_GOODS", "LEDGER_FORT"})
        asHeaders.push_back(Localised(pKey));
    _pTableData = new CLedgerTableData(asHeaders);
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (int iId : pPlayer->GetOwnedProvinces())
        {
            const CProvince* pProvince = ledgerpages::FindProvince(iId);
            if (pProvince == nullptr)
                continue;
            const CLedgerRow row = {
                Text(pProvince->GetName()),
                Money(ToFloat(pProvince->CalcTaxIncome())),
                Money(ToFloat(pProvince->CalcProductionIncome()) + ToFloat(pProvince->GetManufactoryBonus())),
                CLedgerCell(Men(pProvince->CalcManpower()), CString(), true),
                Text(pProvince->GetCulture() != nullptr ? pProvince->GetCulture()->GetName() : CString()),
                Text(pProvince->GetReligion() != nullptr ? pProvince->GetReligion()->GetName() : CString()),
                Text(pProvince->GetTradeGoods() != nullptr ? pProvince->GetTradeGoods()->GetName() : CString()),
                CLedgerCell(pProvince->GetFortLevel(), CString(), true)};
            _pTableData->AddRow(CString(iId), row, true);
        }
    // No column is called so: the province column, column 0, sorts.
    _pTableData->SortBy(CString("Name"), true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The goods' column holds the longest name of the goods.
    ledgerpages::AddColumns({0, 125, 175, 250, 325, 425, 525, 620, 655}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

void CStatisticsLedger::BuildPreviousRulersPage()
{
    const bool bHeader = SetHeader("LEDGER_PREVIOUS_RULERS");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_NAME", "LEDGER_ADM", "LEDGER_DIP", "LEDGER_MIL", "LEDGER_FROM", "LEDGER_UNTIL"})
        asHeaders.push_back(Localised(pKey));
    _pTableData = new CLedgerTableData(asHeaders);
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
    {
        // Each ruler until the next one's start; the current one has no end.
        std::vector<const CMonarch*> apRulers(pPlayer->GetPreviousMonarchs().begin(), pPlayer->GetPreviousMonarchs().end());
        apRulers.push_back(pPlayer->GetMonarch());
        for (std::size_t i = 0; i < apRulers.size(); ++i)
        {
            const CMonarch* pRuler = apRulers[i];
            if (pRuler == nullptr)
                continue;
            const CString sUntil =
                i + 1 < apRulers.size() && apRulers[i + 1] != nullptr ? StartText(*pPlayer, apRulers[i + 1]) : CString();
            const CLedgerRow row = {Text(pRuler->GetName()),
                                    CLedgerCell(pRuler->GetADM(), CString(), true),
                                    CLedgerCell(pRuler->GetDIP(), CString(), true),
                                    CLedgerCell(pRuler->GetMIL(), CString(), true),
                                    Text(StartText(*pPlayer, pRuler)),
                                    Text(sUntil)};
            _pTableData->AddRow(pRuler->GetName(), row, true);
        }
    }
    _pTableData->SortBy(asHeaders[4], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The name's column holds the longest ruler's name with a high number.
    ledgerpages::AddColumns({0, 190, 230, 270, 310, 440, 570}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

void CStatisticsLedger::BuildBuildingsPage()
{
    const bool bHeader = SetHeader("LEDGER_BUILDINGS_OVERVIEW");
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    const int nBuildings = pBuildings != nullptr ? pBuildings->GetCount() : 0;
    std::vector<CLedgerColumnSpec> aSpecs;
    for (const char* pKey : {"LEDGER_PROVINCE", "LEDGER_MANUFATORY", "LEDGER_FORT"})
        aSpecs.push_back({Localised(pKey), false});
    // The tooltips answer the icon headers by the table's name and these types.
    for (int i = 1; i < nBuildings; ++i)
        if (IsOrdinary(pBuildings->Get(i)))
            aSpecs.push_back({CString("ledger_buildings_") + pBuildings->Get(i)->GetTag(), true});
    _pTableData = new CLedgerTableData(aSpecs);
    _pTableData->SetName(CString("Buildings"));

    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (int iId : pPlayer->GetOwnedProvinces())
        {
            const CProvince* pProvince = ledgerpages::FindProvince(iId);
            if (pProvince == nullptr)
                continue;
            const CString sId(iId);
            // The cells carry their own keys: the row's, the province's name, the building's.
            CLedgerRow row = {Text(pProvince->GetName())};
            row.back().SetRowKey(sId);
            // The buildings on the map share one cell: a cell each would push the building
            // cells out from under their headers, and a click onto another building.
            CString sOnMap;
            for (int i = 0; i < nBuildings; ++i)
            {
                const CBuilding* pBuilding = pBuildings->Get(i);
                if (pBuilding->IsOnMap() && !pBuilding->IsFort() && pProvince->HasBuilding(pBuilding))
                    sOnMap = sOnMap.IsEmpty() ? pBuilding->GetDesc() : sOnMap + ", " + pBuilding->GetDesc();
            }
            row.push_back(Text(sOnMap.IsEmpty() ? CString(" ") : sOnMap));
            if (!sOnMap.IsEmpty())
                row.back().SetRowKey(pProvince->GetName());
            row.emplace_back(pProvince->GetFortLevel(), CString(), true);
            const int iOwner = pProvince->GetOwnerTag().GetIndex();
            const CGameState& state = GetGameState();
            const CCountry* pOwner = iOwner > 0 && iOwner < state.GetCountryCount() ? state.GetCountry(iOwner) : nullptr;
            for (int i = 1; i < nBuildings; ++i)
            {
                const CBuilding* pBuilding = pBuildings->Get(i);
                if (!IsOrdinary(pBuilding))
                    continue;
                if (pProvince->HasBuilding(pBuilding))
                {
                    row.push_back(Text(CString(), "ledger_building"));
                    row.back().SetRowKey(CString("Done"));
                }
                // Only a cost below the treasury, strictly, may be ordered.
                else if (pPlayer->CanBuild(pBuilding, pProvince) && pOwner != nullptr
                         && pOwner->GetBuildCost(pBuilding) < pOwner->GetTreasury())
                {
                    row.push_back(Text(CString(), "ledger_no_building"));
                    row.back().SetRowKey(CString(i));
                }
                else
                {
                    row.push_back(Text(CString()));
                    row.back().SetRowKey(CString("0"));
                }
            }
            _pTableData->AddRow(sId, row, false);
        }
    _pTableData->SortBy(aSpecs[0].sText, true);

    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The province's and the buildings' columns hold the longest name and list.
    ledgerpages::AddColumns({0, 110, 305, 345}, aHeaderRects, aRowRects);
    // Placed by database index: a skipped type leaves a gap.
    for (int i = 0; i < nBuildings; ++i)
        if (IsOrdinary(pBuildings->Get(i)))
        {
            const std::int32_t x = 345 + 30 * i;
            aHeaderRects.push_back({x, 0, x + 30, 30});
            aRowRects.push_back({x, 60, x + 30, 90});
        }
    MakeTable(bHeader, aHeaderRects, aRowRects);
}
