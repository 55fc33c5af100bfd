// The ledger's pages of the player's own forces: the armies, the navies, every regiment and
// every ship, one row each, keyed by the id number of the unit, regiment or ship.
#include "ledger/statisticsledger.h"

#include "country/country.h"
#include "database/unittype.h"
#include "gamestate/gamestate.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgertabledata.h"
#include "map/continent.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "province/province.h"

namespace
{
    using ledgerpages::Localised;

    // The empty second string and the true flag are the same for every cell these two pages build,
    // the number cells included.
    CLedgerCell Text(const CString& sText) { return CLedgerCell(sText, CString(), true); }

    // Callers pass a unit's location or a regiment's home unchecked; a null province becomes an
    // empty cell, so the row keeps its length.
    CString ProvinceName(const CProvince* pProvince) { return pProvince != nullptr ? pProvince->GetName() : CString(); }

    // Empty where the province lies on no continent.
    CString ContinentName(const CProvince* pProvince)
    {
        // A missing province and a province without a continent both end up as a null continent,
        // so the one test below covers both.
        const CContinent* pContinent = pProvince != nullptr ? pProvince->GetContinent() : nullptr;
        if (pContinent == nullptr)
            return CString();
        CString sName = pContinent->GetName();
        // Changes the string in place, which is why the name is first put into a local.
        sName.CapitalizeWords();
        return sName;
    }

    // Takes the number alone out of the id. Rows of one page come from one kind of object, so the
    // number is enough to tell them apart there.
    CString IdKey(const CId& id) { return CString(static_cast<unsigned int>(id.GetNumber())); }
}

