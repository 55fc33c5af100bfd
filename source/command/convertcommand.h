// CConvertCommand ("convert", 660): changes the country's state religion. A player's order for his
// own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "religion" (404) the
// religion's name (a name that names none reads as none).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CReligion;

class CConvertCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CONVERT_;

    CConvertCommand();
    CConvertCommand(const CCountryTag& country, CReligion* pReligion);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Stability, every country's relation and alliance, the reports, the cardinals, and last
    // the state religion.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country that may convert to the religion, one of the database.
    bool IsValid() override;

    const CReligion* GetReligion() const { return _pReligion; }

private:
    CReligion* _pReligion; // "religion"; not owned; null when none
};
