// CTokenHandler: the factory interface that makes the object for a key while a file or a
// message is read (the command registry makes the command of a command keyword, the
// graphics object the type object of a type keyword). See CPersistentReader's
// ReadCreatedObject.
//
// Both forms return a new object that the caller owns, or null. The defaults record the key
// as "Unexpected", skip its value and return null.
#pragma once

#include <cstdint>

class CPersistent;
class CPersistentReader;

class CTokenHandler
{
public:
    virtual ~CTokenHandler();
    virtual CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey, void* pArgument);
    virtual CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey);
};
