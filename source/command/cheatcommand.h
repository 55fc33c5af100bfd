// CCheatCommand ("debug", 288): what the single-player cheat console changes in the game, as an
// order through the session like any other, so that the screen writes no game state. It runs
// only in a single-player session: on every machine of a network game it is refused (logged,
// dropped), and a host never takes it from a client (MayClientSend stays no).
//
// Fields, after the base keys: "name" (26) the console word, "country" (513) the country it
// acts on, "province" (409) a province id, "amount" (532) a decimal amount, "type" (218) the
// technology table's tag.
//
// Words: "die" (the country's ruler dies), "native" (an uprising in the province), "cash"
// (5000 income in category 13), "stability" (+6), "prestige" (+0.175), "spy", "diplomat",
// "missionary", "merchant", "colonist" (five envoys of the kind), "discover", "undiscover",
// "revolt" (size 3), "invest" (the amount through the table's budget entry), "morehumans"
// (the amount as a count of placeholder players, at most the free player slots).
#pragma once

#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CCountry;

class CCheatCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DEBUG_;
    // Players a game may hold; "morehumans" fills at most the slots left.
    static constexpr int MAX_PLAYERS = 32;

    CCheatCommand();
    CCheatCommand(const CString& sWord, const CCountryTag& country, std::int32_t iProvince = -1, float fAmount = 0.0f,
                  const CString& sTable = CString());

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override { return false; }
    CCommand* Clone(const CString& sSessionName) const override;
    // A single-player session (the refusal logged), a known word, and the country or
    // province it needs.
    bool IsValid() override;

    // Whether the console word is one of this command's.
    static bool IsCheatWord(const CString& sWord);

    const CString& GetWord() const { return _sWord; }
    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetProvince() const { return _iProvince; }
    float GetAmount() const { return _fAmount; }
    const CString& GetTable() const { return _sTable; }

private:
    CCountry* FindCountry() const;
    bool NeedsProvince() const;

    CString _sWord;             // "name"
    CCountryTag _country;       // "country"
    std::int32_t _iProvince;    // "province"; -1 for none
    float _fAmount;             // "amount"
    CString _sTable;            // "type"
};
