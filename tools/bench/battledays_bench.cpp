// Battle days per second: two armies of thirty regiments of the leaders of the bundled world's
// first running war fight in the defender's first province, one combat day per iteration; a
// battle that ends is fought again from full strength. The world comes as the other benchmarks
// of the bundled world take it (benchdriver.h).
#include "benchdriver.h"
#include "country/country.h"
#include "foundation/idregistry.h"
#include "gamestate/gamestate.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/regiment.h"
#include "military/war.h"
#include "province/province.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
    // GetDriver uses the seed only on the call that starts the game. Holding it fixed gives every
    // run the same starting world.
    constexpr std::uint32_t SEED = 1;
    constexpr int REGIMENTS = 30;

    // Makes an army of new regiments for the country of the tag and stands it in the province. The
    // country must exist, and iNumber must differ between calls because it is the part of the id
    // that varies. Strength and morale are left to Refill, which runs before the first battle.
    CArmy* Raise(const CCountryTag& tag, CProvince* pProvince, std::uint32_t iNumber)
    {
        CArmy* pArmy = new CArmy();
        pArmy->Register(CId(4712, iNumber), CString());
        GetGameState().GetCountry(tag.GetIndex())->AddUnit(pArmy);
        pArmy->SetOwnerTag(tag);
        pArmy->PlaceModel(pProvince);
        for (int i = 0; i < REGIMENTS; ++i)
            pArmy->AddSubUnit(new CRegiment());
        return pArmy;
    }

    // Undoes what a battle leaves behind: the retreat flag, and the lost strength and morale of
    // each regiment, which go back to a full 1.
    void Refill(CUnit* pUnit)
    {
        pUnit->SetRetreat(false);
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            pSubUnit->SetStrength(CFixedPoint(1));
            pSubUnit->SetMorale(CFixedPoint(1));
        }
    }

    void BM_BattleDays(benchmark::State& state)
    {
        if (benchdriver::GetDriver(state, SEED) == nullptr)
            return;
        CGameState& game = GetGameState();
        const CWar* pWar = nullptr;
        // Only a war with both sides filled will do, because the first attacker and the first
        // defender are read from it below.
        for (const CWar* pActive : game.GetActiveWars())
        {
            if (pActive->HasBothSides())
            {
                pWar = pActive;
                break;
            }
        }
        const CCountryTag attacker = pWar != nullptr ? *pWar->GetAttackers().begin() : CCountryTag();
        const CCountryTag defender = pWar != nullptr ? *pWar->GetDefenders().begin() : CCountryTag();
        const CCountry* pDefender = pWar != nullptr ? game.GetCountry(defender.GetIndex()) : nullptr;
        // This one test covers a missing war, a missing country and a defender without land, so
        // the front() below has a province to return.
        if (pDefender == nullptr || pDefender->GetOwnedProvinces().empty())
        {
            state.SkipWithError("no running war with a defender that owns land");
            return;
        }
        CProvince* pProvince = CProvince::FindProvince(pDefender->GetOwnedProvinces().front());
        CArmy* pAttackers = Raise(attacker, pProvince, 0x7FFF0001u);
        CArmy* pDefenders = Raise(defender, pProvince, 0x7FFF0002u);
        CCombatManager& manager = game.GetCombatManager();
        std::int64_t iDays = 0;
        for (auto _ : state)
        {
            // True on the first iteration and again after a battle has ended. Both armies are
            // refilled, since the winner is worn down too. This work falls inside the timing.
            if (!pAttackers->IsInBattle())
            {
                Refill(pAttackers);
                Refill(pDefenders);
                manager.CreateCombat(pProvince, CCombat::_KIND_LAND_, pAttackers, pDefenders);
            }
            // The shared pointer keeps the battle alive while the manager removes it. When
            // DailyUpdate returns true the battle is taken out, and the next iteration can start
            // another.
            const std::shared_ptr<CCombat> pBattle = pAttackers->GetBattle();
            if (pBattle != nullptr && pBattle->DailyUpdate(nullptr))
                manager.RemoveCombat(pBattle);
            ++iDays;
        }
        state.counters["battle_days_per_second"] = benchmark::Counter(static_cast<double>(iDays), benchmark::Counter::kIsRate);
    }
}

// A fixed count stops the library from calling the function repeatedly to find one, which would
// raise more armies under the same ids. With QEV_BENCH_ITERATIONS at 1 a single day is fought; at
// 0 or a word, the 20000 stay.
BENCHMARK(BM_BattleDays)->Iterations(benchdriver::Iterations(20000))->Unit(benchmark::kMicrosecond);

QEV_BENCHMARK_MAIN();
