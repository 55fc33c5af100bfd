/*
 * Answers lookups in the constant g_aKeywordTable, by index or by keyword id. The index methods
 * read the record directly and leave the range to the caller, checked by assert alone. FindText
 * takes any id and answers null for one without a record; it checks the table's numbering once and
 * later calls reuse the result.
 */
#include "foundation/keywordregistry.h"

#include "foundation/keywordtable.h"

#include <cassert>

int CKeywordRegistry::GetCount()
{
    return KEYWORD_TABLE_SIZE;
}

CToken CKeywordRegistry::GetKeyword(int iIndex)
{
    assert(iIndex >= 0 && iIndex < KEYWORD_TABLE_SIZE);
    return CToken(g_aKeywordTable[iIndex]._iId, CString(g_aKeywordTable[iIndex]._pText));
}

std::uint32_t CKeywordRegistry::GetRecordId(int iIndex)
{
    assert(iIndex >= 0 && iIndex < KEYWORD_TABLE_SIZE);
    return g_aKeywordTable[iIndex]._iId;
}

const char* CKeywordRegistry::GetRecordText(int iIndex)
{
    assert(iIndex >= 0 && iIndex < KEYWORD_TABLE_SIZE);
    return g_aKeywordTable[iIndex]._pText;
}

const char* CKeywordRegistry::FindText(std::uint32_t iId)
{
    // The table is numbered by position (11, then 21 upward), so the record of an id is
    // found directly; the scan serves only should the numbering ever change.
    static const bool s_bPositional = []
    {
        for (int i = 0; i < KEYWORD_TABLE_SIZE; ++i)
        {
            if (g_aKeywordTable[i]._iId != (i == 0 ? 11u : static_cast<std::uint32_t>(i) + 20u))
                return false;
        }
        return true;
    }();
    if (s_bPositional)
    {
        if (iId == 11)
            return g_aKeywordTable[0]._pText;
        // The lower bound comes first because id 20 would otherwise land on record 0. Id 21 gives
        // index 1 and 1007 gives 987, the last record; 1008 gives 988 and ends at null, as do 12
        // to 20.
        if (iId >= 21 && iId - 20 < static_cast<std::uint32_t>(KEYWORD_TABLE_SIZE))
            return g_aKeywordTable[iId - 20]._pText;
        return nullptr;
    }
    for (const SKeywordRecord& record : g_aKeywordTable)
    {
        if (record._iId == iId)
            return record._pText;
    }
    return nullptr;
}

std::uint32_t CKeywordRegistry::GetHighestId()
{
    // Scanned on the first call only.
    static const std::uint32_t s_iHighest = []
    {
        std::uint32_t iHighest = 0;
        for (const SKeywordRecord& record : g_aKeywordTable)
        {
            if (record._iId > iHighest)
                iHighest = record._iId;
        }
        return iHighest;
    }();
    return s_iHighest;
}
