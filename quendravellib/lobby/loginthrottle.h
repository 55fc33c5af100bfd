// CLoginThrottle: slows down password guessing. Failures are counted per address and account:
// the first failed logins of an address for an account cost nothing; from the fifth on, the
// next attempt of that address for that account waits 1, 2, 4 ... up to 60 seconds after the
// last failure (the server holds it, the loop goes on). A success clears only its own
// account's count, so a good login of one's own account never frees guesses at another's; a
// pair quiet for 15 minutes is forgotten.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class CLoginThrottle
{
public:
    static constexpr std::uint32_t _FREE_FAILURES_ = 5;
    static constexpr double _LONGEST_WAIT_ = 60.0;
    static constexpr double _FORGET_AFTER_ = 900.0;

    // The clock time before which the address may not try the account again; 0 when it may now.
    double GetDueTime(std::uint32_t iAddress, const CString& sAccount) const;
    bool MustWait(std::uint32_t iAddress, const CString& sAccount, double fNow) const
    {
        return GetDueTime(iAddress, sAccount) > fNow;
    }
    void RecordFailure(std::uint32_t iAddress, const CString& sAccount, double fNow);
    void RecordSuccess(std::uint32_t iAddress, const CString& sAccount);
    // Forgets the pairs quiet for long enough.
    void Prune(double fNow);
    std::size_t GetCount() const { return _aRecords.size(); }

private:
    struct SRecord
    {
        std::uint32_t _iFailures;   // in a row
        double _fLastFailure;       // clock time
    };
    using TKey = std::pair<std::uint32_t, std::string>;   // IPv4 address, account name

    std::map<TKey, SRecord> _aRecords;
};
