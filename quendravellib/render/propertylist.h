// CPropertyList: a set of named values, both strings, kept in the order they were added. A
// window hands one to a widget's ApplyProperties; the widget finds what it knows by name
// and may add an entry it looked for. Names compare exactly; adding a name that is there
// replaces its value in place.
#pragma once

#include <utility>
#include <vector>

#include "foundation/string.h"

class CPropertyList
{
public:
    // The value of the name, or null.
    const CString* Find(const CString& sName) const;
    // The entry's value, or an empty text.
    CString GetValue(const CString& sName) const;
    // A new entry, or the value of the name's entry replaced.
    void Add(const CString& sName, const CString& sValue);
    std::size_t GetCount() const { return _aEntries.size(); }

private:
    std::vector<std::pair<CString, CString>> _aEntries;   // name, value
};
