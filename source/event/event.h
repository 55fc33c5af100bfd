// CEvent: one "country_event" or "province_event" block of an events file: its id (type 41,
// registered so that commands can name the event), its trigger, its mean time to happen, the
// localisation keys of its title and text, and its options in file order (index 0 is the
// first). Read once at start-up and never changed or written; nothing records that it fired,
// so an event whose trigger keeps holding may fire again.
#pragma once

#include "event/meantimetohappen.h"
#include "event/triggerlist.h"
#include "foundation/idobject.h"
#include "foundation/string.h"

#include <cstdint>
#include <string>
#include <vector>

class CEventOption;
class CEventScope;

// The id type of events.
constexpr std::uint16_t EVENT_ID_TYPE = 41;

class CEvent : public CIdObject
{
public:
    CEvent();
    ~CEvent() override;

    // "id", "trigger", "mean_time_to_happen", "option", "title", "desc"; other keys are
    // skipped without a word. A repeated block adds to the first; a repeated text replaces it.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The trigger holds in the scope (an event without one is possible everywhere).
    bool IsPossible(CEventScope& scope) const;
    // For a walk of many scopes: keeps the subjects the trigger's leading pure lines hold for
    // and answers how many lines that tested. While the state stays as it was, IsPossible of a
    // subject kept is IsPossibleAfter with that count, and of one dropped false.
    std::size_t KeepPossibleLead(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const;
    // The number of the trigger's leading pure lines.
    std::size_t CountPureLead() const;
    // The number of its leading lines that read province values alone (see
    // CTrigger::ReadsProvinceValues).
    std::size_t CountProvinceValueLead() const { return _trigger.CountProvinceValueLead(); }
    // Appends the key of the trigger's line at iIndex (see CTrigger::AppendChildKey).
    bool AppendLeadKey(std::string& sKey, std::size_t iIndex) const { return _trigger.AppendChildKey(sKey, iIndex); }
    // Keeps the subjects the trigger's line at iIndex, one of its leading pure lines, holds for.
    void KeepHoldingLine(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, std::size_t iIndex) const
    {
        _trigger.KeepHoldingChild(scope, aSubjects, iIndex);
    }
    // IsPossible for a scope whose first iTested lines are known to hold.
    bool IsPossibleAfter(CEventScope& scope, std::size_t iTested) const;
    // The chance that the event fires within the days in the scope.
    double GetChance(CEventScope& scope, int iDays) const;
    // The option's effects; nothing for an index outside the options.
    void ExecuteOption(CEventScope& scope, int iIndex) const;
    // The option's tooltip; empty for an index outside the options.
    CString GetOptionTooltip(CEventScope& scope, int iIndex) const;
    bool HasOption(int iIndex) const;

    const CString& GetTitle() const { return _sTitle; }
    const CString& GetDesc() const { return _sDesc; }
    const std::vector<CEventOption*>& GetOptions() const { return _apOptions; }
    const CTriggerList& GetTrigger() const { return _trigger; }
    const CMeanTimeToHappen& GetMeanTimeToHappen() const { return _meanTime; }

private:
    CTriggerList _trigger;
    std::vector<CEventOption*> _apOptions;  // owned, in file order
    CMeanTimeToHappen _meanTime;
    CString _sTitle;                        // localisation keys
    CString _sDesc;
    mutable std::size_t _iPureLead = 0;     // the trigger's leading pure lines
    mutable bool _bPureLeadCounted = false;
};

// The event registered under the id; null for none or for another kind of object.
CEvent* FindEvent(const CId& id);
