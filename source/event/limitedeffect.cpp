/*
 * Runs a block of effect lines in copies of a scope that stand on another country or province,
 * once the block's limit holds there. The visiting blocks run the lines for one candidate before
 * testing the next, so a later limit sees what earlier lines changed. The random blocks gather all
 * passing candidates first, then draw one and run the lines once. Each tooltip walks or draws as
 * its Execute does but collects text, so the two must be changed together.
 */
#include "event/limitedeffect.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "province/province.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
    // The scope with the country at that index of the country database.
    CEventScope WithCountryAt(const CEventScope& scope, int iIndex)
    {
        // The index is counted in the game state but the tag comes from the database, so the two
        // must list countries in the same order.
        CEventScope derived = scope;
        derived.SetCountry(GetCountryDatabase()->GetTag(iIndex));
        return derived;
    }

    // Only the province is replaced. The country stays that of the given scope, even when the
    // province belongs to another.
    CEventScope WithProvince(const CEventScope& scope, std::int32_t iProvince)
    {
        CEventScope derived = scope;
        derived.SetProvince(iProvince);
        return derived;
    }

    // The countries, other than the scope's own, whose scopes pass the test, in database order.
    template <typename FTest>
    std::vector<int> OtherCountries(const CEventScope& scope, FTest test)
    {
        std::vector<int> aiIndexes;
        const CGameState* pState = PeekGameState();
        const int iCount = pState != nullptr ? pState->GetCountryCount() : 0;
        for (int i = 0; i < iCount; ++i)
        {
            // The scope's own country is ruled out before the test, so its limit is not evaluated
            // here, unlike in ForEachOtherCountry.
            if (i != scope.GetCountry().GetIndex() && test(WithCountryAt(scope, i)))
                aiIndexes.push_back(i);
        }
        return aiIndexes;
    }

    // The candidate at a position drawn from the scope's generator; the list is not empty.
    template <typename T>
    T Draw(CEventScope& scope, const std::vector<T>& aCandidates)
    {
        // One number is drawn even for a single candidate. A draw of 17 over 5 candidates gives 17
        // % 5 = 2, the third one. The unsigned cast keeps a negative draw in range too, while an
        // empty list would divide by zero, so callers check for that first.
        const int iDrawn = scope.GetRandom().Next();
        return aCandidates[static_cast<std::size_t>(iDrawn) % aCandidates.size()];
    }

    // The owned provinces of the scope's country whose scopes pass the test, in list order.
    template <typename FTest>
    std::vector<int> OwnedProvinces(const CEventScope& scope, FTest test)
    {
        std::vector<int> aiProvinces;
        const CCountry* pCountry = FindScopeCountry(scope);
        if (pCountry == nullptr)
            return aiProvinces;
        // The list is only walked for testing. The block's lines run after this loop has ended, so
        // one that changes ownership cannot disturb the iteration.
        for (int iProvince : pCountry->GetOwnedProvinces())
        {
            if (test(WithProvince(scope, iProvince)))
                aiProvinces.push_back(iProvince);
        }
        return aiProvinces;
    }

    template <typename TEffect>
    CEffectList* Make()
    {
        return new TEffect();
    }
}

void CLimitedEffect::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_LIMIT_)
        reader.ReadObject(_limit);
    else
        CEffectList::HandleToken(reader, iKey);
}

bool CLimitedEffect::Admits(const CEventScope& scope) const
{
    // Evaluate takes a scope it could change; the copy keeps the caller's scope as it was.
    CEventScope copy = scope;
    return _limit.Evaluate(copy);
}

template <typename FVisit>
void CLimitedEffect::ForEachOtherCountry(const CEventScope& scope, FVisit visit) const
{
    const CGameState* pState = PeekGameState();
    const int iCount = pState != nullptr ? pState->GetCountryCount() : 0;
    for (int i = 0; i < iCount; ++i)
    {
        // A new copy for each country keeps a line's changes to its scope from reaching the next
        // visit. The limit is evaluated for the scope's own country as well; only the visit is
        // withheld.
        CEventScope derived = WithCountryAt(scope, i);
        if (_limit.Evaluate(derived) && i != scope.GetCountry().GetIndex())
            visit(derived);
    }
}

