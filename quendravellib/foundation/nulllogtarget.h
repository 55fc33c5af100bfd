// CNullLogTarget: drops every message. The installed target until another is installed.
#pragma once

#include "foundation/logtarget.h"

class CNullLogTarget : public CLogTarget
{
public:
    void Write(std::uint32_t, const CString&, int, const CString&) override {}
};
