#include "ai/aiobject.h"

#include "ai/aiidregistry.h"
#include "ai/aiking.h"
#include "ai/aiplantransport.h"
#include "military/army.h"
#include "ai/aitally.h"

#include <algorithm>
#include <map>
#include "command/cancelmovementcommand.h"
#include "command/mergeunitscommand.h"
#include "command/moveordercommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/prefetch.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "military/navy.h"
#include "military/unitpathsearch.h"
#include "province/port.h"
#include "session/executionobserver.h"
#include "province/province.h"

namespace
{
    // The first child not marked as removed; null when none.
    CAIObject* FirstOf(const CList<CAIObject*>& children)
    {
        auto it = children.begin();
        return it == children.end() ? nullptr : *it;
    }

    template <typename T>
    std::vector<T> Copy(const CList<T>& list)
    {
        return std::vector<T>(list.begin(), list.end());
    }

    CUnit* FindUnit(const CId& id)
    {
        return AsUnit(FindIdObject(id));
    }
}

CAIObject::CAIObject(const CCountryTag& tag) : _tag(tag) {}

CAIObject::~CAIObject()
{
    while (CAIObject* pChild = FirstOf(_children))
    {
        _children.Remove(_children.Find(pChild));
        delete pChild;
    }
    _children.Clear();
    _apChildren.clear();
    // Every country's units: one that changed hands must not keep naming a deleted object. The
    // units count themselves in and out, so the walk ends once the last one let go.
    const CGameState* pState = _iNamingUnits > 0 ? PeekGameState() : nullptr;
    for (int i = 0; pState != nullptr && _iNamingUnits > 0 && i < pState->GetCountryCount(); ++i)
    {
        const CCountry* pCountry = pState->GetCountry(i);
        if (pCountry == nullptr)
            continue;
        for (CUnit* pUnit : pCountry->GetUnits())
        {
            if (pUnit->GetAIAgent() == this)
            {
                pUnit->SetAIAgent(nullptr);
                if (_iNamingUnits == 0)
                    break;
            }
        }
    }
    ClearOwnExclusions();
    CAIObject::Unregister();
}

void CAIObject::RegisterWithNewId()
{
    CAIObject::Unregister();
    SetId(GenerateAIId());
    RegisterAIObject(GetId(), this);
    _bRegisteredAI = true;
}

void CAIObject::Unregister()
{
    if (!_bRegisteredAI)
        return;
    UnregisterAIObject(GetId(), this);
    _bRegisteredAI = false;
}

void CAIObject::DailyUpdate()
{
    // The listener's countdown step (while active one day less, the think at exactly 0), the
    // active flag read in place: no object of the tree answers IsActive otherwise.
    if (_bActive)
    {
        const std::int32_t iLeft = GetThinkCountdown() - 1;
        SetThinkCountdown(iLeft);
        if (iLeft == 0)
            Think();
    }
    // A child may leave the list in its own update: a removed child's place is null. The
    // places of children removed since the last walk go, once no walk of the list runs: then
    // the list holds exactly the children left. Most objects have no children to walk.
    if (_apChildren.size() != static_cast<std::size_t>(_children.GetCount()) && _iChildWalk == 0
        && !_children.IsWalking())
        std::erase(_apChildren, nullptr);
    if (_apChildren.empty())
        return;
    // CList::Walk's walk, read from the array: a child added in an update is reached unless
    // the update was the last child's (the walk read no next node then). The first child to
    // leave makes the list walked (RemoveChild), so that it and those after it are only
    // marked, as in a walk of the list; a day on which none leaves touches no node.
    struct SWalkGuard
    {
        CAIObject& _object;
        const bool _bOuter;
        explicit SWalkGuard(CAIObject& object) : _object(object), _bOuter(object._iChildWalk == 0)
        {
            if (_bOuter)
                _object._iChildWalk = 1;
        }
        ~SWalkGuard()
        {
            if (!_bOuter)
                return;
            const bool bHeld = _object._iChildWalk == 2;
            _object._iChildWalk = 0;
            if (bHeld)
                _object._children.EndWalk();
        }
        SWalkGuard(const SWalkGuard&) = delete;
        SWalkGuard& operator=(const SWalkGuard&) = delete;
    } guard(*this);
    // Most children only count down: each is asked of memory four places ahead, and its own
    // array one place ahead.
    constexpr std::size_t AHEAD = 4;
    for (std::size_t i = 0; i < AHEAD && i < _apChildren.size(); ++i)
    {
        if (const CAIObject* pChild = _apChildren[i])
            PrefetchDailyMembers(*pChild);
    }
    for (std::size_t i = 0;; ++i)
    {
        const std::size_t iCount = _apChildren.size();
        if (i + AHEAD < iCount && _apChildren[i + AHEAD] != nullptr)
            PrefetchDailyMembers(*_apChildren[i + AHEAD]);
        if (i + 1 < iCount && _apChildren[i + 1] != nullptr)
            __builtin_prefetch(_apChildren[i + 1]->_apChildren.data());
        if (CAIObject* pChild = _apChildren[i])
            pChild->DailyUpdate();
        if (i + 1 >= iCount)
            break;
    }
}

