// CHistoryTarget: what the history entries that provinces and countries share change, each
// named by the entry's keyword: a text value (a culture, religion, government or goods tag, a
// town name), a whole number, a name in a list (cores, accepted cultures, flags) and a thing
// the target has or lacks (a building, an idea). The province and country targets answer for
// the keywords of their own histories through their own setters, which the live adapters
// override; a keyword a target does not keep reads empty or 0 and changes nothing.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CHistoryTarget
{
public:
    virtual ~CHistoryTarget();

    virtual CString GetText(std::uint32_t iKey) const;
    virtual void SetText(std::uint32_t iKey, const CString& sValue);
    virtual int GetInteger(std::uint32_t iKey) const;
    virtual void SetInteger(std::uint32_t iKey, int iValue);
    // A list is named by the keyword that adds to it (add_core, add_accepted_culture,
    // set_country_flag).
    virtual void AddToList(std::uint32_t iList, const CString& sName);
    virtual void RemoveFromList(std::uint32_t iList, const CString& sName);
    // The thing is named by its database tag.
    virtual bool HasThing(const CString& sTag) const;
    virtual void AddThing(const CString& sTag);
    virtual void RemoveThing(const CString& sTag);
};
