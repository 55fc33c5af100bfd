/*
 * Builds the list of countries from the script and maps three-letter tags to them. Entries,
 * records and tags lie in parallel lists, so one index reaches all three, and hashed buckets of
 * tags serve the lookup by text. Load creates each country through the installed factory,
 * registers its tag and then reads its details from an inline block or a file of its own.
 * LoadColors can fill in colours afterwards, finding countries by the tags Load registered.
 * Localised names are kept outside the database object, keyed by tag text.
 */
#include "database/countrydatabase.h"

#include "database/countryentry.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/datacolor.h"
#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>

namespace
{
    bool s_bOwned = false;
    std::map<CString, CString> s_names;
    std::map<CString, CString> s_adjectives;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseCountryDatabase();
    }

    // Folds ASCII letters only and leaves other bytes alone, so the result does not depend on the
    // locale.
    char FoldCase(char c)
    {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }

    // Reads exactly three characters from each side, so both texts must have that many.
    bool SameLetters(const char* pLeft, const char* pRight)
    {
        for (int i = 0; i < 3; ++i)
        {
            if (FoldCase(pLeft[i]) != FoldCase(pRight[i]))
                return false;
        }
        return true;
    }
}

namespace
{
    // The counter is shared by all database objects and starts at 1, so a new tag list does not
    // repeat the stamp of an older one, even one from a deleted database.
    std::uint64_t NewTagsStamp()
    {
        static std::uint64_t s_iStamp = 0;
        return ++s_iStamp;
    }
}

CCountryDatabase::CCountryDatabase() : _iTagsStamp(NewTagsStamp()) {}

CCountryDatabase::~CCountryDatabase() = default;

// The parallel lists and the buckets must be emptied together, or a tag found in a bucket would
// carry an index into a list that no longer has it. The localised names stay until the release.
void CCountryDatabase::Clear()
{
    _aCountries.clear();
    _apRecords.clear();
    _aTags.clear();
    _iTagsStamp = NewTagsStamp();
    for (std::vector<CCountryTag>& bucket : _aBuckets)
        bucket.clear();
}

// Sums the folded letters, so "swe" and "SWE" share a bucket: 83 + 87 + 69 = 239, taken modulo the
// bucket count. "ABC" and "CBA" collide too, which is why FindTag still compares letters. The
// unsigned cast keeps bytes above 127 from making the sum wrong.
int CCountryDatabase::GetBucket(const char* pText)
{
    unsigned iSum = 0;
    for (int i = 0; i < 3; ++i)
        iSum += static_cast<unsigned char>(FoldCase(pText[i]));
    return static_cast<int>(iSum % _BUCKET_COUNT_);
}

// Ignores case and compares only the first three characters, so longer text such as "SWEDEN" finds
// SWE. Text that is too short or unknown gives the default tag, which callers test with
// NamesCountry.
CCountryTag CCountryDatabase::FindTag(const CString& sText) const
{
    if (sText.Length() < 3)
        return CCountryTag();
    const char* pText = sText.CStr();
    for (const CCountryTag& tag : _aBuckets[GetBucket(pText)])
    {
        if (SameLetters(tag.GetLetters(), pText))
            return tag;
    }
    return CCountryTag();
}

CCountryTag CCountryDatabase::GetTag(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return CCountryTag();
    return _aTags[static_cast<std::size_t>(iIndex)];
}

// Exchanges what stands behind two tags while tags and buckets stay put, so each tag now leads to
// the other's country. The tag stamp therefore need not change. Both indices must lie within the
// list, as nothing checks them here.
void CCountryDatabase::SwapCountries(const CCountryTag& first, const CCountryTag& second)
{
    std::swap(_aCountries[static_cast<std::size_t>(first.GetIndex())],
              _aCountries[static_cast<std::size_t>(second.GetIndex())]);
    std::swap(_apRecords[static_cast<std::size_t>(first.GetIndex())],
              _apRecords[static_cast<std::size_t>(second.GetIndex())]);
}

