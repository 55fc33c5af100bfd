// CAdvisorPoolGroup: the advisors of one technology group who wait for hire, in the order
// they arrived. The group only points to them; the province history entry that brought
// each one into the game owns him.
//
// Promises: removing an advisor while the list is walked only marks his node, so a walk may
// drop advisors of its own group (the marked nodes go when the walk ends); the counts and
// look-ups pass over marked nodes. Its block holds one "advisor" id block per advisor, in
// order; reading takes only ids under which an advisor is registered and drops the rest
// without a word.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"

#include <cstdint>

class CAdvisor;

class CAdvisorPoolGroup : public CPersistent
{
public:
    CAdvisorPoolGroup();
    ~CAdvisorPoolGroup() override;
    CAdvisorPoolGroup(const CAdvisorPoolGroup&) = delete;
    CAdvisorPoolGroup& operator=(const CAdvisorPoolGroup&) = delete;

    // "advisor" and his id block, for every advisor in order.
    void WriteMembers(CPersistentWriter& writer) const override;
    // "advisor": the registered advisor of that id, his modifiers made anew, goes to the end.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // At the end of the list.
    void AddAdvisor(CAdvisor* pAdvisor);
    // Before the first advisor who appeared later, or on the same day with a higher id.
    void InsertByDate(CAdvisor* pAdvisor);
    // Every node of his; false when the group held none.
    bool RemoveAdvisor(const CAdvisor* pAdvisor);
    bool HoldsAdvisor(const CAdvisor* pAdvisor) const;
    // The advisors waiting, marked nodes left out.
    int GetAdvisorCount() const;
    // Lets go of every advisor; deletes none.
    void Clear();

    // For walks (CList::Walk) that may remove nodes of this list.
    CList<CAdvisor*>& GetAdvisors() { return _advisors; }
    const CList<CAdvisor*>& GetAdvisors() const { return _advisors; }

private:
    CList<CAdvisor*> _advisors;     // arrival order; not owned
};
