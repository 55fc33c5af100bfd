// CWar: one war, running or ended: its name, its two sides, its own history and the day of
// its last action. The history's war entries drive it like any war history target: their
// side changes name countries by their tag texts, which it resolves through the country
// database (an unknown tag is dropped with a log line), so the tag lists and the texts the
// history sees always agree. A country stands at most once on each side.
// Its block in a save holds the name, the tags of both sides and that day; the military
// subsystem adds the rest.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "history/warhistorytarget.h"

class CHistoryRecord;
class CWarHistory;

class CWar : public CPersistent, public CWarHistoryTarget
{
public:
    CWar();
    // A war read from the history files: its history links into the global war root.
    explicit CWar(CWarHistoryBlock* pGlobalRoot);
    ~CWar() override;

    // name, the history (when it has any), each attacker, each defender, the last action date.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A loaded game's war lists the battles of its history.
    void PostRead() override;

    const CList<CCountryTag>& GetAttackers() const { return _attackers; }
    const CList<CCountryTag>& GetDefenders() const { return _defenders; }
    // A country already on that side is not added again.
    void AddAttacker(const CCountryTag& tag, bool bHistory);
    void AddDefender(const CCountryTag& tag, bool bHistory);
    // That tag leaves its side; false when it was not there (the history entry is made all
    // the same).
    bool RemoveAttacker(const CCountryTag& tag, bool bHistory);
    bool RemoveDefender(const CCountryTag& tag, bool bHistory);
    // With the flag, the war lists the battle and its history takes it over in a battle
    // entry; without it nothing changes (history hands its battles over itself) and the
    // battle is dropped.
    void AddBattle(std::unique_ptr<CHistoryRecord> pBattle, bool bHistory);
    // Takes the entry over, in a new block of the war's history dated with the date.
    void AddHistoryEntry(CWarHistory* pEntry, const CDate& date);
    // The history's side changes, by tag text.
    void AddAttacker(const CString& sTag) override;
    void RemoveAttacker(const CString& sTag) override;
    void AddDefender(const CString& sTag) override;
    void RemoveDefender(const CString& sTag) override;
    void InsertAttacker(const CString& sTag, int iPosition) override;
    void InsertDefender(const CString& sTag, int iPosition) override;
    // At least one attacker and one defender.
    bool IsActive() const { return !_attackers.IsEmpty() && !_defenders.IsEmpty(); }
    const CDate& GetLastActionDate() const { return _lastActionDate; }
    void SetLastActionDate(const CDate& date) { _lastActionDate = date; }

private:
    // The known country of the text, or the null tag after logging it as unknown.
    CCountryTag ResolveTag(const CString& sTag, const char* pSide) const;
    // At the position (0 the leader), or at the end past the last; not when already there.
    static bool InsertAt(CList<CCountryTag>& side, const CCountryTag& tag, int iPosition);

    CList<CCountryTag> _attackers;
    CList<CCountryTag> _defenders;
    CDate _lastActionDate;      // the white peace comes three quiet years after it
};