void CAIObject::PrefetchDailyMembers(const CAIObject& object)
{
    // From the table's pointer to the end of the children's array.
    PrefetchSpan(&object, &object._apChildren + 1);
}

void CAIObject::AttachToParent(CAIObject* pParent)
{
    _pParent = pParent;
    RegisterWithNewId();
}

void CAIObject::DetachChildren()
{
    _bActive = false;
    while (CAIObject* pChild = FirstOf(_children))
    {
        if (pChild->IsActive())
            pChild->Dissolve();
        else
            DeleteChild(pChild);
        // A handler that kept the child linked would end this loop never.
        if (FirstOf(_children) == pChild)
            RemoveChild(pChild);
    }
}

void CAIObject::Release()
{
    CAIKing* pKing = GetKing();
    if (pKing != nullptr && pKing != this && pKing->IsActive())
    {
        if (GetMoney() != 0.0f)
            pKing->AddMoney(GetMoney());
        if (GetManpower() != 0.0f)
            pKing->AddManpower(GetManpower());
        if (GetPool5() != 0.0f)
            pKing->AddPool5(GetPool5());
        if (GetPool3() != 0.0f)
            pKing->AddPool3(GetPool3());
        if (GetPool4() != 0.0f)
            pKing->AddPool4(GetPool4());
        if (CList<CUnit*>* pArmies = GetArmies())
            TransferUnits(pKing, *pArmies);
        if (CList<CUnit*>* pFleets = GetFleets())
            TransferUnits(pKing, *pFleets);
        if (CList<CProvince*>* pProvinces = GetProvinces1())
            TransferProvinces1(pKing, *pProvinces);
        if (CList<CProvince*>* pProvinces = GetProvinces2())
            TransferProvinces2(pKing, *pProvinces);
        for (CUnit* pUnit : FindCommandedUnits())
        {
            pUnit->SetAIAgent(pKing);
        }
    }
    ClearExclusions();
    if (pKing != nullptr && pKing != this)
        pKing->ScheduleDelete(this);
}

void CAIObject::Shutdown()
{
    _bShuttingDown = true;
    DetachChildren();
    if (_pParent != nullptr)
        _pParent->OnChildShutdown(this);
}

void CAIObject::Dissolve()
{
    _bDissolving = true;
    DetachChildren();
    if (_pParent != nullptr)
        _pParent->OnChildDissolved(this);
    else
        Release();
}

int CAIObject::MoveUnitTo(CUnit* pUnit, CProvince* pTarget, int iStepsShort)
{
    std::vector<std::int32_t> aPath;
    return SendUnit(pUnit, pTarget, aPath, iStepsShort);
}

void CAIObject::AddChild(CAIObject* pChild)
{
    _children.AddTail(pChild);
    _apChildren.push_back(pChild);
}

void CAIObject::RemoveChild(CAIObject* pChild)
{
    CList<CAIObject*>::CNode* pNode = _children.Find(pChild);
    if (pNode == nullptr)
        return;
    if (_iChildWalk == 1)
    {
        _children.BeginWalk();
        _iChildWalk = 2;
    }
    _children.Remove(pNode);
    // The list's first unmarked node of the child is the array's first place holding it.
    const auto it = std::find(_apChildren.begin(), _apChildren.end(), pChild);
    if (it != _apChildren.end())
        *it = nullptr;
}

void CAIObject::DeleteChild(CAIObject* pChild)
{
    RemoveChild(pChild);
    if (pChild->GetParent() == this)
        pChild->Release();
}

void CAIObject::ExcludeUnit(CUnit* pUnit)
{
    AddExclusion(pUnit);
    pUnit->GetAIExcluders().AddHead(this);
}

void CAIObject::ClearExclusions()
{
    ClearOwnExclusions();
}

