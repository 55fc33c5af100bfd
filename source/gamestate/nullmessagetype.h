// CNullMessageType: the type of a message whose type name is unknown, "NULL_MESSAGE" with
// the defaults (log on, the rest off). Not in the database; made on first use, never freed,
// so a message's type is never null.
#pragma once

#include "gamestate/messagetype.h"

class CNullMessageType : public CMessageType
{
public:
    CNullMessageType();
    ~CNullMessageType() override;
};

CMessageType* GetNullMessageType();
