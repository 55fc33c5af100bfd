// CCotManager: every centre of trade of the world, in the order they were founded; its block
// is the save's trade (one cot block per centre, then one stagnated line per province whose
// centre stagnated away). It owns the centres: removing a centre deletes it.
//
// A province has at most the centres whose seat it is; CreateCenter and RemoveCenter called
// with the history flag also record a cot entry (yes or no) in the province's history, dated
// today. The trade between the provinces, the merchants, the colours and the messages come
// with the trade rules.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"

class CCenterOfTrade;
class CProvince;

class CCotManager : public CPersistent
{
public:
    CCotManager();
    ~CCotManager() override;
    CCotManager(const CCotManager&) = delete;
    CCotManager& operator=(const CCotManager&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game: every centre deleted, no stagnated province.
    void Reset();
    // Each centre's daily step; the month's step.
    void DailyUpdate();
    void MonthlyUpdate();
    // The centres' map colours, once at set-up.
    void Load();
    // What a loaded game needs after every block has been read.
    void PostLoad();

    // A new centre seated in the province, appended to the list.
    CCenterOfTrade* CreateCenter(CProvince& province, bool bHistory);
    // Deletes the first centre seated in the province; nothing (but the history entry) when
    // there is none.
    void RemoveCenter(CProvince& province, bool bHistory);
    // The first centre seated in the province, or null.
    CCenterOfTrade* FindCenter(const CProvince& province) const;
    const CList<CCenterOfTrade*>& GetCenters() const { return _centers; }
    const CList<CProvince*>& GetStagnated() const { return _stagnated; }

private:
    CList<CCenterOfTrade*> _centers;    // owned, in founding order
    CList<CProvince*> _stagnated;       // at most 5, oldest first
};
