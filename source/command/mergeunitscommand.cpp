/*
 * Folds the listed units into the first one that still resolves. Execute picks that receiver and
 * filters the rest, and MergeInto moves sub-units, carried armies and leader before it deletes the
 * source. The receiver stays the same for the whole list, so its leader may be replaced more than
 * once on the way.
 */
#include "command/mergeunitscommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/leader.h"
#include "gamestate/gamestate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/unit.h"

#include <vector>

namespace
{
    // The source's leader goes over when the receiver has none, or rates strictly higher.
    void TakeBetterLeader(CUnit& receiver, CUnit& source)
    {
        if (!source.HasLeader())
            return;
        CLeader* pLeader = source.GetLeader();
        // A tie keeps the receiver's leader: at 5 against 5 nothing moves, at 6 against 5 the
        // source's leader goes over.
        if (receiver.HasLeader() && !(pLeader->GetRating() > receiver.GetLeader()->GetRating()))
            return;
        // Both units let go first, so the leader is never set on two units at once; pLeader was
        // fetched earlier because the source gives it up here.
        receiver.SetLeader(nullptr);
        source.SetLeader(nullptr);
        receiver.SetLeader(pLeader);
    }

    void MergeInto(CUnit& receiver, CUnit& source)
    {
        // Taken off a copy: each removal unlinks the node the walk stands on.
        std::vector<CSubUnit*> apSubUnits;
        for (CSubUnit* pSubUnit : source.GetSubUnits())
            apSubUnits.push_back(pSubUnit);
        for (CSubUnit* pSubUnit : apSubUnits)
        {
            source.RemoveSubUnit(pSubUnit);
            receiver.AddSubUnit(pSubUnit);
        }
        if (CNavy* pSourceNavy = source.AsNavy())
        {
            // Needs no null test: Execute pairs only units with the same IsArmy answer, so a navy
            // source comes with a navy receiver.
            CNavy* pReceiver = receiver.AsNavy();
            std::vector<CArmy*> apCarried;
            for (CArmy* pArmy : pSourceNavy->GetTransportedArmies())
                apCarried.push_back(pArmy);
            for (CArmy* pArmy : apCarried)
                pReceiver->LoadArmy(pArmy);
        }
        TakeBetterLeader(receiver, source);
        // Must stay last: the steps above still read the source, which is gone after this.
        GetGameState().DeleteUnit(&source);
    }
}

CMergeUnitsCommand::CMergeUnitsCommand() : CUnitListOrderCommand(_TYPE_) {}

CMergeUnitsCommand::CMergeUnitsCommand(const CList<CUnit*>& apUnits) : CUnitListOrderCommand(_TYPE_, apUnits) {}

void CMergeUnitsCommand::Execute()
{
    CUnit* pReceiver = nullptr;
    for (const CUnitRef& unit : GetUnits())
    {
        CUnit* pSource = unit.Get();
        if (pSource == nullptr)
            continue;
        if (pReceiver == nullptr)
        {
            pReceiver = pSource;
            continue;
        }
        // A unit listed twice would delete the receiver; regiments and ships do not mix.
        if (pSource != pReceiver && pSource->IsArmy() == pReceiver->IsArmy())
            MergeInto(*pReceiver, *pSource);
    }
}

std::uint32_t CMergeUnitsCommand::GetType() const { return _TYPE_; }

CCommand* CMergeUnitsCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CMergeUnitsCommand::ClonesAsCopy() const { return true; }

bool CMergeUnitsCommand::IsValid()
{
    CList<CUnit*> apUnits;
    return FindUnits(apUnits) && CCountry::CanMergeUnits(apUnits);
}

bool CMergeUnitsCommand::ReadsBackUnchanged() const { return true; }
