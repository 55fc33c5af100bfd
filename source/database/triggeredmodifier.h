// CTriggeredModifier: a named modifier set of triggered_modifiers.txt that a country carries
// for as long as its trigger holds. Its block holds trigger (the condition) beside the
// modifier keys and icon.
#pragma once

#include "database/countrytag.h"
#include "database/scriptblocks.h"
#include "database/staticmodifier.h"

#include <memory>

class CTriggeredModifier : public CStaticModifier
{
public:
    explicit CTriggeredModifier(const CString& sTag);
    ~CTriggeredModifier() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The trigger holds for the country (always without one).
    bool IsActive(const CCountryTag& country) const;
    // Null without a trigger.
    const CScriptConditions* GetTrigger() const { return _pTrigger.get(); }
    // The trigger in words, a line each; empty without one.
    CString GetTriggerText() const;

private:
    std::unique_ptr<CScriptConditions> _pTrigger;   // the condition; none holds always
};
