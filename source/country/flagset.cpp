/*
 * Stores flag entries as bare pointers in the name tree and looks after their lifetime. SetFlag
 * and ClearFlag change an entry they find and otherwise go through AddFlag and Insert, the way a
 * loaded statement takes too. Changes move the shared change stamp, so that answers remembered
 * elsewhere can be known as stale.
 */
#include "country/flagset.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CFlagSet::CFlagSet()
{
    // A new set may stand where one with other answers stood.
    CFlagEntry::MoveChangeStamp();
}

CFlagSet::~CFlagSet()
{
    DeleteEntries();
    CFlagEntry::MoveChangeStamp();
}

bool CFlagSet::IsSet(const CString& sName)
{
    if (const CFlagEntry* pEntry = FindEntry(sName))
        return pEntry->IsSet();
    AddFlag(sName, false);
    return false;
}

bool CFlagSet::HasSet(const CString& sName) const
{
    const CFlagEntry* pEntry = FindEntry(sName);
    return pEntry != nullptr && pEntry->IsSet();
}

CFlagEntry* CFlagSet::SetFlag(const CString& sName)
{
    if (CFlagEntry* pEntry = FindEntry(sName))
    {
        // The entry is changed in place, so pointers to it handed out earlier stay valid; AddFlag
        // would put a new object in its stead.
        pEntry->SetSet(true);
        return pEntry;
    }
    return AddFlag(sName, true);
}

CFlagEntry* CFlagSet::ClearFlag(const CString& sName)
{
    if (CFlagEntry* pEntry = FindEntry(sName))
    {
        pEntry->SetSet(false);
        return pEntry;
    }
    return AddFlag(sName, false);
}

CFlagEntry* CFlagSet::AddFlag(const CString& sName, bool bSet)
{
    if (sName.IsEmpty())
        return nullptr;
    CFlagEntry* pEntry = new CFlagEntry(sName, bSet);
    Insert(sName, pEntry);
    return pEntry;
}

void CFlagSet::Clear()
{
    DeleteEntries();
    CNameTree::Clear();
    CFlagEntry::MoveChangeStamp();
}

void CFlagSet::Insert(const CString& sName, void* pValue)
{
    CFlagEntry::MoveChangeStamp();
    if (IsBatching())
    {
        CNameTree::Insert(sName, pValue);
        return;
    }
    void* pOld = Store(sName, pValue);
    // The same pointer stored again must survive, or the tree would be left holding a deleted
    // entry.
    if (pOld != nullptr && pOld != pValue)
        delete static_cast<CFlagEntry*>(pOld);
}

void CFlagSet::Build()
{
    CNameTree::Build();
    CFlagEntry::MoveChangeStamp();
}

void CFlagSet::WriteMembers(CPersistentWriter& writer) const
{
    VisitValuesInOrder(
        [](void* pWriter, void* pValue) {
            const CFlagEntry* pEntry = static_cast<const CFlagEntry*>(pValue);
            if (pEntry->IsSet())
                static_cast<CPersistentWriter*>(pWriter)->WriteTextKeyword(pEntry->GetName(), _KEYWORD_YES_);
        },
        &writer);
}

void CFlagSet::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    // State and name are taken before SkipValue moves the reader past the statement.
    const bool bSet = reader.GetValue().GetKind() == _KEYWORD_YES_;
    const CString sName = reader.GetKey().GetText();
    reader.SkipValue();
    AddFlag(sName, bSet);
}

CFlagEntry* CFlagSet::FindEntry(const CString& sName) const
{
    return static_cast<CFlagEntry*>(Find(sName));
}

void CFlagSet::DeleteEntries()
{
    // The entries go before the nodes: the tree knows them only as void pointers, and once it is
    // cleared nothing here leads to them any more.
    for (void* pValue : GetValuesInOrder())
        delete static_cast<CFlagEntry*>(pValue);
    CNameTree::Clear();
}
