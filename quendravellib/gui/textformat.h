// CTextFormat: the character metrics of an edit control's extent operations: a name, a
// character width and the width of a text. The built-in format is a fixed grid of 16-pixel
// cells, whatever font the control measures its lines with.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CTextFormat
{
public:
    CTextFormat();
    virtual ~CTextFormat();

    virtual CString GetName() const;
    virtual std::int32_t GetCharWidth() const;
    // The character width times the length.
    virtual std::int32_t GetTextWidth(const CString& sText) const;
};
