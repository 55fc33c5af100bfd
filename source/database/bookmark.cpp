#include "database/bookmark.h"

#include "database/countrydatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywordindex.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <ostream>

CBookmark::CBookmark() = default;

CBookmark::~CBookmark() = default;

void CBookmark::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (IsDatabaseKey(reader, "name") || IsDatabaseKey(reader, "desc"))
    {
        const bool bName = IsDatabaseKey(reader, "name");
        CString sKey;
        reader.ReadString(sKey);
        (bName ? _sNameKey : _sDescKey) = sKey;
        (bName ? _sName : _sDesc) = sKey.IsEmpty() ? CString() : GetDatabaseText(sKey, __FILE__, __LINE__);
    }
    else if (IsDatabaseKey(reader, "date"))
    {
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(_date);
        else
            _date.SetFromText(reader.GetValue().GetText());
    }
    else if (IsDatabaseKey(reader, "country"))
    {
        CString sTag;
        reader.ReadString(sTag);
        const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
        if (tag.NamesCountry())
            _aCountries.push_back(tag);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Bad tag " << sTag << " in bookmark " << _sName << std::endl;
    }
    else
        CPersistent::HandleToken(reader, iKey);
}

void CBookmark::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(AddKeyword("name"), _sNameKey);
    writer.WriteString(AddKeyword("desc"), _sDescKey);
    writer.WriteKey(AddKeyword("date"));
    writer.WriteToken(CToken(_date.ToString()));
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    for (const CCountryTag& tag : _aCountries)
    {
        writer.WriteKey(AddKeyword("country"));
        writer.WriteToken(CToken(tag.GetText()));
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }
}
