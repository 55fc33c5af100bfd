// CDiplomaticAgreement: one dated agreement between two countries. The game's diplomacy list
// owns the agreements through shared pointers; relation records and history entries only hold
// weak links, so an agreement that the monthly update ends and drops can never be reached
// again through them. Activate and Deactivate link it into, or out of, the relation records
// of the two countries; they need the agreement to be owned by a shared pointer.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/persistent.h"

#include <cstdint>
#include <memory>

class CRelation;

class CDiplomaticAgreement : public CPersistent, public std::enable_shared_from_this<CDiplomaticAgreement>
{
public:
    CDiplomaticAgreement();
    ~CDiplomaticAgreement() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Run out by time on this game date.
    virtual bool IsExpired(const CDate& today) const = 0;
    // The keyword id of the kind.
    virtual std::uint32_t GetType() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // The end date and the cancel flag stay.
    void Set(const CCountryTag& first, const CCountryTag& second, const CDate& startDate);
    CCountryTag GetFirst() const { return _first; }
    CCountryTag GetSecond() const { return _second; }
    void SetFirst(const CCountryTag& tag) { _first = tag; }
    void SetSecond(const CCountryTag& tag) { _second = tag; }
    CDate GetStartDate() const { return _startDate; }
    CDate GetEndDate() const { return _endDate; }
    bool IsCancelled() const { return _bCancel; }
    void SetCancelled(bool bCancel) { _bCancel = bCancel; }

protected:
    // Sets the kind's link in first's record about second and second's about first; clearing
    // touches only a record whose link is this agreement.
    using CLinkSetter = void (CRelation::*)(const std::shared_ptr<CDiplomaticAgreement>&);
    void LinkBoth(CLinkSetter pSetter, bool bActivate);
    // Takes this agreement out of both records by the kind's own unlinking (the kinds that
    // keep a slot per direction).
    using CUnlinker = void (CRelation::*)(const CDiplomaticAgreement*);
    void UnlinkBoth(CUnlinker pUnlinker);
    // First and then second recompute their subject state and overlord.
    void RecomputeOverlords() const;

private:
    CCountryTag _first;         // the giving side of one-sided kinds
    CCountryTag _second;
    CDate _startDate;
    CDate _endDate;             // history files only; never written
    bool _bCancel;              // the form a history end entry writes
};
