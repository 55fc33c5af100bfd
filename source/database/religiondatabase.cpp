/*
 * Loads religions group by group and hands out the one shared database, created on demand and
 * released at exit. Load puts the null group and null religion in first, reads the file, and then
 * resolves the conversion names, since a religion may name one that stands further down. Starting
 * a game takes two calls in order: ResetForGame turns religions off, and EnableForDate turns on
 * those that exist by the given date.
 */
#include "database/religiondatabase.h"

#include "database/gamelogchannel.h"
#include "database/religion.h"
#include "database/religiongroup.h"
#include "foundation/date.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CReligionDatabase* s_pDatabase = nullptr;
    // True from creation until release, so the exit handler does nothing after an explicit
    // release.
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseReligionDatabase();
    }
}

CReligionDatabase::CReligionDatabase() : _iNextId(1) {}

CReligionDatabase::~CReligionDatabase()
{
    // Index 0 is the null object, which is shared through its own getter and not deleted here. On
    // a database that was never loaded the loop does not run.
    for (std::size_t i = 1; i < _apReligions.size(); ++i)
        delete _apReligions[i];
    for (std::size_t i = 1; i < _apGroups.size(); ++i)
        delete _apGroups[i];
    for (CReligion* pReligion : _apRetiredReligions)
        delete pReligion;
    for (CReligionGroup* pGroup : _apRetiredGroups)
        delete pGroup;
}

void CReligionDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    // The check is needed because begin() + 1 is not valid on an empty vector. The null objects at
    // index 0 are left out, or they would be deleted with the retired ones.
    if (!_apGroups.empty())
        _apRetiredGroups.insert(_apRetiredGroups.end(), _apGroups.begin() + 1, _apGroups.end());
    if (!_apReligions.empty())
        _apRetiredReligions.insert(_apRetiredReligions.end(), _apReligions.begin() + 1, _apReligions.end());
    _apGroups.clear();
    _apReligions.clear();

    _iNextId = 1;
    CReligion* pNull = GetNullReligion();
    _map.Insert(pNull);
    _apGroups.push_back(GetNullReligionGroup());
    _apReligions.push_back(pNull);

    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        // The size before the push is the group's own position: 1 for the first group, as the null
        // group holds 0.
        CReligionGroup* pGroup = new CReligionGroup(reader.GetKey().GetText(), static_cast<int>(_apGroups.size()));
        _apGroups.push_back(pGroup);
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            continue;
        }
        while (!reader.AtBlockEnd())
        {
            if (!reader.ReadStatement())
                continue;
            // Ids start at 1 behind the null religion, and a religion with a malformed value is
            // still added to the list. That keeps each id equal to its index.
            CReligion* pReligion = new CReligion(pGroup, _iNextId++, reader.GetKey().GetText());
            pGroup->GetReligions().AddTail(pReligion);
            _map.Insert(pReligion);
            if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
                reader.ReadObject(*pReligion);
            else
                reader.ReportMalformed();
            _apReligions.push_back(pReligion);
        }
        // The inner loop stops at the block's end; this moves past it to the next group.
        reader.NextToken();
    }

    for (CReligionGroup* pGroup : _apGroups)
    {
        for (CReligion* pReligion : pGroup->GetReligions())
            pReligion->ResolveConversions();
    }
    for (std::size_t i = 0; i < _apGroups.size(); ++i)
    {
        CLogStream stream(__FILE__, __LINE__, _LOG_SETUP_);
        stream << "Religion Group #" << i << " tag = " << _apGroups[i]->GetTag() << " name = "
               << _apGroups[i]->GetName() << " ===>";
        for (const CReligion* pReligion : _apGroups[i]->GetReligions())
            stream << " " << pReligion->GetName();
        stream << std::endl;
    }
}

CReligion* CReligionDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CReligionGroup* CReligionDatabase::FindGroup(const CString& sTag) const
{
    // Of two groups with one tag this finds the earlier, unlike Find.
    for (CReligionGroup* pGroup : _apGroups)
    {
        if (pGroup->GetTag() == sTag)
            return pGroup;
    }
    return nullptr;
}

void CReligionDatabase::ResetForGame()
{
    for (CReligion* pReligion : _apReligions)
        pReligion->ResetForGame();
}

void CReligionDatabase::EnableForDate(const CDate& date)
{
    for (CReligion* pReligion : _apReligions)
    {
        // An equal date enables as well. Nothing is disabled here, so without the reset before it
        // a religion enabled for a later date would stay on.
        if (!(date < pReligion->GetEnableDate()))
            pReligion->Enable();
    }
}

CReligionDatabase* GetReligionDatabase()
{
    if (!s_pDatabase)
    {
        // The database can be made again after a release, but the exit handler is registered once.
        static bool s_bRegistered = false;
        if (!s_bRegistered)
        {
            std::atexit(ReleaseAtExit);
            s_bRegistered = true;
        }
        s_pDatabase = new CReligionDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseReligionDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
