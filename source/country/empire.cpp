#include "country/empire.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/keywords.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "history/countryhistoryentries.h"

namespace
{
    // The change goes into the history of the country it names, dated today.
    void Record(const CCountryTag& tag, std::uint32_t iType, bool bYes)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        CCountry* pCountry = pCountries != nullptr && tag.NamesCountry() ? pCountries->GetCountry(tag) : nullptr;
        if (pCountry == nullptr)
            return;
        pCountry->AddHistoryEntry(new CCountryHistoryEmpire(pCountry->GetHistoryTarget(), iType, bYes), GetGameState().GetDate());
    }
}

CEmpire::CEmpire() = default;

CEmpire::~CEmpire() = default;

void CEmpire::Reset()
{
    _emperor = CCountryTag();
    _aElectors.clear();
    _abMembers.assign(static_cast<std::size_t>(GetGameState().GetProvinceCount()), false);
}

void CEmpire::AddProvince(int iProvinceId)
{
    if (iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()))
        _abMembers[static_cast<std::size_t>(iProvinceId)] = true;
}

void CEmpire::RemoveProvince(int iProvinceId)
{
    if (iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()))
        _abMembers[static_cast<std::size_t>(iProvinceId)] = false;
}

bool CEmpire::IsMember(int iProvinceId) const
{
    return iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()) &&
           _abMembers[static_cast<std::size_t>(iProvinceId)];
}

void CEmpire::SetEmperor(const CCountryTag& tag, bool bHistory)
{
    _emperor = tag;
    if (bHistory)
        Record(tag, _KEYWORD_EMPEROR_, true);
}

bool CEmpire::HasEmperor() const
{
    return _emperor.NamesCountry();
}

void CEmpire::AddElector(const CCountryTag& tag, bool bHistory)
{
    _aElectors.push_back(tag);
    if (bHistory)
        Record(tag, _KEYWORD_ELECTOR_, true);
}

void CEmpire::RemoveElector(const CCountryTag& tag, bool bHistory)
{
    for (auto it = _aElectors.begin(); it != _aElectors.end(); ++it)
    {
        if (it->GetIndex() == tag.GetIndex())
        {
            _aElectors.erase(it);
            if (bHistory)
                Record(tag, _KEYWORD_ELECTOR_, false);
            return;
        }
    }
}

bool CEmpire::IsElector(const CCountryTag& tag) const
{
    for (const CCountryTag& elector : _aElectors)
    {
        if (elector.GetIndex() == tag.GetIndex())
            return true;
    }
    return false;
}
