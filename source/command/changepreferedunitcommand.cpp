/*
 * Carries one country's choice of unit type: the pair is written out as text, read back, tested,
 * then entered in the country's table. Reading goes through the country and unit type databases,
 * because a pointer means nothing outside the process that holds it. IsValid asks whether the type
 * is available to the country; Execute does not ask again and tests just that both can still be
 * found.
 */
#include "command/changepreferedunitcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const CUnitType* FindUnitType(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        return GetUnitTypeDatabase()->Find(sName);
    }
}

CChangePreferedUnitCommand::CChangePreferedUnitCommand() : CCommand(_TYPE_, false, 0, 0), _pType(nullptr) {}

CChangePreferedUnitCommand::CChangePreferedUnitCommand(const CCountryTag& country, const CUnitType* pType)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _pType(pType)
{
}

void CChangePreferedUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    // The key is written even when no type is set, with an empty name.
    writer.WriteString(_KEYWORD_UNIT_, _pType != nullptr ? _pType->GetTag() : CString());
}

void CChangePreferedUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_UNIT_:
        _pType = FindUnitType(reader);
        break;
    default:
        // The base class gets the keys not handled here, among them those its own WriteMembers
        // wrote.
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangePreferedUnitCommand::Execute()
{
    CCountry* pCountry = PeekCountry(_country);
    // The database's own entry of the type, which the country keeps in its table.
    CUnitType* pType = _pType != nullptr ? GetUnitTypeDatabase()->Find(_pType->GetTag()) : nullptr;
    // The category comes from the type itself, so the command carries none of its own. A missing
    // country or type changes nothing.
    if (pCountry != nullptr && pType != nullptr)
        pCountry->SetUnitType(pType->GetCategory(), pType);
}

std::uint32_t CChangePreferedUnitCommand::GetType() const { return _TYPE_; }

bool CChangePreferedUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CChangePreferedUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangePreferedUnitCommand::IsValid()
{
    const CCountry* pCountry = PeekCountry(_country);
    // The null tests stand first because the later ones go through both pointers.
    return pCountry != nullptr && _pType != nullptr && _pType->IsValid() && pCountry->IsUnitTypeAvailable(_pType);
}

bool CChangePreferedUnitCommand::MayClientSend() const { return true; }

CCountryTag CChangePreferedUnitCommand::GetOrderingCountry() const { return _country; }
