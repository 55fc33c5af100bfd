/*
 * Counts events by comparing each day's world with a snapshot of the day before, so a change that
 * comes and goes between two looks leaves no trace. Begin takes the first snapshot, OnDay counts
 * the differences and then replaces it, and End stops the tracking of executed AI commands. The AI
 * figures are not kept in the object: they gather in the tally behind GetAITally, which Begin
 * clears and Write reads along with the object's own counters.
 */
#include "headlesstally.h"

#include "ai/aiidregistry.h"
#include "ai/aitally.h"
#include "foundation/keywordregistry.h"
#include "gamestate/gamestate.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "province/province.h"

#include <algorithm>
#include <fstream>

void CHeadlessTally::Begin()
{
    _previousWarCounts.clear();
    _iPreviousWarsCounted = 0;
    _iResetCount = GetGameState().GetResetCount();
    // The AI tally is shared with the rest of the program, so older counts are cleared before
    // tracking starts.
    GetAITally() = SAITally();
    TrackAIExecutions(true);
    // With the counted length at zero, this walks the whole list of ended wars. Those wars enter
    // the map but not the total, which only OnDay raises.
    Remember();
}

void CHeadlessTally::End()
{
    TrackAIExecutions(false);
}

void CHeadlessTally::Remember()
{
    const CGameState& state = GetGameState();
    const int iCount = state.GetProvinceCount();
    // Sized anew on each call; an index without a province keeps owner 0 and no siege or blockade.
    _aiOwners.assign(static_cast<std::size_t>(iCount), 0);
    _abSieges.assign(static_cast<std::size_t>(iCount), false);
    _abBlockades.assign(static_cast<std::size_t>(iCount), false);
    for (int i = 0; i < iCount; ++i)
    {
        if (const CProvince* pProvince = state.GetProvince(i))
        {
            _aiOwners[static_cast<std::size_t>(i)] = pProvince->GetOwnerTag().GetIndex();
            _abSieges[static_cast<std::size_t>(i)] = pProvince->HasSiege();
            _abBlockades[static_cast<std::size_t>(i)] = pProvince->IsBlockaded();
        }
    }
    _navalBattles.clear();
    for (const std::shared_ptr<CCombat>& pCombat : GetGameState().GetCombatManager().GetCombats())
    {
        if (pCombat->GetKind() == CCombat::_KIND_NAVAL_)
            _navalBattles.insert(pCombat.get());
    }
    _activeWars.clear();
    for (const CWar* pWar : state.GetActiveWars())
        _activeWars.insert(pWar);
    CatchUpPreviousWars();
}

void CHeadlessTally::CatchUpPreviousWars()
{
    const CGameState& state = GetGameState();
    const CList<CWar*>& previous = state.GetPreviousWars();
    // After a reset the map's pointers belong to the old list, so it is rebuilt from nothing; a
    // list shorter than the part already counted cannot be continued either.
    if (state.GetResetCount() != _iResetCount || previous.GetCount() < _iPreviousWarsCounted)
    {
        _previousWarCounts.clear();
        _iPreviousWarsCounted = 0;
        _iResetCount = state.GetResetCount();
    }
    // Back from the tail over the wars added since; nodes marked as removed are skipped, as
    // a walk of the list skips them.
    CList<CWar*>::CNode* pNode = previous.GetTail();
    // With 5 counted and 8 in the list, i runs through 5, 6 and 7, so the last three nodes are
    // visited.
    for (int i = _iPreviousWarsCounted; i < previous.GetCount() && pNode != nullptr; ++i, pNode = pNode->GetPrev())
    {
        if (!pNode->IsRemoved())
            ++_previousWarCounts[pNode->GetValue()];
    }
    _iPreviousWarsCounted = previous.GetCount();
}

