/*
 * Holds loans as owning pointers in one vector, while every lookup by id goes through the global
 * id registry. An id is resolved there first and the object found is then looked for in the
 * vector, so a registered loan kept elsewhere is not handed out. Taking a loan moves ownership to
 * the caller; the daily clean-up compares the vector with the filed proposals, so it depends on
 * what has already been expired there.
 */
#include "diplomacy/pendingloans.h"

#include "country/loan.h"
#include "database/gamelogchannel.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/proposalrecord.h"
#include "foundation/idregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>
#include <ostream>

CPendingLoans::CPendingLoans() = default;

CPendingLoans::~CPendingLoans() = default;

void CPendingLoans::Add(std::unique_ptr<CLoan> pLoan) { _apLoans.push_back(std::move(pLoan)); }

CLoan* CPendingLoans::Find(const CId& id) const
{
    if (id.IsNull())
        return nullptr;
    CLoan* pLoan = dynamic_cast<CLoan*>(FindIdObject(id));
    // Compares addresses, not ids: the registry may resolve the id to a loan that another list
    // owns.
    const bool bListed = std::any_of(_apLoans.begin(), _apLoans.end(),
                                     [pLoan](const std::unique_ptr<CLoan>& p) { return p.get() == pLoan; });
    return pLoan != nullptr && bListed ? pLoan : nullptr;
}

std::unique_ptr<CLoan> CPendingLoans::Take(const CId& id)
{
    const CLoan* pLoan = Find(id);
    for (auto it = _apLoans.begin(); pLoan != nullptr && it != _apLoans.end(); ++it)
    {
        if (it->get() == pLoan)
        {
            // The pointer is moved out before the erase, which then destroys only an empty slot
            // and not the loan.
            std::unique_ptr<CLoan> pTaken = std::move(*it);
            _apLoans.erase(it);
            return pTaken;
        }
    }
    return nullptr;
}

void CPendingLoans::DropUnanswered(const CProposalRecord& proposals)
{
    std::erase_if(_apLoans, [&proposals](const std::unique_ptr<CLoan>& pLoan) {
        // A loan stays if at least one loan offer among the proposals carries its id; with no
        // proposals filed, every loan goes.
        return std::none_of(proposals.GetProposals().begin(), proposals.GetProposals().end(),
                            [&pLoan](const std::unique_ptr<CDiplomaticAction>& pProposal) {
                                const auto* pOffer = dynamic_cast<const COfferLoanAction*>(pProposal.get());
                                return pOffer != nullptr && pOffer->GetLoanId() == pLoan->GetId();
                            });
    });
}

void CPendingLoans::Clear() { _apLoans.clear(); }

void CPendingLoans::Write(CPersistentWriter& writer, std::uint32_t iKey) const
{
    for (const std::unique_ptr<CLoan>& pLoan : _apLoans)
        writer.WriteObject(iKey, *pLoan);
}

void CPendingLoans::ReadLoan(CPersistentReader& reader)
{
    auto pLoan = std::make_unique<CLoan>();
    reader.ReadObject(*pLoan);
    // When two loans claim one id, the registry leads to the other object, and this one is
    // destroyed on return.
    if (pLoan->GetId().IsNull() || FindIdObject(pLoan->GetId()) != pLoan.get())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Saved offered loan without an id of its own; dropped"
                                                    << std::endl;
        return;
    }
    _apLoans.push_back(std::move(pLoan));
}
