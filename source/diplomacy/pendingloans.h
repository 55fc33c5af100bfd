// CPendingLoans: the loans offered between countries that wait for the borrower's answer, the
// same on every machine and saved with the game (one "loan" block each). A loan offer's arrival
// puts its loan here, registered under the offer's id; the acceptance hands it to the borrower's
// loan list and the refusal deletes it, each taking it out of this list, so that a loan is
// deleted once and an answer can never reach a loan another list owns. A loan whose offer no
// longer waits in the proposals (expired unanswered) is deleted by the daily cycle.
#pragma once

#include "foundation/id.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLoan;
class CPersistentReader;
class CPersistentWriter;
class CProposalRecord;

class CPendingLoans
{
public:
    CPendingLoans();
    ~CPendingLoans();
    CPendingLoans(const CPendingLoans&) = delete;
    CPendingLoans& operator=(const CPendingLoans&) = delete;

    // At the tail.
    void Add(std::unique_ptr<CLoan> pLoan);
    // The pending loan registered under the id; null when the id names no loan of this list.
    CLoan* Find(const CId& id) const;
    // The same, out of the list and the caller's; null when there is none.
    std::unique_ptr<CLoan> Take(const CId& id);
    // Deletes every loan whose offer waits no more among the proposals.
    void DropUnanswered(const CProposalRecord& proposals);
    void Clear();
    const std::vector<std::unique_ptr<CLoan>>& GetLoans() const { return _apLoans; }

    void Write(CPersistentWriter& writer, std::uint32_t iKey) const;
    // One saved block; a loan without an id or one registered twice is logged and dropped.
    void ReadLoan(CPersistentReader& reader);

private:
    std::vector<std::unique_ptr<CLoan>> _apLoans;
};
