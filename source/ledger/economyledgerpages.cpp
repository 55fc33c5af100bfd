// The ledger's pages of money and trade: the player's income and costs by category, the
// loans taken and given, the centres of trade the player knows, and the world market.
#include "ledger/statisticsledger.h"

#include "country/country.h"
#include "country/countryledger.h"
#include "country/loan.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "gamestate/gamestate.h"
#include "ledger/ledgerpagesupport.h"
#include "ledger/ledgertabledata.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/province.h"

namespace
{
    using ledgerpages::Localised;
    using ledgerpages::ToFloat;

    // A plain text cell, without shield or icon. The three helpers keep the cell flags in one
    // place for all pages.
    CLedgerCell Text(const CString& sText) { return CLedgerCell(sText, CString(), true); }
    // Takes the number itself and not a formatted text, as Percent does; the two differ in the
    // pair of flags after the value.
    CLedgerCell Money(float fValue) { return CLedgerCell(fValue, false, true, CString(), true); }
    // Expects a fraction: 0.1 stands for 10%. Values held in whole percent have to be divided by
    // 100 first, as the loan and centre of trade pages do.
    CLedgerCell Percent(float fValue) { return CLedgerCell(fValue, true, false, CString(), true); }

    // The localised text is also what the builders hand to SortBy as the column's key, so they
    // keep this list and pass its first entry instead of the untranslated name.
    std::vector<CString> Headers(std::initializer_list<const char*> apKeys)
    {
        std::vector<CString> asHeaders;
        for (const char* pKey : apKeys)
            asHeaders.push_back(Localised(pKey));
        return asHeaders;
    }

    // The share of the year's total, from the exact thousandths: a tenth of the total is
    // 10%, not 9% by the rounding of the scaled floats. A total of 0 (from the year's close
    // to its first booking) gives 0, not a division by zero.
    float Share(CFixedPoint fValue, CFixedPoint fTotal)
    {
        if (fTotal.GetRaw() == 0)
            return 0.0f;
        // Both raw values carry the same scale, so it cancels out: 100 of 1000 gives 0.1. The
        // division is done in double and narrowed only at the end.
        return static_cast<float>(static_cast<double>(fValue.GetRaw()) / static_cast<double>(fTotal.GetRaw()));
    }
}

