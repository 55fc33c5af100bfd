// CHistoryPerson: a person of the history (a ruler, leader or advisor) as the plain targets
// keep him: the block as it was read, and for a ruler who leads troops his own leader as a
// person of its own (so the leader list can tell it apart). It writes the block back as
// read, the leader block last. Not registered under any id: only the live game's people are
// found by id.
#pragma once

#include <memory>

#include "foundation/idobject.h"
#include "history/historyrecord.h"

class CHistoryPerson : public CIdObject
{
public:
    CHistoryPerson();
    ~CHistoryPerson() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Only reading changes him.
    bool IsChangeMarked() const override { return true; }
    void ClaimMarks(const CChangeWatch& watch) const override;

    // The "name" statement's text.
    CString GetPersonName() const { return _record.GetText("name"); }
    const CHistoryRecord& GetRecord() const { return _record; }
    // The block of a "leader" statement, or null.
    CHistoryPerson* GetLeader() const { return _pLeader.get(); }

private:
    CHistoryRecord _record;                         // every statement but the leader block
    std::unique_ptr<CHistoryPerson> _pLeader;
};
