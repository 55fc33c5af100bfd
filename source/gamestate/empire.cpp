/*
 * Keeps the emperor's tag and one membership flag for each province id. Reset sizes the flags from
 * the game state's province count, so it must run before provinces are added: AddProvince ignores
 * an id beyond the current size and IsMember answers false for it.
 */
#include "gamestate/empire.h"

#include "gamestate/gamestate.h"

CEmpire::CEmpire() = default;

CEmpire::~CEmpire() = default;

void CEmpire::Reset()
{
    _emperor = CCountryTag();
    _abMembers.assign(static_cast<std::size_t>(GetGameState().GetProvinceCount()), false);
}

void CEmpire::AddProvince(int iProvinceId)
{
    if (iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()))
        _abMembers[static_cast<std::size_t>(iProvinceId)] = true;
}

bool CEmpire::IsMember(int iProvinceId) const
{
    return iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()) &&
           _abMembers[static_cast<std::size_t>(iProvinceId)];
}

void CEmpire::SetEmperor(const CCountryTag& tag, bool)
{
    // The history entry of a change comes with the history of the empire.
    _emperor = tag;
}

bool CEmpire::HasEmperor() const
{
    return _emperor.NamesCountry();
}
