// The localised texts of the static databases: a key looked up in the installed text
// database in the language of the game settings, the call site carried for the report of
// a missing key.
#pragma once

#include "foundation/string.h"

CString GetDatabaseText(const CString& sKey, const char* pSourceFile, int iLine);
