// CMessage: one game event reported to the player. It holds keys and names, never finished
// text: every text is localised when shown. Built on the sender's stack and passed by value;
// it refers to its type and province without owning them. The type is never null.
#pragma once

#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/messagevalue.h"

class CMessageType;
class CProvince;

class CMessage
{
public:
    // With no province the message takes the capital of the actor when the actor is given,
    // else that of the target when given; a null type becomes the null message type.
    CMessage(CMessageType* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
             CProvince* pProvince, const CCountryTag& target, const CString& sText, const CId& objectId);
    CMessage(const CMessage& other);
    CMessage& operator=(const CMessage&) = delete;
    virtual ~CMessage();

    // A heap copy of the same dynamic class.
    virtual CMessage* Clone() const;
    // The player activated the message in the message log; a plain message does nothing.
    virtual void Activate();

    CMessageType* GetType() const { return _pType; }
    const CList<CMessageValue>& GetValues() const { return _values; }
    CCountryTag GetActor() const { return _actor; }
    CCountryTag GetTarget() const { return _target; }
    CProvince* GetProvince() const { return _pProvince; }
    const CString& GetText() const { return _sText; }
    CId GetObjectId() const { return _objectId; }

    // The localised date of the game, a blank, and the type's "_LOG" text with every value
    // set as a nested text.
    CString GetLogText() const;


private:
    CMessageType* _pType;           // never null; not owned
    CList<CMessageValue> _values;   // owned copies, in the sender's order
    CCountryTag _actor;
    CCountryTag _target;
    CProvince* _pProvince;          // may be null; not owned
    CString _sText;                 // free text; most senders leave it empty
    CId _objectId;                  // the object the message is about, or the null id
};
