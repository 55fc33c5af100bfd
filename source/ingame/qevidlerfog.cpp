// The local player's fog of war: what the player's country sees from its lands, its friends'
// lands and the armies of its own and its allies. The result is one machine's view, written
// into the provinces' display flags: it is not saved, no checksum sees it, and no game rule
// reads it.
#include "ingame/qevidler.h"

#include <vector>

#include "country/country.h"
#include "country/relation.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/province.h"

namespace
{
    bool SameCountry(const CCountryTag& first, const CCountryTag& second) { return first.GetIndex() == second.GetIndex(); }

    // The country's record about the player, null for no country or no record.
    const CRelation* RelationTowards(const CGameState& state, const CCountryTag& tag, const CCountryTag& player)
    {
        if (!tag.NamesCountry() || tag.GetIndex() >= state.GetCountryCount())
            return nullptr;
        const CCountry* pCountry = state.GetCountry(tag.GetIndex());
        return pCountry != nullptr ? pCountry->GetRelation(player) : nullptr;
    }

    void RevealWithNeighbours(const CProvince& province, std::vector<bool>& abHidden)
    {
        const auto iCount = static_cast<std::int32_t>(abHidden.size());
        if (province.GetId() >= 0 && province.GetId() < iCount)
            abHidden[static_cast<std::size_t>(province.GetId())] = false;
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        if (pTemplate == nullptr)
            return;
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const std::int32_t iNeighbour = pTemplate->GetNeighbour(i);
            if (iNeighbour >= 0 && iNeighbour < iCount)
                abHidden[static_cast<std::size_t>(iNeighbour)] = false;
        }
    }
}

void CQevIdler::UpdateFogOfWar()
{
    const CGameState& state = GetGameState();
    const CCountryTag player = GetPlayerTag();
    if (!player.NamesCountry() || player.GetIndex() >= state.GetCountryCount())
        return;
    const std::int32_t iCount = state.GetProvinceCount();
    std::vector<bool> abHidden(static_cast<std::size_t>(iCount > 0 ? iCount : 0), true);
    // Own and controlled land with its neighbours; friends' land alone.
    for (std::int32_t i = 0; i < iCount; ++i)
    {
        const CProvince& province = *state.GetProvince(i);
        const CCountryTag& owner = province.GetOwnerTag();
        const CCountryTag& controller = province.GetControllerTag();
        if (SameCountry(owner, player) || SameCountry(controller, player))
        {
            RevealWithNeighbours(province, abHidden);
            continue;
        }
        const CRelation* pOwner = RelationTowards(state, owner, player);
        const CRelation* pController = RelationTowards(state, controller, player);
        // The war-ally flag is the record's mark of fighting on one side.
        if ((pOwner != nullptr && pOwner->GetWarFlag()) || (pController != nullptr && pController->GetWarFlag())
            || (pOwner != nullptr && (pOwner->HasAlliance() || pOwner->IsUnion() || pOwner->IsVassal()))
            || SameCountry(province.GetColonizer(), player))
            abHidden[static_cast<std::size_t>(i)] = false;
    }
    // The armies and fleets of the player and of his allies, with their neighbours; a
    // co-belligerent that is no ally reveals nothing.
    for (std::int32_t iCountry = 0; iCountry < state.GetCountryCount(); ++iCountry)
    {
        const CCountry* pCountry = state.GetCountry(iCountry);
        if (pCountry == nullptr)
            continue;
        const CRelation* pRelation = pCountry->GetRelation(player);
        if (iCountry != player.GetIndex() && (pRelation == nullptr || !pRelation->HasAlliance()))
            continue;
        for (const CUnit* pUnit : pCountry->GetUnits())
            if (const CProvince* pLocation = pUnit->GetLocation())
                RevealWithNeighbours(*pLocation, abHidden);
    }
    // Only discovered provinces, only real changes: the screen hears of each change once.
    for (std::int32_t i = 0; i < iCount; ++i)
    {
        CProvince& province = *state.GetProvince(i);
        const bool bHidden = abHidden[static_cast<std::size_t>(i)];
        if (province.IsDiscoveredBy(player) && province.IsInFogOfWar() != bHidden)
            province.SetFogOfWar(bHidden);
    }
}
