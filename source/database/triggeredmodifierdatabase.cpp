/*
 * Keeps the triggered modifiers of the script file in a list that owns them and a map that finds
 * them by tag. Load sets the entries of an earlier load aside instead of deleting them, so
 * pointers handed out before stay usable until the database is released. The database is made on
 * first request and released directly or at exit.
 */
#include "database/triggeredmodifierdatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/triggeredmodifier.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CTriggeredModifierDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseTriggeredModifierDatabase();
    }
}

CTriggeredModifierDatabase::CTriggeredModifierDatabase() = default;

CTriggeredModifierDatabase::~CTriggeredModifierDatabase()
{
    for (CTriggeredModifier* pModifier : _aList)
        delete pModifier;
    // No entry is deleted twice, because Load moves the pointers from one list to the other.
    for (CTriggeredModifier* pModifier : _aRetired)
        delete pModifier;
}

void CTriggeredModifierDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    // There is no null entry at index 0 here, so the whole list is retired.
    _aRetired.insert(_aRetired.end(), _aList.begin(), _aList.end());
    _aList.clear();
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CTriggeredModifier* pModifier = new CTriggeredModifier(reader.GetKey().GetText());
        _map.Insert(pModifier);
        _aList.push_back(pModifier);
        ReadDatabaseBlock(reader, *pModifier);
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "TriggeredModifier #" << i << " tag = " << _aList[i]->GetTag()
                                                    << " name = " << _aList[i]->GetName() << std::endl;
    }
}

CTriggeredModifier* CTriggeredModifierDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CTriggeredModifierDatabase* GetTriggeredModifierDatabase()
{
    if (!s_pDatabase)
    {
        // The comma expression registers the handler and yields true; as a static initialiser it
        // runs once, even when the database is released and made again.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CTriggeredModifierDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseTriggeredModifierDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
