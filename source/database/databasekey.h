// Key tests of the second group of static databases, which switch on the key's text (compared
// without regard to letter case, as keywords are) rather than on fixed keyword ids, and the
// guard for file names that data files give.
#pragma once

#include "foundation/string.h"

#include <vector>

class CPersistentReader;

// The statement's key is the text, in any letter case.
bool IsDatabaseKey(const CPersistentReader& reader, const char* pKey);
// The statement's value is the keyword yes.
bool IsYesValue(const CPersistentReader& reader);
// A relative name that stays inside its folder: not empty, not absolute, no drive letter and
// no ".." component (either separator).
bool IsNameInsideFolder(const CString& sName);
// The common folder path of a file named by a data file, by the mod rules of the directory
// settings (replace: the mod's; extend: the mod's when the file is there; else the base
// folder's); "common" when there are no directory settings.
CString ResolveCommonFile(const CString& sName);
// The bare words of the block the statement opened, appended in order, the closing brace
// consumed; a value that is no block is recorded as "Malformed".
void ReadNameBlock(CPersistentReader& reader, std::vector<CString>& asNames);
