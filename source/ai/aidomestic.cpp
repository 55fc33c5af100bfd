/*
 * Turns numbers gathered beforehand into domestic decisions: which advisor to hire, which
 * government to change to, how to split investments, how strongly to favour a listed idea and
 * which policy to shift. The functions share no state and apply nothing themselves; each returns
 * its answer as a value. The choosers make one pass with a running best and strict comparisons, so
 * their results can depend on the order of the lists. Advisor, government and policy choices refer
 * to entries by index, so an answer is valid only for the lists it was computed from.
 */
#include "ai/aidomestic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace AIDomestic
{
    bool CourtAllowsHiring(CFixedPoint fCourtExpense, CFixedPoint fIncome)
    {
        // The limit itself is refused: with income 50 an expense of 9 passes and 11 does not. With
        // no income and no expense the answer is also no, since 0 is not below 0.
        return fCourtExpense < fIncome * CFixedPoint(0.2f);
    }

    float CandidateWorth(float fWorth, bool bOwnProvince)
    {
        // The factor affects ranking only: a home candidate worth 3 counts as 30 and comes before
        // a foreign one worth 20. A worth of 0 stays 0, which ChooseAdvisor never picks.
        return bOwnProvince ? fWorth * 10.0f : fWorth;
    }

    SAdvisorChoice ChooseAdvisor(const std::vector<float>& afHired, const std::vector<float>& afCandidates,
                                 const std::vector<float>& afWorths)
    {
        SAdvisorChoice choice;
        bool bReplace = false;
        float fLowest = 100000000.0f;
        // With a free seat the new advisor goes behind those already hired, so two hired give seat
        // 2. The seat is filled in even when no candidate is found, so _iCandidate must be checked
        // first.
        if (afHired.size() < 3)
            choice._iSeat = static_cast<int>(afHired.size());
        else
        {
            bReplace = true;
            for (std::size_t i = 0; i < afHired.size(); ++i)
            {
                // Among equally low seats the first is kept.
                if (afHired[i] < fLowest)
                {
                    fLowest = afHired[i];
                    choice._iSeat = static_cast<int>(i);
                }
            }
        }
        // Only a candidate that would pass the lowest seat competes for it: a home candidate
        // no better than that seat must not keep a better one from being hired.
        float fBest = 0.0f;
        int iBest = -1;
        for (std::size_t i = 0; i < afCandidates.size(); ++i)
        {
            // The plain worth is compared with the seat, while afCandidates ranks the candidates.
            // With a lowest seat of 5, a home candidate of worth 4 ranked at 40 is passed over and
            // a foreign one of 6 is taken. A candidate without an entry in afWorths uses its
            // ranking value for both.
            const float fWorth = i < afWorths.size() ? afWorths[i] : afCandidates[i];
            if (bReplace && !(fLowest < fWorth))
                continue;
            if (afCandidates[i] > fBest)
            {
                fBest = afCandidates[i];
                iBest = static_cast<int>(i);
            }
        }
        choice._iCandidate = iBest;
        return choice;
    }

    int ChooseGovernment(const std::vector<SGovernmentOption>& aOptions, int iCurrent,
                         const std::function<bool(int iFrom, int iTo)>& allowsConversion)
    {
        // An index outside the list or an efficiency of 0 returns the input unchanged; this must
        // come before the division below.
        if (iCurrent < 0 || iCurrent >= static_cast<int>(aOptions.size()) || aOptions[iCurrent]._fAdmEfficiency == 0.0f)
            return iCurrent;
        int iBest = iCurrent;
        float fBestScore = aOptions[iCurrent]._fWorth / aOptions[iCurrent]._fAdmEfficiency;
        for (int i = 0; i < static_cast<int>(aOptions.size()); ++i)
        {
            const SGovernmentOption& option = aOptions[static_cast<std::size_t>(i)];
            const SGovernmentOption& best = aOptions[static_cast<std::size_t>(iBest)];
            // Conversion is asked from the best option so far, not from iCurrent, so the result
            // can be reached through intermediate choices. The loop also visits iBest itself, so
            // the callback must accept equal arguments.
            if (!option._bAvailable || option._fAdmEfficiency == 0.0f || !allowsConversion(iBest, i)
                || option._bRepublicanName != best._bRepublicanName || option._bRoyalMarriage != best._bRoyalMarriage)
                continue;
            const float fScore = option._fWorth / option._fAdmEfficiency;
            // Both conditions must hold. From worth 6 at efficiency 2 (score 3), an option of 5 at
            // 1 (score 5) wins, but 8 at 2 (score 4) does not, because its efficiency is no lower.
            if (fScore > fBestScore && option._fAdmEfficiency < best._fAdmEfficiency)
            {
                iBest = i;
                fBestScore = fScore;
            }
        }
        return iBest;
    }

    std::vector<float> PlanInvestments(float fFixedCosts, float fIncome, int iMonth, float fTreasury,
                                       const std::vector<int>& aiLevelMonths, const std::vector<int>& aiLevels)
    {
        std::vector<float> afPlan(aiLevelMonths.size(), 0.0f);
        // Without income every coin is needed for the costs.
        float fShare = fIncome > 0.0f ? fFixedCosts / fIncome : 1.0f;
        // A NaN share fails the first comparison, so the finiteness test is what catches it.
        if (fShare > 1.0f || !std::isfinite(fShare))
            fShare = 1.0f;
        // The costs of the months left in the year decide whether entry 0 gets a share. With costs
        // 20, income 80 and month 3 the need is 180: a treasury of 100 gives entry 0 a share of
        // 0.25 and leaves 0.75, while a treasury of 200 leaves the full 1.0 for one later entry.
        const float fNeed = static_cast<float>(12 - iMonth) * fFixedCosts;
        float fRest = 1.0f;
        if (fTreasury < fNeed && !afPlan.empty())
        {
            afPlan[0] = fShare;
            fRest = 1.0f - fShare;
        }
        // Entries from 2 on compete for the rest and entry 1 always stays 0. A shorter plan has no
        // target, so its rest is not assigned.
        if (afPlan.size() <= 2)
            return afPlan;
        // Levels are dated in whole months, and a table that was just paid for is as far from
        // its next level as the others: with the first of equal dates winning, a country behind
        // its time bought one table only. The lower level of an equal month spreads the money.
        auto level = [&aiLevels](std::size_t i) { return i < aiLevels.size() ? aiLevels[i] : 0; };
        std::size_t iTarget = 2;
        int iEarliest = -1;
        for (std::size_t i = 2; i < aiLevelMonths.size(); ++i)
        {
            // Negative months are skipped; if all are negative, entry 2 keeps the rest.
            if (aiLevelMonths[i] >= 0
                && (iEarliest < 0 || aiLevelMonths[i] < iEarliest || (aiLevelMonths[i] == iEarliest && level(i) < level(iTarget))))
            {
                iEarliest = aiLevelMonths[i];
                iTarget = i;
            }
        }
        afPlan[iTarget] = fRest;
        return afPlan;
    }

    bool InvestmentsDiffer(const std::vector<float>& afCurrent, const std::vector<float>& afPlanned)
    {
        if (afCurrent.size() != afPlanned.size())
            return true;
        for (std::size_t i = 0; i < afCurrent.size(); ++i)
        {
            const float fDifference = afPlanned[i] - afCurrent[i];
            // Changes of up to about 0.01 count as equal, so a share moving from 0.25 to 0.255 is
            // no difference.
            if (fDifference > 0.01f || fDifference < -0.01f)
                return true;
        }
        return false;
    }

    int IdeaNoiseRange(float fScore)
    {
        // A score beyond the int range still draws in a range an int holds.
        if (!(fScore >= 1.0f))
            return 1;
        if (fScore >= 100000000.0f)
            return 100000000;
        return static_cast<int>(fScore);
    }

    std::int64_t HistoricalIdeaBonus(const std::vector<CIdea*>& apHistorical, const CIdea* pIdea, int iRange)
    {
        int iWeight = 8;
        std::int64_t iBonus = 0;
        for (const CIdea* pListed : apHistorical)
        {
            // Weights run 8, 4, 2, 1 and then stay at 1. An idea listed more than once collects
            // each weight: first and third place with a range of 50 give 400 + 100 = 500. The cast
            // comes before the product so that it is computed in 64 bits.
            if (pListed == pIdea)
                iBonus += static_cast<std::int64_t>(iWeight) * iRange;
            iWeight = std::max(1, iWeight / 2);
        }
        return iBonus;
    }

    SPolicyMove ChoosePolicyMove(const std::vector<SPolicyWorths>& aSettings)
    {
        SPolicyMove move;
        float fBestGain = 0.0f;
        for (std::size_t i = 0; i < aSettings.size(); ++i)
        {
            const SPolicyWorths& setting = aSettings[i];
            // Positions stay within -5 to 5, and a move is one step of one setting. The gain must
            // be above 0, so without an improvement the default move is returned.
            if (setting._iPosition > -5 && setting._fLower - setting._fCurrent > fBestGain)
            {
                fBestGain = setting._fLower - setting._fCurrent;
                move = {static_cast<int>(i), setting._iPosition - 1};
            }
            // This is tested against the gain just stored for the lower step. With worths of 10
            // now, 12 lower and 13 higher, the gain of 2 is replaced by 3 and the move goes up; at
            // equal gains the lower step stays. The move holds the new position, not the
            // difference.
            if (setting._iPosition < 5 && setting._fHigher - setting._fCurrent > fBestGain)
            {
                fBestGain = setting._fHigher - setting._fCurrent;
                move = {static_cast<int>(i), setting._iPosition + 1};
            }
        }
        return move;
    }
}
