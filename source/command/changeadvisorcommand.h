// CChangeAdvisorCommand ("change_advisor", 628): hires an advisor from the pool into a slot of the
// country's court, or (without an advisor) empties the slot. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "index" (629) the slot,
// "advisor" (584) an id block, only while the reference finds an advisor.
#pragma once

#include "command/commandrefs.h"
#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CAdvisor;

class CChangeAdvisorCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_ADVISOR_;

    CChangeAdvisorCommand();
    // A null advisor empties the slot.
    CChangeAdvisorCommand(const CCountryTag& country, CAdvisor* pAdvisor, std::int32_t iIndex);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A replaced or dismissed advisor goes back to the pool (the placeholder of an empty slot
    // never does); the new one joins at the end of the list; a country a player holds pays.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country's letters read back as its tag; an advisor is written while found, and none
    // is unset in a new order.
    bool ReadsBackUnchanged() const override;
    // The country names a country and the slot is not negative; a hire names an advisor who
    // waits in the pool, for a slot the country has or a free one.
    bool IsValid() override;

    std::int32_t GetIndex() const { return _iIndex; }
    const CAdvisorRef& GetAdvisor() const { return _advisor; }

private:
    std::int32_t _iIndex; // "index"; the slot, from 0
    CAdvisorRef _advisor; // "advisor"; written only while it finds an advisor
};
