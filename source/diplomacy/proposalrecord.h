// CProposalRecord: the proposals that wait for their answer, the same on every machine and saved
// with the game. A proposal is filed when its stage 0 command executes; an answer (stage 1 or 2)
// takes effect only for a proposal filed here with the same kind, parties, date and terms, and
// takes it out. The pending lists of the countries are this machine's view of what arrived (a
// human player's screen empties its own list every frame), so nothing that executes reads them.
//
// A proposal expires by one rule on every machine, never before its answer can still come:
// for a recipient a computer player holds, once its last command date plus three days is past
// (the computer answers on its next day); otherwise once its date plus two months (when the
// proposal dialog declines by itself) and three days more for the answer to travel is past.
//
// Written form: one block per proposal under "diplomaticactioncommand", holding the action under
// its kind's keyword, as the command carries it.
#pragma once

#include "foundation/date.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDiplomaticAction;
class CPersistentReader;
class CPersistentWriter;

class CProposalRecord
{
public:
    CProposalRecord();
    ~CProposalRecord();
    CProposalRecord(const CProposalRecord&) = delete;
    CProposalRecord& operator=(const CProposalRecord&) = delete;

    // A copy of the proposal, at the tail, its last command date today.
    void File(const CDiplomaticAction& proposal, const CDate& today);
    // The filed proposal that the answer answers; null when none is outstanding.
    const CDiplomaticAction* Find(const CDiplomaticAction& answer) const;
    // Takes the answered proposal out; false when none is outstanding.
    bool Take(const CDiplomaticAction& answer);
    // The day's expiry, in filing order.
    void Expire(const CDate& today);
    void Clear();
    const std::vector<std::unique_ptr<CDiplomaticAction>>& GetProposals() const { return _apProposals; }

    void Write(CPersistentWriter& writer, std::uint32_t iKey) const;
    // One saved block; a block without a known kind is logged and dropped.
    void ReadProposal(CPersistentReader& reader);

private:
    std::vector<std::unique_ptr<CDiplomaticAction>> _apProposals;
};
