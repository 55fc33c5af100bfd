/*
 * Fills a tag map and an owning list from a plain sequence of tokens, with the null type placed
 * first. Types from an earlier load are retired rather than deleted, so pointers to them last
 * until the database goes. The global instance is made on first request and deleted by an explicit
 * release or by the exit handler.
 */
#include "database/graphicalculturetypedatabase.h"

#include "database/graphicalculturetype.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"

#include <cstdlib>

namespace
{
    CGraphicalCultureTypeDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseGraphicalCultureTypeDatabase();
    }
}

CGraphicalCultureTypeDatabase::CGraphicalCultureTypeDatabase() = default;

CGraphicalCultureTypeDatabase::~CGraphicalCultureTypeDatabase()
{
    for (CGraphicalCultureType* pType : _aList)
        delete pType;
    for (CGraphicalCultureType* pType : _aRetired)
        delete pType;
}

// Takes ownership of the reader, which must come from new and must not be used by the caller
// afterwards.
void CGraphicalCultureTypeDatabase::Load(CPersistentReader* pReader)
{
    // Loaded once; a second load must not put the null type in the list twice.
    if (!_aList.empty())
    {
        _map.Clear();
        for (CGraphicalCultureType* pType : _aList)
        {
            // Left out because it goes back into the new list; being in both lists would mean a
            // double delete.
            if (pType != GetNullGraphicalCultureType())
                _aRetired.push_back(pType);
        }
        _aList.clear();
    }
    CGraphicalCultureType* pNull = GetNullGraphicalCultureType();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    int iNextId = 1;
    while (!pReader->AtEnd())
    {
        // Each token becomes a type: the first gets id 1, the second id 2, matching their list
        // positions after the null type.
        pReader->NextToken();
        CGraphicalCultureType* pType = new CGraphicalCultureType(pReader->GetLexer().GetToken().GetText(), iNextId++);
        _map.Insert(pType);
        _aList.push_back(pType);
    }
    delete pReader;
}

CGraphicalCultureType* CGraphicalCultureTypeDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CGraphicalCultureTypeDatabase* GetGraphicalCultureTypeDatabase()
{
    if (!s_pDatabase)
    {
        // Runs once per process, so recreating the database doesn't register the handler again.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CGraphicalCultureTypeDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseGraphicalCultureTypeDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
