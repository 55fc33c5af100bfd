// CChangePoliciesCommand ("changepolicies", 666): every domestic policy slider of the country at
// once. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "data" (280) the block of
// slider positions (none written when empty).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>
#include <vector>

class CChangePoliciesCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGEPOLICIES_;

    CChangePoliciesCommand();
    CChangePoliciesCommand(const CCountryTag& country, const std::vector<std::int32_t>& aiData);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The positions (clamped by the settings), the next change date, 1 stability, the rebuilds.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country names a country whose next policy change is due, with one position for
    // each of its policy settings, each within -5..+5.
    bool IsValid() override;
    // While the country's letters read back as its tag: the settings go as integers.
    bool ReadsBackUnchanged() const override;

    const std::vector<std::int32_t>& GetData() const { return _aiData; }

private:
    std::vector<std::int32_t> _aiData; // "data"; one position per policy setting
};
