// CLoanOrderCommand: what the orders on one of a country's loans share: the fields of every
// country order (CCountryOrderCommand), then "loan" (530), the loan's id block. The classes keep
// their own type and effect.
#pragma once

#include "command/commandrefs.h"
#include "command/countryordercommand.h"
#include "foundation/idref.h"

#include <cstdint>

class CLoanOrderCommand : public CCountryOrderCommand
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A loan is registered under the id and stands in the country's own list.
    bool IsValid() override;

    const CLoanRef& GetLoan() const { return _loan; }

protected:
    explicit CLoanOrderCommand(std::uint32_t iType);
    CLoanOrderCommand(std::uint32_t iType, const CCountryTag& country, CLoan* pLoan);

private:
    CLoanRef _loan; // "loan"
};
