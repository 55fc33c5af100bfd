#include "database/triggeredmodifier.h"

#include "database/eventscope.h"
#include "foundation/keywords.h"

CTriggeredModifier::CTriggeredModifier(const CString& sTag) : CStaticModifier(sTag) {}

CTriggeredModifier::~CTriggeredModifier() = default;

void CTriggeredModifier::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TRIGGER_)
        _trigger.Read(reader);
    else
        CStaticModifier::HandleToken(reader, iKey);
}

bool CTriggeredModifier::IsActive(const CString& sCountryTag) const
{
    CEventScope scope;
    scope.SetCountryTag(sCountryTag);
    return _trigger.Evaluate(scope);
}
