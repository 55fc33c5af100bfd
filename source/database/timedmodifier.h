// CTimedModifier: a static modifier that a country or a province carries until a date (the
// last day on which it applies). Kept in its owner's list and written in its save block.
#pragma once

#include "foundation/date.h"
#include "foundation/persistent.h"

class CStaticModifier;

class CTimedModifier : public CPersistent
{
public:
    // No modifier, the default date; for reading.
    CTimedModifier();
    CTimedModifier(CStaticModifier* pModifier, const CDate& date);
    ~CTimedModifier() override;

    // modifier = its tag, date = the date block; one without a modifier writes an empty tag.
    void WriteMembers(CPersistentWriter& writer) const override;
    // modifier: a tag of the static modifier database (none when it names nothing); date.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Null when the saved tag named no static modifier.
    CStaticModifier* GetModifier() const { return _pModifier; }
    const CDate& GetDate() const { return _date; }
    // Still applies on that day (the expiry date itself included).
    bool AppliesOn(const CDate& today) const { return !(_date < today); }
    // Read from a save of that day. The saved game held it, expired or not, until its owner's
    // next rebuild; the rebuilds of the loaded game's set-up, on that same day, keep it too.
    void KeepThrough(const CDate& day);
    // Whether its owner's rebuild on that day takes it out of the list: once it has expired,
    // unless it came from a save of that day.
    bool LeavesOn(const CDate& today) const { return !AppliesOn(today) && !(_bKept && _keptThrough == today); }

private:
    CStaticModifier* _pModifier;    // not owned; of the static modifier database
    CDate _date;                    // the last day on which it applies
    CDate _keptThrough;             // the day of the save it came from; not saved
    bool _bKept;                    // it came from a save
};
