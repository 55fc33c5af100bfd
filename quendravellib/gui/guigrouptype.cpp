/*
 * Reads a group type's block and holds what its inheritance needs. HandleToken sorts the keys into
 * member names, nested types, parent and priority and leaves the others to CGuiType, while
 * IsKeySet and CopyKey settle whether a priority is taken from the parent.
 */
#include "gui/guigrouptype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/guimanager.h"

CGuiGroupType::CGuiGroupType(CGraphics* pGraphics, CGuiManager* pManager, std::uint32_t iMemberKey,
                             std::uint32_t iNestedKey)
    : CGuiType(pGraphics, pManager), _iPriority(0), _iMemberKey(iMemberKey), _iNestedKey(iNestedKey)
{
}

CGuiGroupType::~CGuiGroupType()
{
    _Nested.DeleteAll();
}

void CGuiGroupType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _iMemberKey)
    {
        CString sMember;
        if (reader.ReadString(sMember) && !sMember.IsEmpty())
            _Members.AddTail(sMember);
    }
    else if (iKey == _iNestedKey)
    {
        CGuiType* pNested = CreateNestedType();
        // The block is read first, so the registry gets a filled type; Add is passed no separate
        // name.
        reader.ReadObject(*pNested);
        _Nested.Add(pNested, GetFileName(reader));
    }
    else if (iKey == _KEYWORD_PARENT_)
        reader.ReadString(_sParent);
    else if (iKey == _KEYWORD_PRIORITY_)
        reader.ReadUnsignedShort(_iPriority);
    else
        CGuiType::HandleToken(reader, iKey);
}

CString CGuiGroupType::GetParent() const
{
    return CString();
}

bool CGuiGroupType::IsKeySet(std::uint32_t iKey) const
{
    // A priority written as 0 counts as unset, so a parent's 5 replaces it.
    return iKey == _KEYWORD_PRIORITY_ && _iPriority != 0;
}

void CGuiGroupType::CopyKey(std::uint32_t iKey, const CGuiGroupType& from)
{
    if (iKey == _KEYWORD_PRIORITY_)
        _iPriority = from._iPriority;
}

const CGuiType* CGuiGroupType::FindParentGroup() const
{
    return GetManager() != nullptr ? GetManager()->FindType(_sParent) : nullptr;
}
