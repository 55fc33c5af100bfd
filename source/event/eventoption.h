// CEventOption: one answer to an event, from an "option" block: the localisation key of its
// button ("name"), its weight for a computer player ("ai_chance") and every other line as an
// effect, executed in file order when the option is chosen. Never written.
#pragma once

#include "event/effectlist.h"
#include "event/meantimetohappen.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CEventScope;

class CEventOption : public CPersistent
{
public:
    CEventOption();
    ~CEventOption() override;

    // "name", "ai_chance"; any other key is an effect line.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The weight of one day in the scope.
    float GetAiWeight(CEventScope& scope) const;
    void Execute(CEventScope& scope) const;
    CString GetTooltip(CEventScope& scope) const;

    const CString& GetName() const { return _sName; }
    const CAiChance& GetAiChance() const { return _aiChance; }
    const CEffectList& GetEffects() const { return _effects; }

private:
    CAiChance _aiChance;    // base 0, factor 1 without a block
    CEffectList _effects;
    CString _sName;         // localisation key
};
