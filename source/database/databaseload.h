// Helpers shared by the type databases' loaders.
#pragma once

class CPersistent;
class CPersistentReader;

// Reads the object from the block the reader's statement opened. A statement whose value is
// no block ("key = 5", or a key without "=") is recorded as "Malformed" and its object reads
// nothing, so it cannot take the statements after it for its own.
void ReadDatabaseBlock(CPersistentReader& reader, CPersistent& object);
