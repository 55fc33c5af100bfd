// CPersistent: the base of every object that writes itself as a block of key-value
// statements and reads itself back from one (settings, type definitions, game state,
// commands, lobby messages, interface types).
//
// Derived classes override WriteMembers and HandleToken (a switch over keyword ids) and,
// where they must finish or check what they read, PostRead. The default Read hands every key
// to HandleToken up to the end of the block, consumes the closing brace, and then either
// calls PostRead or, when the reader has recorded an error, logs the reader's error list
// with the file name. Reading never throws but for file errors.
#pragma once

#include <cstdint>

class CPersistentReader;
class CPersistentWriter;

class CPersistent
{
public:
    virtual ~CPersistent();
    // BeginBlock, WriteMembers, EndBlock.
    virtual void Write(CPersistentWriter& writer) const;
    // The object's statements; the default writes none.
    virtual void WriteMembers(CPersistentWriter& writer) const;
    // The statements up to the end of the block, each key to HandleToken.
    virtual void Read(CPersistentReader& reader);
    // One key whose statement the reader has just read; the default records it as
    // "Unexpected" and skips its value.
    virtual void HandleToken(CPersistentReader& reader, std::uint32_t iKey);
    // The block has been read and the reader holds no error; the default does nothing.
    virtual void PostRead();
};
