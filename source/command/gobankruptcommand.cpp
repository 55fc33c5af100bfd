#include "command/gobankruptcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CGoBankruptCommand::CGoBankruptCommand() : CCommand(_TYPE_, false, 0, 0) {}

CGoBankruptCommand::CGoBankruptCommand(const CCountryTag& country) : CCommand(_TYPE_, false, 0, 0), _country(country) {}

void CGoBankruptCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CGoBankruptCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CGoBankruptCommand::Execute()
{
    if (CCountry* pCountry = PeekCountry(_country))
        pCountry->Bankruptcy();
}

std::uint32_t CGoBankruptCommand::GetType() const { return _TYPE_; }

bool CGoBankruptCommand::IsLobbyCommand() const { return false; }

CCommand* CGoBankruptCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CGoBankruptCommand::IsValid() { return _country.GetIndex() != 0; }

bool CGoBankruptCommand::MayClientSend() const { return true; }

CCountryTag CGoBankruptCommand::GetOrderingCountry() const { return _country; }
