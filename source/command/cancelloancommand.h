// CCancelLoanCommand ("cancel_loan", 508): a country refuses to repay a loan from another country.
// A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "loan" (530) the loan's id
// block.
#pragma once

#include "command/commandrefs.h"
#include "command/countryorder.h"
#include "country/loan.h"
#include "database/countrytag.h"
#include "foundation/idref.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CCancelLoanCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CANCEL_LOAN_;

    CCancelLoanCommand();
    CCancelLoanCommand(const CCountryTag& country, CLoan* pLoan);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A loan is registered under the id.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CLoanRef& GetLoan() const { return _loan; }

private:
    CCountryTag _country; // "country"
    CLoanRef _loan;       // "loan"
};
