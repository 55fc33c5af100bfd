/*
 * Fills the two caches behind the war questions: Ask stores single answers, and GetEnemies builds
 * its list through IsAtWarWith, which fills those same slots on the way.
 */
#include "ai/aiwarmemo.h"

#include "country/country.h"
#include "gamestate/gamestate.h"

bool CAIWarMemo::Ask(const CCountry& own, const CCountryTag& tag)
{
    const bool bAtWar = own.IsAtWarWith(tag);
    const int iIndex = tag.GetIndex();
    if (iIndex <= 0)
        return bAtWar;
    const std::uint64_t iStamp = GetRelationWarStamp();
    // The old answers must go before the new stamp is kept, or slots taken under an earlier stamp
    // or for another country would pass as current.
    if (&own != _pOwn || iStamp != _iStamp)
    {
        _pOwn = &own;
        _iStamp = iStamp;
        _aiAnswers.assign(_aiAnswers.size(), _UNKNOWN_);
    }
    const std::size_t iSlot = static_cast<std::size_t>(iIndex);
    if (iSlot >= _aiAnswers.size())
        _aiAnswers.resize(iSlot + 1, _UNKNOWN_);
    _aiAnswers[iSlot] = bAtWar ? 1 : 0;
    return bAtWar;
}

const std::vector<CCountryTag>& CAIWarMemo::GetEnemies(const CCountry& own)
{
    const CGameState& state = GetGameState();
    const std::uint64_t iStamp = GetRelationWarStamp();
    const int iCountries = state.GetCountryCount();
    // The list keeps its own country and stamp, so a reset of the single answers does not discard
    // it.
    if (&own == _pEnemiesOf && iStamp == _iEnemiesStamp && iCountries == _iEnemiesCountries)
        return _aEnemies;
    _aEnemies.clear();
    for (int i = 1; i < iCountries; ++i)
    {
        const CCountry* pOther = state.GetCountry(i);
        if (pOther != nullptr && IsAtWarWith(own, pOther->GetTag()))
            _aEnemies.push_back(pOther->GetTag());
    }
    _pEnemiesOf = &own;
    _iEnemiesStamp = iStamp;
    _iEnemiesCountries = iCountries;
    return _aEnemies;
}
