/*
 * Loads the bookmarks into a list of values and serves them through one shared database, created
 * on first use. Because bookmarks are held by value, clearing the list frees them. The countries
 * must be loaded first, since reading a bookmark looks up its tags.
 */
#include "database/bookmarkdatabase.h"

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CBookmarkDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseBookmarkDatabase();
    }
}

void CBookmarkDatabase::Load(CPersistentReader& reader)
{
    Clear();
    while (!reader.AtEnd())
    {
        // A failed statement ends the loop only when it has no key either.
        if (!reader.ReadStatement() && reader.GetKey().GetText().IsEmpty())
            break;
        // The count is taken per bookmark: with 2 errors before and 3 after, this bookmark is
        // dropped, while 2 and 2 keeps it despite the older errors.
        const std::size_t iErrorsBefore = reader.GetErrorList().size();
        CBookmark bookmark;
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(bookmark);
        else
        {
            reader.ReportMalformed();
            reader.SkipValue();
        }
        // The error list is never cleared: only errors of this bookmark drop it, and the
        // rest of the file is not read.
        if (reader.GetErrorList().size() != iErrorsBefore)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to read bookmarkfile." << std::endl;
            break;
        }
        _aBookmarks.push_back(bookmark);
    }
}

CBookmarkDatabase* GetBookmarkDatabase()
{
    if (!s_pDatabase)
    {
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        s_pDatabase = new CBookmarkDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseBookmarkDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