// Builds both the armies and the navies page; bNavies picks the heading, the counted categories,
// the units let through and the column edges. The headers, the cells of a row and the columns are
// matched by position alone, so a new column has to be added to all of them at the same place.
void CStatisticsLedger::BuildUnitsPage(bool bNavies)
{
    const bool bHeader = SetHeader(bNavies ? "LEDGER_NATION_NAVIES" : "LEDGER_NATION_ARMIES");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_NAME", "LEDGER_PROVINCE", "LEDGER_REGION/CONTINENT"})
        asHeaders.push_back(Localised(pKey));
    // The count columns: infantry, artillery, cavalry; big, light ships, galleys, transports.
    const std::vector<int> aiCategories =
        bNavies ? std::vector<int>{CUnitType::_TYPE_BIG_SHIP_, CUnitType::_TYPE_LIGHT_SHIP_, CUnitType::_TYPE_GALLEY_,
                                   CUnitType::_TYPE_TRANSPORT_}
                : std::vector<int>{CUnitType::_TYPE_INFANTRY_, CUnitType::_TYPE_ARTILLERY_, CUnitType::_TYPE_CAVALRY_};
    // Runs parallel to aiCategories: entry k here is the header above the count of category k
    // there. Reordering one list without the other puts counts under the wrong header.
    const std::vector<const char*> apCountKeys = bNavies ? std::vector<const char*>{"LEDGER_BIG", "LEDGER_LIGHT", "LEDGER_CAL", "LEDGER_TRA"}
                                                         : std::vector<const char*>{"LEDGER_INF", "LEDGER_ART", "LEDGER_CAV"};
    for (const char* pKey : apCountKeys)
        asHeaders.push_back(Localised(pKey));
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString(bNavies ? "National_navies" : "National_armies"));

    // Without a player country the table keeps its headers and gets no rows, and the sorting and
    // layout below still run.
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (const CUnit* pUnit : pPlayer->GetUnits())
        {
            // Skips the other kind of unit: on the navies page bNavies is true, so an army, whose
            // IsArmy is true, compares equal and is left out.
            if (pUnit->IsArmy() == bNavies)
                continue;
            // Started afresh for each unit, with one slot per counted category.
            std::vector<std::int32_t> aiCounts(aiCategories.size(), 0);
            // A regiment or ship without a type, or of a category not listed, adds to no slot, so
            // the counts of a row can sum to less than the unit's size.
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
                for (std::size_t k = 0; k < aiCategories.size(); ++k)
                    if (pSubUnit->GetUnitType() != nullptr && pSubUnit->GetUnitType()->GetCategory() == aiCategories[k])
                        ++aiCounts[k];
            CLedgerRow row = {Text(pUnit->GetName()), Text(ProvinceName(pUnit->GetLocation())),
                              Text(ContinentName(pUnit->GetLocation()))};
            // Zero counts get a cell too, which keeps every row as long as the header list.
            for (std::int32_t iCount : aiCounts)
                row.emplace_back(iCount, CString(), true);
            _pTableData->AddRow(IdKey(pUnit->GetId()), row, true);
        }
    // Uses the same localised string the table was given as its first header.
    _pTableData->SortBy(asHeaders[0], true);

    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // One edge more than there are columns: eight for the navies' three texts and four counts,
    // seven for the armies' three texts and three counts.
    ledgerpages::AddColumns(bNavies ? std::vector<std::int32_t>{0, 150, 300, 450, 505, 560, 615, 670}
                                    : std::vector<std::int32_t>{0, 150, 300, 450, 500, 550, 650},
                            aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Gives one row to each regiment or ship, found by walking the player's units and then their
// subunits. As on the units page, headers, values and columns agree by position only.
void CStatisticsLedger::BuildSubUnitsPage(bool bShips)
{
    const bool bHeader = SetHeader(bShips ? "LEDGER_SHIPS" : "LEDGER_ARMY_REGIMENTS");
    std::vector<CLedgerColumnSpec> aSpecs;
    // The second member is false for a header given as text and true for one that names an icon.
    for (const char* pKey : {"LEDGER_NAME", "LEDGER_UNIT", "LEDGER_HOME", "LEDGER_TYPE"})
        aSpecs.push_back({Localised(pKey), false});
    // The tooltips answer the regiments' icon headers by these names: they may not change.
    if (bShips)
        for (const char* pKey : {"LEDGER_GUNS", "LEDGER_SPEED", "LEDGER_HULLSIZE"})
            aSpecs.push_back({Localised(pKey), false});
    else
        for (const char* pIcon : {"ledger_o-shock", "ledger_d-shock", "ledger_o-fire", "ledger_d-fire", "ledger_o-morale",
                                  "ledger_d-morale", "ledger_manuever"})
            aSpecs.push_back({CString(pIcon), true});
    _pTableData = new CLedgerTableData(aSpecs);
    _pTableData->SetName(CString(bShips ? "ships" : "army_regiments"));

    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (const CUnit* pUnit : pPlayer->GetUnits())
        {
            // The test is on the owning unit; its subunits are then all listed without a check of
            // their own.
            if (pUnit->IsArmy() == bShips)
                continue;
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                const CUnitType* pType = pSubUnit->GetUnitType();
                CLedgerRow row = {Text(pSubUnit->GetName()), Text(pUnit->GetName()), Text(ProvinceName(pSubUnit->GetHome())),
                                  Text(pType != nullptr ? pType->GetName() : CString())};
                // The order follows the headers above. A missing type yields 3 or 7 zeros, so the
                // row still has its 4 + 3 = 7 cells for a ship or 4 + 7 = 11 for a regiment.
                const std::vector<int> aiValues =
                    pType == nullptr ? std::vector<int>(bShips ? 3 : 7, 0)
                    : bShips ? std::vector<int>{pType->GetBaseCannons(), pType->GetSailSpeed(), pType->GetHullSize()}
                             : std::vector<int>{pType->GetOffensiveShock(), pType->GetDefensiveShock(),
                                                pType->GetOffensiveFire(),  pType->GetDefensiveFire(),
                                                pType->GetOffensiveMorale(), pType->GetDefensiveMorale(),
                                                pType->GetManeuver()};
                for (int iValue : aiValues)
                    row.emplace_back(iValue, CString(), true);
                _pTableData->AddRow(IdKey(pSubUnit->GetId()), row, true);
            }
        }
    // Not the localised header: the name column is found as column 0 whatever its text.
    _pTableData->SortBy(CString("Name"), true);

    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The name, home and type columns hold the longest of their kind on one line.
    if (bShips)
        ledgerpages::AddColumns({0, 150, 250, 360, 460, 525, 590, 655}, aHeaderRects, aRowRects);
    else
    {
        // Gaps at 220 to 225 and 405 to 410.
        for (const auto& [iLeft, iRight] : {std::pair{0, 220}, std::pair{225, 300}, std::pair{300, 405},
                                            std::pair{410, 580}})
            ledgerpages::AddColumn(iLeft, iRight, aHeaderRects, aRowRects);
        // Runs from 580 to 730 in steps of 25, which makes seven columns, one for each icon
        // header.
        for (std::int32_t x = 580; x < 755; x += 25)
            ledgerpages::AddColumn(x, x + 25, aHeaderRects, aRowRects);
        // Counted from 0 after the four text columns, index 6 is the third icon column,
        // ledger_o-fire. A column inserted before it would shift this index.
        aRowRects[6].top = 30;
        aRowRects[6].bottom = 60;
    }
    MakeTable(bHeader, aHeaderRects, aRowRects);
}
