// The lucky nations: up to eight computer-led countries, favouring rich countries of
// advanced technology groups. Every machine draws the same from the synchronised generator,
// so all of them pick the same countries.
#include "gamestate/gamestate.h"

#include "country/country.h"
#include "database/gamelogchannel.h"
#include "database/technologygroup.h"
#include "foundation/logstream.h"

#include <ostream>

namespace
{
    constexpr int LUCKY_NATION_COUNT = 8;
    constexpr int LUCK_RANDOM_ID = 0;
}

void CGameState::PickLuckyNations()
{
    int iWanted = LUCKY_NATION_COUNT;
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetCountry(i);
        if (pCountry != nullptr && pCountry->Exists() && pCountry->IsLucky())
            --iWanted;
    }

    while (iWanted > 0)
    {
        int iBest = 0;
        CCountry* pPick = nullptr;
        int iCandidates = 0;
        // A pass in which no candidate can score above 0 would repeat for ever.
        bool bAnyCanScore = false;
        for (int i = 0; i < GetCountryCount(); ++i)
        {
            CCountry* pCountry = GetCountry(i);
            if (pCountry == nullptr || !pCountry->Exists() || !IsComputerControlled(pCountry->GetTag())
                || pCountry->IsLucky())
                continue;
            ++iCandidates;
            const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
            const CFixedPoint fModifier = pGroup != nullptr ? pGroup->GetModifier() : CFixedPoint(0);
            const CFixedPoint fWeight = pCountry->GetSummedTax() * fModifier * fModifier;
            // A negative summed tax weighs nothing; the remainder below needs n + 1 >= 1.
            int iWeight = fWeight.ToInt();
            if (iWeight < 0)
                iWeight = 0;
            if (iWeight > 0)
                bAnyCanScore = true;
            const int iDraw = GetRandom(LUCK_RANDOM_ID) % (iWeight + 1);
            const int iScore = iDraw + iWeight / 8;
            if (iScore > iBest)
            {
                iBest = iScore;
                pPick = pCountry;
            }
        }
        if (iCandidates == 0)
            break;
        if (pPick != nullptr)
        {
            pPick->SetLucky(true);
            --iWanted;
        }
        else if (!bAnyCanScore)
            break;
    }

    for (int i = 0; i < GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetCountry(i);
        if (pCountry != nullptr && pCountry->IsLucky())
            CLogStream("gamestate", __LINE__, _LOG_GAME_) << pCountry->GetTag().GetText() << " is a 'lucky' nation."
                                                          << std::endl;
    }
}
