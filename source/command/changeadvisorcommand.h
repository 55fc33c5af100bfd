// CChangeAdvisorCommand ("change_advisor", 628): hires an advisor from the pool into a slot of the
// country's court, or (without an advisor) empties the slot. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "index" (629) the slot,
// "advisor" (584) an id block, only while the reference finds an advisor.
#pragma once

#include "command/commandrefs.h"
#include "command/countryorder.h"
#include "country/advisor.h"
#include "database/countrytag.h"
#include "foundation/idref.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CChangeAdvisorCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_ADVISOR_;

    CChangeAdvisorCommand();
    // A null advisor empties the slot.
    CChangeAdvisorCommand(const CCountryTag& country, CAdvisor* pAdvisor, std::int32_t iIndex);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the slot is not negative; the pool tests come with the
    // court.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetIndex() const { return _iIndex; }
    const CAdvisorRef& GetAdvisor() const { return _advisor; }

private:
    CCountryTag _country; // "country"
    std::int32_t _iIndex; // "index"; the slot, from 0
    CAdvisorRef _advisor; // "advisor"; written only while it finds an advisor
};
