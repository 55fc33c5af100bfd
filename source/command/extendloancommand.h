// CExtendLoanCommand ("extend_loan", 509): a bank loan runs five years longer at three points more
// interest. A player's order for his own country.
// Fields: those of every loan order (CLoanOrderCommand).
#pragma once

#include "command/loanordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CExtendLoanCommand : public CLoanOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_EXTEND_LOAN_;

    CExtendLoanCommand();
    CExtendLoanCommand(const CCountryTag& country, CLoan* pLoan);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
};
