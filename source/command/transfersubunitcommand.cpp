/*
 * Moves one regiment or ship from the unit that holds it into another, both named by id. IsValid
 * and GetOrderingCountry settle whose order it is; Execute looks both up again and alone asks
 * whether the move is permitted. The client-only flag cuts across this: it stops the effect on the
 * authority, bars the command from clients and suppresses the start of combat.
 */
#include "command/transfersubunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/idregistry.h"
#include "foundation/persistentwriter.h"
#include "country/country.h"
#include "gamestate/gamestate.h"
#include "military/combatmanager.h"
#include "military/subunit.h"
#include "military/unit.h"

CTransferSubunitCommand::CTransferSubunitCommand() : CCommand(_TYPE_, false, 0, 0), _bClientOnly(false) {}

CTransferSubunitCommand::CTransferSubunitCommand(const CId& idUnit, CSubUnit* pSubUnit, bool bClientOnly)
    : CCommand(_TYPE_, false, 0, 0), _idUnit(idUnit), _subUnit(pSubUnit), _bClientOnly(bClientOnly)
{
}

void CTransferSubunitCommand::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteId(_KEYWORD_UNIT_, _idUnit);
    WriteReference(writer, _KEYWORD_SUB_UNIT_, _subUnit.GetId());
    WriteFlag(writer, _KEYWORD_CLIENT_ONLY_, _bClientOnly);
    CCommand::WriteMembers(writer);
}

void CTransferSubunitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_SUB_UNIT_:
        _subUnit.SetId(ReadReference(reader));
        break;
    case _KEYWORD_CLIENT_ONLY_:
        _bClientOnly = ReadFlag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CTransferSubunitCommand::Execute()
{
    if (_bClientOnly && GetGameState().HasAuthority())
        return;
    // Either may be gone since the order was given, or the receiver may not have appeared, so
    // every condition is tested before anything is moved.
    CUnit* pTarget = FindReceivingUnit();
    CSubUnit* pSubUnit = _subUnit.Get();
    if (pTarget == nullptr || pSubUnit == nullptr || !CCountry::CanTransferSubUnit(*pSubUnit, *pTarget))
        return;
    // The giving unit stays, even when it is left empty.
    if (CUnit* pSource = pSubUnit->GetUnit())
        pSource->RemoveSubUnit(pSubUnit);
    // Comes after the removal, so that the two units do not both hold it, and before the count
    // below, where 1 therefore means the receiver was empty until now.
    pTarget->AddSubUnit(pSubUnit);
    // A unit that has just received its first regiment or ship may start a battle or siege.
    if (!_bClientOnly && !pTarget->IsInSiege() && pTarget->GetNumSubUnits() == 1)
        GetGameState().GetCombatManager().OnUnitEnteredProvince(pTarget, pTarget->GetLocation());
}

std::uint32_t CTransferSubunitCommand::GetType() const { return _TYPE_; }

bool CTransferSubunitCommand::IsLobbyCommand() const { return false; }

CCommand* CTransferSubunitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTransferSubunitCommand::ClonesAsCopy() const { return true; }

// Resolved afresh on each call, because the id may begin or cease to name a unit between the check
// and the effect.
CUnit* CTransferSubunitCommand::FindReceivingUnit() const { return AsUnit(FindIdObject(_idUnit)); }

bool CTransferSubunitCommand::IsValid()
{
    // The regiment or ship may only change units within its country.
    if (FindReceivingUnit() == nullptr)
        return !OwnerOfSubUnit(_subUnit).IsNull();
    // Reached only with a receiver present, so a null tag here means the two owners yield no
    // common country.
    return !GetOrderingCountry().IsNull();
}

bool CTransferSubunitCommand::MayClientSend() const { return true; }

bool CTransferSubunitCommand::MayComeFrom(std::uint32_t) const { return !_bClientOnly; }

CCountryTag CTransferSubunitCommand::GetOrderingCountry() const
{
    const CUnit* pTarget = FindReceivingUnit();
    return CommonOwner(OwnerOfSubUnit(_subUnit), pTarget != nullptr ? pTarget->GetOwnerTag() : CCountryTag());
}

bool CTransferSubunitCommand::ReadsBackUnchanged() const { return true; }
