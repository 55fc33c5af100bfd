/*
 * Adds a country condition to a static modifier: the trigger key is read here and the other keys
 * go to the base class.
 */
#include "database/triggeredmodifier.h"

#include "foundation/keywords.h"

CTriggeredModifier::CTriggeredModifier(const CString& sTag) : CStaticModifier(sTag) {}

CTriggeredModifier::~CTriggeredModifier() = default;

void CTriggeredModifier::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // A repeated trigger key replaces and frees the earlier condition.
    if (iKey == _KEYWORD_TRIGGER_)
        _pTrigger = ReadScriptConditions(reader);
    else
        CStaticModifier::HandleToken(reader, iKey);
}

CString CTriggeredModifier::GetTriggerText() const
{
    return _pTrigger != nullptr ? _pTrigger->GetText() : CString();
}

bool CTriggeredModifier::IsActive(const CCountryTag& country) const
{
    // The null test comes first, so a modifier without a trigger is active at once.
    return _pTrigger == nullptr || _pTrigger->Holds(country, 0);
}
