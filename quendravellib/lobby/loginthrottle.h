// CLoginThrottle: slows down password guessing from one address. The first failed logins of
// an address cost nothing; from the fifth on, the next attempt of that address waits 1, 2,
// 4 ... up to 60 seconds after the last failure (the server holds it, the loop goes on). A
// success clears the address; an address quiet for 15 minutes is forgotten.
#pragma once

#include <cstdint>
#include <unordered_map>

class CLoginThrottle
{
public:
    static constexpr std::uint32_t _FREE_FAILURES_ = 5;
    static constexpr double _LONGEST_WAIT_ = 60.0;
    static constexpr double _FORGET_AFTER_ = 900.0;

    // The clock time before which the address may not try again; 0 when it may now.
    double GetDueTime(std::uint32_t iAddress) const;
    bool MustWait(std::uint32_t iAddress, double fNow) const { return GetDueTime(iAddress) > fNow; }
    void RecordFailure(std::uint32_t iAddress, double fNow);
    void RecordSuccess(std::uint32_t iAddress);
    // Forgets the addresses quiet for long enough.
    void Prune(double fNow);
    std::size_t GetCount() const { return _aAddresses.size(); }

private:
    struct SRecord
    {
        std::uint32_t _iFailures;   // in a row
        double _fLastFailure;       // clock time
    };

    std::unordered_map<std::uint32_t, SRecord> _aAddresses;   // by IPv4 address
};
