#include "command/takebankloancommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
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
    if (CCountry* pCountry = PeekCountry(_country))
        pCountry->TakeBankLoan(_idLoan);
}

std::uint32_t CTakeBankLoanCommand::GetType() const { return _TYPE_; }

bool CTakeBankLoanCommand::IsLobbyCommand() const { return false; }

CCommand* CTakeBankLoanCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTakeBankLoanCommand::IsValid()
{
    // The new loan's id is a run-time id no object holds yet: two machines never create
    // their loans under ids of the data or under one already in use.
    if (!IsUnusedRuntimeId(_idLoan))
        return false;
    const CCountry* pCountry = _country.GetIndex() != 0 ? PeekCountry(_country) : nullptr;
    return pCountry != nullptr && pCountry->CanTakeLoan();
}

bool CTakeBankLoanCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // A client draws the id from its own range only.
    return IsIdOfMachine(_idLoan, iMachineId);
}

bool CTakeBankLoanCommand::MayClientSend() const { return true; }

CCountryTag CTakeBankLoanCommand::GetOrderingCountry() const { return _country; }
