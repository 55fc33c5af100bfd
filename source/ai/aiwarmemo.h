// CAIWarMemo: one country's IsAtWarWith as its computer player asks it all day long, the
// country's answer kept per country index. The answer follows from the relations' war links
// alone (and a tag's letters, fixed by its index), so it is kept until a war link moves
// anywhere: the stamp the country's own IsAtWar keeps its answer by, which also moves when
// relations are freed or a tag changes. Asked for another country object, it starts afresh.
// Index 0 stands for more than one tag and is always asked of the country.
#pragma once

#include "country/relation.h"
#include "database/countrytag.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCountry;

class CAIWarMemo
{
public:
    bool IsAtWarWith(const CCountry& own, const CCountryTag& tag)
    {
        const int iIndex = tag.GetIndex();
        const std::size_t iSlot = static_cast<std::size_t>(iIndex);
        if (iIndex > 0 && &own == _pOwn && _iStamp == GetRelationWarStamp() && iSlot < _aiAnswers.size()
            && _aiAnswers[iSlot] != _UNKNOWN_)
            return _aiAnswers[iSlot] != 0;
        return Ask(own, tag);
    }

    // The answers kept dropped unless they are the own country's at today's war stamp; then,
    // until a war link moves, IsAtWarWithFresh answers as IsAtWarWith without asking the
    // stamp (asked for another country, it asks afresh).
    void Refresh(const CCountry& own)
    {
        const std::uint64_t iStamp = GetRelationWarStamp();
        if (&own == _pOwn && _iStamp == iStamp)
            return;
        _pOwn = &own;
        _iStamp = iStamp;
        _aiAnswers.assign(_aiAnswers.size(), _UNKNOWN_);
    }
    bool IsAtWarWithFresh(const CCountry& own, const CCountryTag& tag)
    {
        const int iKept = PeekFresh(own, tag.GetIndex());
        return iKept >= 0 ? iKept != 0 : Ask(own, tag);
    }
    // On the same terms, the answer kept for a country index without its tag: 1 at war, 0 not,
    // -1 when IsAtWarWithFresh would have to ask.
    int PeekFresh(const CCountry& own, int iIndex) const
    {
        const std::size_t iSlot = static_cast<std::size_t>(iIndex);
        if (iIndex > 0 && &own == _pOwn && iSlot < _aiAnswers.size() && _aiAnswers[iSlot] != _UNKNOWN_)
            return _aiAnswers[iSlot];
        return -1;
    }

    // The countries the own country is at war with, by index (1 on; the null slots left out),
    // as its IsAtWarWith answers them. Kept on the same terms, and while the world keeps its
    // number of countries; a list handed out stays valid until the next call.
    const std::vector<CCountryTag>& GetEnemies(const CCountry& own);

private:
    static constexpr std::int8_t _UNKNOWN_ = -1;

    bool Ask(const CCountry& own, const CCountryTag& tag);

    const CCountry* _pOwn = nullptr;        // whose answers these are; not owned
    std::uint64_t _iStamp = 0;              // the war stamp they were taken at
    std::vector<std::int8_t> _aiAnswers;    // by country index: 1 at war, 0 not, -1 not asked
    const CCountry* _pEnemiesOf = nullptr;  // whose enemies these are; not owned
    std::uint64_t _iEnemiesStamp = 0;
    int _iEnemiesCountries = -1;            // the world's number of countries then
    std::vector<CCountryTag> _aEnemies;
};