// Builds the income and the cost page with the same steps; bExpenses picks the header, the
// category count, the names and the amounts. These choices have to agree, because an index of one
// list means nothing in the other.
void CStatisticsLedger::BuildMoneyPage(bool bExpenses)
{
    const bool bHeader = SetHeader(bExpenses ? "LEDGER_COST_OVERVIEW" : "LEDGER_INCOME_OVERVIEW");
    const std::vector<CString> asHeaders =
        Headers({"LEDGER_CATEGORY", "LEDGER_LAST_YEAR", "LEDGER_THIS_YEAR", "LEDGER_PRECENT_OF_TOTAL"});
    _pTableData = new CLedgerTableData(asHeaders);
    // Without a player country the table is still made, with its headers and no rows; the other
    // country pages do the same.
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
    {
        const CCountryLedger& ledger = pPlayer->GetLedger();
        const int nCategories = bExpenses ? CCountryLedger::_EXPENSE_COUNT_ : CCountryLedger::_INCOME_COUNT_;
        // This year's total, so the percentage belongs to the this-year column: 25 booked out of
        // 100 so far shows as 25%, whatever last year's amount was.
        const CFixedPoint fTotal = bExpenses ? ledger.GetYearExpenseTotal() : ledger.GetYearIncomeTotal();
        for (int i = 0; i < nCategories; ++i)
        {
            const CString sName = bExpenses ? CCountryLedger::GetExpenseName(i) : CCountryLedger::GetIncomeName(i);
            const CFixedPoint fLastYear = bExpenses ? ledger.GetLastYearExpense(i) : ledger.GetLastYearIncome(i);
            const CFixedPoint fThisYear = bExpenses ? ledger.GetYearExpense(i) : ledger.GetYearIncome(i);
            // Categories named alike share one row: the later one's.
            _pTableData->AddRow(sName, {Text(sName), Money(ToFloat(fLastYear)), Money(ToFloat(fThisYear)),
                                        Percent(Share(fThisYear, fTotal))},
                                true);
        }
    }
    // The key is the localised header, and true asks for ascending order, so the rows start out by
    // category name and not in the ledger's own order.
    _pTableData->SortBy(asHeaders[0], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // Five rects for four columns: the table places one a column.
    ledgerpages::AddColumns({0, 150, 250, 350, 450, 550}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Lists the loans the player has taken and then those it has given. Loans hang on their borrower,
// so the second part has to walk the loans of the other countries and pick those naming the player
// as lender.
void CStatisticsLedger::BuildLoanPage()
{
    const bool bHeader = SetHeader("LEDGER_LOANS");
    const std::vector<CString> asHeaders = Headers({"LEDGER_LENDER", "LEDGER_BORROWER", "LEDGER_EXPIRY_DATE",
                                                    "LEDGER_AMOUNT", "LEDGER_INTREST", "LEDGER_YEARLY_COST"});
    _pTableData = new CLedgerTableData(asHeaders);
    // One row for either direction; only the two names change. The cells have to stand in the
    // order of the headers above.
    auto row = [](const CString& sLender, const CString& sBorrower, const CLoan& loan)
    {
        // Interest is in whole percent. A loan of 150 at 5 shows 5%, and its yearly cost is 750 /
        // 100 = 7.5: the product becomes a float before the division, so the fraction is kept.
        return CLedgerRow{Text(sLender),
                          Text(sBorrower),
                          Text(loan.GetExpiryDate().ToString()),
                          Money(static_cast<float>(loan.GetAmount())),
                          Percent(static_cast<float>(loan.GetInterest()) / 100.0f),
                          Money(static_cast<float>(loan.GetAmount() * loan.GetInterest()) / 100.0f)};
    };
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
    {
        // The player is the borrower here, and the row's key is the bare loan number.
        for (const CLoan* pLoan : pPlayer->GetLoans())
            _pTableData->AddRow(CString(static_cast<unsigned int>(pLoan->GetId().GetNumber())),
                                row(pLoan->GetLender().GetName(), pPlayer->GetName(), *pLoan), true);
        // Loans given are keyed apart, so that none replaces a loan taken of the same id.
        const CGameState& state = GetGameState();
        // Lenders are compared by country index, not by name, so two countries of the same name
        // are not mixed up.
        const int iPlayer = pPlayer->GetTag().GetIndex();
        // Index 0 is passed over, and each index from 1 up to the count must yield a country,
        // since the result is used without a test.
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pBorrower = state.GetCountry(i);
            for (const CLoan* pLoan : pBorrower->GetLoans())
                if (pLoan->GetLender().GetIndex() == iPlayer)
                    _pTableData->AddRow(CString("given.") + CString(static_cast<unsigned int>(pLoan->GetId().GetNumber())),
                                        row(pPlayer->GetName(), pBorrower->GetName(), *pLoan), true);
        }
    }
    _pTableData->SortBy(asHeaders[0], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // Seven edges make six columns, one for each header; a new header needs another edge here and
    // another cell in the row.
    ledgerpages::AddColumns({0, 150, 300, 400, 470, 520, 600}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Lists the centres of trade in provinces the player has discovered, with the player's own
// standing in each. Nine column specs, nine cells a row and ten edges belong together and have to
// change together.
void CStatisticsLedger::BuildCotPage()
{
    const bool bHeader = SetHeader("LEDGER_COT");
    std::vector<CLedgerColumnSpec> aSpecs;
    // Five text columns come first, then four icon columns; the flag in the spec tells them apart.
    for (const char* pKey : {"LEDGER_OWNER", "LEDGER_LOCATION", "LEDGER_VALUE", "LEDGER_OUR_INCOME", "LEDGER_MONOPOLY"})
        aSpecs.push_back({Localised(pKey), false});
    // The tooltips answer the icon headers by the table's name and these types.
    for (const char* pIcon : {"ledger_COT_number_merchants", "ledger_COT_placement_cost", "ledger_COT_chance",
                              "ledger_COT_merchant_enroute"})
        aSpecs.push_back({CString(pIcon), true});
    _pTableData = new CLedgerTableData(aSpecs);
    // Has to be set before the table is built, because the header icons take their owner names
    // from it at that moment.
    _pTableData->SetName(CString("CoT"));

    const CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    if (const CCountry* pPlayer = ledgerpages::PlayerCountry())
        for (const CCenterOfTrade* pCenter : GetGameState().GetCotManager().GetCenters())
        {
            // A centre without a province has neither owner, place nor key for a row.
            const CProvince* pSeat = pCenter->GetProvince();
            if (pSeat == nullptr)
                continue;
            // -1 means no holder, and the table draws no shield for it. The search ends at the
            // first country found to hold the monopoly.
            std::int32_t iHolder = -1;
            if (pCenter->HasMonopoly())
                for (int i = 1; i < state.GetCountryCount() && iHolder < 0; ++i)
                    if (pCenter->HasMonopolyOf(state.GetCountry(i)->GetTag()))
                        iHolder = i;
            const CCountryTag owner = pSeat->GetOwnerTag();
            const CString sOwner = owner.GetName();
            // Unseen seats and unowned ones are left out.
            if (!pSeat->IsDiscoveredBy(player) || sOwner.IsEmpty())
                continue;
            // Null when the player has no merchants entry at this centre; share, level and
            // merchants on the way then show as 0, while cost and chance still come from the
            // country.
            const CCotMerchants* pOurs = pCenter->GetMerchants(player);
            // The owner's cell carries its country index, drawn as a shield before the name; the
            // monopoly cell has a shield and no text. The placement chance is in percent, so 45
            // becomes 0.45 for Percent.
            const CLedgerRow row = {
                CLedgerCell(sOwner, owner.GetIndex(), true),
                Text(pSeat->GetName()),
                Money(ToFloat(pCenter->GetValue())),
                Money(pOurs != nullptr ? ToFloat(pOurs->GetShare()) : 0.0f),
                CLedgerCell(CString(), iHolder, true),
                CLedgerCell(pOurs != nullptr ? pOurs->GetLevel() : 0, CString(), true),
                Money(ToFloat(pPlayer->GetMerchantCost(*pCenter))),
                Percent(ToFloat(pPlayer->GetMerchantPlacementChance(*pCenter)) / 100.0f),
                CLedgerCell(pOurs != nullptr ? pOurs->GetEnRouteCount() : 0, CString(), true)};
            // Keyed by the province's id, so centres whose owner or place share a name keep rows
            // of their own.
            _pTableData->AddRow(CString(pSeat->GetId()), row, true);
        }
    // The first spec is the owner column, so a country's centres stand together.
    _pTableData->SortBy(aSpecs[0].sText, true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // The seat's and the money columns hold the longest name and amount.
    ledgerpages::AddColumns({0, 150, 260, 320, 415, 495, 530, 590, 635, 665}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}

// Lists the world market by trade good. It reads nothing of the player, so it fills its rows even
// when there is no player country.
void CStatisticsLedger::BuildTradeGoodsPage()
{
    const bool bHeader = SetHeader("LEDGER_TRADE_GOODS");
    const std::vector<CString> asHeaders =
        Headers({"LEDGER_NAME", "LEDGER_BASE_PRICE", "LEDGER_SUPPLY", "LEDGER_DEMAND", "LEDGER_CURRENT_PRICE"});
    _pTableData = new CLedgerTableData(asHeaders);
    // Entry 0 is the null trade good.
    if (const CTradeGoodsDatabase* pGoods = GetTradeGoodsDatabase())
        for (int i = 1; i < pGoods->GetCount(); ++i)
        {
            const CTradeGoods* pGood = pGoods->Get(i);
            // Name and row key at once: goods with the same name would share one row, as the
            // categories on the money pages do.
            const CString sName = pGood->GetName();
            // Supply and demand go in undivided, as they are taken to be fractions already: 1.2
            // would stand for 120%.
            _pTableData->AddRow(sName,
                                {Text(sName), Money(ToFloat(pGood->GetBasePrice())), Percent(ToFloat(pGood->GetSupply())),
                                 Percent(ToFloat(pGood->GetDemand())), Money(ToFloat(pGood->GetPrice()))},
                                true);
        }
    _pTableData->SortBy(asHeaders[0], true);
    std::vector<CLedgerRect> aHeaderRects;
    std::vector<CLedgerRect> aRowRects;
    // Six edges for five columns; the first two are 150 wide and the three others 100.
    ledgerpages::AddColumns({0, 150, 300, 400, 500, 600}, aHeaderRects, aRowRects);
    MakeTable(bHeader, aHeaderRects, aRowRects);
}
