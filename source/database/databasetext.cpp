/*
 * Looks a key up in the language set at the moment of the call, so a stored result does not follow
 * later changes.
 */
#include "database/databasetext.h"

#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

CString GetDatabaseText(const CString& sKey, const char* pSourceFile, int iLine)
{
    return CTextRequest(pSourceFile, iLine).GetText(sKey).GetString(GetQevSettings().GetLanguage());
}
