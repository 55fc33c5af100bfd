/*
 * Reads the advisor types from a script reader into one list and a tag map, and serves them
 * through a single shared database. The accessor creates that database on first use and arranges
 * its deletion at program exit. List and map hold the same pointers, and the list owns them.
 */
#include "database/advisortypedatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/advisortype.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CAdvisorTypeDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    // An explicit release clears the flag first, so this does nothing after one.
    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseAdvisorTypeDatabase();
    }
}

CAdvisorTypeDatabase::CAdvisorTypeDatabase() = default;

CAdvisorTypeDatabase::~CAdvisorTypeDatabase()
{
    for (CAdvisorType* pType : _aList)
        delete pType;
    for (CAdvisorType* pType : _aRetired)
        delete pType;
}

void CAdvisorTypeDatabase::Load(CPersistentReader& reader)
{
    // Loaded once; a second load must not put the null type in the list twice.
    if (!_aList.empty())
    {
        _map.Clear();
        for (CAdvisorType* pType : _aList)
        {
            // The null type returns to the new list below; if it were retired as well, the
            // destructor would delete it twice. The others stay alive for holders of pointers from
            // the earlier load.
            if (pType != GetNullAdvisorType())
                _aRetired.push_back(pType);
        }
        _aList.clear();
    }
    CAdvisorType* pNull = GetNullAdvisorType();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    // Ids match list positions: the null type is 0, and the first block gets id 1 at index 1.
    int iNextId = 1;
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CAdvisorType* pType = new CAdvisorType(reader.GetKey().GetText(), iNextId++);
        _map.Insert(pType);
        _aList.push_back(pType);
        ReadDatabaseBlock(reader, *pType);
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "AdvisorType #" << i << " tag = " << _aList[i]->GetTag() << " name = " << _aList[i]->GetName()
            << std::endl;
    }
}

CAdvisorType* CAdvisorTypeDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CAdvisorTypeDatabase* GetAdvisorTypeDatabase()
{
    if (!s_pDatabase)
    {
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CAdvisorTypeDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseAdvisorTypeDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
