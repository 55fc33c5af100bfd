// Helpers the readers of the static databases share: the yes value, the guard for file
// names that data files give, the common folder of such a file, and bare name blocks.
#pragma once

#include "foundation/string.h"

#include <vector>

class CPersistentReader;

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
