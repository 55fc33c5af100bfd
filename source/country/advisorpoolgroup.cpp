/*
 * Keeps one ordered list of pointers to waiting advisors and saves it as ids. Reading turns each
 * id back into an advisor through the id registry, so the advisors must be registered before this
 * block is read. AddAdvisor appends, while InsertByDate looks for a place by date and id.
 */
#include "country/advisorpoolgroup.h"

#include "country/advisor.h"
#include "foundation/id.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CAdvisorPoolGroup::CAdvisorPoolGroup() = default;

CAdvisorPoolGroup::~CAdvisorPoolGroup() = default;

void CAdvisorPoolGroup::WriteMembers(CPersistentWriter& writer) const
{
    for (const CAdvisor* pAdvisor : _advisors)
        writer.WriteId(_KEYWORD_ADVISOR_, pAdvisor->GetId());
}

void CAdvisorPoolGroup::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_ADVISOR_)
    {
        reader.SkipValue();
        return;
    }
    CId id;
    // The cast also turns down an id registered for an object that is not an advisor.
    if (!reader.ReadId(id))
        return;
    // An id that names no advisor (any more) is left out.
    CAdvisor* pAdvisor = dynamic_cast<CAdvisor*>(FindIdObject(id));
    if (pAdvisor == nullptr)
        return;
    // The modifier holder is not saved, so it is built here from his type and skill.
    pAdvisor->UpdateModifiers();
    AddAdvisor(pAdvisor);
}

void CAdvisorPoolGroup::AddAdvisor(CAdvisor* pAdvisor)
{
    // Duplicates are not checked for, which is why RemoveAdvisor loops until no node of his is
    // left.
    if (pAdvisor != nullptr)
        _advisors.AddTail(pAdvisor);
}

void CAdvisorPoolGroup::InsertByDate(CAdvisor* pAdvisor)
{
    if (pAdvisor == nullptr)
        return;
    const auto IsLater = [pAdvisor](const CAdvisor* pOther) {
        if (pOther->GetDate() != pAdvisor->GetDate())
            return pAdvisor->GetDate() < pOther->GetDate();
        // On equal dates the lower id number goes first: 7 put among 4 and 9 of the same day lands
        // before 9.
        return pAdvisor->GetId().GetNumber() < pOther->GetId().GetNumber();
    };
    // Existing nodes are not sorted, so the list is in date order only if it was before.
    _advisors.InsertBefore(_advisors.FindIf(IsLater), pAdvisor);
}

bool CAdvisorPoolGroup::RemoveAdvisor(const CAdvisor* pAdvisor)
{
    bool bRemoved = false;
    // A node removed during a walk is only marked, and FindIf passes over marked nodes.
    while (CList<CAdvisor*>::CNode* pNode =
               _advisors.FindIf([pAdvisor](const CAdvisor* pEntry) { return pEntry == pAdvisor; }))
    {
        _advisors.Remove(pNode);
        bRemoved = true;
    }
    return bRemoved;
}

bool CAdvisorPoolGroup::HoldsAdvisor(const CAdvisor* pAdvisor) const
{
    return _advisors.FindIf([pAdvisor](const CAdvisor* pEntry) { return pEntry == pAdvisor; }) != nullptr;
}

int CAdvisorPoolGroup::GetAdvisorCount() const
{
    int iCount = 0;
    for (auto it = _advisors.begin(); it != _advisors.end(); ++it)
        ++iCount;
    return iCount;
}

void CAdvisorPoolGroup::Clear()
{
    _advisors.Clear();
}
