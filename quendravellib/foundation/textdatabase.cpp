/*
 * Keeps text entries by key in hash chains, fills them from table rows and holds the installed
 * database in one static holder. LoadTextDatabase builds a new database completely before
 * SetTextDatabase puts it in place of the old one. Get goes through GetOrAdd, so asking for an
 * unknown key leaves an entry without variants behind, while FindEntry and Contains add nothing.
 */
#include "foundation/textdatabase.h"

#include "foundation/bytebuffer.h"
#include "foundation/csvtable.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "foundation/textvariant.h"

#include <cstring>
#include <ostream>

namespace
{
    // The installed database: an owned flag and a pointer.
    struct STextDatabaseHolder
    {
        CTextDatabase* _pDatabase = nullptr;
        bool _bOwned = false;
        std::uint32_t _iGeneration = 0;
        ~STextDatabaseHolder()
        {
            if (_bOwned)
                delete _pDatabase;
        }
    };

    STextDatabaseHolder& Holder()
    {
        // Created on the first call, so it also works when another static object's constructor
        // asks for it; its destructor deletes an owned database at exit.
        static STextDatabaseHolder s_Holder;
        return s_Holder;
    }

    CString WithLineFeeds(const CString& sCell)
    {
        if (sCell.Find('\\') == CString::npos)
            return sCell;
        std::string sText;
        sText.reserve(sCell.Length());
        for (std::size_t i = 0; i < sCell.Length(); ++i)
        {
            // Only a backslash directly before 'n' is replaced; one at the end of the cell or
            // before another character stays. A doubled backslash is no escape: in "\\n" the first
            // stays and the second still makes a line feed.
            if (sCell.GetAt(i) == '\\' && i + 1 < sCell.Length() && sCell.GetAt(i + 1) == 'n')
            {
                sText += '\n';
                ++i;
            }
            else
                sText += sCell.GetAt(i);
        }
        return CString(sText);
    }
}

CTextDatabase::CTextDatabase()
    : _pDefaultVariant(new CTextVariant(CTextForm())),
      _pDefaultEntry(new CTextEntry(this, CString())),
      _aBuckets(BUCKET_COUNT, nullptr),
      _iEntryCount(0)
{
}

CTextDatabase::~CTextDatabase()
{
    for (CTextEntry*& pHead : _aBuckets)
    {
        while (pHead)
        {
            // Read before the delete, since the link is part of the entry.
            CTextEntry* pNext = pHead->_pNext;
            delete pHead;
            pHead = pNext;
        }
    }
    // The default entry is in no bucket, so the walk above has not reached it.
    delete _pDefaultEntry;
    delete _pDefaultVariant;
}

void CTextDatabase::Build(const CsvTable& table, int iLanguage)
{
    CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
        << "Text-log for language: " << CTextForm::GetLanguageName(iLanguage) << "\n\n";

    for (int iRow = 0; iRow < table.GetRowCount(); ++iRow)
    {
        const CString& sKey = table.GetCell(iRow, 0);
        // The emptiness test comes first because an empty key has no character 0.
        if (!sKey.IsEmpty() && sKey.GetAt(0) == '#')
        {
            _aComments.push_back(table.GetRow(iRow));
            continue;
        }
        CTextEntry* pEntry = GetOrAdd(sKey);
        // This makes the first occurrence win. The test is for a variant and not for the entry,
        // because GetOrAdd above has already made the entry, also for a new key.
        if (pEntry->HasLanguageVariant())
        {
            CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
                << "Duplicate text-key \"" << sKey << "\"." << std::endl;
            continue;
        }
        CString sText = WithLineFeeds(table.GetCell(iRow, 1));
        if (sText.IsEmpty())
        {
            CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
                << "Empty key \"" << sKey << "\" found." << std::endl;
            sText = sKey;
        }
        pEntry->AddVariants(sText, iLanguage);
    }

    CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
        << "\n\n" << std::string(59, '*') << "\n\n\n";
}

CTextEntry* CTextDatabase::Find(const CString& sKey) const
{
    for (CTextEntry* p = _aBuckets[sKey.Hash() % BUCKET_COUNT]; p; p = p->_pNext)
    {
        // Different keys can share one of the 511 chains, so the hash only picks the chain and the
        // key itself decides.
        if (p->GetKey() == sKey)
            return p;
    }
    return nullptr;
}

bool CTextDatabase::Contains(const CString& sKey) const
{
    return FindEntry(sKey) != nullptr;
}

CTextEntry* CTextDatabase::FindEntry(const CString& sKey) const
{
    // The empty key counts as absent here, although GetOrAdd answers it with the default entry.
    return sKey.IsEmpty() ? nullptr : Find(sKey);
}

CTextEntry* CTextDatabase::GetOrAdd(const CString& sKey)
{
    if (sKey.IsEmpty())
        return _pDefaultEntry;
    if (CTextEntry* pEntry = Find(sKey))
        return pEntry;
    CTextEntry* pEntry = new CTextEntry(this, sKey);
    // A reference to the bucket itself, so that assigning to it below changes the table and not a
    // copy.
    CTextEntry*& pHead = _aBuckets[sKey.Hash() % BUCKET_COUNT];
    pEntry->_pNext = pHead;
    pHead = pEntry;
    ++_iEntryCount;
    return pEntry;
}

CText CTextDatabase::Get(const CString& sKey)
{
    return CText(GetOrAdd(sKey));
}

const CTextVariant& CTextDatabase::GetEmptyVariant()
{
    // Static, so the returned reference stays valid after the call.
    static const CTextVariant s_Empty{ CTextForm() };
    return s_Empty;
}

void LoadTextDatabase(const CByteBuffer& buffer, int iLanguage)
{
    const char* pData = reinterpret_cast<const char*>(buffer.GetData());
    const std::size_t iSize = buffer.GetSize();
    // A null pointer may not be passed to memchr; a buffer without data ends up as an empty table.
    // The bytes 'a', 'b', 0, 'c' give a length of 2.
    const void* pZero = pData ? std::memchr(pData, 0, iSize) : nullptr;
    const std::size_t iLength = pZero ? static_cast<const char*>(pZero) - pData : iSize;
    const CsvTable table(pData ? CString(pData, iLength) : CString(), iLanguage);
    CTextDatabase* pDatabase = new CTextDatabase();
    pDatabase->Build(table, iLanguage);
    SetTextDatabase(pDatabase);
}

CTextDatabase* GetTextDatabase()
{
    STextDatabaseHolder& holder = Holder();
    if (!holder._pDatabase)
    {
        holder._pDatabase = new CTextDatabase();
        holder._bOwned = true;
        // Making the empty database counts as installing one, so the generation moves from its
        // initial 0.
        ++holder._iGeneration;
    }
    return holder._pDatabase;
}

void SetTextDatabase(CTextDatabase* pDatabase)
{
    STextDatabaseHolder& holder = Holder();
    // Installing the same pointer again must not delete it. Otherwise the old entries die here,
    // and a CText still holding one must not be formatted any more.
    if (holder._bOwned && holder._pDatabase != pDatabase)
        delete holder._pDatabase;
    holder._pDatabase = pDatabase;
    holder._bOwned = pDatabase != nullptr;
    // Raised on every call, also for null or the same database, so texts kept from before count as
    // stale.
    ++holder._iGeneration;
}

std::uint32_t GetTextDatabaseGeneration() { return Holder()._iGeneration; }
