// The arithmetic of a computer player's domestic decisions, apart from the country it reads,
// so that each rule can be checked on its own numbers: which advisor to hire for which seat,
// which government to change to, how to split the monthly income, which idea and which
// policy step to take. Everything here only computes; CAIPlayer gathers the numbers and
// posts the commands. No NaN or infinity leaves these functions.
#pragma once

#include "foundation/fixedpoint.h"

#include <cstdint>
#include <functional>
#include <vector>

class CIdea;

namespace AIDomestic
{
    // Hiring is looked at only while last month's court costs less than a fifth of its income.
    bool CourtAllowsHiring(CFixedPoint fCourtExpense, CFixedPoint fIncome);

    // A waiting advisor from one of the country's own provinces counts ten times.
    float CandidateWorth(float fWorth, bool bOwnProvince);

    struct SAdvisorChoice
    {
        int _iCandidate = -1;   // index into the candidates; -1: nobody is hired
        int _iSeat = 0;
    };
    // Below three advisors the next seat is free; else the strictly lowest worth is replaced,
    // and only by a better candidate. The strictly greatest candidate above 0 wins, among
    // those whose own worth (afWorths, as the candidates; without it the candidates' scores)
    // passes the lowest hired one when a seat is to be replaced: the ten times of an own
    // province pick among candidates, and two advisors of one kind would otherwise take each
    // other's seat on every advisor day.
    SAdvisorChoice ChooseAdvisor(const std::vector<float>& afHired, const std::vector<float>& afCandidates,
                                 const std::vector<float>& afWorths = {});

    struct SGovernmentOption
    {
        float _fWorth = 0.0f;           // AI worth for the country
        float _fAdmEfficiency = 0.0f;
        bool _bAvailable = false;       // a real government the country's technology allows
        bool _bRepublicanName = false;
        bool _bRoyalMarriage = false;
    };
    // The index of the best government, walking the options in order from the current one:
    // a strictly better score (worth / efficiency) at a strictly lower efficiency, with the
    // same two flags as the best so far, which must allow the conversion. An efficiency of 0
    // is never chosen; with a current one of 0, the current stays.
    int ChooseGovernment(const std::vector<SGovernmentOption>& aOptions, int iCurrent,
                         const std::function<bool(int iFrom, int iTo)>& allowsConversion);

    // The monthly split: fFixedCosts of upkeep and interest against the estimated income; the
    // treasury is fed only while it holds less than the year's remaining costs; the rest goes
    // to the technology of the earliest next level (aiLevelMonths per entry, the month it
    // comes in; entries 0 and 1 ignored, a negative value for never), entry 2 when none comes.
    // Of levels due in the same month the lower one wins (aiLevels per entry, as the months;
    // missing entries count as level 0), then the first. An income of 0 or less counts as a
    // share of 1.
    std::vector<float> PlanInvestments(float fFixedCosts, float fIncome, int iMonth, float fTreasury,
                                       const std::vector<int>& aiLevelMonths, const std::vector<int>& aiLevels = {});
    // Some entry differs from the plan by more than 0.01.
    bool InvestmentsDiffer(const std::vector<float>& afCurrent, const std::vector<float>& afPlanned);

    // The noise range of an idea's score: the score truncated, at least 1.
    int IdeaNoiseRange(float fScore);
    // What a country's historical liking adds to an idea with noise range n: 8n for the first
    // entry, 4n, 2n, then n, for every entry that names it.
    std::int64_t HistoricalIdeaBonus(const std::vector<CIdea*>& apHistorical, const CIdea* pIdea, int iRange);

    struct SPolicyWorths
    {
        int _iPosition = 0;         // -5 .. +5
        float _fCurrent = 0.0f;
        float _fLower = 0.0f;       // at position - 1, read only above -5
        float _fHigher = 0.0f;      // at position + 1, read only below +5
    };
    struct SPolicyMove
    {
        int _iSetting = -1;         // -1: no move gains
        int _iPosition = 0;         // the new position
    };
    // The single step of the greatest strict gain above 0; the step down is tried first.
    SPolicyMove ChoosePolicyMove(const std::vector<SPolicyWorths>& aSettings);
}
