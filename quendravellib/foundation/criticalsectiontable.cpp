/*
 * Hands out one shared recursive lock per name and counts the users of each name, all under a
 * single table lock. Each acquire gives a generation number that the matching release must pass
 * back, so that it counts in the same table. The table lock guards only the bookkeeping; the named
 * lock is returned unlocked for the caller to lock.
 */
#include "foundation/criticalsectiontable.h"

#include <map>

namespace
{
    struct SEntry
    {
        std::shared_ptr<std::recursive_mutex> _pLock;
        int _iUsers;
    };

    std::mutex s_TableLock;                         // guards the table
    std::map<CString, SEntry>* s_pTable = nullptr;  // null before Create and after Destroy
    // Not reset when the table is destroyed, so a number from an old table does not match a newer
    // one.
    int s_iGeneration = 0;                          // grows with every table made

    void MakeTable()
    {
        s_pTable = new std::map<CString, SEntry>();
        ++s_iGeneration;
    }
}

void CCriticalSectionTable::Create()
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    if (s_pTable == nullptr)
        MakeTable();
}

void CCriticalSectionTable::Destroy()
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    delete s_pTable;
    s_pTable = nullptr;
}

bool CCriticalSectionTable::Exists()
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    return s_pTable != nullptr;
}

std::shared_ptr<std::recursive_mutex> CCriticalSectionTable::Acquire(const CString& sName, bool& bCreatedTable,
                                                                   int& iGeneration)
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    bCreatedTable = s_pTable == nullptr;
    if (bCreatedTable)
        MakeTable();
    iGeneration = s_iGeneration;
    // A name not yet in the map gets a zeroed entry here, with no users and a null lock, which the
    // next test recognises as new.
    SEntry& entry = (*s_pTable)[sName];
    if (entry._iUsers == 0)
        entry._pLock = std::make_shared<std::recursive_mutex>();
    ++entry._iUsers;
    return entry._pLock;
}

void CCriticalSectionTable::Release(const CString& sName, int iGeneration)
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    // An object counted in generation 1 may be released after the table was destroyed and made
    // again as generation 2. Without this test it would lower the count of a newer object with the
    // same name.
    if (s_pTable == nullptr || iGeneration != s_iGeneration)
        return;
    auto it = s_pTable->find(sName);
    if (it == s_pTable->end())
        return;
    // Erasing drops only the table's share of the lock; a holder of the shared pointer still keeps
    // it alive.
    if (--it->second._iUsers <= 0)
        s_pTable->erase(it);
}

int CCriticalSectionTable::GetUserCount(const CString& sName)
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    if (s_pTable == nullptr)
        return 0;
    auto it = s_pTable->find(sName);
    return it != s_pTable->end() ? it->second._iUsers : 0;
}

int CCriticalSectionTable::GetNameCount()
{
    std::lock_guard<std::mutex> guard(s_TableLock);
    return s_pTable != nullptr ? static_cast<int>(s_pTable->size()) : 0;
}
