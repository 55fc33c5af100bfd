// The statistics ledger's pages: the nation statistics and technology tables, the three
// graphs, the pie charts and the technology overview. Each reads the game state at the
// moment it is built and fills the ledger's page slots.
#include "ledger/statisticsledger.h"

#include <algorithm>
#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "country/country.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/culturegroup.h"
#include "database/gamelogchannel.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/tradegoods.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/ledgerstatistics.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/positiontype.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgerpiechart.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgertablewindow.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/qevsettings.h"

namespace
{
    using ledgerpages::Localised;
    using ledgerpages::PlayerCountry;
    using ledgerpages::ToFloat;

    // The standard stream's default form of a float, in the C locale.
    CString FloatText(float fValue)
    {
        // The classic locale fixes the decimal point as a dot whatever the program's global locale
        // is. The default format keeps up to six significant digits and drops trailing zeros, so
        // 2.0f gives "2" and 37.5f gives "37.5".
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << fValue;
        return CString(out.str().c_str());
    }

    CString PercentText(CFixedPoint fValue)
    {
        // The raw value counts thousandths. The cast cuts toward zero instead of rounding, so a
        // raw 255 becomes 25.5 and shows as "25%".
        return CString(static_cast<std::int32_t>(static_cast<double>(fValue.GetRaw()) / 1000.0 * 100.0)) + "%";
    }

    // The countries a page lists: they exist, have a name and the player knows their capital.
    std::vector<const CCountry*> KnownCountries()
    {
        const CGameState& state = GetGameState();
        const CCountryTag player = state.GetPlayerTag();
        std::vector<const CCountry*> apCountries;
        // Index 0 is skipped, so the list starts at the second country slot.
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            const int iCapital = pCountry->GetCapitalId();
            // The order of these tests matters: the capital id is checked against the province
            // range before it is used to fetch the province. A country whose capital the player
            // has not discovered stays off the list, even if other provinces of it are known.
            if (!pCountry->Exists() || iCapital <= 0 || iCapital >= state.GetProvinceCount()
                || !state.GetProvince(iCapital)->IsDiscoveredBy(player) || pCountry->GetName().IsEmpty())
                continue;
            apCountries.push_back(pCountry);
        }
        return apCountries;
    }

    CLedgerCell CountryCell(const CCountry& country)
    {
        // The tag index goes along with the name, so the cell holds more than display text to
        // identify the country by.
        return CLedgerCell(country.GetName(), country.GetTag().GetIndex(), true);
    }
}

void CStatisticsLedger::BuildNationStatisticsPage()
{
    // A missing title box does not stop the builder. The rows are still gathered and the result is
    // handed to MakeTable, which then creates no widget.
    const bool bHeader = SetHeader("Nation Statistics");
    std::vector<CString> asHeaders;
    for (const char* pKey : {"LEDGER_COUNTRY", "LEDGER_PRESTIGE", "LEDGER_STABILITY", "LEDGER_INFLATION", "LEDGER_INCOME",
                             "LEDGER_TE", "LEDGER_PE"})
        asHeaders.push_back(Localised(pKey));
    // The pointer is overwritten without a delete, so the previous page's data must already be
    // gone when a page builder runs.
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString("Nation_Statistics"));
    for (const CCountry* pCountry : KnownCountries())
    {
        // The cells must stand in the order of the headers above, because only their position ties
        // them together. Inflation is scaled by 0.01 from percent to a fraction, so a value of 5
        // is stored as 0.05.
        const CLedgerRow row = {
            CountryCell(*pCountry),
            CLedgerCell(ToFloat(pCountry->GetPrestige()), true, false, CString(), true),
            CLedgerCell(ToFloat(pCountry->GetStability()), false, false, CString(), true),
            CLedgerCell(ToFloat(pCountry->GetInflation()) * 0.01f, true, false, CString(), true),
            CLedgerCell(ToFloat(pCountry->GetEstimatedMonthlyIncome()), false, true, CString(), true),
            CLedgerCell(ToFloat(pCountry->GetTradeEfficiency()), true, false, CString(), true),
            CLedgerCell(ToFloat(pCountry->GetProductionEfficiency()), true, false, CString(), true)};
        _pTableData->AddRow(pCountry->GetName(), row, true);
    }
    // Sorting by the first header puts the rows in order of country name, since the list itself
    // comes in order of country index.
    _pTableData->SortBy(asHeaders[0], true);

    std::vector<CLedgerRect> aHeaderRects = {{0, 0, 150, 30}};
    std::vector<CLedgerRect> aRowRects = {{0, 30, 150, 60}};
    // The steps 150, 225, 300, 375, 450 and 525 give six columns of 75, one for each header after
    // the country, ending at 600. A new column needs a wider limit here as well as a header and a
    // cell.
    for (std::int32_t x = 150; x < 600; x += 75)
    {
        aHeaderRects.push_back({x, 0, x + 75, 30});
        aRowRects.push_back({x, 60, x + 75, 90});
    }
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

