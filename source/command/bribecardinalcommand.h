// CBribeCardinalCommand ("bribe_cardinal", 834): one attempt of a country to buy a cardinal of the
// curia. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "cardinal" (833) the
// cardinal's id block.
#pragma once

#include "command/countryordercommand.h"
#include "country/cardinal.h"
#include "foundation/id.h"
#include "foundation/idref.h"
#include "foundation/keywords.h"

#include <cstdint>

class CBribeCardinalCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BRIBE_CARDINAL_;

    CBribeCardinalCommand();
    CBribeCardinalCommand(const CCountryTag& country, CCardinal* pCardinal);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // One draw (caller id 25) below the chance buys the cardinal; the briber pays in any case
    // and its prestige moves by a define either way.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The cardinal is found by its id, the briber names a country of the game, and the
    // cardinal can be bribed by it.
    bool IsValid() override;

    const CIdRef<CCardinal>& GetCardinal() const { return _cardinal; }

private:
    CIdRef<CCardinal> _cardinal; // "cardinal"; looked up at every use
};