void CAIObject::ClearOwnExclusions()
{
    for (CUnit* pUnit : _excluded)
        UnlinkFromList(&pUnit->GetAIExcluders(), this);
    _excluded.Clear();
}

bool CAIObject::IsExcluded(const CUnit* pUnit) const
{
    return _excluded.Find(const_cast<CUnit*>(pUnit)) != nullptr;
}

void CAIObject::ForgetExcludedUnit(CUnit* pUnit)
{
    UnlinkFromList(&_excluded, pUnit);
}

void CAIObject::AddExclusion(CUnit* pUnit)
{
    _excluded.AddTail(pUnit);
}

std::vector<CUnit*> CAIObject::FindCommandedUnits() const
{
    std::vector<CUnit*> apUnits;
    if (const CCountry* pCountry = PeekCountry(_tag))
    {
        for (CUnit* pUnit : pCountry->GetUnits())
        {
            if (pUnit->GetAIAgent() == this)
                apUnits.push_back(pUnit);
        }
    }
    return apUnits;
}

void CAIObject::AddUnit(CUnit* pUnit)
{
    CAIObject* pCurrent = pUnit->GetAIAgent();
    if (pCurrent != nullptr && pCurrent != this)
    {
        if (pUnit->IsArmy())
            pCurrent->ReleaseArmy(pUnit);
        else
            pCurrent->ReleaseFleet(pUnit);
    }
    if (_bDissolving || _bShuttingDown)
        return;
    pUnit->SetAIAgent(this);
    CList<CUnit*>* pList = pUnit->IsArmy() ? GetArmies() : GetFleets();
    if (pList != nullptr && pList->Find(pUnit) == nullptr)
        pList->AddTail(pUnit);
}

bool CAIObject::GiveUnitTo(CAIObject* pTarget, CUnit* pUnit)
{
    if (pTarget == nullptr || !pTarget->IsActive())
        return false;
    return pUnit->IsArmy() ? pTarget->TakeArmy(pUnit) : pTarget->TakeFleet(pUnit);
}

void CAIObject::TransferUnits(CAIObject* pTarget, const CList<CUnit*>& units)
{
    // A taker removes the unit from this object's list: the walk goes over a copy.
    for (CUnit* pUnit : Copy(units))
    {
        if (!GiveUnitTo(pTarget, pUnit))
            return;
    }
}

void CAIObject::GiveProvinceTo1(CAIObject* pTarget, CProvince* pProvince)
{
    RemoveProvince1(pProvince);
    pTarget->AdoptProvince1(pProvince);
}

void CAIObject::GiveProvinceTo2(CAIObject* pTarget, CProvince* pProvince)
{
    RemoveProvince2(pProvince);
    pTarget->AdoptProvince2(pProvince);
}

void CAIObject::AdoptProvince1(CProvince* pProvince)
{
    pProvince->SetAIHolder(this);
    AddProvince1(pProvince);
    if (IsPlan() && pProvince->GetAIHolder() == this)
        GetKing()->AddHolder(CAIKing::_REQUEST_PROVINCE_, this);
}

void CAIObject::AdoptProvince2(CProvince* pProvince)
{
    pProvince->SetAIHolder(this);
    AddProvince2(pProvince);
    if (IsPlan() && pProvince->GetAIHolder() == this)
        GetKing()->AddHolder(CAIKing::_REQUEST_SAFE_PROVINCE_, this);
}

void CAIObject::TransferProvinces1(CAIObject* pTarget, const CList<CProvince*>& provinces)
{
    for (CProvince* pProvince : Copy(provinces))
        GiveProvinceTo1(pTarget, pProvince);
}

void CAIObject::TransferProvinces2(CAIObject* pTarget, const CList<CProvince*>& provinces)
{
    for (CProvince* pProvince : Copy(provinces))
        GiveProvinceTo2(pTarget, pProvince);
}

void CAIObject::TransferMoney(CAIObject* pTarget, float fAmount)
{
    if (pTarget->IsPlan())
        GetKing()->AddHolder(CAIKing::_REQUEST_MONEY_, pTarget);
    if (!pTarget->IsActive())
        return;
    SubMoney(fAmount);
    pTarget->AddMoney(fAmount);
}

void CAIObject::TransferManpower(CAIObject* pTarget, float fAmount)
{
    SubManpower(fAmount);
    pTarget->AddManpower(fAmount);
}

void CAIObject::TransferPool3(CAIObject* pTarget, float fAmount)
{
    SubPool3(fAmount);
    pTarget->AddPool3(fAmount);
}

