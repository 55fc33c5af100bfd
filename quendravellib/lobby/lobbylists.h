// The lobby's lists on the wire. A list of names is the key followed by a block of bare
// string values, one per name in order, written only when the list holds a name (an absent
// key is an empty list). A list of records is the key followed by a block of one statement
// per record. Reading appends, so a repeated key extends the list. A list value that is no
// block is recorded as malformed and skipped, never read as the enclosing block.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>
#include <functional>
#include <vector>

class CPersistent;
class CPersistentReader;
class CTokenHandler;
class CPersistentWriter;

// Nothing for an empty list.
void WriteStringList(CPersistentWriter& writer, std::uint32_t iKey, const CList<CString>& aNames);
void WriteStringList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CString>& aNames);
// The current value's block: every string appended in order, the closing brace consumed. A
// name holding a line break is kept as "Unreadable String", as the lobby reads its names.
void ReadStringList(CPersistentReader& reader, CList<CString>& aNames);
void ReadStringList(CPersistentReader& reader, std::vector<CString>& aNames);

// The current value's block: for every statement the handler makes the element (whatever
// the key), the element reads its own block and goes to the function, which takes it over;
// a null element is skipped. The closing brace is consumed.
void ReadObjectList(CPersistentReader& reader, CTokenHandler& handler, const std::function<void(CPersistent*)>& take);
// The current value's block: every statement's value read into a fresh object by the
// function. The closing brace is consumed.
void ReadStatementList(CPersistentReader& reader, const std::function<void(CPersistentReader&)>& readOne);
