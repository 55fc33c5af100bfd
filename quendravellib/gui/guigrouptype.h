// CGuiGroupType: what the radio button group type and the scroll bar group type share: the
// names of their members in file order (an empty one is not added), a priority, and the
// members' types nested in the block, kept in the group's own registry. A member's name is
// looked up there, then among the nested types of the parent group type.
//
// Inheritance reaches the direct parent only (GetParent is empty), and only the priority
// while it is 0.
#pragma once

#include "foundation/keywords.h"
#include "foundation/list.h"
#include "gui/guitype.h"
#include "gui/guitypemap.h"

#include <cstdint>

class CGuiGroupType : public CGuiType
{
public:
    ~CGuiGroupType() override;
    CGuiGroupType(const CGuiGroupType&) = delete;
    CGuiGroupType& operator=(const CGuiGroupType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Empty, whatever `parent` says: a group inherits from its direct parent only.
    CString GetParent() const override;

    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CGuiGroupType& from);

    const CList<CString>& GetMembers() const { return _Members; }
    const CString& GetParentName() const { return _sParent; }
    std::uint16_t GetPriority() const { return _iPriority; }
    CGuiType* GetNestedType(const CString& sName) const { return _Nested.Find(sName); }

protected:
    // The member key and the nested type key of the group's kind.
    CGuiGroupType(CGraphics* pGraphics, CGuiManager* pManager, std::uint32_t iMemberKey, std::uint32_t iNestedKey);
    // A new nested type of the group's kind.
    virtual CGuiType* CreateNestedType() const = 0;
    // The nested types, then the priority from the parent of the same class.
    template <typename TGroup>
    void ResolveGroup(const CGuiTypeMap& registry);
    // The member type of a name, own first, then the parent group's of the same class.
    template <typename TGroup>
    CGuiType* FindMember(const CString& sName) const;

private:
    const CGuiType* FindParentGroup() const;

    CList<CString> _Members;        // file order
    CString _sParent;
    std::uint16_t _iPriority;
    CGuiTypeMap _Nested;            // owned member types
    std::uint32_t _iMemberKey;
    std::uint32_t _iNestedKey;
};

template <typename TGroup>
void CGuiGroupType::ResolveGroup(const CGuiTypeMap& registry)
{
    static const std::uint32_t KEYS[] = {_KEYWORD_PRIORITY_};
    ResolveAll(_Nested);
    if (!AreKeysSet(*this, KEYS) && !_sParent.IsEmpty())
        WalkParents<TGroup>(registry, _sParent, [this](const TGroup& from) { return CopyUnsetKeys<CGuiGroupType>(*this, from, KEYS); });
}

template <typename TGroup>
CGuiType* CGuiGroupType::FindMember(const CString& sName) const
{
    if (CGuiType* pMember = _Nested.Find(sName))
        return pMember;
    const TGroup* pParent = dynamic_cast<const TGroup*>(FindParentGroup());
    return pParent != nullptr ? pParent->GetNestedType(sName) : nullptr;
}
