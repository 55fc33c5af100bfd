// CKeywordRegistry: the program's fixed vocabulary of script keywords, 988 records of a
// keyword id and its text, in table order (record 0 is id 11 "id", record i from 1 on is
// id i + 20, the last is id 1007 "args").
//
// The ids travel in the binary token stream and readers switch on them, so they are part of
// the stored and the wire format. The table is constant data: reading it is safe from any
// static initialiser and from any thread.
#pragma once

#include "foundation/token.h"

#include <cstdint>

class CKeywordRegistry
{
public:
    // 988.
    static int GetCount();
    // The record at iIndex (0 to GetCount() - 1) as a token: its id and its text.
    static CToken GetKeyword(int iIndex);

    // The same record without making a token: the id, and the text (never null).
    static std::uint32_t GetRecordId(int iIndex);
    static const char* GetRecordText(int iIndex);
    // The text of a static keyword id, or null when no record has this id.
    static const char* FindText(std::uint32_t iId);
    // The highest static id (1007).
    static std::uint32_t GetHighestId();
};
