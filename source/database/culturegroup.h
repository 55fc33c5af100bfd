// CCultureGroup: one group of cultures.txt (a top-level block), pointing to its cultures in
// file order. The null group "noculturegroup" (index 0, empty name) holds the null culture.
// The culture database owns the file's groups; a group never owns its cultures.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>

class CCulture;

class CCultureGroup
{
public:
    // Looks the name up as the localised text of the tag, except for "noculturegroup".
    CCultureGroup(const CString& sTag, std::int32_t iIndex);
    ~CCultureGroup();
    CCultureGroup(const CCultureGroup&) = delete;
    CCultureGroup& operator=(const CCultureGroup&) = delete;

    CString GetName() const { return _sName; }
    const CString& GetTag() const { return _sTag; }
    std::int32_t GetIndex() const { return _iIndex; }
    const CList<CCulture*>& GetCultures() const { return _cultures; }
    CList<CCulture*>& GetCultures() { return _cultures; }

private:
    CList<CCulture*> _cultures;     // file order; not owned
    CString _sTag;                  // the block's key
    CString _sName;                 // localised once, when made
    std::int32_t _iIndex;           // 0 null, then 1, 2, ... in file order
};

// The null group, made on first use and kept to the end of the program with the null
// culture in it.
CCultureGroup* GetNullCultureGroup();
// The null group when it exists, else null; makes nothing.
CCultureGroup* GetNullCultureGroupIfAlive();
