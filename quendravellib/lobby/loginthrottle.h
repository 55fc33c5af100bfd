// CLoginThrottle: slows down password guessing. Failures are counted per address and account:
// the first failed logins of an address for an account cost nothing; from the fifth on, the
// next attempt of that address for that account waits 1, 2, 4 ... up to 60 seconds after the
// last failure (the server holds it, the loop goes on). Failures are counted per address as
// well, across every account it tried, so that guessing a few passwords at each of many
// accounts is slowed down alike: from the _FREE_ADDRESS_FAILURES_th on, every attempt of the
// address waits the same way. A success clears only its own account's count, so a good login
// of one's own account never frees guesses at another's, nor the address's; a record quiet
// for 15 minutes is forgotten.
//
// The records come from outside (names that are no account count too), so they are bounded:
// a name longer than any account may have (_LONGEST_NAME_) counts as one record per address,
// and at most _MAX_RECORDS_ pairs and _MAX_RECORDS_ addresses are kept, the one quiet for the
// longest going first.
#pragma once

#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

class CLoginThrottle
{
public:
    static constexpr std::uint32_t _FREE_FAILURES_ = 5;
    static constexpr std::uint32_t _FREE_ADDRESS_FAILURES_ = 20;
    static constexpr double _LONGEST_WAIT_ = 60.0;
    static constexpr double _FORGET_AFTER_ = 900.0;
    // The longest account name: a lobby user's name is a player's name in a game.
    static constexpr std::size_t _LONGEST_NAME_ = 64;
    static constexpr std::size_t _MAX_RECORDS_ = 10000;

    // The clock time before which the address may not try the account again; 0 when it may now.
    double GetDueTime(std::uint32_t iAddress, const CString& sAccount) const;
    bool MustWait(std::uint32_t iAddress, const CString& sAccount, double fNow) const
    {
        return GetDueTime(iAddress, sAccount) > fNow;
    }
    void RecordFailure(std::uint32_t iAddress, const CString& sAccount, double fNow);
    void RecordSuccess(std::uint32_t iAddress, const CString& sAccount);
    // Forgets the records quiet for long enough.
    void Prune(double fNow);
    // The pairs of address and account kept.
    std::size_t GetCount() const { return _Pairs.GetCount(); }
    std::size_t GetAddressCount() const { return _Addresses.GetCount(); }

private:
    struct SRecord
    {
        std::uint32_t _iFailures;   // in a row
        double _fLastFailure;       // clock time
    };

    // Records under a key, kept in the order of their last failure, the quietest first.
    template <typename TKey>
    class CRecords
    {
    public:
        const SRecord* Find(const TKey& key) const;
        // Counts a failure, moving the record to the end; the quietest goes beyond the bound.
        void Fail(const TKey& key, double fNow);
        void Erase(const TKey& key);
        void Prune(double fNow);
        std::size_t GetCount() const { return _aRecords.size(); }

    private:
        using TOrder = std::list<TKey>;
        std::map<TKey, std::pair<SRecord, typename TOrder::iterator>> _aRecords;
        TOrder _aOrder;     // the keys, quietest first
    };

    using TPair = std::pair<std::uint32_t, std::string>;   // IPv4 address, account name

    static TPair KeyOf(std::uint32_t iAddress, const CString& sAccount);
    static double DueAfter(const SRecord* pRecord, std::uint32_t iFree);

    CRecords<TPair> _Pairs;
    CRecords<std::uint32_t> _Addresses;
};
