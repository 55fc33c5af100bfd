// CChatMessage: one chat line with what a receiver needs to show it, the base of the four
// kinds of line (system, standard, personal, country). A line travels inside a command as an
// object statement whose key is a chat line type keyword; CreateChatMessage turns that key
// back into an empty line of the right class, so the class read back is the key's.
//
// Strings are read with line breaks refused ("Unreadable String"); a missing field keeps its
// default; an unknown key is reported by the reader and skipped. Every line owns its texts
// and its list; a clone shares nothing with its original.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CChatMessage : public CPersistent
{
public:
    explicit CChatMessage(const CString& sMessage = CString());
    ~CChatMessage() override;

    // "message", always.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The class's type keyword.
    virtual std::uint32_t GetType() const = 0;
    // A new line of the same class, every field copied; the caller owns it.
    virtual CChatMessage* Clone() const = 0;
    // The text shown for the line.
    virtual CString GetChatText() const;

    const CString& GetMessage() const { return _sMessage; }

private:
    CString _sMessage;  // "message", the chat text
};
