#include "command/createunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CCreateUnitCommand::CCreateUnitCommand()
    : CCommand(_TYPE_, false, 0, 0), _iProvince(0), _bNavy(false), _bClientOnly(false)
{
}

CCreateUnitCommand::CCreateUnitCommand(const CCountryTag& country, const CId& idUnit, std::int32_t iProvince,
                                       bool bNavy, bool bClientOnly)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iProvince(iProvince), _idUnit(idUnit), _bNavy(bNavy),
      _bClientOnly(bClientOnly)
{
}

void CCreateUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteId(_KEYWORD_ID_, _idUnit);
    WriteFlag(writer, _KEYWORD_NAVY_, _bNavy);
    WriteFlag(writer, _KEYWORD_CLIENT_ONLY_, _bClientOnly);
}

void CCreateUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        break;
    case _KEYWORD_ID_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_NAVY_:
        _bNavy = ReadFlag(reader);
        break;
    case _KEYWORD_CLIENT_ONLY_:
        _bClientOnly = ReadFlag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CCreateUnitCommand::Execute()
{
    // Waits for the countries' forces, which make, name and place the unit.
}

std::uint32_t CCreateUnitCommand::GetType() const { return _TYPE_; }

bool CCreateUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CCreateUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateUnitCommand::IsValid() { return _country.NamesCountry() && IsProvinceOfGame(_iProvince); }

bool CCreateUnitCommand::MayClientSend() const { return true; }

bool CCreateUnitCommand::MayComeFrom(std::uint32_t) const { return !_bClientOnly; }

CCountryTag CCreateUnitCommand::GetOrderingCountry() const { return _country; }
