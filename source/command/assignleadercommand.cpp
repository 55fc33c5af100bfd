/*
 * Moves a leader to a unit, with both held as id references that are looked up again at each use,
 * so that either may vanish between the posting of the order and its execution. A vanished unit
 * makes IsValid fail and Execute do nothing, while a missing leader turns the order into a
 * removal. GetOrderingCountry ties the two together by naming a country only when the unit's owner
 * also has the leader.
 */
#include "command/assignleadercommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "military/unit.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>

CAssignLeaderCommand::CAssignLeaderCommand() : CCommand(_TYPE_, false, 0, 0) {}

CAssignLeaderCommand::CAssignLeaderCommand(CUnit* pUnit, CLeader* pLeader)
    : CCommand(_TYPE_, false, 0, 0), _leader(pLeader, pLeader != nullptr ? pLeader->GetId() : CId()), _unit(pUnit)
{
}

void CAssignLeaderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    if (_leader.Get() != nullptr)
        writer.WriteId(_KEYWORD_LEADER_, _leader.GetId());
    // Written even when the unit is gone, unlike the leader above.
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
}

void CAssignLeaderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LEADER_:
        _leader.SetId(ReadReference(reader));
        break;
    case _KEYWORD_UNIT_:
        _unit.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CAssignLeaderCommand::Execute()
{
    CUnit* pUnit = _unit.Get();
    if (pUnit == nullptr)
        return;
    // Null covers both an order that names no leader and a leader who has gone since; either way
    // the unit ends up with the placeholder.
    CLeader* pLeader = _leader.Get();
    if (pLeader == nullptr)
        pLeader = GetNullLeader();
    // The unit he leaves keeps the placeholder.
    if (pLeader->IsValid() && pLeader->GetUnit() != nullptr)
        pLeader->GetUnit()->SetLeader(GetNullLeader());
    // Must follow the release above: for a leader who already commands this very unit, the other
    // order would leave the unit with the placeholder.
    pUnit->SetLeader(pLeader);
}

std::uint32_t CAssignLeaderCommand::GetType() const { return _TYPE_; }

bool CAssignLeaderCommand::IsLobbyCommand() const { return false; }

CCommand* CAssignLeaderCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAssignLeaderCommand::ClonesAsCopy() const { return true; }

bool CAssignLeaderCommand::IsValid() { return _unit.Get() != nullptr; }

bool CAssignLeaderCommand::MayClientSend() const { return true; }

CCountryTag CAssignLeaderCommand::GetOrderingCountry() const
{
    // The leader, when there is one, must serve the unit's owner: an order for one country.
    const CCountryTag owner = OwnerOfUnit(_unit);
    const CLeader* pLeader = _leader.Get();
    const CCountry* pOwner = PeekCountry(owner);
    if (pLeader == nullptr)
        return owner;
    // The search is by pointer in the owner's own list. A leader from elsewhere gives the empty
    // tag, so the order counts as no country's.
    if (pOwner == nullptr ||
        std::find(pOwner->GetLeaders().begin(), pOwner->GetLeaders().end(), pLeader) == pOwner->GetLeaders().end())
        return CCountryTag();
    return owner;
}

bool CAssignLeaderCommand::ReadsBackUnchanged() const
{
    // A leader that is gone is not written, and the copy read back names none.
    return _leader.GetId().IsNull() || _leader.Get() != nullptr;
}
