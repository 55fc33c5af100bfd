// WriteCallStack: writes the call stack of the calling thread as text, for the log file
// target's "CALL_STACK" message.
//
// One call writes the date and time ("MM/DD/YY HH:MM:SS"), then one line per frame from the
// caller of WriteCallStack outwards, then two line ends:
//     <source file>(<line>) [+<bytes> bytes ](<function>)    a frame with a source line
//     <module> [0x<address>] (<function>)                    a frame without one
//     (-nosymbols- PC == 0)                                  a frame without an address
// The bytes, where shown, count from the start of the function. Walks are serialised by a
// lock of their own; every walk flushes its stream except each 1000th, which is left to
// the stream's buffering. Nothing is thrown.
#pragma once

#include <cstdint>
#include <cstdio>

class CFile;

// Into a C runtime stream; null means the standard output.
void WriteCallStack(std::FILE* pStream);
// Into a file of the file layer, through its string write (so a text-mode file ends the
// lines as it ends every line).
void WriteCallStack(CFile& file);

// Walks begun since the program started.
std::uint32_t GetCallStackWalkCount();
