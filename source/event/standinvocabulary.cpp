#include "event/standinvocabulary.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

#include <cstdint>

namespace
{
    struct SStandIn
    {
        std::uint32_t _iKeyword;
        // Must match the way scripts write the keyword; among these rows only relation takes a
        // block.
        bool _bBlock;
    };

    // The action keywords of units, relations and wars.
    const SStandIn STAND_IN_EFFECTS[] = {
        {_KEYWORD_INFANTRY_, false},
        {_KEYWORD_CAVALRY_, false},
        {_KEYWORD_ARTILLERY_, false},
        {_KEYWORD_BIG_SHIP_, false},
        {_KEYWORD_LIGHT_SHIP_, false},
        {_KEYWORD_GALLEY_, false},
        {_KEYWORD_CASUS_BELLI_, false},
        {_KEYWORD_WAR_, false},
        {_KEYWORD_RELATION_, true},
        {_KEYWORD_TRANSPORT_, false},
        {_KEYWORD_SECEDE_PROVINCE_, false},
        {_KEYWORD_INHERIT_, false},
        {_KEYWORD_RELEASE_, false},
        {_KEYWORD_ADD_CASUS_BELLI_, false},
        {_KEYWORD_CHANGE_CONTROLLER_, false},
    };

    CEffectList* MakeEffect()
    {
        return new CStandInEffect();
    }
}

void CStandInEffect::Read(CPersistentReader& reader)
{
    // Skipping the value whole keeps the keys inside it, such as who, from being taken for
    // effects.
    reader.SkipValue();
}

void CStandInEffect::Execute(CEventScope&) const {}

CString CStandInEffect::GetTooltip(CEventScope&) const
{
    return CString();
}

void RegisterStandInEffects(CEffectTable& table)
{
    // Registering replaces a keyword's row, so running this after the real effects would put them
    // out of use.
    for (const SStandIn& standIn : STAND_IN_EFFECTS)
        table.Register(standIn._iKeyword, &MakeEffect, standIn._bBlock);
}
