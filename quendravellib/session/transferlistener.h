// CTransferListener: what the game set-up screen provides to hear of a large data transfer:
// a receiving blob announced, and every acknowledgement executed. At most one exists at a
// time, registered under the fixed id {26, 27}; the transfer commands find it there.
#pragma once

#include "foundation/id.h"
#include "foundation/idobject.h"

#include <cstdint>

class CLargeBlob;
class CSession;

class CTransferListener : public CIdObject
{
public:
    static constexpr CId _LISTENER_ID_ = CId(26, 27);

    // Registers under the fixed id.
    CTransferListener();
    ~CTransferListener() override;

    virtual void OnChunkReceived(std::int32_t iMachineId, float fProgress, bool bDone) = 0;
    // A receiving blob has been announced (on the receiving machine only). A blob the
    // announcement made is the listener's from then on, to free when its transfer ends or a
    // newer one takes its place.
    virtual void OnTransferStarted(CLargeBlob& blob) = 0;
    // The session that a receiving blob is to use.
    virtual CSession* GetSession() = 0;

    // The registered listener, or null.
    static CTransferListener* Find();
};