void CAIObject::TransferPool4(CAIObject* pTarget, float fAmount)
{
    SubPool4(fAmount);
    pTarget->AddPool4(fAmount);
}

void CAIObject::TransferPool5(CAIObject* pTarget, float fAmount)
{
    SubPool5(fAmount);
    pTarget->AddPool5(fAmount);
}

float CAIObject::MapDistance(const CProvince& from, const CProvince& to)
{
    return static_cast<float>(from.GetDistanceTo(to).ToDouble());
}

namespace
{
    struct SSearchKey
    {
        const CUnit* _pUnit;
        std::int32_t _iFrom;
        std::int32_t _iTo;
        auto operator<=>(const SSearchKey&) const = default;
    };
    struct SSearchAnswer
    {
        bool _bFound;
        bool _bRouteKnown;      // false when only whether a route exists was asked
        std::vector<std::int32_t> _aPath;
    };
    // Only between executed commands: nothing else the computer players do changes a
    // search's answer.
    std::map<SSearchKey, SSearchAnswer> s_searches;
    std::uint64_t s_iSearchesExecuted = 0;     // the executed commands they were made after
    bool s_bRemembering = false;

    std::map<SSearchKey, SSearchAnswer>& RememberedSearches()
    {
        const std::uint64_t iExecuted = GetExecutedCommandCount();
        if (iExecuted != s_iSearchesExecuted)
        {
            s_searches.clear();
            s_iSearchesExecuted = iExecuted;
        }
        return s_searches;
    }

