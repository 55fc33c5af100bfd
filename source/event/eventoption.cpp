/*
 * Keeps the name and the computer player's weight for itself and passes every other key to its
 * effect list, which later does the executing and the tooltip.
 */
#include "event/eventoption.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
    // A computer player weighs the options for a single day.
    constexpr int WEIGHT_DAYS = 1;
}

CEventOption::CEventOption() = default;

CEventOption::~CEventOption() = default;

void CEventOption::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        _sName = reader.GetValue().GetText();
        break;
    case _KEYWORD_AI_CHANCE_:
        reader.ReadObject(_aiChance);
        break;
    // No key is skipped here, so a new key of the option itself needs its own case above or it is
    // read as an effect.
    default:
        _effects.HandleToken(reader, iKey);
        break;
    }
}

float CEventOption::GetAiWeight(CEventScope& scope) const
{
    return _aiChance.GetWeight(scope, WEIGHT_DAYS);
}

void CEventOption::Execute(CEventScope& scope) const
{
    _effects.Execute(scope);
}

CString CEventOption::GetTooltip(CEventScope& scope) const
{
    return _effects.GetTooltip(scope);
}
