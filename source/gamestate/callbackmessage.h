// CCallbackMessage: a message that keeps its sender's callback, an object and one of its
// operations. Activating it (a click on its log row, the second button of its popup) calls the
// operation with the message. The object is not owned and must outlive the message; the
// senders pass long-lived objects (the message-type database, the world's provinces).
#pragma once

#include "gamestate/message.h"

template <typename TObject>
class CCallbackMessage : public CMessage
{
public:
    using FCallback = void (TObject::*)(const CMessage&);

    CCallbackMessage(const CMessage& message, TObject* pObject, FCallback pFunction)
        : CMessage(message), _pObject(pObject), _pFunction(pFunction)
    {
    }

    CMessage* Clone() const override { return new CCallbackMessage(*this, _pObject, _pFunction); }
    void Activate() override
    {
        if (_pObject != nullptr && _pFunction != nullptr)
            (_pObject->*_pFunction)(*this);
    }

private:
    TObject* _pObject;      // not owned
    FCallback _pFunction;
};
