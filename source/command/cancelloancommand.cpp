#include "command/cancelloancommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CCancelLoanCommand::CCancelLoanCommand() : CCommand(_TYPE_, false, 0, 0) {}

CCancelLoanCommand::CCancelLoanCommand(const CCountryTag& country, CLoan* pLoan)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId())
{
}

void CCancelLoanCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_LOAN_, _loan.GetId());
}

void CCancelLoanCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CCancelLoanCommand::Execute()
{
    // Waits for the countries' loans: the casus belli and the "CANCELLOAN" reports.
}

std::uint32_t CCancelLoanCommand::GetType() const { return _TYPE_; }

bool CCancelLoanCommand::IsLobbyCommand() const { return false; }

CCommand* CCancelLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCancelLoanCommand::IsValid() { return _loan.Get() != nullptr; }

bool CCancelLoanCommand::MayClientSend() const { return true; }

CCountryTag CCancelLoanCommand::GetOrderingCountry() const { return _country; }
