// CMergeUnitsCommand ("merge_units", 842): joins armies or navies into the first listed one. A
// player's order for his own units: every listed unit must be his.
//
// Fields, before the base keys: one "unit" (522) id block and line break per listed unit, in list
// order.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "foundation/list.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>

class CUnit;

class CMergeUnitsCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_MERGE_UNITS_;

    CMergeUnitsCommand();
    explicit CMergeUnitsCommand(const CList<CUnit*>& apUnits);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // Every listed unit still exists and the list is not empty.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CList<CUnitRef>& GetUnits() const { return _units; }

private:
    CList<CUnitRef> _units; // "unit"; in the order given
};