void CStatisticsLedger::BuildNationTechnologyPage()
{
    // The columns are not fixed: headers, cells and rectangles are made by walking the same list
    // of technology tables, which keeps them lined up when the database gains or loses a table.
    const bool bHeader = SetHeader("LEDGER_NATION_TECHNOLOGY");
    const std::vector<CTechnologyTable*>& apTables = GetTechnologyDatabase()->GetTables();
    std::vector<CString> asHeaders = {Localised("LEDGER_COUNTRY")};
    for (const CTechnologyTable* pTable : apTables)
        asHeaders.push_back(pTable->GetShortName());
    _pTableData = new CLedgerTableData(asHeaders);
    _pTableData->SetName(CString("national_technologies"));
    for (const CCountry* pCountry : KnownCountries())
    {
        CLedgerRow row = {CountryCell(*pCountry)};
        const CTechnologyState* pTechnology = pCountry->GetTechnology();
        // A country without a technology state gets level 0 in each column, so its row has as many
        // cells as there are headers.
        for (const CTechnologyTable* pTable : apTables)
            row.emplace_back(pTechnology != nullptr ? pTechnology->GetLevel(pTable) : 0, CString(), true);
        _pTableData->AddRow(pCountry->GetName(), row, true);
    }
    _pTableData->SortBy(asHeaders[0], true);
    // With no technology tables there is nothing to lay out, and the division below would be by
    // zero. The data, holding just the country column, stays in place without a widget.
    if (apTables.empty())
        return;

    // The tables share a width of 450 in whole units: five tables get 90 each, while seven get 64
    // each and leave 2 unused at the right.
    const auto iStep = static_cast<std::int32_t>(450u / static_cast<std::uint32_t>(apTables.size()));
    std::vector<CLedgerRect> aHeaderRects = {{0, 0, 150, 30}};
    std::vector<CLedgerRect> aRowRects = {{0, 30, 150, 60}};
    for (std::size_t k = 0; k < apTables.size(); ++k)
    {
        // With a step of 90 the third table, k = 2, starts at 150 + 180 = 330.
        const std::int32_t x = 150 + static_cast<std::int32_t>(k) * iStep;
        aHeaderRects.push_back({x, 0, x + iStep, 30});
        aRowRects.push_back({x, 30, x + iStep, 60});
    }
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// This page and the income and inflation graphs differ only in title and history; BuildGraphPage
// does the rest.
void CStatisticsLedger::BuildSizeGraphPage()
{
    BuildGraphPage("LEDGER_NATION_SIZE", GetGameState().GetNationSizeStatistics());
}

void CStatisticsLedger::BuildIncomeGraphPage()
{
    BuildGraphPage("LEDGER_NATION_INCOME", GetGameState().GetIncomeStatistics());
}

void CStatisticsLedger::BuildInflationGraphPage()
{
    BuildGraphPage("LEDGER_NATION_INFLATION", GetGameState().GetInflationStatistics());
}

// Collects one series per country of the group, then either shows the no-data element and stops,
// or computes the layout, adds the labels read from it and creates the graph widget. The result of
// SetHeader is ignored, as a graph can be drawn without a title.
void CStatisticsLedger::BuildGraphPage(const char* pTitleKey, CLedgerStatistics& history)
{
    SetHeader(pTitleKey);
    CWindow* pGraphWindow = _pWindow != nullptr ? _pWindow->FindWindow(CString("graph_background")) : nullptr;
    CWindow* pNoData = _pWindow != nullptr ? _pWindow->FindWindow(CString("no_graph_data")) : nullptr;
    if (pGraphWindow != nullptr)
        pGraphWindow->Show();
    // Created before it is known whether there is anything to draw, so a page without data still
    // has an empty data object but gets no graph widget.
    _pGraphData = new CLedgerGraphData();

    // A country of the group without a series of its own (it took part in no yearly sample)
    // draws nothing; its series is found by name, never by a lookup that answers another's.
    std::vector<CLedgerGraphSeries> aSeries;
    const std::vector<SGraphCountry> aCountries = GetGraphCountries();
    // The colour follows the country's place in the group, not the number of series found. If the
    // second country has no series, the third still takes colour index 2. The modulo keeps the
    // index inside the palette.
    for (std::size_t i = 0; i < aCountries.size(); ++i)
        for (const CLedgerData& data : history.GetData())
            if (data.GetName() == aCountries[i].sTag)
            {
                CLedgerGraphSeries series = CLedgerGraphSeries::FromLists(
                    data.GetXValues(), data.GetYValues(), _aSeriesColours[i % _aSeriesColours.size()], aCountries[i].sName);
                // A series without points is dropped here so that the emptiness test below also
                // catches a group whose histories exist but hold nothing.
                if (!series.GetRawPoints().empty())
                    aSeries.push_back(series);
                // The first history entry with this tag is used, so a country adds at most one
                // series.
                break;
            }
    // A missing background window is treated like missing data, because the graph has nothing to
    // be placed in. It also covers a missing ledger window, which leaves both pointers null.
    if (aSeries.empty() || pGraphWindow == nullptr)
    {
        if (pGraphWindow != nullptr)
            pGraphWindow->Hide();
        if (pNoData != nullptr)
            pNoData->Show();
        _bNoData = true;
        return;
    }
    if (pNoData != nullptr)
        pNoData->Hide();
    for (const CLedgerGraphSeries& series : aSeries)
        _pGraphData->AddSeries(series);
    // The bounds read below come from the series, so the layout must be computed after the last
    // one is added and before the labels are made.
    _pGraphData->ComputeLayout();
    const std::int32_t iLeft = _pGraphData->GetLeft();
    const std::int32_t iRight = _pGraphData->GetRight();
    // Labels stand at the quarter points and the right end, cut to whole numbers; the left end
    // gets none. Bounds of 1500 and 1600 give 1525, 1550, 1575 and 1600.
    for (double q : {0.25, 0.5, 0.75, 1.0})
        _pGraphData->AddHorizontalLabel(CString(static_cast<std::int32_t>(iLeft + (iRight - iLeft) * q)));
    const std::int32_t iTop = _pGraphData->GetTop();
    const std::int32_t iBottom = _pGraphData->GetBottom();
    _pGraphData->AddVerticalLabel(CString(iTop));
    // These follow the top label downward, and the bottom gets none. With a bottom of 0 and a top
    // of 50 they read 37.5, 25 and 12.5, which is why they are formatted as floats.
    for (float q : {0.75f, 0.5f, 0.25f})
        _pGraphData->AddVerticalLabel(
            FloatText(static_cast<float>(iBottom) + static_cast<float>(iTop - iBottom) * q));

    SFrame frame;
    // Without the frame the data and labels remain, but no widget is created.
    if (!FindFrame("ledger_UL", "ledger_LR", frame))
        return;
    // The frame's top is half the screen's height less the upper-left type's y.
    const auto iGraphY = static_cast<std::int16_t>(pGraphWindow->GetPosition().y);
    // A window y of 100 and a frame top of 60 put the origin at 180.
    const std::int32_t iOriginY = iGraphY + frame.iTop + 20;
    // The widget receives a plain pointer to the data, while the ledger keeps ownership. The
    // widget therefore has to be closed before the data is deleted.
    _pGraph = new CLedgerGraph(_pGraphData, _pManager, _pGraphics, 640, 380, frame.iLeft, iOriginY, pGraphWindow, this);
}

void CStatisticsLedger::BuildTechnologyOverviewPage()
{
    SetHeader("LEDGER_TECHNOLOGY_OVERVIEW");
    const CCountry* pPlayer = PlayerCountry();
    const CTechnologyState* pTechnology = pPlayer != nullptr ? pPlayer->GetTechnology() : nullptr;
    SFrame frame;
    // The frame is looked up only when the player has a technology state, so the warning about a
    // missing frame is not logged otherwise. Both ways out of this method hide the graph elements.
    if (pTechnology == nullptr || !FindFrame("ledger_UL", "ledger_LR", frame))
    {
        HideGraphElements();
        return;
    }
    const CTechnologyLevel& t = *pTechnology;
    auto number = [](CFixedPoint fValue) { return FloatText(ToFloat(fValue)); };
    const CString sBlank(" ");
    // A section's lines alternate label and value. Blanks are added in pairs to keep that rhythm,
    // so a new entry needs both strings or the lines after it change places.
    auto section = [](const char* pTitle, std::vector<CString> asLines)
    {
        return CLedgerTableGroup{CString("TableHeaderText"), CString("TableItemText"), Localised(pTitle),
                                 std::move(asLines)};
    };
    auto label = [](const char* pKey) { return Localised(pKey); };
    std::vector<CLedgerTableGroup> aSections;
    aSections.push_back(section("LEDGER_LAND_TECH",
                                {label("LEDGER_LAND_MORALE"), number(t.GetLandMorale()), label("LEDGER_INFANTRY_FIRE"),
                                 number(t.GetInfantryFire()), label("LEDGER_CAVALRY_FIRE"), number(t.GetCavalryFire()),
                                 label("LEDGER_ARTILLERY_FIRE"), number(t.GetArtilleryFire()),
                                 label("LEDGER_INFANTRY_SHOCK"), number(t.GetInfantryShock()),
                                 label("LEDGER_CAVALRY_SHOCK"), number(t.GetCavalryShock()),
                                 label("LEDGER_ARTILLERY_SHOCK"), number(t.GetArtilleryShock()), sBlank, sBlank}));
    // The first efficiency is read from the technology state and the second from the country
    // itself, so the two lines can differ. The production section below follows the same pattern.
    aSections.push_back(section("LEDGER_TRADE_TECH",
                                {label("LEDGER_TRADE_EFFICIENCY"), PercentText(t.GetTradeEfficiency()),
                                 label("LEDGER_REAL_TRADE_EFFICIENCY_"), PercentText(pPlayer->GetTradeEfficiency()),
                                 label("LEDGER_CAN_HAVE_MONOPLOY"), YesNoText(t.HasMonopoly()),
                                 label("LEDGER_CAN_PLACE_MERCHANTS"), YesNoText(t.AllowsMerchants()),
                                 label("LEDGER_CAN_BLOCKADE"), YesNoText(t.HasBlockade()), sBlank, sBlank}));
    aSections.push_back(section("LEDGER_NAVAL_TECH",
                                {label("LEDGER_NAVAL_MORALE"), number(t.GetNavalMorale()), label("LEDGER_BIGSHIP_FIRE"),
                                 number(t.GetBigShipFire()), label("LEDGER_LIGHTSHIP_FIRE"), number(t.GetLightShipFire()),
                                 label("LEDGER_GALLEY_FIRE"), number(t.GetGalleyFire()), label("LEDGER_TRANSPORT_FIRE"),
                                 number(t.GetTransportFire()), label("LEDGER_BIGSHIP_SHOCK"), number(t.GetBigShipShock()),
                                 label("LEDGER_LIGHTSHIP_SHOCK"), number(t.GetLightShipShock()),
                                 label("LEDGER_GALLEY_SHOCK"), number(t.GetGalleyShock()),
                                 label("LEDGER_TRANSPORT_SHOCK"), number(t.GetTransportShock()), sBlank, sBlank}));
    aSections.push_back(section("LEDGER_PRODUCTION_TECH",
                                {label("LEDGER_PRODUCTION_EFFICIENCY"), PercentText(t.GetProductionEfficiency()),
                                 label("LEDGER_REAL_PRODUCTION_EFFICIENCY"),
                                 PercentText(pPlayer->GetProductionEfficiency()), sBlank, sBlank, sBlank, sBlank}));
    aSections.push_back(section("LEDGER_GOVERNMENT_TECH",
                                {label("LEDGER_CAN_HAVE_IDEAS"), CString(t.GetAllowedIdeas()), sBlank, sBlank}));
    // The sections are moved into the window, so aSections must not be read after this line.
    _pSectionTable = new CLedgerTableWindow(std::move(aSections), _pManager, frame.iHeight, frame.iLeft, frame.iTop);
    HideGraphElements();
}

void CStatisticsLedger::BuildPieChartPage()
{
    SetHeader("LEDGER_PIE_CHARTS");
    SetOverlayShown(false);
    HideGraphElements();
    SFrame frame;
    // Leaving here comes before the slices and charts are made, so a missing frame gives a page
    // without pies.
    if (!FindFrame("pie_UL", "pie_LR", frame))
        return;
    // Every pie's radii are the upper-left type's position less the lower-right one's.
    const auto* pUL = dynamic_cast<const CPositionType*>(_pManager->FindType(CString("pie_UL")));
    // Despite their names, iWidth and iHeight hold the lower-right type's position, so this is a
    // difference of two positions: 400 less 300 gives a radius of 100. FindFrame has already found
    // "pie_UL", hence no null test on pUL.
    const std::int32_t iRadiusX = pUL->GetPosition().x - frame.iWidth;
    const std::int32_t iRadiusY = pUL->GetPosition().y - frame.iHeight;
    const std::int32_t ox = frame.iLeft;
    const std::int32_t oy = frame.iTop;

    const CGameState& state = GetGameState();
    const CCountry* pPlayer = PlayerCountry();
    // A missing player yields an empty list and so n = 0. The block under n > 0 relies on this
    // when it uses pPlayer without testing it.
    const std::vector<int> aiOwned = pPlayer != nullptr ? pPlayer->GetOwnedProvinces() : std::vector<int>();
    const std::size_t n = aiOwned.size();
    // The four vectors are created even for a player without provinces, because the charts below
    // take pointers to them. Assigning new ones deletes the old, so charts of an earlier build
    // must be closed by then.
    for (auto& pSlices : _apPieSlices)
        pSlices = std::make_unique<std::vector<CLedgerPieSlice>>();

    // Without a province every share divides by zero: the pies stay empty.
    if (n > 0)
    {
        // Religions, in database order, by the last monthly count.
        if (const CReligionDatabase* pReligions = GetReligionDatabase())
            for (const CReligion* pReligion : pReligions->GetReligions())
            {
                const int c = pReligion != nullptr ? pPlayer->GetReligionProvinceCount(pReligion) : 0;
                if (c == 0)
                    continue;
                // Rounds to the nearest whole percent: 2 provinces of 3 give 67. The count is from
                // the last month but n is current, so the shares need not add up to 100 after
                // provinces change hands.
                auto iValue = static_cast<std::int32_t>(static_cast<double>(c) / static_cast<double>(n) * 100.0 + 0.5);
                const CDataColor colour = pReligion->GetColor();
                // The minimum of 1 keeps a small religion visible: 1 province of 300 rounds to 0
                // but gets a slice of 1.
                _apPieSlices[0]->emplace_back(
                    CColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha()),
                    pReligion->GetName(), std::max(iValue, 1));
            }

        // Trade goods, largest first; the eighth takes the rest.
        // Keyed by name, byte-wise.
        std::map<std::string, float> shares;
        for (int iId : aiOwned)
        {
            // A province with a bad id or without trade goods is passed over but still counts in
            // n, so the shares can add up to less than 100.
            const CProvince* pProvince = iId > 0 && iId < state.GetProvinceCount() ? state.GetProvince(iId) : nullptr;
            if (pProvince == nullptr || pProvince->GetTradeGoods() == nullptr)
                continue;
            // A new name starts at 0 and gains one province's share each time: with 4 provinces,
            // two of the same good make 50.
            shares[pProvince->GetTradeGoods()->GetName().ToStdString()] += 100.0f / static_cast<float>(n);
        }
        std::vector<std::pair<std::string, float>> aGoods(shares.begin(), shares.end());
        // The map delivers the goods in name order and a stable sort keeps it among equal shares,
        // so ties come out the same on each build.
        std::stable_sort(aGoods.begin(), aGoods.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        // Exactly eight goods keep their own names. With ten, indexes 7, 8 and 9 are summed first
        // and then index 7 is overwritten, since its own share belongs to the sum. The merged
        // slice stays last even when it is larger than those before it.
        if (aGoods.size() > 8)
        {
            float fRest = 0.0f;
            for (std::size_t i = 7; i < aGoods.size(); ++i)
                fRest += aGoods[i].second;
            aGoods[7] = {Localised("LEDGER_OTHER").ToStdString(), fRest};
            aGoods.resize(8);
        }
        // At most eight entries remain, so the index stays inside the ten colours. Shares are
        // rounded one by one: three equal goods show 33 each, 99 in total.
        for (std::size_t i = 0; i < aGoods.size(); ++i)
            _apPieSlices[1]->emplace_back(_aSeriesColours[i], CString(aGoods[i].first.c_str()),
                                          static_cast<std::int32_t>(aGoods[i].second + 0.5f));

        // Cultures of at least 2% of the base tax; the primary one takes what the rest leave.
        CFixedPoint fTotalTax(0);
        for (int iId : aiOwned)
            if (iId > 0 && iId < state.GetProvinceCount())
                fTotalTax += state.GetProvince(iId)->GetBaseTax();
        const CCultureDatabase* pCultures = GetCultureDatabase();
        // The total serves only as a gate and is not a divisor here. When it is zero the culture
        // pie stays empty, without even a slice for the primary culture.
        if (fTotalTax > CFixedPoint(0) && pCultures != nullptr)
        {
            std::map<std::string, std::int32_t> byTag;
            for (CCultureGroup* pGroup : pCultures->GetGroups())
                for (CCulture* pCulture : pGroup->GetCultures())
                {
                    // Whole percent, cut toward zero, from the exact thousandths.
                    const std::int32_t p = pPlayer->GetCultureShareOfOwned(pCulture).GetRaw() / 10;
                    // A raw share of 19 cuts to 1 and is dropped, while 20 gives 2 and is kept.
                    // What is dropped or cut off goes to the primary culture below.
                    if (p > 1)
                        byTag[pCulture->GetTag().ToStdString()] = p;
                }
            std::int32_t iSum = 0;
            for (const auto& [sTag, iValue] : byTag)
                iSum += iValue;
            // Shares of 60 and 25 leave 15, which is added to the primary culture's entry, or
            // starts one if it had been dropped. Without a primary culture the remainder stays
            // unassigned.
            if (100 - iSum > 0 && pPlayer->GetPrimaryCulture() != nullptr)
                byTag[pPlayer->GetPrimaryCulture()->GetTag().ToStdString()] += 100 - iSum;
            std::vector<std::pair<std::string, std::int32_t>> aCultures(byTag.begin(), byTag.end());
            std::stable_sort(aCultures.begin(), aCultures.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            if (aCultures.size() > 8)
            {
                // Folds the tail as for the trade goods: the sum includes index 7, so it must be
                // complete before that entry is replaced.
                std::int32_t iRest = 0;
                for (std::size_t i = 7; i < aCultures.size(); ++i)
                    iRest += aCultures[i].second;
                aCultures[7] = {Localised("LEDGER_OTHER").ToStdString(), iRest};
                aCultures.resize(8);
            }
            for (std::size_t i = 0; i < aCultures.size(); ++i)
            {
                const CString sKey(aCultures[i].first.c_str());
                const CCulture* pCulture = pCultures->Find(sKey);
                // The merged entry holds localised text instead of a tag, so the culture found is
                // used only if its tag equals the key. Otherwise the key itself becomes the
                // caption.
                const bool bNamed = pCulture != nullptr && pCulture->GetTag() == sKey;
                // Colours start at index 1 here, so eight slices reach index 8, still inside the
                // palette of ten.
                _apPieSlices[2]->emplace_back(_aSeriesColours[i + 1], bNamed ? pCulture->GetName() : sKey,
                                              aCultures[i].second);
            }
        }

        // Cores against the rest.
        const std::vector<int>& aiCores = pPlayer->GetCores();
        // Counts owned provinces that are also cores; a core held by another country does not
        // enter the pie.
        const auto k = static_cast<std::size_t>(std::count_if(
            aiOwned.begin(), aiOwned.end(),
            [&aiCores](int iId) { return std::find(aiCores.begin(), aiCores.end(), iId) != aiCores.end(); }));
        const auto p = static_cast<std::int32_t>(static_cast<double>(k) / static_cast<double>(n) * 100.0 + 0.5);
        _apPieSlices[3]->emplace_back(CColor(1, 0, 0, 1), Localised("LEDGER_CORE"), p);
        // Taking the rest from 100 instead of rounding it separately makes the two slices add up
        // exactly: 2 cores of 3 give 67 and 33.
        _apPieSlices[3]->emplace_back(CColor(0, 0, 1, 1), Localised("LEDGER_NOT_CORE"), 100 - p);
    }

    // The titles and positions below share the index of the slice lists: religions 0, trade goods
    // 1, cultures 2, cores 3. Reordering one means reordering the others.
    const char* const TITLES[4] = {"LEDGER_PIE_RELIGON", "LEDGER_PIE_PRODUCTION", "LEDGER_PIE_CULTURES",
                                   "LEDGER_PIE_PROVINCES"};
    // The pies form a two by two grid, the right column 330 across and the lower row 230 down from
    // the frame's origin.
    const std::int32_t aiX[4] = {ox, ox + 330, ox, ox + 330};
    const std::int32_t aiY[4] = {oy, oy, oy + 230, oy + 230};
    for (std::size_t i = 0; i < 4; ++i)
    {
        // The chart gets a plain pointer into _apPieSlices, so the ledger must keep the vector for
        // as long as the chart uses it. Charts are created for empty lists too, and so keep their
        // headings.
        _apPies[i] = new CLedgerPieChart(_apPieSlices[i].get(), _pManager, _pGraphics, iRadiusX, iRadiusY, aiX[i], aiY[i],
                                         this);
        _apPies[i]->SetHeading(Localised(TITLES[i]));
        _apPies[i]->Show();
    }
    // Assigned in both cases, so a rebuild after the player gains a province clears the flag.
    _bNoData = n == 0;
    if (_bNoData)
        if (CWindow* pNoData = _pWindow != nullptr ? _pWindow->FindWindow(CString("no_graph_data")) : nullptr)
            pNoData->Show();
}
