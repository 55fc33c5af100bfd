// What the domestic tabs, their rows and their dialogs share in filling their texts beyond the
// dialogs' localised texts (dialogs/dialogtexts.h): numbers printed as the C library prints
// them, the value passed as a text looked up under its own string, the country of a tag, its
// capital and its flag on a shield.
// Main thread only.
#pragma once

#include "foundation/string.h"
#include "foundation/text.h"

class CCountry;
class CCountryTag;
class CGuiElement;
class CProvince;

namespace domestictexts
{
// The value's text looked up as a key: the value itself, unless the localisation defines a
// key written exactly so.
CText LookedUp(const CString& sValue);
// printf's conversion of the value ("%.1f", "%.2f"); a negative value that prints as zero
// loses its sign.
CString Printed(const char* pFormat, double fValue);
// The country of the tag, or null for the null tag, "XXX" or a tag outside the database.
CCountry* CountryOf(const CCountryTag& tag);
// The capital province of the tag's country; null without country or capital.
CProvince* CapitalOf(const CCountryTag& tag);
// A shield (an icon of a masked flag sprite) shows the country's flag; nothing for any
// other element.
void ShowFlag(CGuiElement* pShield, const CCountryTag& tag);
}
