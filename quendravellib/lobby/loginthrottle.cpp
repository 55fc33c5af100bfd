#include "lobby/loginthrottle.h"

#include <algorithm>
#include <cmath>

double CLoginThrottle::GetDueTime(std::uint32_t iAddress) const
{
    const auto found = _aAddresses.find(iAddress);
    if (found == _aAddresses.end() || found->second._iFailures < _FREE_FAILURES_)
        return 0.0;
    const double fWait = std::min(_LONGEST_WAIT_, std::ldexp(1.0, static_cast<int>(std::min<std::uint32_t>(
                                                                     found->second._iFailures - _FREE_FAILURES_, 16))));
    return found->second._fLastFailure + fWait;
}

void CLoginThrottle::RecordFailure(std::uint32_t iAddress, double fNow)
{
    SRecord& record = _aAddresses[iAddress];
    ++record._iFailures;
    record._fLastFailure = fNow;
}

void CLoginThrottle::RecordSuccess(std::uint32_t iAddress)
{
    _aAddresses.erase(iAddress);
}

void CLoginThrottle::Prune(double fNow)
{
    for (auto it = _aAddresses.begin(); it != _aAddresses.end();)
    {
        if (fNow - it->second._fLastFailure > _FORGET_AFTER_)
            it = _aAddresses.erase(it);
        else
            ++it;
    }
}
