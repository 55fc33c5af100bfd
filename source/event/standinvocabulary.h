// Stand-ins for the action keywords whose rules come with the unit, relation and war rules:
// every such keyword has a row, so the game's scripts read without an unknown key. A stand-in
// reads its value (a block whole) and does nothing: its action changes nothing and describes
// nothing. The vocabulary replaces these rows with its own.
#pragma once

#include "event/effectlist.h"
#include "event/effectregistry.h"

class CStandInEffect : public CEffectList
{
public:
    // Skips the block.
    void Read(CPersistentReader& reader) override;
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

void RegisterStandInEffects(CEffectTable& table);
