// The iterating effects: their lines run once for every country (any_country) or every owned
// neighbouring province (any_neighbor_province) that passes the block's limit, or once for one
// such country (random_country) or owned province (random_owned) picked with the scope's own
// generator. Each runs its lines in a copy of the given scope with the country or the province
// replaced; the root is kept, so `this` still speaks of the scope the block started from.
//
//   any_country = { limit = { <conditions> } <effects> }
//
// Several limit blocks add to one condition; an empty limit always holds. The given scope's
// own country is never one of the countries visited. None of these has a line of its own.
#pragma once

#include "event/effectlist.h"
#include "event/effectregistry.h"
#include "event/triggerlist.h"

class CLimitedEffect : public CEffectList
{
public:
    // limit reads conditions; every other key is an effect of the block.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CTriggerList& GetLimit() const { return _limit; }

protected:
    // The limit holds in the scope (tested in a copy of it).
    bool Admits(const CEventScope& scope) const;
    // The effects' tooltips in the scope.
    CString DescribeIn(CEventScope& scope) const { return CEffectList::GetTooltip(scope); }
    // Every other country in database order, then every owned neighbour of the scope's
    // province in adjacency order, whose scope passes the limit: visited in that scope (the
    // limit tested in it first), one after the other.
    template <typename FVisit>
    void ForEachOtherCountry(const CEventScope& scope, FVisit visit) const;
    template <typename FVisit>
    void ForEachOwnedNeighbour(const CEventScope& scope, FVisit visit) const;

private:
    CTriggerList _limit;
};

class CAnyCountryEffect : public CLimitedEffect
{
public:
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

class CAnyNeighborProvinceEffect : public CLimitedEffect
{
public:
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

class CRandomCountryEffect : public CLimitedEffect
{
public:
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

class CRandomOwnedEffect : public CLimitedEffect
{
public:
    void Execute(CEventScope& scope) const override;
    CString GetTooltip(CEventScope& scope) const override;
};

void RegisterScopeBlockEffects(CEffectTable& table);
