// CAIArmyRequest and CAIFleetRequest: a plan asks its King for armies at a province or
// fleets at a sea zone, by strength. The King serves them from the country's units, nearest
// first: up to 100 candidates a serving, in a fixed array, ordered by an exchange sort (a
// later candidate moves ahead only with a strictly lower score), then offered to the
// requester until the strength is met. A unit without an agent met on the way goes to the
// source; units of the requester, of the transports, of a plan that does not give them up or
// ranks too high, of a group facing an enemy, or that the requester excludes, are never
// offered. An army the defence plan garrisons in a group that needs it stays; one holding
// more than the group can spare leaves the rest behind in a new army first.
#pragma once

#include "ai/airequest.h"

#include <array>
#include <cstdint>

class CProvince;
class CUnit;

class CAIArmyRequest : public CAIRequest
{
public:
    static constexpr int MAX_CANDIDATES = 100;

    CAIArmyRequest(CAIPlan* pOwner, CProvince* pTarget, std::int32_t iExtra);

    bool IsServedByFulfilAlt() const override { return true; }
    void FulfilAlt(CAIObject* pSource) override;

    CProvince* GetTarget() const { return _pTarget; }
    std::int32_t GetExtra() const { return _iExtra; }

    struct SCandidate
    {
        float _fScore;
        CUnit* _pUnit;
    };
    // Ascending by an exchange sort: each position takes every later candidate of a strictly
    // lower score in turn, so equal scores may change places (5, 3a, 3b, 1 ends 1, 3b, 3a, 5).
    static void SortCandidates(std::array<SCandidate, MAX_CANDIDATES>& aCandidates, int iCount);

protected:
    std::int32_t _iExtra;   // the requester's; the King does not read it
    CProvince* _pTarget;    // not owned; null: nothing to serve
    bool _bFlag = false;    // the requester's; the King does not read it
};

class CAIFleetRequest : public CAIRequest
{
public:
    CAIFleetRequest(CAIPlan* pOwner, CProvince* pTarget, std::int32_t iTransports, std::int32_t iExtra);

    // Done only when no transport ship is wanted either.
    bool IsDone() const override;
    bool IsServedByFulfilAlt() const override { return true; }
    void Reset() override;
    void FulfilAlt(CAIObject* pSource) override;

    CProvince* GetTarget() const { return _pTarget; }
    std::int32_t GetTransports() const { return _iTransports; }
    // More wanted; never below 0.
    void AddTransports(std::int32_t iTransports);

private:
    std::int32_t _iExtra;       // the requester's; the King does not read it
    CProvince* _pTarget;        // the sea zone or port; not owned
    std::int32_t _iTransports;  // transport ships still wanted
};
