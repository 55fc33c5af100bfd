/*
 * Holds the message field shared by the chat lines and the rule for player text. BoundText and
 * IsBoundText both use IsDropped, so what one removes is exactly what the other refuses.
 */
#include "lobby/chatmessage.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"

#include <algorithm>
#include <string>

namespace
{
    bool IsDropped(char c)
    {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be dropped as below 0x20.
        const unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == CChatMessage::COLOUR_MARKER;
    }
}

CString CChatMessage::BoundText(const CString& sTyped)
{
    std::string sKept;
    for (char c : sTyped.ToStdString())
    {
        if (IsDropped(c))
            continue;
        // Tested after the filter, so dropped bytes do not count: 300 typed bytes with 50 control
        // characters keep 250.
        if (sKept.size() >= MAX_TEXT_BYTES)
            break;
        sKept.push_back(c);
    }
    return CString(sKept);
}

bool CChatMessage::IsBoundText(const CString& sText)
{
    const std::string& sBytes = sText.ToStdString();
    return sBytes.size() <= MAX_TEXT_BYTES && std::none_of(sBytes.begin(), sBytes.end(), IsDropped);
}

CChatMessage::CChatMessage(const CString& sMessage)
    : _sMessage(sMessage)
{
}

CChatMessage::~CChatMessage() = default;

void CChatMessage::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_MESSAGE_, _sMessage);
}

void CChatMessage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_MESSAGE_)
        reader.ReadString(_sMessage, false);
    else
        CPersistent::HandleToken(reader, iKey);
}

CString CChatMessage::GetChatText() const
{
    return _sMessage;
}
