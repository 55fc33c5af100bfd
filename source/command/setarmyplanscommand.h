// CSetArmyPlansCommand ("ordertype", 197): the computer player's planning values of a
// country's armies (where each gathers, its goal, whether it invades). They are saved with the
// army, so every machine must hold the same: only the authority's computer players post the
// command, at the end of their daily step, for the armies whose values changed, and every
// machine sets them when it executes. A static keyword that no other command or file uses names
// the type, so the dynamic keyword ids stay where they are.
//
// Fields, after the base keys: "country" (513) as the tag's letters, then per army "unit" (522)
// its id block, "staging_province" and "target" (province ids, 0 for none) and "invasion" = yes
// only when set; each "unit" starts the next entry. Never taken from a client.
#pragma once

#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>
#include <vector>

class CSetArmyPlansCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ORDERTYPE_;

    struct SEntry
    {
        CId _idArmy;
        std::int32_t _iStagingProvince = 0;
        std::int32_t _iTarget = 0;
        bool _bInvasion = false;
    };

    CSetArmyPlansCommand();
    explicit CSetArmyPlansCommand(const CCountryTag& country);

    void AddEntry(const SEntry& entry) { _aEntries.push_back(entry); }
    const std::vector<SEntry>& GetEntries() const { return _aEntries; }
    const CCountryTag& GetCountry() const { return _country; }

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Each entry whose army exists, is the country's and names provinces of the game (or 0)
    // sets the army's saved values; any other is skipped with a line in the AI log (an army
    // merged away before the command executed is no fault).
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country names a country.
    bool IsValid() override;
    bool MayClientSend() const override;
    // While the country's letters read back as its tag: the entries read back as written
    // ("invasion" is unset in a new entry).
    bool ReadsBackUnchanged() const override;

    // Whether the entry may be applied to the country's army; the reason when not.
    static bool CheckEntry(const CCountryTag& country, const SEntry& entry, const char*& pReason);

private:
    CCountryTag _country;           // "country"
    std::vector<SEntry> _aEntries;  // "unit", "staging_province", "target", "invasion" each
};
