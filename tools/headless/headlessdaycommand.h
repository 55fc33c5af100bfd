// CHeadlessDayCommand: the daily tick as the headless driver executes it. It is the game's
// daily_tick in every field and on the wire; the driver files its prototype after the game's,
// so every tick read from a transport (the local host's read-back, a client's relayed days)
// is one of these, and after the day has run, its hook tells the driver. The driver thus sees
// every single day even when one session update executes several.
#pragma once

#include "command/dailytickcommand.h"

class CHeadlessDayCommand : public CDailyTickCommand
{
public:
    // Called after every executed day with the context given.
    using FDayHook = void (*)(void* pContext);

    CHeadlessDayCommand();

    // The game's daily tick, then the hook.
    void Execute() override;
    CCommand* Clone(const CString& sSessionName) const override;

    // Null for none.
    static void SetHook(FDayHook pHook, void* pContext);
};
