/*
 * Small helpers that read the global game state and settings afresh on each call, or append table
 * rectangles to lists the caller owns; the country and province lookups check the index range
 * before they fetch.
 */
#include "ledger/ledgerpagesupport.h"

#include "country/country.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "province/province.h"
#include "shell/qevsettings.h"

namespace ledgerpages
{
CString Localised(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

float ToFloat(CFixedPoint fValue) { return static_cast<float>(fValue.ToDouble()); }

const CCountry* PlayerCountry()
{
    const CGameState& state = GetGameState();
    const int iPlayer = state.GetPlayerTag().GetIndex();
    // Index 0 counts as no country here, whereas FindProvince accepts 0.
    return iPlayer > 0 && iPlayer < state.GetCountryCount() ? state.GetCountry(iPlayer) : nullptr;
}

CProvince* FindProvince(std::int32_t iId)
{
    const CGameState& state = GetGameState();
    return iId >= 0 && iId < state.GetProvinceCount() ? state.GetProvince(iId) : nullptr;
}

void AddColumn(std::int32_t iLeft, std::int32_t iRight, std::vector<CLedgerRect>& aHeaderRects,
               std::vector<CLedgerRect>& aRowRects)
{
    aHeaderRects.push_back({iLeft, 0, iRight, 30});
    // The list itself tells whether this is the first column, so a new table must start with an
    // empty one.
    if (aRowRects.empty())
        aRowRects.push_back({iLeft, 30, iRight, 60});
    else
        aRowRects.push_back({iLeft, 60, iRight, 90});
}

void AddColumns(const std::vector<std::int32_t>& aiBounds, std::vector<CLedgerRect>& aHeaderRects,
                std::vector<CLedgerRect>& aRowRects)
{
    // Starting at 1 makes fewer than two boundaries add nothing; {0, 100, 250} gives columns 0 to
    // 100 and 100 to 250.
    for (std::size_t i = 1; i < aiBounds.size(); ++i)
        AddColumn(aiBounds[i - 1], aiBounds[i], aHeaderRects, aRowRects);
}
}
