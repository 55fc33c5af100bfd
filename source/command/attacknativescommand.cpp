#include "command/attacknativescommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"
#include "province/province.h"

CAttackNativesCommand::CAttackNativesCommand() : CCommand(_TYPE_, false, 0, 0) {}

CAttackNativesCommand::CAttackNativesCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CAttackNativesCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CAttackNativesCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
        _unit.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CAttackNativesCommand::Execute()
{
    // Waits for the native actions of the countries' forces.
}

std::uint32_t CAttackNativesCommand::GetType() const { return _TYPE_; }

bool CAttackNativesCommand::IsLobbyCommand() const { return false; }

CCommand* CAttackNativesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAttackNativesCommand::IsValid()
{
    const CUnit* pUnit = _unit.Get();
    return pUnit != nullptr && !pUnit->IsInBattle() && pUnit->GetLocation() != nullptr &&
           pUnit->GetLocation()->GetNativeSize() > CFixedPoint(0);
}

bool CAttackNativesCommand::MayClientSend() const { return true; }

CCountryTag CAttackNativesCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