void CCountryDatabase::Load(CPersistentReader& reader)
{
    Clear();
    CCountryFactory pFactory = GetCountryFactory();
    // The database has already been cleared here, so after this exception it is empty.
    if (!pFactory)
        throw CException(__LINE__, __FILE__, "no country factory installed");
    const CCountryTag nullTag;
    // Index 0 is taken by the null country before anything is read, so the file's countries start
    // at 1.
    _aCountries.push_back(pFactory(nullTag));
    _apRecords.push_back(_aCountries.back()->AsCountry());
    _aTags.push_back(nullTag);
    _iTagsStamp = NewTagsStamp();
    // "XXX" is put only in a bucket, not in the tag list: looking it up leads to index 0 without
    // adding a country.
    const CCountryTag xxx("XXX", 0);
    _aBuckets[GetBucket(xxx.GetLetters())].push_back(xxx);

    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
        {
            // A key without "=" names no country; only the key was consumed.
            if (reader.GetKey().GetText().IsEmpty())
                break;
            reader.ReportUnexpected();
            continue;
        }
        const CString sKey = reader.GetKey().GetText();
        if (sKey.Length() != 3)
        {
            // The whole value goes, also an inline block.
            reader.SkipValue();
            continue;
        }
        const CCountryTag found = FindTag(sKey);
        if (found.NamesCountry())
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Duplicate Country Tag - " << sKey << std::endl;
            reader.SkipValue();
            continue;
        }
        // The count is taken before the lists grow, so the tag's index is the position the country
        // is about to get.
        const CCountryTag tag(sKey, GetCount());
        CCountryEntry* pCountry = pFactory(tag);
        _aCountries.push_back(pCountry);
        _apRecords.push_back(pCountry->AsCountry());
        _aTags.push_back(tag);
        _iTagsStamp = NewTagsStamp();
        // The tag can be found before the country's own data is read, so a lookup of it during
        // that reading succeeds.
        _aBuckets[GetBucket(tag.GetLetters())].push_back(tag);
        s_names[tag.GetText()] = GetDatabaseText(tag.GetText(), __FILE__, __LINE__);
        s_adjectives[tag.GetText()] = GetDatabaseText(tag.GetText() + "_ADJ", __FILE__, __LINE__);

        if (reader.GetValue().GetKind() == _TOKEN_OPEN_BRACE_)
            reader.ReadObject(*pCountry);
        else
            ReadCountryFile(*pCountry, reader.GetValue().GetText());
        // Comes after both ways of reading, when the country's data is complete.
        pCountry->KeepSetup();
    }

    // Relations need the final number of countries, so they wait until the file is read. Three
    // countries in the file give 4, as the null country counts.
    const int iCount = GetCount();
    for (CCountryEntry* pCountry : _aCountries)
        pCountry->CreateRelations(iCount);

    for (int i = 0; i < iCount; ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "Country ID #" << i << " tag = " << _aTags[i].GetText() << " name = " << GetCountryNameText(_aTags[i].GetText())
            << " #leader_names = " << _aCountries[i]->GetLeaderNameCount() << std::endl;
    }
    // Indices 0 and 1, the null country and the first of the file, are not checked. The checks
    // only log; a country that fails one stays in the list.
    for (int i = 2; i < iCount; ++i)
    {
        const CCountryEntry& country = *_aCountries[i];
        const CString sTag = _aTags[i].GetText();
        if (country.GetMonarchNameCount() == 0)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sTag << " has no monarch names " << std::endl;
        if (country.GetLeaderNameCount() < 10)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sTag << " has less than 10 random leader names " << std::endl;
        if (country.GetShipNameCount() < 10)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sTag << " has less than 10 random ship names " << std::endl;
        if (!country.HasColor())
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sTag << " has no color defined. " << std::endl;
    }
    for (int b = 0; b < _BUCKET_COUNT_; ++b)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Bucket #" << b << " size = " << GetBucketSize(b) << std::endl;
    }
}

void CCountryDatabase::ReadCountryFile(CCountryEntry& country, const CString& sName)
{
    // The name comes from a data file: it must not reach outside the common folder.
    if (!IsNameInsideFolder(sName))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Country file outside the common folder - " << sName << std::endl;
        // The country stays registered with its tag and index, only without the details the file
        // would have given.
        return;
    }
    const CString sPath = ResolveCommonFile(sName);
    CPersistentReader fileReader(new CTextLexer(sPath), sPath);
    fileReader.ReadObject(country);
}

void CCountryDatabase::LoadColors(CPersistentReader& reader)
{
    // Per tag block, the colours by name in any order; the block is read to its end.
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement() && reader.GetKey().GetText().IsEmpty())
            break;
        const CCountryTag tag = FindTag(reader.GetKey().GetText());
        // Before Load there are no entries to index, so the pointer is null and the colours below
        // are skipped.
        CCountryEntry* pCountry = _aCountries.empty() ? nullptr : _aCountries[static_cast<std::size_t>(tag.GetIndex())];
        if (reader.GetValue().GetKind() != _TOKEN_OPEN_BRACE_)
        {
            reader.ReportMalformed();
            reader.SkipValue();
            continue;
        }
        while (!reader.AtBlockEnd())
        {
            if (!reader.ReadStatement() && reader.GetKey().GetText().IsEmpty())
                break;
            // The slot counts from 0, so color1 goes to slot 0 and color3 to slot 2; -1 marks a
            // name that is none of the three.
            int iSlot = -1;
            switch (reader.GetKey().GetKind())
            {
            case _KEYWORD_COLOR1_: iSlot = 0; break;
            case _KEYWORD_COLOR2_: iSlot = 1; break;
            case _KEYWORD_COLOR3_: iSlot = 2; break;
            default: break;
            }
            if (iSlot < 0 || !pCountry)
            {
                if (iSlot < 0)
                    reader.ReportUnexpected();
                else
                    reader.SkipValue();
                continue;
            }
            CDataColor color;
            color.Read(reader);
            pCountry->SetCountryColor(iSlot, color);
        }
        // Moves past the end of this tag's block; otherwise the outer loop would see the same
        // block end and stop after one country.
        reader.NextToken();
    }
}

CCountryDatabase* GetCountryDatabase()
{
    if (!CCountryDatabase::s_pCurrent)
    {
        // Exit handlers run in reverse order of registration. When this first call comes after the
        // file's globals are constructed, the handler runs before the name maps are destroyed and
        // can still clear them.
        static bool s_bRegistered = (std::atexit(ReleaseAtExit), true);
        (void)s_bRegistered;
        CCountryDatabase::s_pCurrent = new CCountryDatabase;
        s_bOwned = true;
    }
    return CCountryDatabase::s_pCurrent;
}

void ReleaseCountryDatabase()
{
    s_bOwned = false;
    delete CCountryDatabase::s_pCurrent;
    CCountryDatabase::s_pCurrent = nullptr;
    s_names.clear();
    s_adjectives.clear();
}

CString GetCountryNameText(const CString& sTag)
{
    // A tag without a stored name yields an empty text, and the map gains an empty entry for it.
    // The null country has no name stored by Load.
    return s_names[sTag];
}

CString GetCountryAdjectiveText(const CCountryTag& tag)
{
    return s_adjectives[tag.GetText()];
}
