// CTextDatabase: the one program-wide table of localised texts, one entry per key, built
// once at start-up from the localisation files for the chosen language.
//
// Rules of the files (see CsvTable for the cells): rows whose key begins with '#' are
// comments; the first occurrence of a key wins and later ones are logged as duplicates;
// "\n" in a cell becomes a line feed; an empty cell gives the key itself as the text.
// Texts are kept whole, however long. Keys compare exactly (case matters). Building never
// fails: rows it cannot use are logged on the "Text warnings" channel and skipped.
#pragma once

#include "foundation/string.h"
#include "foundation/text.h"

#include <cstdint>
#include <vector>

class CByteBuffer;
class CsvTable;
class CTextEntry;
class CTextVariant;

class CTextDatabase
{
public:
    CTextDatabase();
    ~CTextDatabase();
    CTextDatabase(const CTextDatabase&) = delete;
    CTextDatabase& operator=(const CTextDatabase&) = delete;

    // Adds the rows of a table whose text column is language iLanguage.
    void Build(const CsvTable& table, int iLanguage);

    // False for the empty key; otherwise whether the key has an entry.
    bool Contains(const CString& sKey) const;
    // The entry of a key that Contains; null for any other.
    CTextEntry* FindEntry(const CString& sKey) const;
    // The entry of a key; the empty key gives the default entry; a key without one gets a
    // new entry without variants.
    CTextEntry* GetOrAdd(const CString& sKey);
    // A text over GetOrAdd of the key, without arguments.
    CText Get(const CString& sKey);

    // The variant of an entry without variants: an empty text.
    const CTextVariant& GetDefaultVariant() const { return *_pDefaultVariant; }
    // The comment rows of the loaded table, each row's cells in file order.
    const std::vector<std::vector<CString>>& GetComments() const { return _aComments; }
    int GetEntryCount() const { return _iEntryCount; }
    // Counts the variants added to its entries: a text made from the database is made alike
    // again while this and the installed generation stay.
    std::uint32_t GetRevision() const { return _iRevision; }

    // An empty variant for entries that belong to no database.
    static const CTextVariant& GetEmptyVariant();

    static constexpr std::uint32_t BUCKET_COUNT = 511;

private:
    friend class CTextEntry;

    CTextEntry* Find(const CString& sKey) const;

    CTextVariant* _pDefaultVariant;                 // owned; empty text
    CTextEntry* _pDefaultEntry;                     // owned; what the empty key finds
    std::vector<std::vector<CString>> _aComments;   // comment rows, kept but never looked up
    std::vector<CTextEntry*> _aBuckets;             // BUCKET_COUNT chains, newest first; owned
    int _iEntryCount;                               // entries in the buckets
    std::uint32_t _iRevision = 0;                   // variants added to entries
};

// Splits the buffer's text (its bytes up to the first zero byte, or all of them) for one
// language, builds a new database from it and installs it.
void LoadTextDatabase(const CByteBuffer& buffer, int iLanguage);
// The installed database; an empty one is made on first use.
CTextDatabase* GetTextDatabase();
// Installs a database and takes ownership of it; the one it replaces is deleted when it
// was owned and differs. Null leaves none installed until the next GetTextDatabase.
void SetTextDatabase(CTextDatabase* pDatabase);
// Counts the databases installed: a text kept from one tells by this when it is stale.
std::uint32_t GetTextDatabaseGeneration();
