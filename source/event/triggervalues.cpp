#include "event/triggervalues.h"

#include "database/countrydatabase.h"
#include "database/culturedatabase.h"
#include "event/scriptvalues.h"
#include "foundation/keywords.h"

void CIntTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    if (!IsThis())
        _iValue = ReadScriptInteger(value);
}

void CBoolTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _bValue = value.Is(_KEYWORD_YES_);
}

void CFixedTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _fValue = ReadScriptFixed(value);
}

void CCountryTagTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    if (!IsThis())
        _tag = ReadScriptCountry(value);
}

void CCultureTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    if (!IsThis())
        _pCulture = GetCultureDatabase()->Find(value.GetText());
}

void CFlagTrigger::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _sFlag = value.GetText();
}
