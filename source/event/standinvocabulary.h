// Stand-ins for the condition and action keywords whose rules come with the keyword
// vocabulary (country values, provinces, identity and relations, iterations, flags and
// modifiers, units, relations and wars): every such keyword, and every database name a key
// may be, has a row, so the game's scripts read without an unknown key. A stand-in reads its
// value (a block whole) and does nothing: its condition does not hold, its action changes
// nothing and describes nothing. The vocabulary replaces these rows with its own; of the
// actions only those of units, relations and wars are left here.
#pragma once

#include "event/effectlist.h"
#include "event/effectregistry.h"
#include "event/trigger.h"
#include "event/triggerregistry.h"

class CStandInTrigger : public CTrigger
{
public:
    // Skips the block.
    void Read(CPersistentReader& reader) override;
    // A condition that cannot be tested yet does not hold.
    bool Evaluate(CEventScope& scope) const override;
};

class CStandInEffect : public CEffectList
{
public:
    // Skips the block.
    void Read(CPersistentReader& reader) override;
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

void RegisterStandInTriggers(CTriggerTable& table);
void RegisterStandInEffects(CEffectTable& table);
