// The question a succession crisis puts to this machine's player: which of two claimants his
// country backs. The screen that can ask it installs the prompt (the in-game screen opens the
// succession war dialog); without one nothing is asked. Main thread only.
#pragma once

#include "database/countrytag.h"

class CGameIdler;

using FSuccessionPrompt = void (*)(CGameIdler& screen, const CCountryTag& first, const CCountryTag& second);

// Null removes it.
inline FSuccessionPrompt& SuccessionPrompt()
{
    static FSuccessionPrompt s_pPrompt = nullptr;
    return s_pPrompt;
}
