// CRenameSubUnitCommand ("rename_sub_unit", 861): gives a regiment or ship a new name. Nothing
// builds it yet; it executes when received. A player's order for his own unit.
//
// Fields, before the base keys: "sub_unit" (848) as an id block and a line break, "name" (26)
// quoted.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "military/subunitref.h"
#include "session/command.h"

#include <cstdint>

class CSubUnit;

class CRenameSubUnitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_RENAME_SUB_UNIT_;

    CRenameSubUnitCommand();
    CRenameSubUnitCommand(CSubUnit* pSubUnit, const CString& sName);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The sub-unit still exists.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CSubUnitRef& GetSubUnit() const { return _subUnit; }
    const CString& GetName() const { return _sName; }

private:
    CSubUnitRef _subUnit; // "sub_unit"
    CString _sName;       // "name"
};
