// CWar: one war, running or ended: its name, its two sides and the day of its last action.
// Its block in a save holds the name, the tags of both sides and that day; the military
// subsystem adds the rest.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

class CWar : public CPersistent
{
public:
    CWar();
    ~CWar() override;

    // name, then each attacker, then each defender, then the last action date.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    const CList<CCountryTag>& GetAttackers() const { return _attackers; }
    const CList<CCountryTag>& GetDefenders() const { return _defenders; }
    void AddAttacker(const CCountryTag& tag, bool bHistory);
    void AddDefender(const CCountryTag& tag, bool bHistory);
    // The first entry of that tag leaves its side; false when it was not there.
    bool RemoveAttacker(const CCountryTag& tag, bool bHistory);
    bool RemoveDefender(const CCountryTag& tag, bool bHistory);
    // At least one attacker and one defender.
    bool IsActive() const { return !_attackers.IsEmpty() && !_defenders.IsEmpty(); }
    const CDate& GetLastActionDate() const { return _lastActionDate; }
    void SetLastActionDate(const CDate& date) { _lastActionDate = date; }

private:
    CString _sName;
    CList<CCountryTag> _attackers;
    CList<CCountryTag> _defenders;
    CDate _lastActionDate;      // the white peace comes three quiet years after it
};
