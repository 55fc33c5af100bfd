/*
 * Fills an event from its block one key at a time, then answers questions about it by passing them
 * to the trigger, the mean time or the options. A walk over many subjects sifts them with
 * KeepPossibleLead, whose returned count goes on to IsPossibleAfter so that the lines already
 * tested are not tested again.
 */
#include "event/event.h"

#include "event/eventoption.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CEvent::CEvent() = default;

CEvent::~CEvent()
{
    for (CEventOption* pOption : _apOptions)
        delete pOption;
}

void CEvent::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_ID_:
        Register(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(reader.GetValue().ToInt())), CString());
        break;
    case _KEYWORD_TRIGGER_:
        reader.ReadObject(_trigger);
        break;
    case _KEYWORD_MEAN_TIME_TO_HAPPEN_:
        reader.ReadObject(_meanTime);
        break;
    case _KEYWORD_OPTION_:
    {
        CEventOption* pOption = new CEventOption();
        // In the list before its block is read, so that the destructor frees it even if reading
        // throws.
        _apOptions.push_back(pOption);
        reader.ReadObject(*pOption);
        break;
    }
    case _KEYWORD_TITLE_:
        _sTitle = reader.GetValue().GetText();
        break;
    case _KEYWORD_DESC_:
        _sDesc = reader.GetValue().GetText();
        break;
    default:
        reader.SkipValue();
        break;
    }
}

bool CEvent::IsPossible(CEventScope& scope) const
{
    return _trigger.Evaluate(scope);
}

// Counted at the first call and kept, so a call before the trigger block is read would fix a count
// that misses its lines.
std::size_t CEvent::CountPureLead() const
{
    // The trigger is read once and never changes.
    if (!_bPureLeadCounted)
    {
        _iPureLead = _trigger.CountPureLead();
        _bPureLeadCounted = true;
    }
    return _iPureLead;
}

std::size_t CEvent::KeepPossibleLead(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    const std::size_t iLead = CountPureLead();
    _trigger.KeepHoldingLead(scope, aSubjects, iLead);
    return iLead;
}

bool CEvent::IsPossibleAfter(CEventScope& scope, std::size_t iTested) const
{
    return _trigger.ChildrenHoldFrom(scope, iTested);
}

double CEvent::GetChance(CEventScope& scope, int iDays) const
{
    return _meanTime.GetChance(scope, iDays);
}

bool CEvent::HasOption(int iIndex) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // options, 0 to 2 pass.
    return iIndex >= 0 && static_cast<std::size_t>(iIndex) < _apOptions.size();
}

void CEvent::ExecuteOption(CEventScope& scope, int iIndex) const
{
    if (HasOption(iIndex))
        _apOptions[static_cast<std::size_t>(iIndex)]->Execute(scope);
}

CString CEvent::GetOptionTooltip(CEventScope& scope, int iIndex) const
{
    return HasOption(iIndex) ? _apOptions[static_cast<std::size_t>(iIndex)]->GetTooltip(scope) : CString();
}

CEvent* FindEvent(const CId& id)
{
    if (id.IsNull())
        return nullptr;
    // The cast of a null pointer is null, so an unregistered id needs no test of its own.
    return dynamic_cast<CEvent*>(FindIdObject(id));
}
