// CScopeTarget: a key that switches the scope of the block it opens: a country tag, a
// province number, or one of owner, controller, emperor, ally, this, capital_scope and
// sea_zone. Built from the key token of a block; held by value by the scope trigger and the
// scope effect.
//
// Resolve gives the derived scope, a copy of the given one (its root kept) with the country or
// the province replaced, or marked invalid when the target names nothing there (no ally), or
// unresolved and invalid for a key that is no target at all. Only ally draws, from the given
// scope's own generator; the game's synchronised generator is never touched.
#pragma once

#include "database/countrytag.h"
#include "foundation/token.h"

#include <cstdint>

class CEventScope;

class CScopeTarget
{
public:
    CScopeTarget();
    explicit CScopeTarget(const CToken& key);

    // The scope the target speaks of, seen from the given one.
    CEventScope Resolve(CEventScope& scope) const;
    // Resolve into a copy of the given scope made before: changes its country, province and
    // flags as Resolve changes those of the copy it makes.
    void Aim(CEventScope& scope, CEventScope& result) const;
    // The key is a target: a number, a target keyword or a country's tag. Resolve then never
    // marks the result unresolved.
    bool IsTarget() const;
    // Resolve draws from the given scope's generator (ally).
    bool DrawsFromScope() const;

    const CToken& GetToken() const { return _token; }
    std::int32_t GetProvince() const { return _iProvince; }
    const CCountryTag& GetCountry() const { return _country; }

private:
    CToken _token;              // the key as read
    std::int32_t _iProvince;    // the number of an integer key; 0 otherwise
    CCountryTag _country;       // the country of a three-letter key; "---" otherwise
};
