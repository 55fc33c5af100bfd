// CCallbackMessage: a message whose activation calls a member operation of an object (the
// message-type database's jumps, a country's capital jump). Its clone keeps the callback.
// One instantiation per callback-object type; the object must outlive the message.
#pragma once

#include "gamestate/message.h"

template <typename TObject>
class CCallbackMessage : public CMessage
{
public:
    using TFunction = void (TObject::*)(const CMessage&);

    // The fields of the message with an empty text, and the callback.
    CCallbackMessage(const CMessage& message, TObject* pObject, TFunction pFunction)
        : CMessage(message.GetType(), message.GetValues(), message.GetActor(), message.GetProvince(),
                   message.GetTarget(), CString(), message.GetObjectId()),
          _pObject(pObject), _pFunction(pFunction)
    {
    }

    CMessage* Clone() const override { return new CCallbackMessage(*this); }

    void Activate() override
    {
        if (_pObject != nullptr && _pFunction != nullptr)
            (_pObject->*_pFunction)(*this);
    }

private:
    TObject* _pObject;      // not owned
    TFunction _pFunction;
};
