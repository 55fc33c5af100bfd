#include "command/takebankloancommand.h"

#include "command/commandfields.h"
#include "foundation/idregistry.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CTakeBankLoanCommand::CTakeBankLoanCommand() : CCommand(_TYPE_, false, 0, 0) {}

CTakeBankLoanCommand::CTakeBankLoanCommand(const CCountryTag& country)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _idLoan(GenerateId())
{
}

void CTakeBankLoanCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_ID_, _idLoan);
}

void CTakeBankLoanCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_ID_:
        reader.ReadId(_idLoan);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CTakeBankLoanCommand::Execute()
{
    // Waits for the countries' loans: the loan, its income and the "BANKLOAN" report.
}

std::uint32_t CTakeBankLoanCommand::GetType() const { return _TYPE_; }

bool CTakeBankLoanCommand::IsLobbyCommand() const { return false; }

CCommand* CTakeBankLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTakeBankLoanCommand::IsValid() { return _country.GetIndex() != 0; }

bool CTakeBankLoanCommand::MayClientSend() const { return true; }

CCountryTag CTakeBankLoanCommand::GetOrderingCountry() const { return _country; }
