// CAIPlayer: the computer player of one country, on the machine with authority only. It owns
// the country's King, whose tree it runs in its daily step between the planning lists of the
// country's units, and answers the day's proposals. Its King spawns once the game is set up
// (SpawnKing); every treasury change of the country reaches the King's money pool. Nothing of
// it is saved: a loaded game builds its players anew.
//
// It also runs the country's domestic affairs (advisors, government, unit types, investments,
// ideas, policies) and the housekeeping of its forces (old ships and mercenaries, upkeep,
// occupied colonies, leaders), each a decision that reads the country and posts at most its
// commands.
// Its modifier entries are its weights: what it multiplies into an advisor's modifiers
// before it values them.
#pragma once

#include "database/countrytag.h"
#include "ai/aiworth.h"
#include "database/modifierholder.h"

#include <optional>
#include <vector>

class CAdvisor;
class CAIKing;
class CCountry;
class CLeader;
class CUnit;

class CAIPlayer : public CModifierHolder
{
public:
    // Makes the King with a fresh AI id; it spawns later.
    explicit CAIPlayer(const CCountryTag& tag);
    // The King shut down (the tree lets go of every unit and province) and deleted.
    virtual ~CAIPlayer();
    CAIPlayer(const CAIPlayer&) = delete;
    CAIPlayer& operator=(const CAIPlayer&) = delete;

    CCountryTag GetTag() const { return _tag; }
    CAIKing* GetKing() const { return _pKing; }
    // The King takes the country's units and provinces and becomes active; once only.
    void SpawnKing();
    bool HasSpawnedKing() const { return _bKingSpawned; }

    // Nothing for a country that does not exist, the rebels, the natives or the pirates;
    // else the King's day between the filling and the clearing of the units' planning lists,
    // then the proposals answered and the pending list emptied.
    virtual void DailyUpdate();
    // The month's decisions wait for the player's next daily step, which makes them first:
    // the month begins inside the day's update, and orders are posted from the computer
    // players' queue only, after the day's update.
    virtual void MonthlyUpdate();
    // The month's decisions, now.
    void RunMonthlyStep();
    // One set_army_plans for the armies whose planning copies changed since the last one;
    // nothing when none did.
    void PostArmyPlans();
    // A gain reaches the King as AddMoney, a loss (or 0) negated as SubMoney.
    void OnTreasuryChanged(float fChange);

    // Every weight 1.0, but 0 on the investment and cost kinds of the naval technology tables
    // while the country has no connected port.
    void ResetWeights();
    // The advisor day of the country of that index: day of the month (from 0) and index agree
    // modulo 10.
    static bool IsAdvisorDay(int iCountryIndex, int iDayOfMonth);

    // ---- the domestic decisions; each posts its command or nothing
    void ChooseAdvisor();
    void ChooseGovernment();
    void UpgradeUnitTypes();
    void SetInvestments();
    void ChooseIdea();
    void ChoosePolicyMove();
    // The AI worth, as a float, of a set of modifiers for the country; weighted multiplies
    // the set by the weights first.
    float GetWorth(const CModifierHolder& modifiers, const CCountry& country, bool bWeighted) const;
    // The month (year x 12 + month) of the technology entry's estimated next level, as its
    // setting estimates it (at the table's investment modifier alone: today without one); -1
    // for none: no technology entry, a table at its last level, or not before 9999.1.1.
    static int GetNextLevelMonth(const CCountry& country, int iEntry);

    // ---- the housekeeping of the forces (aiplayerforces.cpp); each posts its orders or nothing
    // Not at war, and the King has no war target.
    bool IsAtPeace() const;
    // In peace, the first outdated ship (of a navy neither in battle nor carrying troops).
    void ScrapOutdatedShips();
    // In peace, every mercenary regiment of the armies not in battle.
    void DisbandMercenaries();
    // In peace, the first regiment of the first army not in battle, while the upkeep at full
    // sliders and the interest take nine tenths of the income.
    void DisbandForUpkeep();
    // Each occupied enemy colony once: seized when it borders the country, shares its culture
    // or no human leads the country, else burnt (the burning first).
    void HandleOccupiedColonies();
    // The free leaders to the strongest free units of their kind, best pairs first.
    void AssignLeaders();
    // Upkeep takes nine tenths of the income; without income any upkeep does.
    static bool IsUpkeepTooHigh(float fCosts, float fIncome);
    struct SLeaderChoice
    {
        CLeader* _pLeader;
        CUnit* _pUnit;
        float _fScore;      // (shock + fire) x the unit's strength
    };
    // Highest score first; equal scores keep their order.
    static std::vector<SLeaderChoice> RankLeaderChoices(std::vector<SLeaderChoice> aChoices);
    struct SLeaderEntry
    {
        float _fSkill;      // shock + fire
        bool _bLand;
    };
    struct SUnitEntry
    {
        float _fStrength;
        bool _bArmy;
    };
    struct SLeaderPick
    {
        int _iLeader;
        int _iUnit;
    };
    // The pairs the ranking hands out, in its order: of every leader and unit of its kind
    // (land leaders and armies) whose score, skill x strength, is above 0, ranked as above in
    // leader-then-unit order, each pair whose leader and unit are both still free.
    static std::vector<SLeaderPick> MatchLeaders(const std::vector<SLeaderEntry>& aLeaders, const std::vector<SUnitEntry>& aUnits);

private:
    // The kind list for the worths, read once (again should it change).
    const CAIWorth::SKinds& WorthKinds();

    CCountryTag _tag;               // the country it leads
    CAIKing* _pKing;                // owned
    // The last leader match: MatchLeaders depends on nothing but these values, so the same
    // values give the same picks.
    std::vector<SLeaderEntry> _aMatchedLeaders;
    std::vector<SUnitEntry> _aMatchedUnits;
    std::vector<SLeaderPick> _aMatchPicks;
    std::optional<CAIWorth::SKinds> _worthKinds;
    // The day's free leaders and units with their values; kept to be filled again.
    std::vector<CLeader*> _apFreeLeaders;
    std::vector<SLeaderEntry> _aFreeLeaders;
    std::vector<CUnit*> _apFreeUnits;
    std::vector<SUnitEntry> _aFreeUnits;
    // The advisor choice's worths and candidates; kept to be filled again.
    std::vector<float> _afHiredWorths;
    std::vector<CAdvisor*> _apAdvisorCandidates;
    std::vector<float> _afCandidateWorths;         // with the own province's ten times
    std::vector<float> _afCandidatePlainWorths;    // without
    bool _bKingSpawned = false;
    bool _bMonthBegun = false;      // the monthly step waits for the daily one
};
