// What the computer players did, counted on the machine that runs them: the commands they
// posted and, once tracking is on, those of them executed, by keyword (a diplomatic order also
// by its action's), and the path searches they made. Read by the headless driver's tally and
// the AI benchmark; nothing of the game reads it. Every AI command goes out through
// PostAICommand; those about navies and ships are counted once more apart.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <unordered_set>

class CCommand;

struct SAITally
{
    std::map<std::uint32_t, std::int64_t> _posted;      // commands posted, by type keyword
    std::map<std::uint32_t, std::int64_t> _executed;    // of those, executed here
    std::int64_t _iPathSearches = 0;
    // Posted, not yet executed (tracking only), by fingerprint; only looked up, never walked.
    std::unordered_multiset<std::string> _pending;
    std::map<std::uint32_t, std::int64_t> _navalPosted;     // of the posted, those about navies
    std::map<std::uint32_t, std::int64_t> _navalExecuted;
    std::unordered_multiset<std::string> _navalPending;
    std::int64_t _iBlockadePlans = 0;                   // BLOCKADE plans started
    std::int64_t _iFrontPlans = 0;                      // front defence plans started
    std::int64_t _iCounterAttacks = 0;                  // targets front plans sent armies into
    std::int64_t _iInvasions = 0;                       // invasions handed to a transport plan
    std::int64_t _iExplorations = 0;                    // EXPLORE_SEAZONE plans started
    std::int64_t _iConquests = 0;                       // CONQUER plans started
    std::int64_t _iMissionaryPlans = 0;                 // missionary plans started
    // Once explaining: the diplomatic agents' peacetime cycles by why no war came of them (and
    // the war targets' verdicts behind that), by the first year of their half-century.
    std::map<std::pair<int, std::string>, std::int64_t> _warDecisions;
};

SAITally& GetAITally();
// Counts the command (also apart when it is about a navy or a ship) and posts it to the
// screen's session, which owns it from then on.
void PostAICommand(CCommand* pCommand, bool bNaval = false);
// The unit searches remembered are forgotten.
void ForgetAISearches();
// Unit searches are remembered only inside a computer player's step (a day's tick moves the
// units between steps); each switch forgets them. Inside a step only an executed command
// changes what they find: they are forgotten when a session has executed one since
// (GetExecutedCommandCount), not when one is posted, which executes nothing yet.
void RememberAISearches(bool bRemember);
// Executed AI commands are counted from now on (a command is known again by its fields).
void TrackAIExecutions(bool bTrack);
// The diplomatic agents explain from now on why a cycle of theirs started no war. Explaining
// reads the game and draws nothing, so a game explained runs as one that is not.
void ExplainAIWarDecisions(bool bExplain);
bool IsExplainingAIWarDecisions();
// The periods the war decisions are counted in, by the first year of each.
constexpr int AI_WAR_DECISION_PERIOD_YEARS = 50;
// One more of that key (a cycle's outcome, a verdict, a missing term) for today's half-century.
void CountAIWarDecision(const std::string& sKey, std::int64_t iCount = 1);
