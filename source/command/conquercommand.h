// CConquerCommand ("conquercommand", 410): hands one province to a country outright, owner and
// controller together. Nothing builds it; it executes when it arrives. Never taken from a client.
//
// Fields, after the base keys: "province" (409) an integer (a text that is no number reads as 0),
// "owner" (407) as the tag's letters.
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CConquerCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CONQUERCOMMAND_;

    CConquerCommand();
    CConquerCommand(std::int32_t iProvince, const CCountryTag& owner);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The owner is not "---" and the province is one of the game.
    bool IsValid() override;

    std::int32_t GetProvince() const { return _iProvince; }
    const CCountryTag& GetOwner() const { return _owner; }

private:
    std::int32_t _iProvince; // "province"
    CCountryTag _owner;      // "owner"; the new owner
};
