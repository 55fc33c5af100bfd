// The start of a game on the in-game screen: what a new game derives from its history before
// the first day, and what a loaded game rebuilds. The program's in-game screen, the headless
// driver and the tests start a game through this one sequence.
#include "gamestate/gamestate.h"
#include "gamestate/startwinter.h"

#include "country/advisorpool.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/religiondatabase.h"
#include "history/historydatabase.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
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

    // The rebels' occupation counts from the start date: the first controller entry of the
    // province's own history that names its rebel controller, and its block, take the date.
    void DateRebelOccupation(CProvince& province, const CDate& date)
    {
        if (!province.GetControllerTag().IsRebels())
            return;
        const CProvinceHistoryBlock* pRoot = province.GetHistory();
        if (pRoot == nullptr)
            return;
        const CString sController = province.GetControllerTag().GetText();
        for (CHistoryBlock* pBlock : pRoot->GetChildren())
        {
            for (CHistoryBlock* pEntry : pBlock->GetChildren())
            {
                const auto* pController = dynamic_cast<const CProvinceHistoryController*>(pEntry);
                if (pController == nullptr || pController->GetTag() != sController)
                    continue;
                pEntry->SetDate(date);
                pBlock->SetDate(date);
                return;
            }
        }
    }
}

int GetStartWinterSteps(int iClimate, int iMonth)
{
    switch (iClimate)
    {
    case 1:
        return iMonth == 0 ? 1 : 0;
    case 2:
        return (iMonth == 0 || iMonth == 1 || iMonth == 11 ? 1 : 0) + (iMonth == 0 ? 1 : 0);
    case 3:
        return (iMonth < 3 || iMonth > 9 ? 1 : 0) + (iMonth < 2 || iMonth > 10 ? 1 : 0) + (iMonth == 0 ? 1 : 0);
    default:
        return 0;
    }
}

namespace
{
// Every leader of a personal union gives its ruler to each country it leads in union.
void ShareUnionRulers(CGameState& state)
{
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        // The relations themselves, not the union count: the statistics that count unions are
        // first computed later in the start.
        const CCountry* pSenior = state.GetCountry(i);
        if (pSenior == nullptr || pSenior->GetMonarch() == nullptr)
            continue;
        for (int j = 0; j < state.GetCountryCount(); ++j)
        {
            CCountry* pJunior = state.GetCountry(j);
            const CRelation* pRelation = pJunior != nullptr ? pSenior->GetRelation(j) : nullptr;
            if (pRelation != nullptr && pRelation->LeadsUnion())
                pJunior->SetMonarch(pSenior->GetMonarch(), false);
        }
    }
}

// A new game's winter at its start month, never past each province's climate.
void AdvanceWinterToStartMonth(CGameState& state)
{
    const int iMonth = state.GetDate().GetMonth();
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        if (pProvince == nullptr || pProvince->GetTemplate() == nullptr)
            continue;
        const int iSteps = GetStartWinterSteps(pProvince->GetTemplate()->_iWinter, iMonth);
        for (int iStep = 0; iStep < iSteps; ++iStep)
            pProvince->IncreaseWinter();
    }
}

// A city has no natives.
void ClearCityNatives(CGameState& state)
{
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        if (pProvince != nullptr && pProvince->IsCity() && pProvince->GetNativeSize() > CFixedPoint(0))
            pProvince->SetNativeSize(CFixedPoint(0), false);
    }
}

// The map's undiscovered marks follow the player's country.
void UpdateTerraIncognita(CGameState& state)
{
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        if (CProvince* pProvince = state.GetProvince(i))
            pProvince->UpdateTerraIncognita();
    }
}
}

void CGameState::StartGame()
{
    ShareUnionRulers(*this);
    if (IsLoadedGame())
    {
        BuildProvinceGroups();
        RebuildProvinceGroupSets();
        // The unit models follow their units again; a saved game holds no graphics.
        for (int i = 1; i < GetCountryCount(); ++i)
        {
            if (CCountry* pCountry = GetCountry(i))
                for (CUnit* pUnit : pCountry->GetUnits())
                    pUnit->UpdateGraphics();
        }
        ClearCityNatives(*this);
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
        UpdateTerraIncognita(*this);
        return;
    }
    PickLuckyNations();
    GetHistoryDatabase()->TransferToGame(GetDate());
    SpreadDiscoveryForNewGame();
    AdvanceWinterToStartMonth(*this);
    // The groups before the provinces count what lies overseas; the countries' start reads
    // the recalculated provinces.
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
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
        {
            pCountry->UpdateBlockadeShare();
            // The enemies as the history left the wars; the start is no new war.
            pCountry->UpdateWarState(false);
        }
    }
    InitCountries();
    CheckUnitAccess(*this);
    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        CProvince* pProvince = GetProvince(i);
        if (pProvince == nullptr)
            continue;
        pProvince->FillGarrison();
        DateRebelOccupation(*pProvince, GetDate());
    }
    ClearCityNatives(*this);
    RecalculateProvinces();
    UpdateTerraIncognita(*this);
    // The curia is seated as a day seats it, so a new game shows its cardinals and their
    // controller before the first day has passed; the countries' figures count them, as a
    // load of the game saved now would.
    GetPapacy().DailyUpdate();
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
        {
            pCountry->UpdateStatistics();
            pCountry->UpdateModifiers();
        }
    }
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