    // Where a unit's search between two provinces last found no route, kept from day to day:
    // a fleet sent every day towards a sea it cannot reach searches again only when a way out
    // of what it reached opens. The region proves its answer afresh each time it is used, so
    // what is kept, and for how long, decides no answer.
    struct SRegionKey
    {
        std::uint16_t _iType;
        std::uint32_t _iNumber;
        std::int32_t _iFrom;
        std::int32_t _iTo;
        bool operator==(const SRegionKey&) const = default;
    };
    struct SRegionKeyHash
    {
        std::uint64_t operator()(const SRegionKey& key) const
        {
            std::uint64_t iHash = (static_cast<std::uint64_t>(key._iType) << 32) | key._iNumber;
            iHash = (iHash ^ (iHash >> 29)) * 0xBF58476D1CE4E5B9ull;
            iHash ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key._iFrom)) << 32) | static_cast<std::uint32_t>(key._iTo);
            iHash = (iHash ^ (iHash >> 32)) * 0x94D049BB133111EBull;
            return static_cast<std::size_t>(iHash ^ (iHash >> 29));
        }
    };
    constexpr std::size_t MAX_REGIONS = 4096;

    // The kept proofs by key, only ever looked up, never walked: the table's order decides
    // nothing. A bit per hash tells the keys never kept since the last emptying, most of
    // those asked for, without reaching into the table. The table is one flat array probed
    // in a row from the key's home slot, each proof beside its key, so that a kept proof is
    // one trip to memory away.
    template <typename TProof>
    class CKeptProofs
    {
    public:
        CKeptProofs() : _aiMaybe(MAYBE_WORDS, 0), _aSlots(SLOTS) {}

        TProof* Find(const SRegionKey& key)
        {
            const std::uint64_t iHash = SRegionKeyHash()(key);
            const std::size_t iBit = iHash % (MAYBE_WORDS * 64);
            if ((_aiMaybe[iBit / 64] & (std::uint64_t(1) << (iBit % 64))) == 0)
                return nullptr;
            SSlot* pSlot = FindSlot(key, iHash);
            return pSlot->_bUsed ? &pSlot->_proof : nullptr;
        }
        void Erase(const SRegionKey& key)
        {
            SSlot* pSlot = FindSlot(key, SRegionKeyHash()(key));
            if (!pSlot->_bUsed)
                return;
            // The slots after it in the row that would no longer be reached from their home
            // move up into the gap.
            std::size_t iGap = static_cast<std::size_t>(pSlot - _aSlots.data());
            for (std::size_t iAt = (iGap + 1) & MASK; _aSlots[iAt]._bUsed; iAt = (iAt + 1) & MASK)
            {
                const std::size_t iHome = HomeOf(SRegionKeyHash()(_aSlots[iAt]._key));
                // Reached from its home only past the gap when the gap lies between them.
                if (((iAt - iHome) & MASK) >= ((iAt - iGap) & MASK))
                {
                    _aSlots[iGap]._key = _aSlots[iAt]._key;
                    _aSlots[iGap]._proof = std::move(_aSlots[iAt]._proof);
                    iGap = iAt;
                }
            }
            _aSlots[iGap]._bUsed = false;
            _aSlots[iGap]._proof = TProof();
            --_iCount;
        }
        void Add(const SRegionKey& key, TProof&& proof)
        {
            if (_iCount >= MAX_REGIONS)
            {
                for (SSlot& slot : _aSlots)
                {
                    slot._bUsed = false;
                    slot._proof = TProof();
                }
                _iCount = 0;
                std::fill(_aiMaybe.begin(), _aiMaybe.end(), 0);
            }
            const std::uint64_t iHash = SRegionKeyHash()(key);
            const std::size_t iBit = iHash % (MAYBE_WORDS * 64);
            _aiMaybe[iBit / 64] |= std::uint64_t(1) << (iBit % 64);
            SSlot* pSlot = FindSlot(key, iHash);
            if (pSlot->_bUsed)
                return;
            pSlot->_bUsed = true;
            pSlot->_key = key;
            pSlot->_proof = std::move(proof);
            ++_iCount;
        }

    private:
        static constexpr std::size_t MAYBE_WORDS = 1024;
        // Twice the most kept: a row of slots in use stays short.
        static constexpr std::size_t SLOTS = 2 * MAX_REGIONS;
        static constexpr std::size_t MASK = SLOTS - 1;
        static_assert((SLOTS & MASK) == 0);

        struct SSlot
        {
            bool _bUsed = false;
            SRegionKey _key{};
            TProof _proof;
        };

        // The bits below the bit test's pick the home slot.
        static std::size_t HomeOf(std::uint64_t iHash) { return static_cast<std::size_t>(iHash >> 16) & MASK; }
        // The key's slot, or the free slot that ends its row.
        SSlot* FindSlot(const SRegionKey& key, std::uint64_t iHash)
        {
            for (std::size_t iAt = HomeOf(iHash);; iAt = (iAt + 1) & MASK)
            {
                SSlot& slot = _aSlots[iAt];
                if (!slot._bUsed || slot._key == key)
                    return &slot;
            }
        }

        std::vector<std::uint64_t> _aiMaybe;
        std::vector<SSlot> _aSlots;
        std::size_t _iCount = 0;
    };
    using CShutInRegions = CKeptProofs<CPathSearchRegion>;

    CShutInRegions& ShutInRegions()
    {
        static CShutInRegions s_regions;
        return s_regions;
    }

    // A walk the reach test found for a unit between two provinces: while the rules still
    // allow every step of it, it proves there is a route again without a search (CanWalk).
    // Asked afresh at each use, like the regions.
    CKeptProofs<std::vector<std::int32_t>>& KeptWalks()
    {
        static CKeptProofs<std::vector<std::int32_t>> s_walks;
        return s_walks;
    }

    // The region a unit's search (or reach test) between two provinces left, in place of the
    // one kept under the key (pKept, as found there; null for none): an empty one proves nothing.
    void KeepShutIn(const SRegionKey& key, CPathSearchRegion* pKept, CPathSearchRegion&& region)
    {
        CShutInRegions& regions = ShutInRegions();
        if (region.IsEmpty())
        {
            if (pKept != nullptr)
                regions.Erase(key);
        }
        else if (pKept != nullptr)
            *pKept = std::move(region);
        else
            regions.Add(key, std::move(region));
    }

    // What a unit's search between two provinces that found its route last asked: an army sent
    // every day towards the same province finds the same route while the rules answer alike.
    // Proved afresh at each use (Replays), like the regions.
    CKeptProofs<CPathSearchRecord>& KeptRoutes()
    {
        static CKeptProofs<CPathSearchRecord> s_routes;
        return s_routes;
    }

    // A unit's search between two provinces: the region its last failure there kept, the
    // straight step, then the record of its last success, are asked first.
    bool SearchUnit(CUnit* pUnit, std::int32_t iFrom, std::int32_t iTo, std::vector<std::int32_t>& aPath)
    {
        CUnitPathSearch search(pUnit);
        const SRegionKey key{pUnit->GetId().GetType(), pUnit->GetId().GetNumber(), iFrom, iTo};
        CShutInRegions& regions = ShutInRegions();
        CPathSearchRegion* pKept = regions.Find(key);
        if (pKept != nullptr && search.IsShutIn(iFrom, iTo, *pKept))
            return false;
        // The record is looked for before the straight step is tried, and what its replay
        // reads first is asked of memory meanwhile.
        CKeptProofs<CPathSearchRecord>& routes = KeptRoutes();
        CPathSearchRecord* pRecord = routes.Find(key);
        if (pRecord != nullptr)
            pRecord->PrefetchAsks();
        CFixedPoint fBorder;
        if (search.IsNextStep(iFrom, iTo, fBorder))
        {
            aPath.push_back(iTo);
            if (pKept != nullptr)
                regions.Erase(key);
            return true;
        }
        if (pRecord != nullptr && search.Replays(iFrom, iTo, *pRecord))
        {
            const std::vector<std::int32_t>& aRoute = pRecord->GetRoute();
            aPath.insert(aPath.end(), aRoute.begin(), aRoute.end());
            if (pKept != nullptr)
                regions.Erase(key);
            return true;
        }
        CPathSearchRegion region;
        CPathSearchRecord record;
        const bool bFound = search.Search(iFrom, iTo, aPath, region, pRecord != nullptr ? *pRecord : record);
        KeepShutIn(key, pKept, std::move(region));
        if (pRecord != nullptr && pRecord->IsEmpty())
            routes.Erase(key);
        else if (pRecord == nullptr && !record.IsEmpty())
            routes.Add(key, std::move(record));
        return bFound;
    }
}

