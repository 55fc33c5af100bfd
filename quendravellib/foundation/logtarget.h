// CLogTarget: the base of everything that receives log messages, and the holder of the one
// installed target that every new message goes to.
//
// GetLogTarget never returns null: with nothing installed it installs a CNullLogTarget of
// its own. SetLogTarget takes ownership of what it installs and deletes the previous target
// when the holder owned it; installing null deletes the current one and leaves none.
// Messages capture the target when they are made, so a target must not be replaced while a
// message statement is still running.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CLogTarget
{
public:
    virtual ~CLogTarget();
    // One finished message: its channel id, the call site's source path and line, and the
    // text as written (the call site ends it with its own line end).
    virtual void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) = 0;

    // The source path cut after its last '\' or '/'.
    static CString ShortFileName(const CString& sSourceFile);
    // "<channel name>[<file>:<line>]: <text>" for a registered channel; otherwise
    // "UNKNOWN CATEGORY: <id>  [<file>:<line>]: <text>" and false.
    static bool FormatLine(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText,
                           CString& sLine);
};

CLogTarget* GetLogTarget();
void SetLogTarget(CLogTarget* pTarget);
