/*
 * Looks up and formats the builders' texts; the number helpers print into a local buffer first and
 * pass the result through TooltipText like a key, so that it can be set as an argument.
 */
#include "outliner/tooltiptext.h"

#include <cstdio>

#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

CText TooltipText(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

CString TooltipString(const CText& text) { return text.GetString(GetQevSettings().GetLanguage()); }

CString TooltipString(const char* pKey) { return TooltipString(TooltipText(pKey)); }

CText TooltipNumber(const char* pFormat, CFixedPoint fValue)
{
    char acBuffer[64];
    std::snprintf(acBuffer, sizeof(acBuffer), pFormat, fValue.ToDouble());
    return TooltipText(acBuffer);
}

CText TooltipSignedInteger(CFixedPoint fValue)
{
    char acBuffer[32];
    // The cast drops the fraction, so 2.9 gives "+2".
    std::snprintf(acBuffer, sizeof(acBuffer), "%+d", static_cast<int>(fValue.ToDouble()));
    return TooltipText(acBuffer);
}
