/*
 * Indexes unit types by name and by order of adding without owning them. Add also records each
 * type in a list outside the database, which stays when the database is released, so a new
 * database starts empty while the old types live on.
 */
#include "database/unittypedatabase.h"

#include "database/unittype.h"

#include <cstdlib>

namespace
{
    CUnitTypeDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;
    // Types of released databases: unit types outlive their database.
    std::vector<CUnitType*>* s_pKeptTypes = nullptr;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseUnitTypeDatabase();
    }
}

CUnitTypeDatabase::CUnitTypeDatabase() = default;

CUnitTypeDatabase::~CUnitTypeDatabase() = default;

void CUnitTypeDatabase::Add(CUnitType* pType)
{
    _aList.push_back(pType);
    _map.Insert(pType);
    // The list is made with the first type and shared by later databases.
    if (!s_pKeptTypes)
        s_pKeptTypes = new std::vector<CUnitType*>;
    s_pKeptTypes->push_back(pType);
}

CUnitType* CUnitTypeDatabase::Find(const CString& sName) const
{
    return _map.Find(sName);
}

CUnitTypeDatabase* GetUnitTypeDatabase()
{
    if (!s_pDatabase)
    {
        s_pDatabase = new CUnitTypeDatabase;
        if (!s_bOwned)
        {
            static bool s_bRegistered = false;
            // The handler is registered once, however often the database is released and made
            // again.
            if (!s_bRegistered)
            {
                std::atexit(ReleaseAtExit);
                s_bRegistered = true;
            }
        }
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseUnitTypeDatabase()
{
    s_bOwned = false;
    // This frees the list and the map; the types remain in s_pKeptTypes.
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
