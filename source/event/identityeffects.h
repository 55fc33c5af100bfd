// The action keywords that change what a country is: its religion (a province's in a province
// scope), culture and accepted cultures, ideas, government, technology group, tag and elector
// seat; remove_advisor; the script flags of countries and provinces; and the timed modifiers
// of countries and provinces, read from a block of their own:
//   add_country_modifier = { name = <static modifier> duration = <days> }
// An unknown modifier is logged while reading and the effect does nothing; an unknown tag
// for change_tag is logged too, and the country keeps its tag.
#pragma once

#include "event/effectregistry.h"
#include "event/effectlist.h"

class CStaticModifier;

class CTimedModifierEffect : public CEffectList
{
public:
    // For the scope's province instead of its country.
    explicit CTimedModifierEffect(bool bProvince) : _bProvince(bProvince) {}

    // name and duration; other keys are passed over without a message.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute(CEventScope& scope) const override;
    CString GetHeaderText(CEventScope& scope) const override;

    const CStaticModifier* GetModifier() const { return _pModifier; }
    std::int32_t GetDuration() const { return _iDuration; }

private:
    bool _bProvince;
    std::int32_t _iDuration = 0;                // days
    const CStaticModifier* _pModifier = nullptr;
};

void RegisterIdentityEffects(CEffectTable& table);
