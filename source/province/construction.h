// CConstruction: work in progress in a province (a unit, a building, a colonist or a
// missionary), owned by the province it stands in. The base keeps what the province asks of
// every kind: the country it works for, its province, its dates, and the daily steps; the
// kinds bring their own progress, completion and save block.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/persistent.h"

#include <cstdint>

class CProvince;

class CConstruction : public CPersistent
{
public:
    CConstruction();
    ~CConstruction() override;

    // The keyword of the kind's save block (colony_construction, building_construction,
    // military_construction, missionary_construction); 0 for none, which is not saved.
    virtual std::uint32_t GetKindKeyword() const;
    virtual bool IsMilitary() const;
    // The end date has come: true when the work is done and may be deleted.
    virtual bool Complete();
    // A day of work before the end date.
    virtual void UpdateProgress(const CDate& today);
    // Reconnects what the save named by id once every block is read.
    virtual void PostLoad();

    const CCountryTag& GetCountry() const { return _country; }
    virtual void SetCountry(const CCountryTag& tag) { _country = tag; }
    CProvince* GetProvince() const { return _pProvince; }
    void SetProvince(CProvince* pProvince) { _pProvince = pProvince; }
    const CDate& GetStartDate() const { return _startDate; }
    const CDate& GetEndDate() const { return _endDate; }
    void SetDates(const CDate& start, const CDate& end);

private:
    CCountryTag _country;       // the country it works for
    CProvince* _pProvince;      // where it stands; not owned
    CDate _startDate;
    CDate _endDate;             // completes on this day
};
