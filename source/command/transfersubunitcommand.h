// CTransferSubunitCommand ("transfer_subunit", 844): moves one regiment or ship into another unit.
// A player's order for his own units. A command with client_only set does nothing on the authority
// and is never taken from a client.
//
// Fields, before the base keys: "unit" (522) the receiving unit's id block, "sub_unit" (848) as an
// id block and a line break, "client_only" (878) = yes only when set.
#pragma once

#include "command/countryorder.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "military/subunitref.h"
#include "session/command.h"

#include <cstdint>

class CSubUnit;
class CUnit;

class CTransferSubunitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_TRANSFER_SUBUNIT_;

    CTransferSubunitCommand();
    CTransferSubunitCommand(const CId& idUnit, CSubUnit* pSubUnit, bool bClientOnly);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The regiment or ship exists in a unit of a country and the receiving unit, when it
    // exists, belongs to the same owner; whether it may go over is the effect's. A receiving
    // id that names no unit yet passes: it may be a unit ordered in the same frame, and the
    // effect moves nothing while it is not there.
    bool IsValid() override;
    bool MayClientSend() const override;
    // Every field reads back as written ("client_only" is unset in a new order).
    bool ReadsBackUnchanged() const override;
    CCountryTag GetOrderingCountry() const override;
    // Never with client_only set.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CId& GetReceivingUnit() const { return _idUnit; }
    const CSubUnitRef& GetSubUnit() const { return _subUnit; }
    bool IsClientOnly() const { return _bClientOnly; }

private:
    CUnit* FindReceivingUnit() const;

    CId _idUnit;          // "unit"; the receiving unit
    CSubUnitRef _subUnit; // "sub_unit"
    bool _bClientOnly;    // "client_only"
};