void ForgetAISearches()
{
    RememberedSearches().clear();
}

void RememberAISearches(bool bRemember)
{
    s_bRemembering = bRemember;
    RememberedSearches().clear();
    CUnitPathSearch::KeepEnterAnswers(bRemember);
}

bool CAIObject::SearchPath(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath)
{
    if (pUnit->GetLocation() == nullptr || pTarget == nullptr)
        return false;
    const SSearchKey key{pUnit, pUnit->GetLocation()->GetId(), pTarget->GetId()};
    std::map<SSearchKey, SSearchAnswer>& searches = RememberedSearches();
    auto it = searches.find(key);
    if (it == searches.end())
    {
        ++GetAITally()._iPathSearches;
        SSearchAnswer answer;
        answer._bFound = SearchUnit(pUnit, key._iFrom, key._iTo, answer._aPath);
        answer._bRouteKnown = true;
        if (!s_bRemembering)
        {
            aPath = std::move(answer._aPath);
            return answer._bFound;
        }
        it = searches.emplace(key, std::move(answer)).first;
    }
    else if (!it->second._bRouteKnown)
    {
        // Counted when it was asked whether there is one: the route is that search's.
        if (it->second._bFound)
            SearchUnit(pUnit, key._iFrom, key._iTo, it->second._aPath);
        it->second._bRouteKnown = true;
    }
    aPath = it->second._aPath;
    return it->second._bFound;
}

bool CAIObject::HasPath(CUnit* pUnit, CProvince* pTarget)
{
    if (pUnit->GetLocation() == nullptr || pTarget == nullptr)
        return false;
    const SSearchKey key{pUnit, pUnit->GetLocation()->GetId(), pTarget->GetId()};
    std::map<SSearchKey, SSearchAnswer>& searches = RememberedSearches();
    auto it = searches.find(key);
    if (it != searches.end())
        return it->second._bFound;
    ++GetAITally()._iPathSearches;
    // Without a route to build, the reach test by the same rules answers; a failure keeps
    // what it reached, the region the search would have kept, for the next.
    CUnitPathSearch search(pUnit);
    const SRegionKey regionKey{pUnit->GetId().GetType(), pUnit->GetId().GetNumber(), key._iFrom, key._iTo};
    CPathSearchRegion* pRegion = ShutInRegions().Find(regionKey);
    bool bFound = false;
    if (pRegion == nullptr || !search.IsShutIn(key._iFrom, key._iTo, *pRegion))
    {
        // A unit that stays where it is asks again day after day: the walk found last time,
        // still allowed, answers without a search.
        CKeptProofs<std::vector<std::int32_t>>& walks = KeptWalks();
        std::vector<std::int32_t>* pWalk = walks.Find(regionKey);
        if (pWalk != nullptr && search.CanWalk(key._iFrom, key._iTo, *pWalk))
            bFound = true;
        else
        {
            std::vector<std::int32_t> aWalk;
            CPathSearchRegion region;
            bFound = search.CanReach(key._iFrom, key._iTo, aWalk, region);
            if (!bFound)
            {
                if (pWalk != nullptr)
                    walks.Erase(regionKey);
                KeepShutIn(regionKey, pRegion, std::move(region));
            }
            else if (pWalk != nullptr)
                *pWalk = std::move(aWalk);
            else
                walks.Add(regionKey, std::move(aWalk));
        }
    }
    if (s_bRemembering)
        searches.emplace(key, SSearchAnswer{bFound, !bFound, {}});
    return bFound;
}

