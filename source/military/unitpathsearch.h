// CUnitPathSearch: the route search of one army or navy, the map's unit search with the
// unit's rules: it starts only towards a goal the unit may enter, never takes an impassable
// border, nor a sea crossing whose far end holds an enemy fleet that stands and has ships; a
// navy leaves and enters land only through the land's own sea zone.
#pragma once

#include "map/pathsearch.h"

#include <cstdint>

class CUnit;

class CUnitPathSearch final : public CPathSearch
{
public:
    explicit CUnitPathSearch(const CUnit* pUnit);

    // True when the goal borders the start and the unit search would take that border
    // straight, its cost (as the search gives it) in fBorder: the search closes the goal the
    // first time it sees it, from the start, and its goal test is the goal province. False
    // tells nothing: the search is to be run.
    bool IsNextStep(std::int32_t iStart, std::int32_t iGoal, CFixedPoint& fBorder);

    bool CanStart(std::int32_t iStart, std::int32_t iGoal) override;
    bool CanStep(std::int32_t iGoal, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry) override;
    // A navy's part: it leaves and enters land only through the land's own sea zone.
    bool MayStep(std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry) override;
    // 1 for a navy, 0 otherwise.
    std::int32_t GetMapRules() const override;

    // From now on (bKeep) a unit's enter answers serve its following searches as well, until
    // a session executes a command (or the unit is one of several searching in turn); inside
    // a computer player's step nothing else changes them. Each switch forgets them.
    static void KeepEnterAnswers(bool bKeep);
    // What stood when a unit search ran while its answers were kept: while the proof holds
    // (still kept since, no command executed), every step that search took is still allowed.
    struct SKeptProof
    {
        std::uint64_t _iKeeping = 0;    // which time of keeping; 0 = not kept, never holds
        std::uint64_t _iExecuted = 0;
    };
    static SKeptProof GetKeptProof();
    static bool HoldsNow(const SKeptProof& proof);

    // A sea crossing whose far end holds a navy at war with the unit's owner, not
    // retreating and with at least one ship; also asked by a moving unit for its next step.
    static bool IsCrossingBlocked(const CUnit* pUnit, const CAdjacency& entry);

    struct SEnterAnswers;
    struct SSharedAnswers;

private:
    // The unit's own enter test, remembered for the search under way: it only reads the game,
    // which a search leaves alone.
    bool CanEnter(std::int32_t iProvince);
    bool AskCanEnter(std::int32_t iProvince) const;
    // While answers are kept (_iShared not 0): the answer of a unit alike in all it reads.
    bool AskAlike(std::int32_t iProvince);

    const CUnit* _pUnit;            // the unit that moves; not owned
    SEnterAnswers* _pAnswers;       // the answers this search took; null before it began
    std::uint32_t _iSearch;         // the stamp of the answers remembered for this search; 0 = none
    SSharedAnswers* _pShared = nullptr;     // the alike units' answers this search took, if any
    std::uint32_t _iShared = 0;             // their stamp as taken; 0 = none
    std::int32_t _iMapRules;        // see GetMapRules: what the unit is never changes
    const std::int32_t* _pPortSeas = nullptr;   // GetPortSeas as of _iPortGeneration
    std::uint64_t _iPortGeneration = 0;
};
