#include "command/extendloancommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CExtendLoanCommand::CExtendLoanCommand() : CCommand(_TYPE_, false, 0, 0) {}

CExtendLoanCommand::CExtendLoanCommand(const CCountryTag& country, CLoan* pLoan)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId())
{
}

void CExtendLoanCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_LOAN_, _loan.GetId());
}

void CExtendLoanCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CExtendLoanCommand::Execute()
{
    // Waits for the countries' loans, which move the expiry date and the interest.
}

std::uint32_t CExtendLoanCommand::GetType() const { return _TYPE_; }

bool CExtendLoanCommand::IsLobbyCommand() const { return false; }

CCommand* CExtendLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CExtendLoanCommand::IsValid() { return _loan.Get() != nullptr; }

bool CExtendLoanCommand::MayClientSend() const { return true; }

CCountryTag CExtendLoanCommand::GetOrderingCountry() const { return _country; }
