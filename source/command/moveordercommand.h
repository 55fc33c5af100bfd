// CMoveOrderCommand ("move_order", 521): send an army or navy to a province, replacing its
// route (clear) or appending a leg to it. A player's own order: a client may send it.
//
// Fields, written before the base keys (as every unit order does): "unit" (522) as an id
// block and a line break, "province" (409, the target), "location" (459, where the unit
// stood when the order was given; carried, never consulted), then "clear" (879) = yes only
// when set. "province" reads through a plain text-to-integer conversion, so a value that is
// no number gives 0 and the order is dropped.
//
// Valid while the unit exists with subunits, the target is a province of the game other than
// 0 that the unit may go to, and the unit's path search finds a way there from where it
// stands. Executing searches from the route's end when appending to a moving unit's route,
// else from its location, and installs the way (the start first) with CUnit::SetPath; a
// search that finds nothing empties the route when clearing and leaves it otherwise.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "military/unitpathsearch.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>
#include <memory>
#include <vector>

class CUnit;

class CMoveOrderCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_MOVE_ORDER_;

    CMoveOrderCommand();
    // Records the province the unit stands in as the origin (0 without a location).
    CMoveOrderCommand(CUnit* pUnit, std::int32_t iTarget, bool bClear);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // See the class comment.
    bool IsValid() override;
    bool MayClientSend() const override;
    // Every field reads back as written ("clear" is unset in a new order).
    bool ReadsBackUnchanged() const override;
    CCountryTag GetOrderingCountry() const override;

    // A way to the target its sender found: the provinces after the unit's own before the
    // target, the first iCount of pWay. Never sent; the check walks it before it searches.
    // When the unit's own search found pWay from where the unit stands (the target next on
    // it) and the unit given is the one registered under its id, the check takes both as
    // they are while that search's proof holds.
    void SetWay(std::shared_ptr<const std::vector<std::int32_t>> pWay, std::size_t iCount,
                const CUnitPathSearch::SKeptProof& proof = {});

    const CUnitRef& GetUnit() const { return _unit; }
    std::int32_t GetTarget() const { return _iTarget; }
    std::int32_t GetOrigin() const { return _iOrigin; }
    bool IsClear() const { return _bClear; }

private:
    // Whether the unit's search from iFrom reaches the target (bProven: by the way given, see
    // SetWay).
    bool Reaches(const CUnit& unit, std::int32_t iFrom, bool bProven) const;

    CUnitRef _unit;         // "unit"
    std::int32_t _iTarget;  // "province"; 0 = none
    bool _bClear;           // "clear": the new route replaces the old one
    std::int32_t _iOrigin;  // "location"
    std::shared_ptr<const std::vector<std::int32_t>> _pWay;  // see SetWay; may be null
    std::size_t _iWayCount; // the provinces of _pWay before the target
    CUnitPathSearch::SKeptProof _proof;     // of the search that found _pWay
};
