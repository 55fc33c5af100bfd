/*
 * Measures text on a fixed grid, so widths depend on the character count alone.
 */
#include "gui/textformat.h"

namespace
{
const std::int32_t s_iCellWidth = 16;
}

CTextFormat::CTextFormat() = default;

CTextFormat::~CTextFormat() = default;

CString CTextFormat::GetName() const { return CString("Mock GUI Fixed 16x16 Default Format"); }

std::int32_t CTextFormat::GetCharWidth() const { return s_iCellWidth; }

std::int32_t CTextFormat::GetTextWidth(const CString& sText) const
{
    // Uses the constant, not GetCharWidth(), so a subclass with another width must override both.
    // Three characters give 48.
    return s_iCellWidth * static_cast<std::int32_t>(sText.Length());
}
