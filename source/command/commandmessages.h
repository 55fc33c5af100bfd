// What the country commands' reports share: the local player's title values that open many of
// them, the local player tests and one dispatch through the message handler. Reports depend
// on this machine's player and change no synchronised state.
#pragma once

#include "foundation/list.h"
#include "gamestate/messagevalue.h"

class CCountry;
class CCountryTag;
class CProvince;

// MONARCHNAME, MONARCHTITLE and COUNTRY of the local player's country; empty without one.
CList<CMessageValue> LocalPlayerTitleValues();
// The local player leads the country (compared by tag index).
bool IsLocalPlayer(const CCountryTag& tag);
// The local player's country has discovered the capital of the country.
bool LocalPlayerKnowsCapitalOf(const CCountryTag& tag);
// The first type to the local player's own country, else the second once the local player's
// country has discovered the country's capital; actor the country, no province, no target.
void PostCountryNews(const char* pOwnType, const char* pOtherType, const CList<CMessageValue>& values,
                     const CCountryTag& country, bool bJump);
// The message of the type with the values, an empty text and no object; with bJump the
// go-to action centres on the message.
void PostCommandMessage(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                        CProvince* pProvince, const CCountryTag& target, bool bJump);
