// CHistoryAgreement: one agreement between two countries as history reads and writes it
// (first, second, start_date, end_date, cancel) with its kind's keyword. Held through shared
// pointers by the entries made for it (a start and an end entry share one) and by a plain
// diplomacy target that has it in effect. The game's diplomacy puts a live agreement of its
// own in force for it and keeps only a weak link here, so a live agreement the game ended
// (the monthly update drops expired ones) is never reached again through the record.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/date.h"
#include "foundation/persistent.h"
#include "foundation/persistentchange.h"
#include "foundation/string.h"

class CHistoryAgreement : public CPersistent
{
public:
    explicit CHistoryAgreement(std::uint32_t iType);
    // Tags as their letters; the end date stays the default date.
    CHistoryAgreement(std::uint32_t iType, const CString& sFirst, const CString& sSecond, const CDate& startDate);
    ~CHistoryAgreement() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // The members as they are with the cancel flag given.
    void WriteMembers(CPersistentWriter& writer, bool bCancel) const;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The history roots that write this agreement learn of its changes.
    void ClaimMark(const CChangeWatch& watch) const { _mark.Claim(watch); }

    std::uint32_t GetType() const { return _iType; }
    const CString& GetFirst() const { return _sFirst; }
    const CString& GetSecond() const { return _sSecond; }
    CDate GetStartDate() const { return _startDate; }
    CDate GetEndDate() const { return _endDate; }
    bool IsCancelled() const { return _bCancel; }
    void SetCancelled(bool bCancel);

    // The live agreement in force for this record, or null when there is none (never put in
    // force, taken out again, or ended and freed by the game).
    std::shared_ptr<void> GetLive() const { return _pLive.lock(); }
    void SetLive(const std::shared_ptr<void>& pLive) { _pLive = pLive; }
    // Where the live agreement stood in the game's list when history last took it out, so
    // that undoing that puts it back in its place; -1 for the end of the list.
    int GetLivePosition() const { return _iLivePosition; }
    void SetLivePosition(int iPosition) { _iLivePosition = iPosition; }

private:
    std::uint32_t _iType;
    CString _sFirst = "---";
    CString _sSecond = "---";
    CDate _startDate;
    CDate _endDate;
    bool _bCancel = false;
    std::weak_ptr<void> _pLive;     // owned by the game's diplomacy while in force
    int _iLivePosition = -1;
    CChangeMark _mark;              // told of every change of what the agreement writes
};