int CAIObject::SendUnit(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath, int iStepsShort)
{
    if (pUnit->GetLocation() == pTarget)
        return _SEND_NOTHING_TO_DO_;
    if (!pUnit->IsBusy())
        return _SEND_NOT_ALIVE_;
    if (!SearchPath(pUnit, pTarget, aPath))
        return _SEND_NO_PATH_;
    const std::size_t iDrop = iStepsShort > 0 ? static_cast<std::size_t>(iStepsShort) : 0;
    aPath.resize(aPath.size() > iDrop ? aPath.size() - iDrop : 0);
    if (aPath.empty())
    {
        StopUnit(pUnit);
        return _SEND_NOTHING_TO_DO_;
    }
    const CId id = pUnit->GetId();
    // Each order's check takes the way found to its province while nothing has changed since
    // the search, and may walk it before it searches after that.
    const CUnitPathSearch::SKeptProof proof = CUnitPathSearch::GetKeptProof();
    const auto pWay = std::make_shared<const std::vector<std::int32_t>>(aPath);
    const std::uint64_t iExecuted = GetExecutedCommandCount();
    for (std::size_t i = 0; i < aPath.size(); ++i)
    {
        // An order executed at once may have ended the unit; while none has executed, the
        // unit found for the first order stands.
        if ((i == 0 || GetExecutedCommandCount() != iExecuted) && FindUnit(id) != pUnit)
            break;
        CMoveOrderCommand* pOrder = new CMoveOrderCommand(pUnit, aPath[i], i == 0);
        pOrder->SetWay(pWay, i, proof);
        PostAICommand(pOrder, pUnit->IsNavy());
    }
    return _SEND_ORDERED_;
}

int CAIObject::SendArmy(CUnit* pUnit, CProvince* pTarget, int iStepsShort)
{
    std::vector<std::int32_t> aPath;
    return SendUnit(pUnit, pTarget, aPath, iStepsShort);
}

void CAIObject::StopUnit(CUnit* pUnit)
{
    if (!pUnit->IsMoving() || !pUnit->IsBusy())
        return;
    CAIObject* pAgent = pUnit->GetAIAgent();
    pUnit->SetAIAgent(nullptr);
    const bool bInArmies = UnlinkFromList(GetArmies(), pUnit);
    const bool bInFleets = UnlinkFromList(GetFleets(), pUnit);
    const CId id = pUnit->GetId();
    PostAICommand(new CCancelMovementCommand(pUnit), pUnit->IsNavy());
    CUnit* pAgain = FindUnit(id);
    if (pAgain == nullptr || pAgain->GetAIAgent() != nullptr)
        return;
    if (bInArmies)
        GetArmies()->AddTail(pAgain);
    if (bInFleets)
        GetFleets()->AddTail(pAgain);
    pAgain->SetAIAgent(pAgent);
}

bool CAIObject::TakeAndMoveUnit(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath, int iStepsShort)
{
    const bool bEnding = _bDissolving || _bShuttingDown;
    if (pUnit->GetLocation() == pTarget)
    {
        CUnit* pTaken = FilterUnit(pUnit);
        if (bEnding)
            return false;
        StopUnit(pTaken);
        AddUnit(pTaken);
        return true;
    }
    if (!pUnit->IsBusy())
        return false;
    if (!SearchPath(pUnit, pTarget, aPath) || bEnding)
        return false;
    CUnit* pTaken = FilterUnit(pUnit);
    AddUnit(pTaken);
    const std::size_t iDrop = iStepsShort > 0 ? static_cast<std::size_t>(iStepsShort) : 0;
    aPath.resize(aPath.size() > iDrop ? aPath.size() - iDrop : 0);
    bool bFirst = true;
    for (std::int32_t iProvince : aPath)
    {
        PostAICommand(new CMoveOrderCommand(pTaken, iProvince, bFirst), pTaken->IsNavy());
        bFirst = false;
    }
    return true;
}