template <typename FVisit>
void CLimitedEffect::ForEachOwnedNeighbour(const CEventScope& scope, FVisit visit) const
{
    const CGameState* pState = PeekGameState();
    const std::int32_t iProvince = scope.GetProvince();
    if (pState == nullptr || iProvince < 0 || iProvince >= pState->GetProvinceCount())
        return;
    const CProvince* pProvince = pState->GetProvince(iProvince);
    const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
    if (pTemplate == nullptr)
        return;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        // Sea zones and unowned land are passed over.
        const std::int32_t iNeighbour = pTemplate->GetAdjacency(i)._iProvince;
        if (!CEventScope::GetOwnerOf(iNeighbour).NamesCountry())
            continue;
        CEventScope derived = WithProvince(scope, iNeighbour);
        if (_limit.Evaluate(derived))
            visit(derived);
    }
}

void CAnyCountryEffect::Execute(CEventScope& scope) const
{
    ForEachOtherCountry(scope, [this](CEventScope& derived) { CEffectList::Execute(derived); });
}

CString CAnyCountryEffect::GetTooltip(CEventScope& scope) const
{
    CString sText;
    // The texts are joined in visiting order with nothing put between them, and the result is
    // empty when no country passes.
    ForEachOtherCountry(scope, [this, &sText](CEventScope& derived) { sText += DescribeIn(derived); });
    return sText;
}

void CAnyNeighborProvinceEffect::Execute(CEventScope& scope) const
{
    ForEachOwnedNeighbour(scope, [this](CEventScope& derived) { CEffectList::Execute(derived); });
}

CString CAnyNeighborProvinceEffect::GetTooltip(CEventScope& scope) const
{
    CString sText;
    ForEachOwnedNeighbour(scope, [this, &sText](CEventScope& derived) { sText += DescribeIn(derived); });
    return sText;
}

void CRandomCountryEffect::Execute(CEventScope& scope) const
{
    const std::vector<int> aiCandidates =
        OtherCountries(scope, [this](const CEventScope& candidate) { return Admits(candidate); });
    if (aiCandidates.empty())
        return;
    // The draw uses the given scope's generator and comes before the copy is made. With no
    // candidates this point is not reached and no pick is drawn.
    const int iChosen = Draw(scope, aiCandidates);
    CEventScope derived = WithCountryAt(scope, iChosen);
    CEffectList::Execute(derived);
}

CString CRandomCountryEffect::GetTooltip(CEventScope& scope) const
{
    const std::vector<int> aiCandidates =
        OtherCountries(scope, [this](const CEventScope& candidate) { return Admits(candidate); });
    if (aiCandidates.empty())
        return CString();
    // Describing advances the generator just as Execute does. From the same generator state and
    // the same candidates, both settle on the same country.
    const int iChosen = Draw(scope, aiCandidates);
    CEventScope derived = WithCountryAt(scope, iChosen);
    return DescribeIn(derived);
}

void CRandomOwnedEffect::Execute(CEventScope& scope) const
{
    const std::vector<int> aiCandidates =
        OwnedProvinces(scope, [this](const CEventScope& candidate) { return Admits(candidate); });
    if (aiCandidates.empty())
        return;
    // The candidates hold province numbers, so the drawn position is turned into a number here:
    // position 1 of 12, 40, 77 gives province 40.
    const int iChosen = Draw(scope, aiCandidates);
    CEventScope derived = WithProvince(scope, iChosen);
    CEffectList::Execute(derived);
}

CString CRandomOwnedEffect::GetTooltip(CEventScope& scope) const
{
    const std::vector<int> aiCandidates =
        OwnedProvinces(scope, [this](const CEventScope& candidate) { return Admits(candidate); });
    if (aiCandidates.empty())
        return CString();
    const int iChosen = Draw(scope, aiCandidates);
    CEventScope derived = WithProvince(scope, iChosen);
    return DescribeIn(derived);
}

void RegisterScopeBlockEffects(CEffectTable& table)
{
    table.Register(_KEYWORD_ANY_COUNTRY_, &Make<CAnyCountryEffect>, true);
    table.Register(_KEYWORD_ANY_NEIGHBOR_PROVINCE_, &Make<CAnyNeighborProvinceEffect>, true);
    table.Register(_KEYWORD_RANDOM_COUNTRY_, &Make<CRandomCountryEffect>, true);
    table.Register(_KEYWORD_RANDOM_OWNED_, &Make<CRandomOwnedEffect>, true);
}
