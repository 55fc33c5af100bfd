// The day's digest of the state every machine computes alike, which the daily tick carries to
// the other machines of a network game.
#include "gamestate/gamestate.h"

#include "country/country.h"
#include "event/pendingevents.h"
#include "foundation/wordhash.h"
#include "gamestate/personids.h"
#include "military/unit.h"
#include "province/province.h"

namespace
{
    // Running hash over 64-bit words: each Add feeds the previous hash and one value to the mixer,
    // so a single object gathers the whole state.
    class CDigest
    {
    public:
        void Add(std::int64_t iValue) { _iHash = MixHashWord(_iHash, static_cast<std::uint64_t>(iValue)); }
        // The raw integer goes in, so even a difference in the smallest fraction counts.
        void Add(const CFixedPoint& fValue) { Add(fValue.GetRaw()); }

        std::uint32_t Finish() const
        {
            const std::uint64_t iHash = FinishWordHash(_iHash);
            // Folds the upper half into the lower, so all 64 bits bear on the result:
            // 0x0000000500000003 gives 6.
            return static_cast<std::uint32_t>(iHash ^ (iHash >> 32));
        }

    private:
        std::uint64_t _iHash = WORD_HASH_SEED;
    };
}

// DailyTick records the result at the end of a network game's day and compares it on the next
// tick, where a mismatch ends the program. Add only values that every machine holds alike; the
// authority's private generators or the computer players' queue would differ.
std::uint32_t CGameState::ComputeStateDigest() const
{
    CDigest digest;
    digest.Add(GetDate().GetTotalDays());
    // Whatever the simulation makes takes its number from these: a person made on one machine
    // only moves them.
    digest.Add(CPersonIds::GetMonarch());
    digest.Add(CPersonIds::GetCardinal());
    digest.Add(CPersonIds::GetLeader());
    digest.Add(CPersonIds::GetAdvisor());
    digest.Add(CPersonIds::GetRebel());
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        digest.Add(pCountry->GetTreasury());
        digest.Add(pCountry->GetManpower());
        digest.Add(pCountry->GetStability());
        digest.Add(pCountry->GetPrestige());
        digest.Add(pCountry->GetBadboy());
        digest.Add(pCountry->GetInflation());
        digest.Add(pCountry->GetWarExhaustion());
        for (int iKind = 0; iKind < CCountry::_ENVOY_COUNT_; ++iKind)
            digest.Add(pCountry->GetEnvoys(iKind));
        // The count precedes the units, marking where this country's words end and the next one's
        // begin.
        digest.Add(pCountry->GetUnits().GetCount());
        for (const CUnit* pUnit : pCountry->GetUnits())
        {
            digest.Add(pUnit->GetId().GetNumber());
            // A unit without a location adds -1 to keep three words per unit.
            digest.Add(pUnit->GetLocation() != nullptr ? pUnit->GetLocation()->GetId() : -1);
            digest.Add(pUnit->GetNumSubUnits());
        }
    }
    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        if (const CProvince* pProvince = GetProvince(i))
        {
            digest.Add(pProvince->GetOwnerTag().GetIndex());
            digest.Add(pProvince->GetControllerTag().GetIndex());
        }
    }
    // Wars, proposals and firings enter by number only, not by content.
    digest.Add(GetActiveWars().GetCount());
    digest.Add(static_cast<std::int64_t>(GetProposals().GetProposals().size()));
    digest.Add(static_cast<std::int64_t>(GetPendingEvents().GetFirings().size()));
    return digest.Finish();
}
