// CDiplomacy: the agreements in force between countries, in the order they were added, and
// the diplomacy's own history. Its block is the save's diplomacy: every agreement that is not
// cancelled under its kind's keyword, then the history when it has any.
//
// Promises:
// - the list holds the agreements through shared pointers; relation records and history
//   records link them weakly, so an agreement taken out of the list and held by nobody else
//   is freed and reads as absent everywhere;
// - AddRelation and RemoveRelation do not activate or deactivate: the caller links the
//   agreement into the relation records (Activate) or out of them (Deactivate) itself;
//   reading a saved agreement appends and activates it;
// - with the history flag, a change of one of the five kinds history knows (alliance, royal
//   marriage, union, vassal, casus belli) is recorded as a start or end entry dated today;
// - the reset empties the list and the history; history records a starting game linked in
//   are dropped, not deleted (the history database owns them).
#pragma once

#include "country/agreementowner.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "history/diplomatichistory.h"

#include <cstdint>
#include <memory>

class CDiplomaticAgreement;

class CDiplomacy : public CPersistent, public CAgreementOwner
{
public:
    CDiplomacy();
    ~CDiplomacy() override;
    CDiplomacy(const CDiplomacy&) = delete;
    CDiplomacy& operator=(const CDiplomacy&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game.
    void Reset();

    // Appends the agreement; a null pointer is ignored.
    void AddRelation(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, bool bHistory);
    // Puts the agreement at that position (0 the first; -1 or past the end: last), without
    // history; a null pointer is ignored.
    void InsertRelation(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, int iPosition);
    // The position of the agreement in the list, -1 when it is not there.
    int FindPosition(const CDiplomaticAgreement* pAgreement) const;
    // Takes the first node holding exactly this object out of the list (only marked while
    // the list is walked); false, and nothing recorded, when it is not there.
    bool RemoveRelation(const CDiplomaticAgreement* pAgreement, bool bHistory);
    // The monthly update's end of an agreement: out of the list, no history.
    void RemoveAgreement(CDiplomaticAgreement* pAgreement) override;
    // An agreement's end in one step: unlinked from the relation records, out of the list
    // (with the history flag, recorded) and let go, so that it is freed unless a history
    // entry still holds it. An alliance takes a union between the same two with it. Null, or
    // an agreement not in the list, changes nothing.
    void EndAgreement(CDiplomaticAgreement* pAgreement, bool bHistory);
    bool Contains(const CDiplomaticAgreement* pAgreement) const;
    const CList<std::shared_ptr<CDiplomaticAgreement>>& GetRelations() const { return _lRelations; }

    CDiplomaticHistoryBlock& GetHistory() { return _history; }
    const CDiplomaticHistoryBlock& GetHistory() const { return _history; }
    // Takes the entry over, in a new dated block of the history, so that its date survives
    // a save.
    void AddHistoryEntry(CDiplomaticHistory* pEntry, const CDate& date);

    // A new agreement of the kind of that keyword (one of the nine), or null.
    static std::shared_ptr<CDiplomaticAgreement> MakeAgreement(std::uint32_t iType);

private:
    // The history's start (or end) entry of the agreement, when its kind is one history knows.
    void RecordHistory(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, bool bEnd);

    CList<std::shared_ptr<CDiplomaticAgreement>> _lRelations;   // in the order added
    CDiplomaticHistoryBlock _history;                           // own entries and linked records
};
