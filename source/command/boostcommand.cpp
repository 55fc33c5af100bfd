#include "command/boostcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CBoostCommand::CBoostCommand() : CCommand(_TYPE_, false, 0, 0) {}

CBoostCommand::CBoostCommand(const CCountryTag& country, const CString& sTag)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _sTag(sTag)
{
}

void CBoostCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteString(_KEYWORD_TAG_, _sTag);
}

void CBoostCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_TAG_:
        reader.ReadString(_sTag);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CBoostCommand::Execute()
{
    // Waits for the countries' budget, which pays and invests.
}

std::uint32_t CBoostCommand::GetType() const { return _TYPE_; }

bool CBoostCommand::IsLobbyCommand() const { return false; }

CCommand* CBoostCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBoostCommand::IsValid()
{
    if (!_country.NamesCountry() || _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetTreasury() >= CFixedPoint(200);
}

bool CBoostCommand::MayClientSend() const { return true; }

CCountryTag CBoostCommand::GetOrderingCountry() const { return _country; }
