// The action keywords between the scope's country and another country the line names (a tag,
// `this` for the country the root scope stands for, `emperor` for some): casus belli either
// way, a change of relation, a declaration of war, a province's control or ownership handed
// over, an inheritance and the release of a country from the provinces of its cores. A line
// whose other country is the null tag (an unknown tag is logged while reading) does nothing
// and describes nothing; neither does one in a scope without the country it acts on.
#pragma once

#include "database/countrytag.h"
#include "event/effectlist.h"
#include "event/effectregistry.h"
#include "foundation/fixedpoint.h"

#include <cstdint>

// relation = { who = <tag or this> value = <change> }: the other country's relation with
// the scope's country changes by the value (both directions, each clamped by its record).
class CRelationEffect : public CEffectList
{
public:
    // who and value; other keys are skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute(CEventScope& scope) const override;
    CString GetHeaderText(CEventScope& scope) const override;

    const CCountryTag& GetWho() const { return _who; }
    CFixedPoint GetValue() const { return _fValue; }

private:
    // The root scope's country for this, else who.
    CCountryTag GetTarget(const CEventScope& scope) const;

    CCountryTag _who;
    CFixedPoint _fValue;
};

void RegisterRelationEffects(CEffectTable& table);
