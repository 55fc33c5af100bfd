// CTechnologyState: a country's technology: for every table its level and the money
// invested towards the next one, and (in its CTechnologyLevel base) the combined values of
// every level it has reached: the best of each value, the union of the permissions and of
// the buildings, governments and unit types it may use.
//
// Promises: GetCost follows one fixed order of fixed-point steps, so every machine computes
// the same cost; Invest buys at most one level per call; a level from a save, from history
// or from SetLevel is kept within its table, so no table is ever indexed past its levels.
// Made after both technology phases: it has one entry per table of the database then.
#pragma once

#include "database/technologylevel.h"
#include "foundation/fixedpoint.h"

#include <cstdint>
#include <vector>

class CTechnologyOwner;
class CTechnologyTable;

class CTechnologyState : public CTechnologyLevel
{
public:
    // The owner is not owned and must outlive the state.
    explicit CTechnologyState(CTechnologyOwner* pOwner);
    ~CTechnologyState() override;

    // One line per table: tag={level investment}.
    void WriteMembers(CPersistentWriter& writer) const override;
    // A table's tag reads its level and investment; other keys are level keys.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // A table this state keeps no entry for (null, or made after the state) reads level 0.
    int GetLevel(const CTechnologyTable* pTable) const;
    CFixedPoint GetInvestment(const CTechnologyTable* pTable) const;
    void SetInvestment(const CTechnologyTable* pTable, CFixedPoint fInvestment);
    // Kept within the table; ignored for a table the state keeps no entry for. With record,
    // the owner adds it to its history. The combined values are left to Recalculate.
    void SetLevel(const CTechnologyTable* pTable, int iLevel, bool bRecord);
    // The cost of the step from the level (negative: the current one) to the next.
    CFixedPoint GetCost(const CTechnologyTable* pTable, int iLevel = -1) const;
    // 0.5 .. 2 by the owner's number of cities.
    CFixedPoint GetSizeFactor() const;
    bool IsMaxLevel(const CTechnologyTable* pTable) const;
    // Adds the amount; true when it bought the next level.
    bool Invest(const CTechnologyTable* pTable, CFixedPoint fAmount);
    void ScaleInvestments(CFixedPoint fFactor);
    void ResetLevels();
    void ResetEffects();
    void Recalculate();
    void ApplyLevel(const CTechnologyLevel& level);

    CTechnologyOwner* GetOwner() const { return _pOwner; }

private:
    bool HasTable(const CTechnologyTable* pTable) const;
    std::size_t GetIndex(const CTechnologyTable* pTable) const;

    std::vector<int> _aiLevels;                 // by table id
    std::vector<CFixedPoint> _afInvestments;    // by table id
    CTechnologyOwner* _pOwner;                  // not owned
};
