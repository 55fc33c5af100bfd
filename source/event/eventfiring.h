// CEventFiring: one firing of an event that waits for its answer: the event's id and the
// scope it fired in (country, province, seed), as the answering select_event_option command
// carries them. Written in a save as an "event" block holding "event" (the id block) and
// "scope"; read back as the same fields, checked only by whoever takes them in.
#pragma once

#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/persistent.h"

#include <cstdint>

class CEventScope;

class CEventFiring : public CPersistent
{
public:
    CEventFiring();
    CEventFiring(const CId& event, const CEventScope& scope);
    ~CEventFiring() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The same event in a scope of the same country (by index), province and seed.
    bool Matches(const CId& event, const CEventScope& scope) const;
    // The scope takes the firing's country, province and seed; its generator is reset.
    void FillScope(CEventScope& scope) const;

    const CId& GetEvent() const { return _event; }
    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetProvince() const { return _iProvince; }
    std::int32_t GetSeed() const { return _iSeed; }

private:
    CId _event;
    CCountryTag _country;
    std::int32_t _iProvince;
    std::int32_t _iSeed;
};
