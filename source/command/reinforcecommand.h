// CReinforceCommand ("reinforce", 843): the reinforcement order of the listed armies or navies;
// executing it changes no game state. A player's order for his own units: every listed unit
// must be his.
//
// Fields, before the base keys: one "unit" (522) id block and line break per listed unit, in list
// order.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CReinforceCommand : public CUnitListOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_REINFORCE_;

    CReinforceCommand();
    explicit CReinforceCommand(const CList<CUnit*>& apUnits);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // Every listed unit still exists and none is in battle; the list is not empty.
    bool IsValid() override;
};
