// CChangeIdeaCommand ("changeidea", 665): puts a national idea into one of the country's idea
// slots. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "value" (606) the slot,
// "idea" (622) the idea's name (a name that names no idea reads as none).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CIdea;

class CChangeIdeaCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGEIDEA_;

    CChangeIdeaCommand();
    CChangeIdeaCommand(const CCountryTag& country, CIdea* pIdea, std::int32_t iSlot);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Replacing a real idea costs 3 stability and runs a revolt pass with the bonus of how far
    // stability would fall below 0; then the slot, the rebuilds and the report.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // A real idea the country does not hold yet, a country that names a country, a slot of
    // its idea list.
    bool IsValid() override;

    std::int32_t GetSlot() const { return _iValue; }
    const CIdea* GetIdea() const { return _pIdea; }

private:
    std::int32_t _iValue; // "value"; the idea slot
    CIdea* _pIdea;        // "idea"; not owned; null when none
};
