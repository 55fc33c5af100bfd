/*
 * Keeps its own copies of sent proposals in filing order and matches answers to them by comparing
 * terms, not by address or id. Filing stamps the copy with the day, the daily expiry measures age
 * from that stamp or from the proposal's own date, and an answer removes the first match. For
 * saving, each action is wrapped in a small block that writes it under its type and, on reading,
 * creates the right kind from the keyword.
 */
#include "diplomacy/proposalrecord.h"

#include "database/gamelogchannel.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

#include <algorithm>

namespace
{
    constexpr int COMPUTER_DAYS = 3;
    constexpr int DIALOG_MONTHS = 2;

    // One saved proposal: the action under its kind's keyword.
    class CProposalBlock : public CPersistent
    {
    public:
        explicit CProposalBlock(const CDiplomaticAction* pAction) : _pWritten(pAction) {}

        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteObject(_pWritten->GetType(), *_pWritten);
        }

        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            std::unique_ptr<CDiplomaticAction> pAction = CreateDiplomaticAction(iKey);
            // A keyword that creates an action of type 0 goes to the base handler, and so does a
            // second action in the same block: the first one read is kept.
            if (pAction->GetType() == 0 || _pRead != nullptr)
            {
                CPersistent::HandleToken(reader, iKey);
                return;
            }
            reader.ReadObject(*pAction);
            _pRead = std::move(pAction);
        }

        std::unique_ptr<CDiplomaticAction> Take() { return std::move(_pRead); }

    private:
        const CDiplomaticAction* _pWritten;
        std::unique_ptr<CDiplomaticAction> _pRead;
    };

    // A proposal dated and filed on 10 March ends on 13 March for a computer recipient and on 13
    // May for a human one. The comparison is strict, so it still stands on the 13th and goes on
    // the 14th. Without a game state the longer term applies.
    bool IsExpired(const CDiplomaticAction& proposal, const CDate& today)
    {
        const CGameState* pState = PeekGameState();
        CDate end;
        if (pState != nullptr && pState->IsComputerControlled(proposal.GetRecipient()))
        {
            end = proposal.GetLastCommandDate();
            end.AddDays(COMPUTER_DAYS);
        }
        else
        {
            end = proposal.GetDate();
            end.AddMonths(DIALOG_MONTHS);
            end.AddDays(COMPUTER_DAYS);
        }
        return end < today;
    }
}

CProposalRecord::CProposalRecord() = default;

CProposalRecord::~CProposalRecord() = default;

void CProposalRecord::File(const CDiplomaticAction& proposal, const CDate& today)
{
    std::unique_ptr<CDiplomaticAction> pCopy = proposal.Clone();
    // Only the copy is stamped; the caller's proposal keeps its own last command date.
    pCopy->SetLastCommandDate(today);
    _apProposals.push_back(std::move(pCopy));
}

const CDiplomaticAction* CProposalRecord::Find(const CDiplomaticAction& answer) const
{
    for (const std::unique_ptr<CDiplomaticAction>& pProposal : _apProposals)
    {
        if (pProposal->HasSameTerms(answer))
            return pProposal.get();
    }
    return nullptr;
}

bool CProposalRecord::Take(const CDiplomaticAction& answer)
{
    for (auto it = _apProposals.begin(); it != _apProposals.end(); ++it)
    {
        if ((*it)->HasSameTerms(answer))
        {
            // The erase deletes the action, so a pointer that Find returned for it must not be
            // used afterwards.
            _apProposals.erase(it);
            return true;
        }
    }
    return false;
}

void CProposalRecord::Expire(const CDate& today)
{
    std::erase_if(_apProposals, [&](const std::unique_ptr<CDiplomaticAction>& p) { return IsExpired(*p, today); });
}

void CProposalRecord::Clear() { _apProposals.clear(); }

void CProposalRecord::Write(CPersistentWriter& writer, std::uint32_t iKey) const
{
    for (const std::unique_ptr<CDiplomaticAction>& pProposal : _apProposals)
        writer.WriteObject(iKey, CProposalBlock(pProposal.get()));
}

void CProposalRecord::ReadProposal(CPersistentReader& reader)
{
    // Null is enough here because the block is only read into; writing it would dereference the
    // pointer.
    CProposalBlock block(nullptr);
    reader.ReadObject(block);
    std::unique_ptr<CDiplomaticAction> pAction = block.Take();
    if (pAction == nullptr || !pAction->GetActor().NamesCountry() || !pAction->GetRecipient().NamesCountry())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Saved proposal without a known kind or parties; dropped"
                                                    << std::endl;
        return;
    }
    // The saved last command date stands: the read is the action's own.
    _apProposals.push_back(std::move(pAction));
}
