/*
 * Loads the governments into a tag map and an owning list, and manages the single global database.
 * Load puts the null government first, reads the file, and only then resolves conversions, since a
 * government may name one that comes later. Objects of an earlier load move to a retired list and
 * live until the database is destroyed, so pointers to them stay valid. The database is created on
 * first request and deleted by an explicit release or at program exit.
 */
#include "database/governmentdatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CGovernmentDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseGovernmentDatabase();
    }
}

CGovernmentDatabase::CGovernmentDatabase() = default;

CGovernmentDatabase::~CGovernmentDatabase()
{
    for (CGovernment* pGovernment : _aList)
        delete pGovernment;
    for (CGovernment* pGovernment : _aRetired)
        delete pGovernment;
}

void CGovernmentDatabase::Load(CPersistentReader& reader)
{
    // Loaded once; a second load must not put the null government in the list twice.
    if (!_aList.empty())
    {
        _map.Clear();
        for (CGovernment* pGovernment : _aList)
        {
            // The null government is added again below; retiring it as well would have the
            // destructor delete it twice.
            if (pGovernment != GetNullGovernment())
                _aRetired.push_back(pGovernment);
        }
        _aList.clear();
    }
    CGovernment* pNull = GetNullGovernment();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    int iNextId = 1;
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        // Ids follow list positions: the null government takes 0 and each new one is appended as
        // its id is taken. Conversion tables, sized by the count and indexed by id, depend on
        // this.
        CGovernment* pGovernment = new CGovernment(reader.GetKey().GetText(), iNextId++);
        _map.Insert(pGovernment);
        _aList.push_back(pGovernment);
        ReadDatabaseBlock(reader, *pGovernment);
    }
    for (CGovernment* pGovernment : _aList)
        pGovernment->ResolveConversions();
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "Government #" << i << " tag = " << _aList[i]->GetTag() << " name = " << _aList[i]->GetName()
            << " num_of_legal_conversions = " << _aList[i]->GetLegalConversionCount() << std::endl;
    }
}

CGovernment* CGovernmentDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CGovernmentDatabase* GetGovernmentDatabase()
{
    if (!s_pDatabase)
    {
        // The static is initialised once, so the exit handler is registered a single time even if
        // the database is released and made again.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CGovernmentDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseGovernmentDatabase()
{
    // Cleared first so that the exit handler does nothing after an explicit release.
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
