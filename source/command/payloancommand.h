// CPayLoanCommand ("pay_loan", 510): a country repays a loan. A player's order for his own country.
// Fields: those of every loan order (CLoanOrderCommand).
#pragma once

#include "command/loanordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CPayLoanCommand : public CLoanOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_PAY_LOAN_;

    CPayLoanCommand();
    CPayLoanCommand(const CCountryTag& country, CLoan* pLoan);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
};
