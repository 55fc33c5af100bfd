/*
 * Turns each top-level statement of the reader into a culture group and each bare word of its
 * block into a culture, which the map then finds by tag. A reload retires the old groups instead
 * of deleting them, so pointers handed out earlier stay valid until the database is destroyed. The
 * shared database is made on first request and deleted by an explicit release or by the exit
 * handler.
 */
#include "database/culturedatabase.h"

#include "database/culture.h"
#include "database/culturegroup.h"
#include "database/gamelogchannel.h"
#include "foundation/lexer.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CCultureDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseCultureDatabase();
    }
}

CCultureDatabase::CCultureDatabase() = default;

CCultureDatabase::~CCultureDatabase()
{
    // The map refers to the cultures, so it is emptied before they are deleted.
    _map.Clear();
    DeleteGroups(_aRetired);
    DeleteGroups(_aGroups);
}

void CCultureDatabase::DeleteGroups(std::vector<CCultureGroup*>& aGroups)
{
    for (CCultureGroup* pGroup : aGroups)
    {
        // The null group is listed again by every load, so after a reload it stands in both lists
        // and deleting it here would delete it twice. The query used makes no new group during
        // shutdown.
        if (pGroup == GetNullCultureGroupIfAlive())
            continue;
        for (CCulture* pCulture : pGroup->GetCultures())
            delete pCulture;
        pGroup->GetCultures().Clear();
        delete pGroup;
    }
    aGroups.clear();
}

void CCultureDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    for (CCultureGroup* pGroup : _aGroups)
        _aRetired.push_back(pGroup);
    _aGroups.clear();

    CCulture* pNullCulture = GetNullCulture();
    _map.Insert(pNullCulture);
    _aGroups.push_back(pNullCulture->GetGroup());
    // Index 0 belongs to the null group just added, so a group's index equals its position in the
    // list.
    std::int32_t iNextIndex = 1;
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CCultureGroup* pGroup = new CCultureGroup(reader.GetKey().GetText(), iNextIndex++);
        _aGroups.push_back(pGroup);
        // The group is already listed at this point: a malformed statement leaves an empty group
        // that still takes up an index.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            continue;
        }
        // No keys inside a group: every token is a culture's tag.
        while (!reader.AtBlockEnd())
        {
            reader.NextToken();
            CCulture* pCulture = new CCulture(reader.GetLexer().GetToken().GetText(), pGroup);
            pGroup->GetCultures().AddTail(pCulture);
            _map.Insert(pCulture);
        }
        // Consumes the closing brace, so that the next statement starts behind it.
        reader.NextToken();
    }

    for (std::size_t i = 0; i < _aGroups.size(); ++i)
    {
        CLogStream log(__FILE__, __LINE__, _LOG_SETUP_);
        log << "Culture Group #" << i << " tag = " << _aGroups[i]->GetTag() << " name = " << _aGroups[i]->GetName()
            << " ===>";
        for (const CCulture* pCulture : _aGroups[i]->GetCultures())
            log << " " << pCulture->GetName();
        log << std::endl;
    }
}

CCulture* CCultureDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

CCultureGroup* CCultureDatabase::FindGroup(const CString& sTag) const
{
    // Walks the list in order, so the first of two groups with the same tag wins. Before any load
    // the list is empty and every tag gives the null group.
    for (CCultureGroup* pGroup : _aGroups)
    {
        if (pGroup->GetTag() == sTag)
            return pGroup;
    }
    return GetNullCultureGroup();
}

CCultureDatabase* GetCultureDatabase()
{
    if (!s_pDatabase)
    {
        // The static registers the handler once, even if the database is released and made again;
        // the ownership flag makes the handler do nothing after an explicit release.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CCultureDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseCultureDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
