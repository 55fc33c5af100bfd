// CSystemMessage ("systemmessage", 302): a notice the program itself produces, shown without
// a sender. No fields beyond the message.
#pragma once

#include "lobby/chatmessage.h"

class CSystemMessage : public CChatMessage
{
public:
    explicit CSystemMessage(const CString& sMessage = CString());

    std::uint32_t GetType() const override;
    CChatMessage* Clone() const override;
};
