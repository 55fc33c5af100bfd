/*
 * Loads idea groups and their ideas, and owns both through the group lists. Load retires the
 * groups of an earlier load, puts the null group first, then reads one block per group and files
 * each idea in the map and in its group. Destruction deletes ideas before groups. The global
 * instance is made on first request and released explicitly or at exit.
 */
#include "database/ideadatabase.h"

#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/idea.h"
#include "database/ideagroup.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CIdeaDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseIdeaDatabase();
    }
}

CIdeaDatabase::CIdeaDatabase() : _iIdeaCount(0) {}

CIdeaDatabase::~CIdeaDatabase()
{
    _map.Clear();
    DeleteGroups(_aRetired);
    DeleteGroups(_aGroups);
}

void CIdeaDatabase::DeleteGroups(std::vector<CIdeaGroup*>& aGroups)
{
    // Ideas first: the null idea leaves its group's members as it goes.
    for (CIdeaGroup* pGroup : aGroups)
    {
        // Works on a copy, since the null idea removes its own node from the member list while
        // being deleted, which would disturb a walk over the list itself.
        std::vector<CIdea*> aMembers(pGroup->GetMembers().begin(), pGroup->GetMembers().end());
        for (CIdea* pIdea : aMembers)
            delete pIdea;
        // Ordinary ideas don't unlink themselves, so both lists still hold pointers to deleted
        // objects at this point.
        pGroup->GetMembers().Clear();
        pGroup->GetIdeas().Clear();
    }
    for (CIdeaGroup* pGroup : aGroups)
        delete pGroup;
    aGroups.clear();
}

void CIdeaDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    for (CIdeaGroup* pGroup : _aGroups)
    {
        // The null group returns to the new list below, so retiring it would lead to a second
        // delete.
        if (pGroup != GetNullIdeaGroupIfAlive())
            _aRetired.push_back(pGroup);
    }
    _aGroups.clear();

    CIdea* pNullIdea = GetNullIdea();
    _map.Insert(pNullIdea);
    _aGroups.push_back(pNullIdea->GetGroup());
    // Numbering runs on across groups: if the first group has ideas 1 to 3, the next group starts
    // at 4.
    int iNextId = 1;
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CIdeaGroup* pGroup = new CIdeaGroup(reader.GetKey().GetText());
        _aGroups.push_back(pGroup);
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            // The group stays in the list without ideas, so it still takes up an index.
            continue;
        }
        while (!reader.AtBlockEnd())
        {
            reader.ReadStatement();
            CIdea* pIdea = new CIdea(pGroup, reader.GetKey().GetText(), iNextId++);
            // An idea joins the members before its block is read and the ideas list only
            // afterwards.
            pGroup->GetMembers().AddTail(pIdea);
            _map.Insert(pIdea);
            ReadDatabaseBlock(reader, *pIdea);
            pGroup->GetIdeas().AddTail(pIdea);
        }
        reader.NextToken();
    }
    // The counter holds the next free id, so after 7 ideas it stands at 8 and the count is 7.
    _iIdeaCount = iNextId - 1;

    for (std::size_t i = 0; i < _aGroups.size(); ++i)
    {
        // One stream per group, so all of its idea names end up in the same entry.
        CLogStream log(__FILE__, __LINE__, _LOG_SETUP_);
        log << "Idea Group #" << i << " tag = " << _aGroups[i]->GetTag() << " name = " << _aGroups[i]->GetName()
            << " ===>";
        for (const CIdea* pIdea : _aGroups[i]->GetMembers())
            log << " " << pIdea->GetName();
        log << std::endl;
    }
}

CIdea* CIdeaDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CIdeaDatabase* GetIdeaDatabase()
{
    if (!s_pDatabase)
    {
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CIdeaDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseIdeaDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
