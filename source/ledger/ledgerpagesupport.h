// What the ledger's page files share: the localised text of a key, the local player's
// country, fixed-point values as the cells take them, and the rectangles of a table.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fixedpoint.h"
#include "foundation/string.h"
#include "ledger/ledgerrect.h"

class CCountry;
class CProvince;

namespace ledgerpages
{
CString Localised(const char* pKey);
// The value as the cells take it: thousandths times 0.001, in single precision.
float ToFloat(CFixedPoint fValue);
// Null when the player's tag names no country.
const CCountry* PlayerCountry();
// The province of the id; null outside the province list.
CProvince* FindProvince(std::int32_t iId);

// The header and row rectangles of one column, appended: the header from 0 to 30, the first
// column's row from 30 to 60 and every later one's from 60 to 90.
void AddColumn(std::int32_t iLeft, std::int32_t iRight, std::vector<CLedgerRect>& aHeaderRects,
               std::vector<CLedgerRect>& aRowRects);
// One column between each two neighbouring boundaries.
void AddColumns(const std::vector<std::int32_t>& aiBounds, std::vector<CLedgerRect>& aHeaderRects,
                std::vector<CLedgerRect>& aRowRects);
}
