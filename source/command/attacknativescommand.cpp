/*
 * Starts a rising in the province where the ordered unit stands, leaving the fight itself to the
 * game state. IsValid puts the question to the unit's owner, while Execute needs only the unit.
 */
#include "command/attacknativescommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "province/province.h"

CAttackNativesCommand::CAttackNativesCommand() : CUnitOrderCommand(_TYPE_) {}

CAttackNativesCommand::CAttackNativesCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CAttackNativesCommand::Execute()
{
    // No uprising message: the player asked for the fight.
    if (CUnit* pUnit = GetUnit().Get())
        GetGameState().NativeUprising(pUnit->GetLocation(), false);
}

std::uint32_t CAttackNativesCommand::GetType() const { return _TYPE_; }

CCommand* CAttackNativesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAttackNativesCommand::IsValid()
{
    const CUnit* pUnit = GetUnit().Get();
    // A vanished unit and an owner without a country both end as null here, so one test below
    // covers them.
    const CCountry* pOwner = pUnit != nullptr ? PeekCountry(pUnit->GetOwnerTag()) : nullptr;
    return pOwner != nullptr && pOwner->CanAttackNatives(*pUnit);
}
