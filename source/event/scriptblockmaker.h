// CEventScriptBlockMaker: the event scripts' side of the database's script blocks: the
// conditions of triggered modifiers and spy actions are trigger lists, a spy action's effect
// an effect block, each asked in a default scope (seed 41, the date's default) given the
// country and the province. InstallEventScripts makes it the maker the databases read with;
// the start-up calls it before the databases are loaded.
#pragma once

#include "database/scriptblocks.h"

class CEventScriptBlockMaker : public CScriptBlockMaker
{
public:
    CScriptConditions* MakeConditions() const override;
    CScriptEffects* MakeEffects() const override;
};

// The one maker, installed; again installs nothing new.
void InstallEventScripts();
// The databases read no scripts from here on.
void RemoveEventScripts();
