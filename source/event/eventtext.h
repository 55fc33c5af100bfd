// The texts of an event (title, description, option names) with their placeholders filled from
// an event scope: the country's name, ruler, capital, religion and advisors, the year, and the
// scope province's name and culture. Reads the game state only; a missing ruler, capital,
// advisor or province leaves its placeholder unset, which the localisation shows by its rule.
#pragma once

#include "foundation/string.h"

class CEventScope;

// The key's text in the language of the settings.
CString FormatEventText(const CEventScope& scope, const CString& sKey);
