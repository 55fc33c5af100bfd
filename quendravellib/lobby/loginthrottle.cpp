/*
 * Counts failed logins under the address with the account and under the address alone, and turns
 * the counts into the time before which no further try is due. Each CRecords has a map for lookup
 * and a list for age, tied by the iterator stored in the map, so adding or removing a key must
 * change both. A failure moves its key to the end, which leaves the quietest at the front for
 * eviction and pruning.
 */
#include "lobby/loginthrottle.h"

#include <algorithm>
#include <cmath>

template <typename TKey>
const CLoginThrottle::SRecord* CLoginThrottle::CRecords<TKey>::Find(const TKey& key) const
{
    const auto found = _aRecords.find(key);
    return found != _aRecords.end() ? &found->second.first : nullptr;
}

template <typename TKey>
void CLoginThrottle::CRecords<TKey>::Fail(const TKey& key, double fNow)
{
    auto found = _aRecords.find(key);
    if (found == _aRecords.end())
    {
        if (_aRecords.size() >= _MAX_RECORDS_)
            Erase(_aOrder.front());
        _aOrder.push_back(key);
        found = _aRecords.emplace(key, std::make_pair(SRecord{0, fNow}, std::prev(_aOrder.end()))).first;
    }
    else
    {
        // Splicing moves the node without invalidating the iterator stored in the map.
        _aOrder.splice(_aOrder.end(), _aOrder, found->second.second);
    }
    ++found->second.first._iFailures;
    found->second.first._fLastFailure = fNow;
}

template <typename TKey>
void CLoginThrottle::CRecords<TKey>::Erase(const TKey& key)
{
    const auto found = _aRecords.find(key);
    if (found == _aRecords.end())
        return;
    // The key may be a reference into this very node, as with _aOrder.front(), so it must not be
    // used after this line; the map entry goes by its iterator.
    _aOrder.erase(found->second.second);
    _aRecords.erase(found);
}

template <typename TKey>
void CLoginThrottle::CRecords<TKey>::Prune(double fNow)
{
    // The quietest first: the walk ends at the first record still remembered.
    while (!_aOrder.empty() && fNow - _aRecords.find(_aOrder.front())->second.first._fLastFailure > _FORGET_AFTER_)
        Erase(_aOrder.front());
}

CLoginThrottle::TPair CLoginThrottle::KeyOf(std::uint32_t iAddress, const CString& sAccount)
{
    // No account has a longer name: all such names are one record of the address (an empty
    // name, which is no account either).
    return TPair(iAddress, sAccount.Length() <= _LONGEST_NAME_ ? sAccount.ToStdString() : std::string());
}

// With iFree 5, 4 failures give 0, 5 give a wait of 1 second, 8 give 8, and 11 give 64, cut to 60.
// The cap of 16 keeps the exponent small for huge counts.
double CLoginThrottle::DueAfter(const SRecord* pRecord, std::uint32_t iFree)
{
    if (pRecord == nullptr || pRecord->_iFailures < iFree)
        return 0.0;
    const double fWait =
        std::min(_LONGEST_WAIT_, std::ldexp(1.0, static_cast<int>(std::min<std::uint32_t>(pRecord->_iFailures - iFree, 16))));
    return pRecord->_fLastFailure + fWait;
}

double CLoginThrottle::GetDueTime(std::uint32_t iAddress, const CString& sAccount) const
{
    return std::max(DueAfter(_Pairs.Find(KeyOf(iAddress, sAccount)), _FREE_FAILURES_),
                    DueAfter(_Addresses.Find(iAddress), _FREE_ADDRESS_FAILURES_));
}

void CLoginThrottle::RecordFailure(std::uint32_t iAddress, const CString& sAccount, double fNow)
{
    _Pairs.Fail(KeyOf(iAddress, sAccount), fNow);
    _Addresses.Fail(iAddress, fNow);
}

void CLoginThrottle::RecordSuccess(std::uint32_t iAddress, const CString& sAccount)
{
    _Pairs.Erase(KeyOf(iAddress, sAccount));
}

void CLoginThrottle::Prune(double fNow)
{
    _Pairs.Prune(fNow);
    _Addresses.Prune(fNow);
}
