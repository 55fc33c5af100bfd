/*
 * Keeps a sliding window of a client's command identities, appending at the tail and dropping from
 * the head.
 */
#include "session/clientrecord.h"

CClientRecord::CClientRecord(std::uint32_t iMachineId, std::uint32_t iAddress, std::uint16_t iPort)
    : _iAddress(iAddress), _iPort(iPort), _iMachineId(iMachineId)
{
}

bool CClientRecord::HasRecentIdentity(std::uint32_t iIdentity) const
{
    return _aRecentIdentities.Find(iIdentity) != nullptr;
}

void CClientRecord::AddRecentIdentity(std::uint32_t iIdentity)
{
    _aRecentIdentities.AddTail(iIdentity);
    // The 101st identity pushes out the first; a repeated one takes up a second place.
    while (_aRecentIdentities.GetCount() > _IDENTITY_LIMIT_)
        _aRecentIdentities.RemoveHead();
}
