// The reports that orders make on the machine whose player they concern: messages change no
// game state, so only this machine's player decides whether one is shown.
#pragma once

#include "database/countrytag.h"
#include "foundation/list.h"

class CMessageValue;
class CProvince;

// The local player leads the country (the null tag is nobody's).
bool IsLocalPlayersCountry(const CCountryTag& tag);
// The named values of the country's ruler title; none for a tag that names no country.
CList<CMessageValue> TitleValues(const CCountryTag& tag);
// The message of the type with the values, handed to the message handler with the jump to
// the message.
void DispatchReport(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                    CProvince* pProvince, const CCountryTag& target);
