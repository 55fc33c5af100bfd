// CTriggeredModifier: a named modifier set of triggered_modifiers.txt that a country carries
// for as long as its trigger holds. Its block holds trigger (the condition) beside the
// modifier keys and icon.
#pragma once

#include "database/staticmodifier.h"
#include "database/triggerlist.h"

class CTriggeredModifier : public CStaticModifier
{
public:
    explicit CTriggeredModifier(const CString& sTag);
    ~CTriggeredModifier() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The trigger evaluated for the country of that tag.
    bool IsActive(const CString& sCountryTag) const;
    const CTriggerList& GetTrigger() const { return _trigger; }

private:
    CTriggerList _trigger;      // the condition; empty holds always
};
