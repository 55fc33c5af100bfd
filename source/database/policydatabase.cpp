/*
 * Reads policies into an owning list and a tag map, and manages the single database, which is made
 * on first request and deleted on release or at exit.
 */
#include "database/policydatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/policy.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CPolicyDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleasePolicyDatabase();
    }
}

CPolicyDatabase::CPolicyDatabase() = default;

CPolicyDatabase::~CPolicyDatabase()
{
    for (CPolicy* pPolicy : _aList)
        delete pPolicy;
    for (CPolicy* pPolicy : _aRetired)
        delete pPolicy;
}

void CPolicyDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    // The old policies move to the retired list instead of being deleted, so settings that still
    // point at one keep a live object.
    _aRetired.insert(_aRetired.end(), _aList.begin(), _aList.end());
    _aList.clear();
    int iNextId = 0;
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        // The counter restarts at 0 with each load and rises with each append, so a policy's id is
        // also its index for Get.
        CPolicy* pPolicy = new CPolicy(reader.GetKey().GetText(), iNextId++);
        _map.Insert(pPolicy);
        _aList.push_back(pPolicy);
        ReadDatabaseBlock(reader, *pPolicy);
    }
    for (const CPolicy* pPolicy : _aList)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Policy #" << pPolicy->GetId() << " tag = " << pPolicy->GetTag()
                                                    << " name = " << pPolicy->GetName() << std::endl;
    }
}

CPolicy* CPolicyDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CPolicyDatabase* GetPolicyDatabase()
{
    if (!s_pDatabase)
    {
        // The comma expression registers the handler once, when the static is initialised, however
        // often the database is released and made again.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CPolicyDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleasePolicyDatabase()
{
    // Cleared so that the exit handler does nothing after an explicit release.
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
