// CChangeIdeaCommand ("changeidea", 665): puts a national idea into one of the country's idea
// slots. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "value" (606) the slot, "idea"
// (622) the idea's name (a name that names no idea reads as none).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CIdea;

class CChangeIdeaCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGEIDEA_;

    CChangeIdeaCommand();
    CChangeIdeaCommand(const CCountryTag& country, const CIdea* pIdea, std::int32_t iSlot);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A real idea (not the null idea), a country that names a country, a slot of its idea list.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetSlot() const { return _iValue; }
    const CIdea* GetIdea() const { return _pIdea; }

private:
    CCountryTag _country; // "country"
    std::int32_t _iValue; // "value"; the idea slot
    const CIdea* _pIdea;  // "idea"; not owned; null when none
};
