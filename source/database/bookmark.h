// CBookmark: a named historical start date the game setup offers: title, description, date
// and the countries it suggests. Copied by value (the list and the select command each hold
// their own); written with the same keys the file uses, so a copy read back on another
// machine is the same bookmark.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <vector>

class CBookmark : public CPersistent
{
public:
    CBookmark();
    ~CBookmark() override;
    CBookmark(const CBookmark& other) = default;
    CBookmark& operator=(const CBookmark& other) = default;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const { return _sName; }
    const CString& GetDesc() const { return _sDesc; }
    const CString& GetNameKey() const { return _sNameKey; }
    const CString& GetDescKey() const { return _sDescKey; }
    const std::vector<CCountryTag>& GetCountries() const { return _aCountries; }
    const CDate& GetDate() const { return _date; }

private:
    CString _sName;                         // localised from the name key
    CString _sDesc;
    CString _sNameKey;                      // as in the file
    CString _sDescKey;
    std::vector<CCountryTag> _aCountries;   // file order; known tags only
    CDate _date;
};
