// CBurnColonyCommand ("burn_colony", 846): destroys the enemy colony a unit stands in and its
// country occupies. A player's order for his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break.
#pragma once

#include "command/colonyactioncommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CUnit;

class CBurnColonyCommand : public CColonyActionCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BURN_COLONY_;

    CBurnColonyCommand();
    explicit CBurnColonyCommand(CUnit* pUnit);

    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
};
