// What the game's dialogs share in filling their windows: localised texts in the game
// settings' language, the two button captions, and the growth of a window whose title and
// description are taller than its type allows for. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "foundation/text.h"

class CCountryTag;
class CDialog;

namespace dialogtexts
{
// The text of the key, arguments still to be set; a missing key shows as itself.
CText Text(const char* pKey);
// The text in the language of the game settings.
CString Format(const CText& text);
CString Localised(const char* pKey);
// The localised name of the country (the text of its tag).
CString CountryName(const CCountryTag& country);
// The localised captions on "AgreeButton" and "DeclineButton".
void SetCaptions(CDialog& dialog, const char* pAgreeKey, const char* pDeclineKey);
// When the rendered heights of "Title" and "Description" add up to more than the threshold,
// the window grows by their sum less 170 and both buttons move down as much; the growth, or 0.
std::int32_t Grow(CDialog& dialog, std::int32_t iThreshold);

// The thresholds: the proposals and the province sale, and the peace offer.
constexpr std::int32_t PROPOSAL_THRESHOLD = 400;
constexpr std::int32_t PEACE_THRESHOLD = 200;
constexpr std::int32_t GROWTH_ALLOWANCE = 170;
}
