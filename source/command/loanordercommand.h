// CLoanOrderCommand: what the orders on one of a country's loans share: written after the base
// keys as "country" (513), the tag's letters, and "loan" (530), the loan's id block; a player's
// order for his own country. The classes keep their own type and effect.
#pragma once

#include "command/commandrefs.h"
#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/idref.h"
#include "session/command.h"

#include <cstdint>

class CLoanOrderCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    // A loan is registered under the id and stands in the country's own list.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CLoanRef& GetLoan() const { return _loan; }

protected:
    explicit CLoanOrderCommand(std::uint32_t iType);
    CLoanOrderCommand(std::uint32_t iType, const CCountryTag& country, CLoan* pLoan);

private:
    CCountryTag _country; // "country"
    CLoanRef _loan;       // "loan"
};
