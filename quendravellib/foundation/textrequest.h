// CTextRequest: where a lookup of a localised text comes from (the caller's source file
// and line), made at each call site: CTextRequest(__FILE__, __LINE__).GetText("KEY").
//
// A key the database lacks is added with its own key as its text, so every later lookup
// finds it and the player sees the key; it is reported on the "Text warnings" channel only
// when the file opened most recently ends in ".gui", ".cpp" or ".txt".
#pragma once

#include "foundation/string.h"
#include "foundation/text.h"

#include <cstdint>

class CTextRequest
{
public:
    CTextRequest(const CString& sSourceFile, std::int32_t iLine);

    // The text of a key in the installed database, without arguments.
    CText GetText(const CString& sKey) const;

    const CString& GetSourceFile() const { return _sSourceFile; }
    std::int32_t GetLine() const { return _iLine; }

private:
    CString _sSourceFile;   // the caller's source file, for the missing-key report
    std::int32_t _iLine;    // the caller's line
};
