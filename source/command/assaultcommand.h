// CAssaultCommand ("assault", 670): turns the siege a unit takes part in into an assault. A
// player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CAssaultCommand : public CUnitOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ASSAULT_;

    CAssaultCommand();
    explicit CAssaultCommand(CUnit* pUnit);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The unit still exists and takes part in a siege that does not assault yet.
    bool IsValid() override;
};
