/*
 * Keeps the id and the three scope values of a firing and rebuilds a scope from them on demand.
 * Saving and loading both go through a temporary CEventScope, so the block is written and read by
 * the scope's own code.
 */
#include "event/eventfiring.h"

#include "event/eventscope.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CEventFiring::CEventFiring() : _iProvince(0), _iSeed(CEventScope::_DEFAULT_SEED_) {}

CEventFiring::CEventFiring(const CId& event, const CEventScope& scope)
    : _event(event), _country(scope.GetCountry()), _iProvince(scope.GetProvince()), _iSeed(scope.GetSeed())
{
}

CEventFiring::~CEventFiring() = default;

void CEventFiring::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteId(_KEYWORD_EVENT_, _event);
    CEventScope scope;
    FillScope(scope);
    writer.WriteObject(_KEYWORD_SCOPE_, scope);
}

void CEventFiring::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EVENT_:
        reader.ReadId(_event);
        break;
    case _KEYWORD_SCOPE_:
    {
        // A fresh scope for each block: a value the block leaves out becomes the scope's default,
        // and a repeated block replaces all three values.
        CEventScope scope;
        reader.ReadObject(scope);
        _country = scope.GetCountry();
        _iProvince = scope.GetProvince();
        _iSeed = scope.GetSeed();
        break;
    }
    default:
        reader.SkipValue();
        break;
    }
}

bool CEventFiring::Matches(const CId& event, const CEventScope& scope) const
{
    return _event == event && _country.GetIndex() == scope.GetCountry().GetIndex()
           && _iProvince == scope.GetProvince() && _iSeed == scope.GetSeed();
}

void CEventFiring::FillScope(CEventScope& scope) const
{
    scope.SetCountry(_country);
    scope.SetProvince(_iProvince);
    scope.SetSeed(_iSeed);
    // Reset last, when the firing's seed is already in place.
    scope.ResetRandom();
}
