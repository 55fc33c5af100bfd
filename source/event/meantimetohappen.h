// The mean time to happen of an event and the weight of an event option for a computer
// player:
// - CMeanTimeToHappen: a base number of days ("days", "months" of 30, "years" of 365, or
//   "factor" as days; the last of them counts) and modifiers in file order; the chance within
//   n days is 1 - 0.5^(n/m), where m is the base times the factor of every modifier whose
//   conditions hold, kept as a 32-bit float after each factor. A base of 0 or less gives 1.
// - CMtthModifier: one "modifier" block, a condition list with a fixed-point "factor" (1.0).
// - CAiChance: an option's "ai_chance" block, the same with a float "factor" (1.0) that scales
//   the chance; with no base the weight is the factor itself.
// The chance is computed in double precision from the project's own powers, so every machine
// gets the same bits. Nothing here is ever written.
#pragma once

#include "event/triggerlist.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"

#include <cstddef>
#include <cstdint>

class CEventScope;

class CMtthModifier : public CTriggerList
{
public:
    CMtthModifier();
    ~CMtthModifier() override;

    // "factor", else a condition line.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    CFixedPoint GetFactor() const { return _fFactor; }
    // Its factor is no line.
    bool IsBlockOfLines() const override { return false; }

private:
    CFixedPoint _fFactor;
};

class CMeanTimeToHappen : public CPersistent
{
public:
    CMeanTimeToHappen();
    ~CMeanTimeToHappen() override;
    CMeanTimeToHappen(const CMeanTimeToHappen&) = delete;
    CMeanTimeToHappen& operator=(const CMeanTimeToHappen&) = delete;

    // One key of the block; an unknown one is logged and skipped with its value.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The chance, from 0 to 1, that the event happens within the days in the scope.
    double GetChance(CEventScope& scope, int iDays) const;
    // A float no scope's chance within the days, as a float, lies above: that of the base
    // times every factor below 1 (the least mean the modifiers can make), with a margin above
    // the roundings. False, and no bound, when a modifier's conditions are not pure (their
    // test may draw), a factor is not above 0, the base is not, or the least mean is too long
    // for the margin: then only GetChance tells.
    bool GetChanceBound(int iDays, float& fBound) const;

    std::int32_t GetDays() const { return _iDays; }
    const CList<CMtthModifier*>& GetModifiers() const { return _modifiers; }

private:
    std::int32_t _iDays;                // the base, in days
    CList<CMtthModifier*> _modifiers;   // owned, in file order
    // The chance is a function of the mean and the days alone: the last few made are kept
    // (the subjects of one walk take turns among the means their modifiers give).
    struct SChance
    {
        std::uint32_t _iMeanBits = 0;   // the mean's bits
        int _iDays = -1;                // -1: none made yet
        double _fChance = 0.0;
    };
    static constexpr std::size_t KEPT_CHANCES = 4;
    mutable SChance _aKept[KEPT_CHANCES];
    mutable std::size_t _iNextKept = 0;         // the entry the next new chance replaces
    // The bound, made on first use for a number of days; read anew with the block.
    struct SBound
    {
        int _iDays = -1;                // -1: none made yet
        bool _bKnown = false;
        float _fChance = 0.0f;
    };
    mutable SBound _bound;
};

class CAiChance : public CMeanTimeToHappen
{
public:
    CAiChance();
    ~CAiChance() override;

    // "factor" as a float, else as in a mean time to happen.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The chance within the days times the factor.
    float GetWeight(CEventScope& scope, int iDays) const;
    float GetFactor() const { return _fFactor; }

private:
    float _fFactor;
};
