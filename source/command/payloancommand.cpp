#include "command/payloancommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CPayLoanCommand::CPayLoanCommand() : CCommand(_TYPE_, false, 0, 0) {}

CPayLoanCommand::CPayLoanCommand(const CCountryTag& country, CLoan* pLoan)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId())
{
}

void CPayLoanCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_LOAN_, _loan.GetId());
}

void CPayLoanCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LOAN_:
        _loan.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CPayLoanCommand::Execute()
{
    // Waits for the countries' loans: the payment and the "REPAIDLOAN" reports.
}

std::uint32_t CPayLoanCommand::GetType() const { return _TYPE_; }

bool CPayLoanCommand::IsLobbyCommand() const { return false; }

CCommand* CPayLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CPayLoanCommand::IsValid() { return _loan.Get() != nullptr; }

bool CPayLoanCommand::MayClientSend() const { return true; }

CCountryTag CPayLoanCommand::GetOrderingCountry() const { return _country; }
