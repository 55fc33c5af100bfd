/*
 * Translates the history's text tags into country tags and passes them to the empire. Every change
 * is made with a false second argument, so that no history entry is written while history itself
 * is being applied.
 */
#include "gamestate/empirehistoryadapter.h"

#include "country/empire.h"
#include "database/countrydatabase.h"

CEmpireHistoryAdapter::CEmpireHistoryAdapter(CEmpire& empire) : _empire(empire)
{
}

CEmpireHistoryAdapter::~CEmpireHistoryAdapter() = default;

CString CEmpireHistoryAdapter::GetEmperor() const
{
    return _empire.GetEmperor().GetText();
}

void CEmpireHistoryAdapter::SetEmperor(const CString& sTag)
{
    CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    // Without the length test "SWEDEN" would be looked up by its first three characters and could
    // set SWE as emperor.
    if (sTag.Length() != 3)
        tag = CCountryTag();
    _empire.SetEmperor(tag, false);
}

void CEmpireHistoryAdapter::AddElector(const CString& sTag)
{
    const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    // Adding a present elector again changes nothing, which keeps the list free of duplicates.
    if (tag.NamesCountry() && !_empire.IsElector(tag))
        _empire.AddElector(tag, false);
}

void CEmpireHistoryAdapter::RemoveElector(const CString& sTag)
{
    const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    if (tag.NamesCountry())
        _empire.RemoveElector(tag, false);
}

bool CEmpireHistoryAdapter::IsElector(const CString& sTag) const
{
    const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    return tag.NamesCountry() && _empire.IsElector(tag);
}
