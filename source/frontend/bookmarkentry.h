// CBookmarkEntry: one row of the set-up's "bookmarks_list", made from the template
// "bookmark_entry": the bookmark's name and localised date, and the button "bookmark" that
// posts selectbookmark with a copy of the bookmark. The row changes nothing itself: the
// choice takes effect on every machine when the command executes.
#pragma once

#include "database/bookmark.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CGameSetup;

class CBookmarkEntry : public CListEntry
{
public:
    static const char* const TEMPLATE;

    CBookmarkEntry(CGuiManager* pManager, CScene* pParent, const CBookmark& bookmark, CGameSetup* pSetup);
    ~CBookmarkEntry() override;

    void OnClick();
    // The button "bookmark" disabled (a joining player chooses no bookmark).
    void Disable();

    const CBookmark& GetBookmark() const { return _Bookmark; }

private:
    CBookmark _Bookmark;    // a copy: the row outlives no database, but needs none
    CGameSetup* _pSetup;    // not owned
    CGuiOwnerDelegate<CBookmarkEntry> _Delegate;
};
