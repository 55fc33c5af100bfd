/*
 * Answers from constants, with no font or device behind it: a text of 5 bytes measures 80, an
 * empty one 0.
 */
#include "render/fixedfontmetrics.h"

CFixedFontMetrics::~CFixedFontMetrics() = default;

CString CFixedFontMetrics::GetName() const { return CString("Mock GUI Fixed 16x16 Default Format"); }

std::int32_t CFixedFontMetrics::GetHeight() const { return 16; }

std::int32_t CFixedFontMetrics::GetTextWidth(const CString& sText) const
{
    return static_cast<std::int32_t>(sText.Length()) * 16;
}
