/*
 * An order over a list of units whose only logic of its own is the validity check; the list itself
 * is kept by the base class.
 */
#include "command/reinforcecommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "military/unit.h"

CReinforceCommand::CReinforceCommand() : CUnitListOrderCommand(_TYPE_) {}

CReinforceCommand::CReinforceCommand(const CList<CUnit*>& apUnits) : CUnitListOrderCommand(_TYPE_, apUnits) {}

void CReinforceCommand::Execute()
{
    // Changes no game state: the monthly reinforcement does the work.
}

std::uint32_t CReinforceCommand::GetType() const { return _TYPE_; }

CCommand* CReinforceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CReinforceCommand::IsValid()
{
    CList<CUnit*> apUnits;
    // FindUnits must run first, as it fills the list; if it fails, the country's check is skipped.
    return FindUnits(apUnits) && CCountry::CanReinforceUnits(apUnits);
}
