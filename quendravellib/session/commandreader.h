// CCommandReader: the token handler that turns the key of a command stream into a fresh
// command: a clone of the registered prototype, named after the reader. It has no state, so
// one shared instance serves every reader (GetShared).
//
// Also here: the one way a command travels as bytes. WriteCommandPacket writes a command as
// its type keyword and its block in the binary token form (a channel-0 packet). The bytes
// read back by ReadCommandPacket are outside input: a packet must hold exactly one whole
// command, its closing brace the last byte. A key without a prototype, a stream cut short
// anywhere, bytes after the command or a value that does not convert drops the whole packet,
// logged ("Unknown command", "Malformed command"), and yields null.
#pragma once

#include "foundation/tokenhandler.h"

#include <cstdint>

class CByteBuffer;
class CCommand;
class CString;

class CCommandReader : public CTokenHandler
{
public:
    ~CCommandReader() override;
    // The clone of the key's prototype with the reader's name; null, nothing recorded, when
    // no prototype has this key.
    CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    using CTokenHandler::HandleToken;

    static CCommandReader& GetShared();
};

// The command under its type keyword, binary token form, appended to the buffer.
void WriteCommandPacket(const CCommand& command, CByteBuffer& buffer);
// One command from the bytes, named sSessionName; null for bytes that are not exactly one
// registered command read without error, logged, or when pWhy is given told there instead
// (for a caller that bounds what a peer makes it log): then neither the lexer nor the reader
// logs a word of the bytes either. The caller owns the command.
CCommand* ReadCommandPacket(const std::uint8_t* pData, std::uint32_t iSize, const CString& sSessionName,
                            CString* pWhy = nullptr);
CCommand* ReadCommandPacket(const CByteBuffer& buffer, const CString& sSessionName, CString* pWhy = nullptr);