bool CAIObject::TakeOrTransport(CUnit* pArmy, CProvince* pTarget)
{
    if (pArmy->GetLocation() == pTarget)
    {
        AddUnit(FilterArmy(pArmy));
        return true;
    }
    CAIKing* pKing = GetKing();
    CArmy* pAsArmy = pArmy->AsArmy();
    if (!pArmy->IsBusy() || pKing == nullptr || pTarget == nullptr || pAsArmy == nullptr)
        return false;
    // The transport is rated by whether it can ship the army at all: -1 when it cannot.
    auto* pPlan = new CAIPlanTransport(pKing);
    pPlan->AttachToParent(this);
    pPlan->SpawnChildren();
    const CAIPlanTransport* pStanding = pKing->GetTransportPlan();
    pPlan->SetWeight(pStanding != nullptr && pStanding->CanShipArmy(pArmy, pTarget->GetId()) ? pPlan->GetWeight() : -1.0f);
    if (pPlan->GetWeight() < -0.1f)
    {
        pPlan->DetachChildren();
        delete pPlan;
        return false;
    }
    AddChild(pPlan);
    ReleaseArmy(pArmy);
    pAsArmy->SetPlannedTarget(pTarget->GetId());
    pPlan->TakeArmy(pArmy);
    return true;
}

namespace
{
    // The common refusals of the merges: no province, a battle there, a retreating unit.
    bool CanMergeWhere(const CUnit* pUnit, const CList<CUnit*>* pUnits)
    {
        const CProvince* pProvince = pUnit->GetLocation();
        return pUnits != nullptr && pProvince != nullptr && pProvince->GetId() != 0 && !pProvince->HasBattle()
               && !pUnit->IsRetreating();
    }

    void PostMerge(const CList<CUnit*>& merge)
    {
        if (merge.GetCount() <= 1)
            return;
        PostAICommand(new CMergeUnitsCommand(merge), merge.GetHead()->GetValue()->IsNavy());
        // The armies merged into the first end with the order, before the day's army plans
        // are sent: a plan sent for them would name no army.
        bool bReceiver = true;
        for (CUnit* pUnit : merge)
        {
            CArmy* pArmy = pUnit->AsArmy();
            if (!bReceiver && pArmy != nullptr)
                pArmy->ClearPlanChanged();
            bReceiver = false;
        }
    }
}

bool CAIObject::MergeUnitsAt(CUnit* pUnit, CList<CUnit*>* pUnits)
{
    if (!CanMergeWhere(pUnit, pUnits) || !pUnit->IsMoving())
        return false;
    CProvince* pProvince = pUnit->GetLocation();
    CProvince* pDestination = pUnit->GetDestination();
    std::vector<CUnit*> apCandidates;
    if (pUnit->IsNavy() && pProvince->GetPort() != nullptr)
    {
        for (CUnit* pNavy : pProvince->GetPort()->GetNavies())
            apCandidates.push_back(pNavy);
    }
    else
        apCandidates.assign(pProvince->GetUnits().begin(), pProvince->GetUnits().end());
    CList<CUnit*> merge;
    merge.AddTail(pUnit);
    bool bTaken = false;
    for (CUnit* pOther : apCandidates)
    {
        if (pOther == pUnit || pOther->GetAIAgent() != this || pOther->IsRetreating()
            || pOther->GetDestination() != pDestination || pOther->IsArmy() != pUnit->IsArmy())
            continue;
        UnlinkFromList(pUnits, pOther);
        merge.AddTail(pOther);
        bTaken = true;
    }
    PostMerge(merge);
    return bTaken;
}

bool CAIObject::MergeWithUnits(CUnit* pUnit, CList<CUnit*>* pUnits, bool bKeepAgents)
{
    if (!CanMergeWhere(pUnit, pUnits))
        return false;
    CList<CUnit*> merge;
    merge.AddTail(pUnit);
    bool bTaken = false;
    for (CUnit* pOther : Copy(*pUnits))
    {
        if (pOther == pUnit || pOther->GetLocation() != pUnit->GetLocation())
            continue;
        CAIObject* pAgent = pOther->GetAIAgent();
        // The front plan that holds it lets go, whichever object merges.
        if (pAgent != nullptr && pAgent->IsRegionalDefencePlan() && !bKeepAgents)
            pAgent->ReleaseArmy(pOther);
        UnlinkFromList(pUnits, pOther);
        merge.AddTail(pOther);
        bTaken = true;
    }
    PostMerge(merge);
    return bTaken;
}

bool CAIObject::MergeFleetAt(CUnit* pNavy)
{
    return MergeUnitsAt(pNavy, GetFleets());
}
