// What the domestic tabs, their rows and their dialogs share in filling their texts: the
// localised texts in the game settings' language, numbers printed as the C library prints
// them, and the value passed as a text looked up under its own string. Main thread only.
#pragma once

#include "foundation/string.h"
#include "foundation/text.h"

class CCountry;
class CCountryTag;

namespace domestictexts
{
// The text of the key, arguments still to be set; a missing key shows as itself.
CText Text(const char* pKey);
// The text in the language of the game settings.
CString Format(const CText& text);
CString Localised(const char* pKey);
// The value's text looked up as a key: the value itself, unless the localisation defines a
// key written exactly so.
CText LookedUp(const CString& sValue);
// printf's conversion of the value ("%.1f", "%.2f").
CString Printed(const char* pFormat, double fValue);
// The country of the tag, or null for the null tag, "XXX" or a tag outside the database.
CCountry* CountryOf(const CCountryTag& tag);
}
