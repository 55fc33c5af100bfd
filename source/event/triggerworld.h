// What the condition language reads of the game: the country and the province a scope
// speaks of, and the religion and culture it stands for. Reading only: nothing here changes
// the game or draws from a generator.
#pragma once

#include "database/countrytag.h"
#include "event/eventscope.h"

class CCountry;
class CCulture;
class CProvince;
class CReligion;

// The country object of the tag, the null country (index 0) included; null only outside the
// country database (or without one).
const CCountry* FindScriptCountry(const CCountryTag& tag);
// The scope's country, in a province scope the null country.
const CCountry* GetScopeCountry(const CEventScope& scope);
// The scope's province; null for province 0 or a number outside the list.
inline const CProvince* GetScopeProvince(const CEventScope& scope) { return scope.GetProvinceObject(); }
// The province's religion when the scope has a province, else its country's state religion.
const CReligion* GetScopeReligion(const CEventScope& scope);
// The province's culture when the scope has a province, else its country's primary culture.
const CCulture* GetScopeCulture(const CEventScope& scope);
