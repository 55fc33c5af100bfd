// CTakeBankLoanCommand ("take_bank_loan", 506): a country borrows from the bank, under the id the
// posting machine drew for the loan. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "id" (11) the new loan's id
// block.
#pragma once

#include "command/countryordercommand.h"
#include "foundation/id.h"
#include "foundation/keywords.h"

#include <cstdint>

class CTakeBankLoanCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_TAKE_BANK_LOAN_;

    CTakeBankLoanCommand();
    // Draws the new loan's id on this machine.
    explicit CTakeBankLoanCommand(const CCountryTag& country);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country is not "---" and may take a loan; the id is a run-time id not in use.
    bool IsValid() override;
    // The id is of the sending machine's own run-time range.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CId& GetLoanId() const { return _idLoan; }

private:
    CId _idLoan; // "id"; the new loan
};
