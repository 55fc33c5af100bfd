// CBookmarkDatabase: the bookmarks of bookmarks.txt in file order, read once at start-up after
// the countries exist (the bookmarks name countries by tag). A bookmark that does not read
// cleanly is dropped with a message; the others before and after it stay.
#pragma once

#include "database/bookmark.h"

#include <vector>

class CPersistentReader;

class CBookmarkDatabase
{
public:
    // Replaces the list with the file's bookmarks.
    void Load(CPersistentReader& reader);
    void Clear() { _aBookmarks.clear(); }

    int GetCount() const { return static_cast<int>(_aBookmarks.size()); }
    const CBookmark& Get(int iIndex) const { return _aBookmarks[static_cast<std::size_t>(iIndex)]; }
    const std::vector<CBookmark>& GetBookmarks() const { return _aBookmarks; }

private:
    std::vector<CBookmark> _aBookmarks;     // file order
};

CBookmarkDatabase* GetBookmarkDatabase();
void ReleaseBookmarkDatabase();
