// CChangeFogCommand ("changefog", 673): changes the country's form of government. A player's order
// for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "government" (449) the
// government's name (a name that names none reads as none).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CGovernment;

class CChangeFogCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGEFOG_;

    CChangeFogCommand();
    CChangeFogCommand(const CCountryTag& country, CGovernment* pGovernment);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A new republic ends its royal marriages; the government, the stability cost of twice
    // the conversion value (at least 1), the next change date, the rebuilds, the report.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the government is one of the database.
    bool IsValid() override;

    const CGovernment* GetGovernment() const { return _pGovernment; }

private:
    CGovernment* _pGovernment; // "government"; not owned; null when none
};
