// CMergeUnitsCommand ("merge_units", 842): joins armies or navies into the first listed one. A
// player's order for his own units: every listed unit must be his.
//
// Fields, before the base keys: one "unit" (522) id block and line break per listed unit, in list
// order.
#pragma once

#include "command/unitordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CMergeUnitsCommand : public CUnitListOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_MERGE_UNITS_;

    CMergeUnitsCommand();
    explicit CMergeUnitsCommand(const CList<CUnit*>& apUnits);

    // The first unit found takes the others' regiments or ships, carried armies and the
    // better leader; the others are deleted. A unit of the other kind than the first, or one
    // listed twice, is left as it is.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // Every listed unit still exists, and the owners' merge test holds: two units at least,
    // none in battle, all in the first one's province.
    bool IsValid() override;
    // The units' ids read back as written, in their order.
    bool ReadsBackUnchanged() const override;
};