void CHeadlessTally::OnDay()
{
    const CGameState& state = GetGameState();
    // The province count can differ from the snapshot's; the smaller of the two keeps both lookups
    // in range.
    const int iCount = std::min(state.GetProvinceCount(), static_cast<int>(_aiOwners.size()));
    for (int i = 0; i < iCount; ++i)
    {
        const CProvince* pProvince = state.GetProvince(i);
        if (pProvince == nullptr)
            continue;
        if (pProvince->GetOwnerTag().GetIndex() != _aiOwners[static_cast<std::size_t>(i)])
            ++_iOwnerChanges;
        // Only the step from no siege to siege counts, so one lasting ten days adds 1.
        if (pProvince->HasSiege() && !_abSieges[static_cast<std::size_t>(i)])
            ++_iSiegesBegun;
        if (pProvince->IsBlockaded() && !_abBlockades[static_cast<std::size_t>(i)])
            ++_iBlockadesBegun;
    }
    for (const std::shared_ptr<CCombat>& pCombat : GetGameState().GetCombatManager().GetCombats())
    {
        if (pCombat->GetKind() == CCombat::_KIND_NAVAL_ && _navalBattles.count(pCombat.get()) == 0)
            ++_iNavalBattlesBegun;
    }
    for (const CWar* pWar : state.GetActiveWars())
    {
        if (_activeWars.count(pWar) == 0)
            ++_iWarsBegun;
    }
    // A war that ran yesterday and stands among the ended ones today ended by a peace; it
    // counts as often as it stands there.
    CatchUpPreviousWars();
    // _activeWars still holds yesterday's wars because Remember runs last, and the map must
    // already cover today's ended ones. A war listed twice adds 2.
    for (const CWar* pWar : _activeWars)
    {
        const auto it = _previousWarCounts.find(pWar);
        if (it != _previousWarCounts.end())
            _iWarsEnded += it->second;
    }
    Remember();
}

bool CHeadlessTally::Write(const std::string& sPath) const
{
    std::ofstream file(sPath, std::ios::binary | std::ios::trunc);
    const SAITally& tally = GetAITally();
    for (const auto& [iType, iCount] : tally._posted)
        file << "ai_posted " << CKeywordRegistry::FindText(iType) << ' ' << iCount << '\n';
    for (const auto& [iType, iCount] : tally._executed)
        file << "ai_executed " << CKeywordRegistry::FindText(iType) << ' ' << iCount << '\n';
    for (const auto& [iType, iCount] : tally._navalPosted)
        file << "ai_posted_naval " << CKeywordRegistry::FindText(iType) << ' ' << iCount << '\n';
    for (const auto& [iType, iCount] : tally._navalExecuted)
        file << "ai_executed_naval " << CKeywordRegistry::FindText(iType) << ' ' << iCount << '\n';
    file << "ai_blockade_plans " << tally._iBlockadePlans << '\n';
    file << "ai_front_plans " << tally._iFrontPlans << '\n';
    file << "ai_counter_attacks " << tally._iCounterAttacks << '\n';
    file << "ai_invasions " << tally._iInvasions << '\n';
    file << "ai_explorations " << tally._iExplorations << '\n';
    file << "ai_conquests " << tally._iConquests << '\n';
    file << "ai_missionary_plans " << tally._iMissionaryPlans << '\n';
    file << "ai_live_objects " << CountAIObjects() << '\n';
    file << "ai_path_searches " << tally._iPathSearches << '\n';
    file << "owner_changes " << _iOwnerChanges << '\n';
    file << "wars_begun " << _iWarsBegun << '\n';
    file << "wars_ended_by_peace " << _iWarsEnded << '\n';
    file << "sieges_begun " << _iSiegesBegun << '\n';
    file << "naval_battles_begun " << _iNavalBattlesBegun << '\n';
    file << "blockades_begun " << _iBlockadesBegun << '\n';
    // After a failed open or write the stream ignores further output and stays failed, so one test
    // at the end covers every line; the flush brings out errors that buffering would still hide.
    file.flush();
    return static_cast<bool>(file);
}
