// CAIPlayer: the computer player of one country. Thinks nothing yet; the game state makes
// one per computer-led country when a game starts and deletes them at its reset. Its daily
// thinking runs from the game state's queue, spread over frames.
#pragma once

#include "database/countrytag.h"

class CAIPlayer
{
public:
    explicit CAIPlayer(const CCountryTag& tag);
    virtual ~CAIPlayer();

    CCountryTag GetTag() const { return _tag; }
    virtual void DailyUpdate();
    virtual void MonthlyUpdate();

private:
    CCountryTag _tag;   // the country it leads
};
