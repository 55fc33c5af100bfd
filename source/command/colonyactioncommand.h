// CColonyActionCommand: what burn_colony and seize_colony share: a unit of a country at war with
// a colony's owner stands in the colony its country controls, and either burns it down to empty
// land or takes it over. The actor's infamy rises by a tenth of the colony value; the report
// names the old owner. A player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/unitordercommand.h"

#include <cstdint>

class CUnit;

class CColonyActionCommand : public CUnitOrderCommand
{
public:
    void Execute() override;
    // The unit still exists and its owner's colony test holds: not in battle, in a colony of
    // a country it is at war with, which it controls.
    bool IsValid() override;

protected:
    CColonyActionCommand(std::uint32_t iType, CUnit* pUnit, bool bBurn);

private:
    bool _bBurn; // burns the colony, else takes it
};
