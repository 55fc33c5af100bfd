#include "lobby/loginthrottle.h"

#include <algorithm>
#include <cmath>

double CLoginThrottle::GetDueTime(std::uint32_t iAddress, const CString& sAccount) const
{
    const auto found = _aRecords.find(TKey(iAddress, sAccount.CStr()));
    if (found == _aRecords.end() || found->second._iFailures < _FREE_FAILURES_)
        return 0.0;
    const double fWait = std::min(_LONGEST_WAIT_, std::ldexp(1.0, static_cast<int>(std::min<std::uint32_t>(
                                                                     found->second._iFailures - _FREE_FAILURES_, 16))));
    return found->second._fLastFailure + fWait;
}

void CLoginThrottle::RecordFailure(std::uint32_t iAddress, const CString& sAccount, double fNow)
{
    SRecord& record = _aRecords[TKey(iAddress, sAccount.CStr())];
    ++record._iFailures;
    record._fLastFailure = fNow;
}

void CLoginThrottle::RecordSuccess(std::uint32_t iAddress, const CString& sAccount)
{
    _aRecords.erase(TKey(iAddress, sAccount.CStr()));
}

void CLoginThrottle::Prune(double fNow)
{
    for (auto it = _aRecords.begin(); it != _aRecords.end();)
    {
        if (fNow - it->second._fLastFailure > _FORGET_AFTER_)
            it = _aRecords.erase(it);
        else
            ++it;
    }
}
