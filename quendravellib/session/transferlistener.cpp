#include "session/transferlistener.h"

#include "foundation/idregistry.h"

CTransferListener::CTransferListener() : CIdObject(_LISTENER_ID_, CString()) {}

CTransferListener::~CTransferListener() = default;

CTransferListener* CTransferListener::Find()
{
    // Whatever is registered under the id must really be a listener before it is called.
    return dynamic_cast<CTransferListener*>(FindIdObject(_LISTENER_ID_));
}
