// EscapeLogText: what a log message quotes from outside (names, chat, paths, file text)
// cannot break its line or drive a terminal. A CString streamed into a CLogStream has every
// control character written out ("\n", "\r", "\t", "\x1B"); the message's own text keeps its
// line breaks and tabs, and every other control character of it is written out the same way
// when the message is handed on. Programs that print outside text themselves use it too.
//
// QuoteLogText: nor can it fill the log. A CString streamed into a CLogStream is cut after
// LOG_QUOTE_LIMIT bytes, its length told ("... (65536 bytes)"), so that a peer's huge name
// makes a line of a few hundred bytes.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t LOG_QUOTE_LIMIT = 256;

// The text with every control character (below 0x20, and 0x7F) written out as an escape;
// with bKeepLineBreaks, line breaks, tabs and a final "\r\n" stay.
std::string EscapeLogText(const std::string& sText, bool bKeepLineBreaks);
// The text escaped as above, its first LOG_QUOTE_LIMIT bytes only when it is longer.
std::string QuoteLogText(const std::string& sText);
