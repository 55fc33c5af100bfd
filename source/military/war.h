// CWar: one war, running or ended: its name, its two sides (the first of each leads it), the
// battles it counts, its own dated history, a succession target and the day of its last
// action. The sides are kept here only, as tags; the history's entries change them by their
// tag texts, which are resolved through the country database (an unknown tag is dropped
// with a log line).
//
// Promises:
// - joining and leaving go through AddAttacker, AddDefender, RemoveAttacker and
//   RemoveDefender, which set the relation records of every pair of opposing members to the
//   war (or to none), set the war ally flags within a side and rebuild both countries' war
//   state; a country stands at most once on a side and never on both sides at once (joining
//   the other side is refused with an Error line);
// - a join never overwrites a pair's link to another war: it is reported on the Error
//   channel and that pair keeps its war;
// - the battle results are owned by the history's battle entries; the war only lists them;
// - the name is display text; nothing compared between machines reads it.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "history/warhistorytarget.h"

#include <memory>
#include <vector>

class CBattleResult;
class CWarHistory;

class CWar : public CPersistent, public CWarHistoryTarget
{
public:
    // The longest name a save may give a war; a longer one is cut there (logged).
    static constexpr std::size_t MAX_NAME_BYTES = 256;

    CWar();
    // A war read from the history files: its history links into the global war root.
    explicit CWar(CWarHistoryBlock* pGlobalRoot);
    ~CWar() override;

    // name, history, each attacker, each defender, the succession target (when there is
    // one), the last action date. A war written twice over with nothing of that changed
    // (an ended one) keeps its binary bytes and gives them again while it stays so.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A loaded game's war lists the battles of its history.
    void PostRead() override;

    const CList<CCountryTag>& GetAttackers() const { return _attackers; }
    const CList<CCountryTag>& GetDefenders() const { return _defenders; }
    bool IsAttacker(const CCountryTag& tag) const;
    bool IsDefender(const CCountryTag& tag) const;
    // A country already on that side is not added again. With bNotify, outside a succession
    // war, a side led by a computer country (or an empty side) takes the new member as its
    // leader, with the ally take-over message.
    void AddAttacker(const CCountryTag& tag, bool bHistory, bool bNotify = false);
    void AddDefender(const CCountryTag& tag, bool bHistory, bool bNotify = false);
    // That tag leaves its side; false when it was not there (its links with the other side
    // are cleared and the history entry is made all the same).
    bool RemoveAttacker(const CCountryTag& tag, bool bHistory);
    bool RemoveDefender(const CCountryTag& tag, bool bHistory);
    // With the flag, the war lists the battle and its history takes it over in a battle
    // entry dated today; without it nothing changes and the battle is dropped.
    void AddBattle(std::unique_ptr<CBattleResult> pBattle, bool bHistory);
    const std::vector<const CBattleResult*>& GetBattleResults() const { return CWarHistoryTarget::GetBattles(); }
    // Takes the entry over, in a new block of the war's history dated with the date.
    void AddHistoryEntry(CWarHistory* pEntry, const CDate& date);
    // The history's side changes, by tag text.
    void AddAttacker(const CString& sTag) override;
    void RemoveAttacker(const CString& sTag) override;
    void AddDefender(const CString& sTag) override;
    void RemoveDefender(const CString& sTag) override;
    void InsertAttacker(const CString& sTag, int iPosition) override;
    void InsertDefender(const CString& sTag, int iPosition) override;
    int FindAttacker(const CString& sTag) const override;
    int FindDefender(const CString& sTag) const override;
    std::vector<CString> GetAttackerTexts() const override;
    std::vector<CString> GetDefenderTexts() const override;
    // At least one attacker and one defender.
    bool IsActive() const override { return HasBothSides(); }
    bool HasBothSides() const { return !_attackers.IsEmpty() && !_defenders.IsEmpty(); }
    bool ReadsSavedBattles() const override;
    const CDate& GetLastActionDate() const { return _lastActionDate; }
    void SetLastActionDate(const CDate& date) { _lastActionDate = date; }
    // The whole years the war has run, to today, beyond its first ten. A long war wears both
    // sides down: the peace rules weigh each such year as a month without action, which a
    // war of ceaseless skirmishes or sieges never has.
    int GetYearsWorn() const;
    // The date of the last history block dated after year 1; the default date when none.
    CDate GetLastHistoryDate() const;
    // The tag joined either side at some time, by the war's history (an ended war keeps no
    // sides).
    bool HasTakenPart(const CCountryTag& tag) const;

    // A succession war's target ("---" otherwise).
    bool IsSuccessionWar() const { return _successionTarget.NamesCountry(); }
    CCountryTag GetSuccessionTarget() const { return _successionTarget; }
    void SetSuccessionTarget(const CCountryTag& tag) { _successionTarget = tag; }

    // --- war score and names (warscore.cpp) ---
    // The score of a against b, -100..100 (+-100 only by full occupation, otherwise -99..99);
    // a tag that is not an attacker counts as a defender. 0 while a side is empty.
    int CalcWarScore(const CCountryTag& a, const CCountryTag& b) const;
    // The lines of that score, for the peace window; empty on a full occupation or while a
    // side is empty.
    CString GetWarScoreText(const CCountryTag& a, const CCountryTag& b) const;
    // The battles' part, from the attackers' side: each weighs at most one point.
    int CalcBattleScore() const;
    // q is wholly in the hands of p's side (of p alone, when p does not lead side).
    static bool IsFullyOccupied(const CCountryTag& p, const CList<CCountryTag>& side, const CCountryTag& q);
    // The war values of the provinces of the list held by p's side (or by p alone).
    static int SumHeldProvinceValue(const std::vector<int>& aiProvinces, const CCountryTag& p, const CList<CCountryTag>& side);
    static CString GetProvinceScoreText(const std::vector<int>& aiProvinces, const CCountryTag& p,
                                        const CList<CCountryTag>& side, int iSign);
    CString GetBattleScoreText(int iSign) const;
    // The first name of the kind's pattern, with an ordinal in front from the second on, that
    // no active or previous war bears.
    void CreateName(bool bSuccession, bool bCasusBelli);
    // The ordinal text in front of a repeated name: empty for 1, "2" + the "ND" text + " ".
    static CString GetOrderText(int iOrder);
    // --- end of war score and names ---

private:
    // The known country of the text, or the null tag after logging it as unknown.
    CCountryTag ResolveTag(const CString& sTag, const char* pSide) const;
    // At the position (0 the leader), or at the end past the last; not when already there.
    bool InsertAt(bool bAttackers, const CCountryTag& tag, int iPosition);
    // The joining steps after the member is in its list: ally flags, history, enemy links.
    void LinkMember(const CCountryTag& tag, bool bAttacker);
    // The leaving steps after the member is out of its list.
    void UnlinkMember(const CCountryTag& tag, bool bAttacker);
    void Add(const CCountryTag& tag, bool bAttacker, bool bHistory, bool bNotify);
    bool Remove(const CCountryTag& tag, bool bAttacker, bool bHistory);
    // The ally take-over message of a new leader of the side.
    void SendTakeOverMessage(const CCountryTag& tag, bool bAttacker) const;

    // What WriteMembers wrote last and from what.
    struct SWriteCache;
    void WriteMembersAfresh(CPersistentWriter& writer) const;

    CDate _lastActionDate;      // the white peace comes three quiet years after it
    CList<CCountryTag> _attackers;
    CList<CCountryTag> _defenders;
    CCountryTag _successionTarget;
    bool _bReading = false;     // a save's member is being added
    mutable std::unique_ptr<SWriteCache> _pWriteCache;
};
