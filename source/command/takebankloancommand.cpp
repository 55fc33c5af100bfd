#include "command/takebankloancommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/idregistry.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CTakeBankLoanCommand::CTakeBankLoanCommand() : CCountryOrderCommand(_TYPE_) {}

CTakeBankLoanCommand::CTakeBankLoanCommand(const CCountryTag& country)
    : CCountryOrderCommand(_TYPE_, country), _idLoan(GenerateId())
{
}

void CTakeBankLoanCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteId(_KEYWORD_ID_, _idLoan);
}

void CTakeBankLoanCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_ID_)
        reader.ReadId(_idLoan);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CTakeBankLoanCommand::Execute()
{
    if (CCountry* pCountry = FindCountry())
        pCountry->TakeBankLoan(_idLoan);
}

std::uint32_t CTakeBankLoanCommand::GetType() const { return _TYPE_; }

CCommand* CTakeBankLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTakeBankLoanCommand::IsValid()
{
    // The new loan's id is a run-time id no object holds yet: two machines never create
    // their loans under ids of the data or under one already in use.
    if (!IsUnusedRuntimeId(_idLoan))
        return false;
    const CCountry* pCountry = FindCountry();
    return pCountry != nullptr && pCountry->CanTakeLoan();
}

bool CTakeBankLoanCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // A client draws the id from its own range only.
    return IsIdOfMachine(_idLoan, iMachineId);
}
