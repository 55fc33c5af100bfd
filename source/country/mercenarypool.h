// CMercenaryPool: the mercenary companies on offer, one short list per technology group. A
// company is known by its home province, whose owner's unit types give its units. Every
// refresh (each day and month of the game) adds to each group's list at most one company,
// the province of the best weighted draw (caller id 22) of the group's provinces. A hire
// takes the first company of the country's group.
//
// Promises: the lists hold province ids (the provinces are looked up again at every use, so
// a list left over from another game never names a freed province); at most 12 offers a
// group; the null group (index 0) gets none; the offers are saved with the game (a loaded
// game and a client joining from the host's save hold the offers of the game they came
// from) and drawn only from the shared generator inside the synchronised tick, so every
// machine holds the same offers. What a save names is checked: an unknown group or an id
// that names no province of the game is dropped with a line on the Error channel. The
// pending marks are one machine's hires under way (the build-army view's, and the computer
// players' on the machine with authority) and are not saved. Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/persistent.h"

#include <cstdint>
#include <vector>

class CProvince;
class CUnitType;

class CMercenaryPool : public CPersistent
{
public:
    static constexpr int _LIMIT_ = 12;

    CMercenaryPool();
    ~CMercenaryPool() override;

    // Per group with offers: technology_group (its name), then provinces (the offers'
    // province ids, oldest first).
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Some group has an offer (the game writes the block only then).
    bool HasOffers() const;

    // The game's daily and monthly refresh: a top-up.
    void Refresh();
    // Tops up every group's list by at most one offer (one draw per province that could
    // offer); only marks a change while a tutorial runs.
    void TopUp();
    // The first offer of the group, or null.
    CProvince* GetFirst(int iGroup) const;
    // The unit type of the category fielded by the owner of the group's first offer; null
    // without an offer.
    const CUnitType* GetUnitType(int iGroup, int iCategory) const;
    int GetCount(int iGroup) const;
    // The first offer of the country's group goes (if there is one); the country is no
    // longer pending either way.
    void Take(const CCountryTag& country);
    // Marks a hire as under way, once per country.
    void AddPending(const CCountryTag& country);
    // A hire that never executed (refused or lost on its way): the country is no longer
    // pending, so its player sees the offers again.
    void DropPending(const CCountryTag& country);
    bool IsPending(const CCountryTag& country) const;
    // The pending countries of the technology group: the hires under way that the group's
    // offers must still cover.
    int CountPending(int iGroup) const;
    // Whether the pool changed since the last call.
    bool TestAndClearChanged();
    // No offers, nobody pending.
    void Clear();

private:
    // The list of the group, made on demand (the technology database may be read after the
    // pool was made); null for a group index below 0.
    std::vector<std::int32_t>* Offers(int iGroup);
    const std::vector<std::int32_t>* FindOffers(int iGroup) const;

    std::vector<std::vector<std::int32_t>> _aaOffers;   // by group: home province ids, oldest first
    std::vector<CCountryTag> _aPending;
    bool _bChanged;
    int _iReadGroup;    // the group the next provinces key of a save fills; -1 for none
};

// The one pool, made on first use.
CMercenaryPool& GetMercenaryPool();
