// CAIDiplomatAgent: a computer player's diplomacy. Every 10 to 24 days it looks at every
// country it knows, builds the actions it could send each one (marriages, alliances,
// vassalage, annexation, military access, trade, embargoes, guarantees, peace), scores them and
// sends at most one: the best, when it scores above 50. It keeps one war target of its own and
// hands it to the King when the King has none; once the DEFEND plan reports the country ready,
// it declares war on (or claims the throne of) the first of the King's war targets, and sends
// nothing else in that cycle.
//
// It never changes the game itself: every decision leaves as a diplomaticactioncommand posted
// to the session. Actions it builds are its own until they become the cycle's best candidate
// or are destroyed; the best one is destroyed at the end of the cycle, after its command (which
// carries a copy) has gone out. Nothing of it is saved; main thread, authority only.
#pragma once

#include "ai/aidomainagent.h"
#include "database/countrytag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCountry;
class CDiplomaticAction;
class CPeaceOffer;
class CProvince;

class CAIDiplomatAgent : public CAIDomainAgent
{
public:
    explicit CAIDiplomatAgent(CAIKing* pKing);
    ~CAIDiplomatAgent() override;

    // Active, subscribed at the back of kinds 15, 16, 20, 21, 14, 22, 23 and 18; the first
    // cycle in 1 to 3 days.
    void SpawnChildren() override;
    // Unsubscribed, then inactive.
    void DetachChildren() override;
    // One diplomatic cycle.
    void Think() override;

    // The action becomes the best candidate when it scores strictly more than the best so far;
    // the one it displaces, or the action itself otherwise, is destroyed.
    void Consider(std::unique_ptr<CDiplomaticAction> pAction, float fScore);
    // The same for an action that stays the caller's: a copy of it (the same kind, parties,
    // date, stage, value and own fields) becomes the best candidate.
    void Consider(const CDiplomaticAction& action, float fScore);
    // The best candidate goes out when it scores above 50; then it is destroyed.
    void SendBestCandidate();
    // 0 towards a country the computer leads; else 10 for every month still missing to 24
    // since the last diplomat went there.
    float GetContactPenalty(const CCountryTag& tag) const;
    // The next cycle in 10 to 24 days.
    void ScheduleNextThink();
    // The countries that own the country's cores, once each.
    void CollectCoreHolders();
    // The countries the armies would march through, by land, to reach the country's own
    // groups without a port, that give no military access.
    void CollectAccessCandidates();
    void ConsiderPeacetimeActions();
    void ConsiderWartimeActions();

