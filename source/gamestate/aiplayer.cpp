#include "gamestate/aiplayer.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomaticaction.h"
#include "gamestate/gamestate.h"

CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag) {}

CAIPlayer::~CAIPlayer() = default;

void CAIPlayer::DailyUpdate()
{
    // The answers to the day's proposals; the rest of the computer player's thinking comes
    // with its own rules.
    if (CCountry* pCountry = PeekCountry(_tag))
        AnswerPendingProposals(*pCountry, GetGameState().GetAnswerRandom());
}

void CAIPlayer::MonthlyUpdate() {}
