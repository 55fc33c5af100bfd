/*
 * Loads the spy actions and hands out the one shared database, made on first use and released at
 * exit. Each Load replaces the whole list and deletes the old actions, so pointers got from Find
 * or Get do not survive it.
 */
#include "database/spyactiondatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/spyaction.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CSpyActionDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseSpyActionDatabase();
    }
}

CSpyActionDatabase::CSpyActionDatabase() = default;

CSpyActionDatabase::~CSpyActionDatabase()
{
    for (CSpyAction* pAction : _aList)
        delete pAction;
}

void CSpyActionDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    for (CSpyAction* pAction : _aList)
        delete pAction;
    _aList.clear();
    while (!reader.AtEnd())
    {
        // A failed statement ends the reading only when it has no key either. With a key it still
        // becomes an action, and its block is left to ReadDatabaseBlock.
        if (!reader.ReadStatement() && reader.GetKey().GetText().IsEmpty())
            break;
        CSpyAction* pAction = new CSpyAction(reader.GetKey().GetText());
        _map.Insert(pAction);
        _aList.push_back(pAction);
        ReadDatabaseBlock(reader, *pAction);
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "SpyAction #" << i << " tag = " << _aList[i]->GetTag() << " name = " << _aList[i]->GetName() << std::endl;
    }
}

CSpyAction* CSpyActionDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CSpyActionDatabase* GetSpyActionDatabase()
{
    if (!s_pDatabase)
    {
        // The initialiser runs once, so a database made again after a release does not register
        // the handler twice.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CSpyActionDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseSpyActionDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
