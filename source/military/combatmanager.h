// CCombatManager: the running battles and sieges; its block is the save's combat. It starts
// a combat where an arriving unit meets an enemy or an enemy fort, lets arrivals join running
// combats, runs every combat once a day and ends the finished ones, re-examining the units
// left in their province.
//
// Promises: the list holds each combat once, in creation order (loaded combats in file
// order), and owns it; a combat removed during the daily walk is not run again that day; a
// combat read from a save that names a province that is not there, or regiments that are not
// its units', is refused with a line on the Error channel.
#pragma once

#include "foundation/persistent.h"

#include <memory>
#include <vector>

class CCombat;
class CCountry;
class CGameIdler;
class CProvince;
class CUnit;

class CCombatManager : public CPersistent
{
public:
    CCombatManager();
    ~CCombatManager() override;

    // Every combat under its keyword, in list order.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game: the list emptied.
    void Reset();
    void Clear() { Reset(); }
    // The day's battles and sieges.
    void DailyUpdate(CGameIdler* pScreen);
    // A unit has entered the province: a battle with hostile units there, a siege, or the
    // control of an undefended hostile province.
    void OnUnitEnteredProvince(CUnit* pUnit, CProvince* pProvince);
    // Ends a battle or siege and takes it off the list.
    void RemoveCombat(const std::shared_ptr<CCombat>& pCombat);
    // Ends it, removes it and re-examines the units standing in its province.
    void EndCombat(const std::shared_ptr<CCombat>& pCombat);
    // After the country's wars changed: its combats that are no longer valid end, its idle
    // units look again where they stand.
    void RecheckCountry(CCountry* pCountry);

    // The list's pointer to that combat; empty when it is not listed.
    std::shared_ptr<CCombat> GetShared(const CCombat* pCombat) const;
    void AddCombat(const std::shared_ptr<CCombat>& pCombat);
    const std::vector<std::shared_ptr<CCombat>>& GetCombats() const { return _apCombats; }

    // The steps of an arrival; each answers the kind of combat joined or started, or 0.
    int JoinRunningCombat(CProvince* pProvince, CUnit* pUnit);
    int TryStartCombat(CProvince* pProvince, CUnit* pUnit);
    int GetSiegeKind(CProvince* pProvince, CUnit* pUnit) const;
    // Kind 1 land, 2 naval, 3 siege; any other kind makes nothing. The unit attacks.
    std::shared_ptr<CCombat> CreateCombat(CProvince* pProvince, int iKind, CUnit* pUnit, CUnit* pEnemy);
    static bool MayEngageAtSea(const CUnit*, const CUnit*) { return true; }

private:
    static CCombat* MakeCombat(int iKind);
    // The province of a combat read from a save holds one of its kind already, or one of its
    // units fights in one.
    static bool IsFoughtAlready(const CCombat& combat);
    bool IsListed(const CCombat* pCombat) const;

    std::vector<std::shared_ptr<CCombat>> _apCombats;   // creation order
};
