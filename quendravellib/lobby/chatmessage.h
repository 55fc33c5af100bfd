// CChatMessage: one chat line with what a receiver needs to show it, the base of the four
// kinds of line (system, standard, personal, country). A line travels inside a command as an
// object statement whose key is a chat line type keyword; CreateChatMessage turns that key
// back into an empty line of the right class, so the class read back is the key's.
//
// Strings are read with line breaks refused ("Unreadable String"); a missing field keeps its
// default; an unknown key is reported by the reader and skipped. Every line owns its texts
// and its list; a clone shares nothing with its original.
//
// A player's text is bounded before it is sent (BoundText): control characters and the colour
// marker go, so that a line can neither drive a terminal nor dress up as another's colours,
// and at most MAX_TEXT_BYTES are kept. A game host takes a peer's line only when its text is
// so bounded (IsBoundText).
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>

class CChatMessage : public CPersistent
{
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 256;
    static constexpr char COLOUR_MARKER = '\xA7';

    // The typed text without control characters and colour markers, cut to MAX_TEXT_BYTES.
    static CString BoundText(const CString& sTyped);
    // Whether the text is what BoundText makes of it.
    static bool IsBoundText(const CString& sText);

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
