// CFixedFontMetrics: the font measures a text edit box falls back to when it has no font of
// its own: every character 16 pixels wide and 16 high.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CFixedFontMetrics
{
public:
    virtual ~CFixedFontMetrics();

    virtual CString GetName() const;
    virtual std::int32_t GetHeight() const;
    // Length in bytes x 16.
    virtual std::int32_t GetTextWidth(const CString& sText) const;
};
