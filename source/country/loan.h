// CLoan: money a country owes, to the bank or to another country that lent it. The borrowing
// country keeps its loans in its loan list (its "loan" entries) and owns them.
//
// Promises: the lender is a tag of the country database, or "---" for the bank; a loan read
// from a save is registered under the id its block names (a block without one gets a
// run-time id). Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/idobject.h"

#include <cstdint>

class CLoan : public CIdObject
{
public:
    // Lender "---", interest and amount 0, the default date, no id: a loan about to be read.
    CLoan();
    // A new loan falling due the given number of months after the current game date,
    // registered under the id with an empty name.
    CLoan(const CCountryTag& lender, const CId& id, std::int32_t iInterest, std::int32_t iAmount, int iMonths);
    // The same, counting the months from the given date.
    CLoan(const CCountryTag& lender, const CId& id, std::int32_t iInterest, std::int32_t iAmount, int iMonths,
          const CDate& from);
    ~CLoan() override;

    // Yearly interest in percent.
    std::int32_t GetInterest() const { return _iInterest; }
    void SetInterest(std::int32_t iInterest) { _iInterest = iInterest; }
    // Whole ducats lent.
    std::int32_t GetAmount() const { return _iAmount; }
    const CCountryTag& GetLender() const { return _lender; }
    CDate GetExpiryDate() const { return _expiryDate; }
    void SetExpiryDate(const CDate& date) { _expiryDate = date; }
    // The lender is the bank: index 0 or "XXX".
    bool IsBankLoan() const;

    // The id block, "lender", "interest", "amount", "expiry_date".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

private:
    CCountryTag _lender;        // "---" for the bank
    std::int32_t _iInterest;    // yearly percent
    std::int32_t _iAmount;      // the sum lent
    CDate _expiryDate;          // when it falls due
};
