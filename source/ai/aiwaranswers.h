// CAIWarAnswers: a country's IsAtWarWith answers, each tag asked of the country once. For one
// pass of a computer player's step that asks about many units' or provinces' owners: nothing
// inside such a pass changes a war.
#pragma once

#include "country/country.h"
#include "database/countrytag.h"

#include <utility>
#include <vector>

class CAIWarAnswers
{
public:
    // Without a country (null) at war with none.
    explicit CAIWarAnswers(const CCountry* pCountry) : _pCountry(pCountry) {}

    bool IsAtWarWith(const CCountryTag& tag)
    {
        if (_pCountry == nullptr)
            return false;
        for (const auto& [known, bAtWar] : _aAnswers)
        {
            if (known.GetIndex() == tag.GetIndex() && known == tag)
                return bAtWar;
        }
        const bool bAtWar = _pCountry->IsAtWarWith(tag);
        _aAnswers.emplace_back(tag, bAtWar);
        return bAtWar;
    }

private:
    const CCountry* _pCountry;
    std::vector<std::pair<CCountryTag, bool>> _aAnswers;   // few tags: looked up in place
};
