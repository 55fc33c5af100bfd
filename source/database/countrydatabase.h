// CCountryDatabase: every country tag of countries.txt and the country record of each, in
// tag-index order with the null country "---" at index 0; "XXX" resolves to index 0 while
// keeping its letters. Look-ups ignore letter case and cost a sum of three bytes and the walk
// of one of 64 buckets. The records belong to the game: releasing the database frees only
// its list and buckets (and empties the name and adjective caches).
#pragma once

#include "database/countrytag.h"

#include <cstdint>
#include <vector>

class CCountry;
class CCountryEntry;
class CPersistentReader;

class CCountryDatabase
{
public:
    static constexpr int _BUCKET_COUNT_ = 64;

    CCountryDatabase();
    ~CCountryDatabase();
    CCountryDatabase(const CCountryDatabase&) = delete;
    CCountryDatabase& operator=(const CCountryDatabase&) = delete;

    // Reads countries.txt: one statement per tag, the country's block inline or the name of
    // its file in the common folder. Needs the country factory installed.
    void Load(CPersistentReader& reader);
    // Reads country_colors.txt: per tag a block of color1, color2, color3.
    void LoadColors(CPersistentReader& reader);

    int GetCount() const { return static_cast<int>(_aCountries.size()); }
    // The first three characters of the text, any letter case; the null tag when none.
    CCountryTag FindTag(const CString& sText) const;
    // The null tag for an index outside 0..count-1.
    CCountryTag GetTag(int iIndex) const;
    // No checks.
    CCountry* GetCountry(const CCountryTag& tag) const { return Get(tag.GetIndex()); }
    CCountry* Get(int iIndex) const { return _apRecords[static_cast<std::size_t>(iIndex)]; }
    CCountryEntry* GetEntry(int iIndex) const { return _aCountries[static_cast<std::size_t>(iIndex)]; }
    int GetIndex(const CCountryTag& tag) const { return tag.GetIndex(); }
    // Exchanges the list entries at the two tags' indexes; the caller fixes what refers to them.
    void SwapCountries(const CCountryTag& first, const CCountryTag& second);
    // Moves whenever the tags by index may change (loading, clearing), to a value no database
    // had before: what is kept of the tags is known to be of the tags now.
    std::uint64_t GetTagsStamp() const { return _iTagsStamp; }
    // Tags stored in a bucket, for the dump and tests.
    int GetBucketSize(int iBucket) const { return static_cast<int>(_aBuckets[iBucket].size()); }

    // The bucket of a text's first three characters, case-folded, as unsigned bytes.
    static int GetBucket(const char* pText);

private:
    void Clear();
    void ReadCountryFile(CCountryEntry& country, const CString& sName);

    std::vector<CCountryEntry*> _aCountries;                // by tag index; not owned
    std::vector<CCountry*> _apRecords;                      // each entry's record, asked once: read for every look-up
    std::vector<CCountryTag> _aTags;                        // the same order
    std::vector<CCountryTag> _aBuckets[_BUCKET_COUNT_];     // new tags at the tail
    std::uint64_t _iTagsStamp;

    friend CCountryDatabase* GetCountryDatabase();
    friend CCountryDatabase* PeekCountryDatabase();
    friend void ReleaseCountryDatabase();
    friend CCountry* PeekCountry(const CCountryTag& tag);
    static inline CCountryDatabase* s_pCurrent = nullptr;  // the program's database, once made
};

CCountryDatabase* GetCountryDatabase();
inline CCountryDatabase* PeekCountryDatabase()
{
    return CCountryDatabase::s_pCurrent;
}
void ReleaseCountryDatabase();
// The record of a tag from index 1 on; null for the null tag, an index out of range, or
// before there is a database. Asked very often, so inline.
inline CCountry* PeekCountry(const CCountryTag& tag)
{
    const CCountryDatabase* pDatabase = CCountryDatabase::s_pCurrent;
    if (pDatabase == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pDatabase->GetCount())
        return nullptr;
    return pDatabase->Get(tag.GetIndex());
}

// The cached localised name (by the tag's text) and adjective; empty for a tag the loader did
// not cache (and entered so).
CString GetCountryNameText(const CString& sTag);
CString GetCountryAdjectiveText(const CCountryTag& tag);
