/*
 * Reads a bookmark from its script block and writes it back with the same keys. Name and
 * description are kept twice, as the text key and as the localised text, and only the key is
 * written.
 */
#include "database/bookmark.h"

#include "database/countrydatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <ostream>

CBookmark::CBookmark() = default;

CBookmark::~CBookmark() = default;

void CBookmark::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
    case _KEYWORD_DESC_:
    {
        // Both keys follow one path, and the flag picks the pair of members to fill. An empty key
        // gives an empty text without a lookup.
        const bool bName = iKey == _KEYWORD_NAME_;
        CString sKey;
        reader.ReadString(sKey);
        (bName ? _sNameKey : _sDescKey) = sKey;
        (bName ? _sName : _sDesc) = sKey.IsEmpty() ? CString() : GetDatabaseText(sKey, __FILE__, __LINE__);
        break;
    }
    case _KEYWORD_DATE_:
    {
        // The date may come as a block or as a single value; WriteMembers produces the second
        // form.
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(_date);
        else
            _date.SetFromText(reader.GetValue().GetText());
        break;
    }
    case _KEYWORD_COUNTRY_:
    {
        CString sTag;
        reader.ReadString(sTag);
        const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
        if (tag.NamesCountry())
            _aCountries.push_back(tag);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Bad tag " << sTag << " in bookmark " << _sName << std::endl;
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

void CBookmark::WriteMembers(CPersistentWriter& writer) const
{
    // Writing the key lets the reading side look the text up in its own language.
    writer.WriteString(_KEYWORD_NAME_, _sNameKey);
    writer.WriteString(_KEYWORD_DESC_, _sDescKey);
    writer.WriteKey(_KEYWORD_DATE_);
    writer.WriteToken(CToken(_date.ToString()));
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    // One statement per country, in list order, because HandleToken appends one tag per statement.
    for (const CCountryTag& tag : _aCountries)
    {
        writer.WriteKey(_KEYWORD_COUNTRY_);
        writer.WriteToken(CToken(tag.GetText()));
        writer.WriteTokenKind(_TOKEN_NEWLINE_);
    }
}
