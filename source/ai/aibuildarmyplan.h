// CAIBuildArmyPlan: the King's standing plan through which a computer player recruits. It
// holds a money budget asked of the King at the highest priority of all plans (9999), so its
// requests are served first and may drain every other holder. Every day it builds at most
// one thing, in a rotation of three days: a warship, a land regiment or a transport (each a
// buildunit order); and every day it may recruit a leader (create_leader) or send the ruler
// to the field (convert_king).
//
// Promises: a purchase is booked at once (the budget falls, the King's pool takes the cost
// back because the treasury pays it when the order executes, and the plan asks for it
// again); the wanted budget never falls; every draw comes from the computer players' own
// generator; nothing but the posted orders changes the game. No division by zero reaches an
// order: without income or with a free infantry regiment the target is one regiment and the
// upkeep counts as too high; with no fire or shock at all there is no cavalry. No order goes
// that its execution would refuse for want of money, a free port or a free mercenary company:
// a hire marks the country pending in the mercenary pool until its order has run, and the
// offers of a group cover the hires under way before another is made.
#pragma once

#include "ai/aiplan.h"
#include "foundation/fixedpoint.h"

#include <cstdint>
#include <vector>

class CCountry;
class CProvince;
class CProvinceGroup;
class CUnitType;

class CAIBuildArmyPlan : public CAIPlan
{
public:
    static constexpr float PRIORITY = 9999.0f;
    // The war fleet wanted while the King has no Admiral to ask.
    static constexpr int WANTED_WAR_FLEET = 5;

    explicit CAIBuildArmyPlan(CAIKing* pKing);

    // Priority 9999, the plan's start, the first money request, a think every day.
    void SpawnChildren() override;
    // The budget, the day's builder by the rotation, then the leaders.
    void Think() override;
    std::int32_t GetPlanType() const override { return _PLAN_BUILDARMY_; }
    float GetMoney() const override { return _fBudget; }
    void AddMoney(float fAmount) override { _fBudget += fAmount; }
    void SubMoney(float fAmount) override { _fBudget -= fAmount; }

    // The wanted budget rises to the dearest unit or leader + 1; the plan asks for the rise,
    // or for what it lacks when no request of its own is pending.
    void UpdateBudgetRequest();
    // A purchase: from the budget back into the King's pool, and asked for again.
    void SpendBudget(float fCost);
    void BuildShips();
    void BuildLandUnit();
    void BuildTransports();
    void RecruitLeaders();

    float GetBudget() const { return _fBudget; }
    float GetWantedBudget() const { return _fWantedBudget; }
    int GetRotation() const { return _iRotation; }

    // The regiments to aim at: as many as 30 % of the income keeps (an infantry regiment
    // costing fInfantryCost × fUpkeepShare a month), a quarter of it in peace, at least 1.
    static int GetLandTarget(float fIncome, float fInfantryCost, float fUpkeepShare, bool bWartime);
    // At least the enemy's regiments and a tenth more.
    static int RaiseTargetAgainst(int iTarget, int iEnemyRegiments);
    // The share in percent of new regiments that are cavalry: the cavalry's part of the land
    // fire and shock, at most 66; 0 when all four are 0. Not rounded: a draw of 0 to 99 below
    // 33.3 takes 34 values.
    static float GetCavalryShare(CFixedPoint fInfantryFire, CFixedPoint fInfantryShock, CFixedPoint fCavalryFire,
                               CFixedPoint fCavalryShock);
    // The upkeep against the income is too high to add regiments to N > 0 of them.
    static bool IsUpkeepTooHigh(int iRegiments, float fExpenses, float fIncome);

private:
    // A ship of the category in the best port, while fewer than iWanted are afloat or built.
    void BuildNavalUnit(int iCategory, int iWanted);
    // The province for a ship: a port of the own country's of the greatest base tax (five
    // times for a core); null when none.
    CProvince* ChoosePort(const CCountry& country) const;
    // Province land value of the recruitment rules; 0 or less never wins.
    float GetLandValue(const CCountry& country, const CProvince& province, bool bWartime) const;
    // buildunit with two fresh ids; iMercenary -1 for own recruits.
    void PostBuild(const CUnitType* pType, const CProvince& province, std::int32_t iMercenary);
    // Units of the own country being raised in its provinces, by category.
    void CountRecruits(const CCountry& country, int (&aiCounts)[7]) const;
    // A leader of the type when the country may recruit one and its cost is above the budget.
    void TryLeader(const CCountry& country, int iType);

    // Everything the prices of the wanted budget are worked out from: the country's modifiers
    // (the unit prices), its inflation and leaders, and what its direct tax is summed from
    // (per province it controls: the owner, the modifiers, the base tax, the group and the
    // controller's modifiers; and the owner's capital group, which tells overseas provinces).
    struct STaxProvince
    {
        int _iId;
        const CProvince* _pProvince;
        int _iOwner;
        std::uint64_t _iModifiers;
        CFixedPoint _fBaseTax;
        const CProvinceGroup* _pGroup;
        const CCountry* _pController;
        std::uint64_t _iControllerModifiers;   // ReadTaxInputs compares every field in place
    };
    struct SPriceInputs
    {
        const CCountry* _pCountry = nullptr;
        int _iIndex = 0;
        std::uint64_t _iModifiers = 0;
        CFixedPoint _fInflation;
        int _aiLeaders[4] = {};
        const CProvinceGroup* _pCapitalGroup = nullptr;
        std::size_t _iProvinces = 0;
        std::vector<STaxProvince> _aProvinces;
        // Whether the tax inputs were read with the others: they are read only while the
        // direct tax can raise the price.
        bool _bTaxRead = false;
        // What the country's inputs gave: the dearest unit, the dearest leader at a direct tax
        // of 50 (or the unit), whether a leader may cost more than the unit, and whether the
        // inflation keeps the price within its value at 50.
        CFixedPoint _fDearest;
        CFixedPoint _fDearestAtCap;
        bool _bLeaderMayCostMore = false;
        bool _bCapped = false;
    };
    // The country's own inputs (modifiers, inflation, leaders) into the kept ones; with
    // bCompare, whether they are all as kept.
    static bool ReadPriceInputs(const CCountry& country, SPriceInputs& inputs, bool bCompare);
    // The same for what its direct tax is summed from.
    static bool ReadTaxInputs(const CCountry& country, SPriceInputs& inputs, bool bCompare);

    float _fBudget = 0.0f;          // handed down by the King, not spent
    float _fWantedBudget = 0.0f;    // never falls
    int _iRotation = 0;             // building days so far
    std::int64_t _iHireDay = -1;    // the day of the last hire posted, as a count of days
    SPriceInputs _prices;           // the inputs of the last prices worked out
    bool _bPricesKnown = false;
};
