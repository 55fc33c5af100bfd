// CDisbandUnitCommand ("disband_unit", 840): dissolves a whole army or navy, with the owner's
// report. A player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CDisbandUnitCommand : public CUnitOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DISBAND_UNIT_;

    CDisbandUnitCommand();
    explicit CDisbandUnitCommand(CUnit* pUnit);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The unit still exists and is not in battle.
    bool IsValid() override;
};
