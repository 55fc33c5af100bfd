// The start of a game on the in-game screen: what a new game derives from its history before
// the first day, and what a loaded game rebuilds. The program's in-game screen, the headless
// driver and the tests start a game through this one sequence.
#include "gamestate/gamestate.h"

#include "country/advisorpool.h"
#include "country/country.h"
#include "database/religiondatabase.h"
#include "history/historydatabase.h"
#include "military/war.h"
#include "province/province.h"
#include "province/provincegroup.h"

namespace
{
    // Units standing where their owner may no longer be are flagged as the game is shown.
    void CheckUnitAccess(CGameState& state)
    {
        for (int i = 1; i < state.GetCountryCount(); ++i)
        {
            if (CCountry* pCountry = state.GetCountry(i))
                pCountry->GetUnits().CheckAccess();
        }
    }
}

void CGameState::StartGame()
{
    if (IsLoadedGame())
    {
        BuildProvinceGroups();
        RebuildProvinceGroupSets();
        RecalculateProvinces();
        // The share of blockaded ports follows the ports' saved flags and the groups.
        for (int i = 1; i < GetCountryCount(); ++i)
        {
            if (CCountry* pCountry = GetCountry(i))
                pCountry->UpdateBlockadeShare();
        }
        StartCountries(false);
        CheckUnitAccess(*this);
        GetCotManager().AssignAllProvinces();
        return;
    }
    PickLuckyNations();
    GetHistoryDatabase()->TransferToGame(GetDate());
    SpreadDiscoveryForNewGame();
    // The groups before the provinces count what lies overseas.
    BuildProvinceGroups();
    RebuildProvinceGroupSets();
    RecalculateProvinces();
    // Advisors of the history who would be too old by now leave the pool; the rest wait in
    // the group of their province owner's technology group.
    GetAdvisorPool().Expire();
    // A starting game's wars have just seen action.
    for (CWar* pWar : GetActiveWars())
        pWar->SetLastActionDate(GetDate());
    GetReligionDatabase()->EnableForDate(GetDate());
    StartCountries(true);
    InitCountries();
    CheckUnitAccess(*this);
    // The first month runs at once: budgets, modifiers and manpower as a month leaves them.
    MonthlyUpdate();
}

void CGameState::InitCountries()
{
    // In tag-index order: a country's set-up may change relations towards the later ones. The
    // null tag names no country: set up, it would research and take ship types that unowned
    // sea zones would then lend the pirates in place of their own.
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
            pCountry->Init();
    }
}