    // ---- war and peace
    // -1 when the country is no target now; else the score of a war against it.
    float EvaluateWarTarget(const CCountryTag& tag) const;
    // The same with the country's own military strength kept between the targets of one
    // pass (nothing in it changes the country's forces); empty until first needed.
    float EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength) const;
    // What a score must exceed to decide something, and whether its sign below 0 does too.
    struct SWarTargetUse
    {
        float _fAbove;
        bool _bSign;
    };
    // With a use: empty when the score could decide nothing, whatever the strengths.
    std::optional<float> EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength, const SWarTargetUse& use) const;
    // Why a country is no war target, or what its score is made of, for the campaign report's
    // account of the wars not declared.
    struct SWarTargetVerdict
    {
        const char* _pReason = "scored";    // the first test that rejects it, else "scored"
        float _fScore = -1.0f;
        float _fRatio = 0.0f;               // the strength ratio as scored, 0 when not scored
        float _fLuckyLoss = 0.0f;           // what the cap of a lucky target's ratio took away (the
                                            // cap holds against a declarer that is not lucky)
        float _fBadboy = 0.0f;              // the target's
        float _fRelationTerm = 0.0f;        // -0.05 x the relation
        bool _bCasusBelli = false;
        bool _bTied = false;                // an alliance, marriage, union or vassalage between them
    };
    // Worked out to its end.
    SWarTargetVerdict ExplainWarTarget(const CCountryTag& tag) const;
    // The country becomes the war target when it scores above 20 and 40 above the current
    // one; the score either way.
    float ConsiderWarTarget(const CCountryTag& tag);
    float ConsiderWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength);
    // The same for the peacetime pass, which asks only whether the country becomes the war
    // target and, for one of the King's war targets or the agent's own, whether it scores
    // below 0 (true: it is dropped). A score that could decide neither, whatever the
    // strengths, is not worked out to its end: the strengths are not measured.
    bool ConsiderWarTargetToDrop(const CCountryTag& tag, std::optional<float>& fOwnStrength, bool bHeldTarget);
    // For a war leader, one peace proposal for the war with the enemy may be offered.
    void EvaluatePeace(const CCountryTag& enemy);
    // The three proposals, each offered at the enemy's province count + 50; the war score is
    // the own side's against the enemy.
    void OfferWhitePeace(const CCountryTag& enemy);
    void DemandTerms(const CCountryTag& enemy, int iWarScore);
    void OfferConcessions(const CCountryTag& enemy, int iWarScore);
    // The share of the country's provinces held by others, in whole percent; 0 for a country
    // that does not exist.
    static int GetOccupiedPercent(const CCountryTag& tag);

    const CCountryTag& GetWarTarget() const { return _warTarget; }
    float GetWarTargetScore() const { return _fWarTargetScore; }
    void SetWarTarget(const CCountryTag& tag, float fScore);
    const CDiplomaticAction* GetBestCandidate() const { return _pBest.get(); }
    float GetBestScore() const { return _fBestScore; }
    const std::vector<CCountryTag>& GetCoreHolders() const { return _aCoreHolders; }
    const std::vector<CCountryTag>& GetAccessCandidates() const { return _aAccessCandidates; }

private:
    // The action's command to the session; the action stays the caller's.
    static void Send(CDiplomaticAction& action);
    // The peace proposal with the terms, at the enemy's province count + 50.
    void OfferPeace(const CCountryTag& enemy, const CPeaceOffer& terms);
    // Declares war on (or claims the throne of) the first war target the country is ready to
    // attack; true when something went out.
    bool StartWar();
    bool IsAccessCandidate(const CCountryTag& tag) const;
    // The country of that index when the agent deals with it: an existing real country other
    // than its own whose capital it knows and to which no diplomat went lately; else null.
    const CCountry* CountryToApproach(int iIndex) const;
    // Asks memory for what CountryToApproach and the evaluations after it read first of the
    // country of that index and of the own relation with it: the walks over every country meet
    // each one cold.
    void PrefetchApproach(const CCountry& own, int iIndex) const;
    // What a war-target score must pass to become the target: 20 while there is none, the
    // held target's score + 40 to replace it.
    float GetWarTargetBar() const;
    // Bounded or worked out to its end (then never empty); with a verdict, worked out to its
    // end and told there.
    std::optional<float> EvaluateWarTarget(const CCountryTag& tag, std::optional<float>& fOwnStrength, const SWarTargetUse& use,
                                           bool bBounded, SWarTargetVerdict* pVerdict = nullptr) const;
    // Why a peacetime cycle that declared nothing found no war, counted for the report.
    void ExplainNoWar();
    // A cycle that declared war (or claimed a throne), counted with the target and, when the
    // declaration cannot be sent and will not execute, why.
    void ExplainDeclaration();
    // The cycle's outcome, counted for all and for the own country, with the target it was
    // about when there is one.
    void CountWarDecision(const std::string& sOutcome, const CCountryTag& target) const;

    std::unique_ptr<CDiplomaticAction> _pBest;  // null outside a cycle
    float _fBestScore = 0.0f;
    CCountryTag _warTarget;                     // the null tag for none
    float _fWarTargetScore = 0.0f;
    std::vector<CCountryTag> _aCoreHolders;
    std::vector<CCountryTag> _aAccessCandidates;
};
