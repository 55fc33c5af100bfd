/*
 * Formats a strength with integer arithmetic on its raw fixed-point value, so digits that are not
 * shown are cut, not rounded: 150999 men give 150K.
 */
#include "military/mencount.h"

#include <cstdint>
#include <cstdio>

CString FormatMenCount(CFixedPoint fStrength)
{
    // Thousandths of a regiment are men.
    const std::int64_t iMen = fStrength.GetRaw();
    char acText[32];
    // Zero padding keeps 1005 men from reading as 1,5.
    if (iMen < 1000)
        std::snprintf(acText, sizeof(acText), "%lld", static_cast<long long>(iMen));
    else if (iMen < 100000)
        std::snprintf(acText, sizeof(acText), "%lld,%03lld", static_cast<long long>(iMen / 1000),
                      static_cast<long long>(iMen % 1000));
    else
        std::snprintf(acText, sizeof(acText), "%lldK", static_cast<long long>(iMen / 1000));
    return CString(acText);
}
