// CCancelMovementCommand ("cancel_movement", 536): stops an army or navy where it stands. A
// player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CCancelMovementCommand : public CUnitOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CANCEL_MOVEMENT_;

    CCancelMovementCommand();
    explicit CCancelMovementCommand(CUnit* pUnit);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The unit still exists and has subunits; executing stops it (CUnit::StopMoving).
    bool IsValid() override;
    // The unit's id reads back as written.
    bool ReadsBackUnchanged() const override;
};
