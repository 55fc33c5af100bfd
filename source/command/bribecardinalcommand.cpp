#include "command/bribecardinalcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CBribeCardinalCommand::CBribeCardinalCommand() : CCommand(_TYPE_, false, 0, 0) {}

CBribeCardinalCommand::CBribeCardinalCommand(const CCountryTag& country, const CId& idCardinal)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _idCardinal(idCardinal)
{
}

void CBribeCardinalCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_CARDINAL_, _idCardinal);
}

void CBribeCardinalCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_CARDINAL_:
        reader.ReadId(_idCardinal);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CBribeCardinalCommand::Execute()
{
    // Waits for the curia's cardinals: the roll, the cost, the controller and the reports.
}

std::uint32_t CBribeCardinalCommand::GetType() const { return _TYPE_; }

bool CBribeCardinalCommand::IsLobbyCommand() const { return false; }

CCommand* CBribeCardinalCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBribeCardinalCommand::IsValid() { return false; }

bool CBribeCardinalCommand::MayClientSend() const { return true; }

CCountryTag CBribeCardinalCommand::GetOrderingCountry() const { return _country; }
