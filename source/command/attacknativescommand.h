// CAttackNativesCommand ("attack_natives", 847): provokes the natives of the province a unit stands
// in into rising against it. A player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CAttackNativesCommand : public CUnitOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ATTACK_NATIVES_;

    CAttackNativesCommand();
    explicit CAttackNativesCommand(CUnit* pUnit);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The unit still exists, is not in battle and stands where natives live.
    bool IsValid() override;
};
