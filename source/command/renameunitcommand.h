// CRenameUnitCommand ("rename_unit", 860): gives an army or navy a new name. A player's order for
// his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break, "name" (26) quoted.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>

class CUnit;

class CRenameUnitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_RENAME_UNIT_;

    CRenameUnitCommand();
    CRenameUnitCommand(CUnit* pUnit, const CString& sName);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The unit still exists.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CUnitRef& GetUnit() const { return _unit; }
    const CString& GetName() const { return _sName; }

private:
    CUnitRef _unit; // "unit"
    CString _sName; // "name"
};
