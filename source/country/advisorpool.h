// CAdvisorPool: the advisors who wait for hire, one group per technology group, so that a
// group's index is its technology group's index; group 0 (the null technology group) keeps
// the advisors whose province has no owner with a real group. Every month it loses the
// advisors who die and fills each real group up to three advisors plus three per existing
// country of the group. Its block is the save's "active_advisors".
//
// Promises: the groups follow the technology database: the game state is made before the
// database is loaded, so every operation that uses the groups first makes their number
// match the database's (at least the null group; advisors of a group that went are let go).
// The pool owns its groups, never the advisors. Removing an advisor during a walk of a
// group is safe (see CAdvisorPoolGroup). Every random draw here is made on every machine in
// the same order.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAdvisor;
class CAdvisorPoolGroup;
class CCountryTag;
class CProvince;

class CAdvisorPool : public CPersistent
{
public:
    // One empty group per technology group known now.
    CAdvisorPool();
    ~CAdvisorPool() override;
    CAdvisorPool(const CAdvisorPool&) = delete;
    CAdvisorPool& operator=(const CAdvisorPool&) = delete;

    // Every technology group in order: its tag, then its group's block.
    void WriteMembers(CPersistentWriter& writer) const override;
    // A technology group's tag reads that group; any other key is skipped silently.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // To the end of the group of the technology group of his province's owner now.
    void AddAdvisor(CAdvisor* pAdvisor);
    // Into the same group, in the order of the advisors' dates (and ids): the history's
    // advisors then wait in one order however the history was moved to the date.
    void InsertAdvisorByDate(CAdvisor* pAdvisor);
    // Out of every group.
    void RemoveAdvisor(CAdvisor* pAdvisor);
    bool IsInPool(const CAdvisor* pAdvisor) const;
    // Empties every group; the advisors themselves stay. Before a save is loaded.
    void Clear();

    // Null outside 0 .. count - 1.
    CAdvisorPoolGroup* GetGroup(int iIndex);
    // The group of the country's technology group; group 0 for a tag that names no country.
    CAdvisorPoolGroup* GetGroupFor(const CCountryTag& country);
    int GetGroupCount();

    // Advisors of group 0 whose province now has an owner with a real group move there.
    void Regroup();
    // Once for a newly started game: advisors past country define 1 years since their date,
    // or past their death date, leave; then Regroup.
    void Expire();
    // Regroup, the deaths, then the new advisors of every real group, with their messages.
    void MonthlyUpdate();
    // A random owned province of a country of the technology group, weighted by one entry
    // plus one per whole base tax (one draw, caller id 3); null when there is none.
    CProvince* PickLocation(int iGroup) const;

private:
    // The number of groups follows the technology database.
    void MatchGroups();
    // The group index of the technology group of the owner of his province; 0 when none.
    int FindGroupIndex(const CAdvisor& advisor) const;
    CString GetGroupTag(int iIndex) const;
    // One new advisor for group g: location, generation, history entry, messages.
    void AddNewAdvisor(int iGroup);
    void AnnounceArrival(const CAdvisor& advisor, CProvince& province, int iGroup) const;

    std::vector<std::unique_ptr<CAdvisorPoolGroup>> _apGroups;  // by technology group index; owned
};
