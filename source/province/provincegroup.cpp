/*
 * Groups adjacent provinces that share an effective controller, and keeps for each pair of
 * touching groups a count of the adjacencies between them. A build flood-fills the controlled
 * provinces into groups and then counts the links; afterwards each change of controller is applied
 * on the spot by taking the province out of its old group, splitting that group if it fell apart,
 * and joining or merging groups on the new side. Membership is stored twice, in the group's list
 * and in the province's pointer, and links are stored in both groups, so both sides must change
 * together. Group sets are a layer on top, rebuilt as a whole, and the path search walks the links
 * from group to group.
 */
#include "province/provincegroup.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "map/priorityqueue.h"
#include "map/provincetemplate.h"
#include "province/province.h"
#include "province/provincegroupset.h"

namespace
{
    // Handed to each new group and then raised, so serials follow the order of creation. A clear
    // does not reset it, so groups built later go on from the last number.
    std::int32_t g_iNextSerial = 0;
    // Between a build and a clear the groups are kept current; before the first build there
    // is nothing to keep, and the build starts from scratch anyway.
    bool g_bBuilt = false;
    // The set list of every country, by tag index.
    std::vector<std::vector<CProvinceGroupSet*>> g_aSetLists;

    // Adds a set to the list of one country, growing the outer vector on demand. With 3 lists and
    // index 5 it grows to 6, leaving 3 and 4 empty. A negative index is ignored, and a set already
    // listed is not added twice.
    void AddSetTo(const CCountryTag& tag, CProvinceGroupSet* pSet)
    {
        if (tag.GetIndex() < 0)
            return;
        if (g_aSetLists.size() <= static_cast<std::size_t>(tag.GetIndex()))
            g_aSetLists.resize(static_cast<std::size_t>(tag.GetIndex()) + 1);
        auto& apSets = g_aSetLists[static_cast<std::size_t>(tag.GetIndex())];
        if (std::find(apSets.begin(), apSets.end(), pSet) == apSets.end())
            apSets.push_back(pSet);
    }

    void RemoveSetFromAll(CProvinceGroupSet* pSet)
    {
        for (auto& apSets : g_aSetLists)
            apSets.erase(std::remove(apSets.begin(), apSets.end(), pSet), apSets.end());
    }

    // Bounds-checked lookup: gives null for a missing database or an index outside 0 to count - 1,
    // so callers test the result instead of the tag.
    CCountry* CountryAt(const CCountryTag& tag)
    {
        const CCountryDatabase* pDatabase = GetCountryDatabase();
        if (pDatabase == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= pDatabase->GetCount())
            return nullptr;
        return pDatabase->Get(tag.GetIndex());
    }

    // The provinces next to P, in its adjacency order; null for ids without a province.
    template <class TVisit>
    void ForEachNeighbour(const CProvince& province, TVisit visit)
    {
        // The walk reads nothing but the template, so a visitor may move provinces between groups
        // while it runs. A province without a template has no neighbours.
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        if (pTemplate == nullptr)
            return;
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            if (CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(i)))
                visit(pNeighbour);
    }

    bool SameController(const CProvince& province, const CCountryTag& tag)
    {
        return province.GetEffectiveController().GetIndex() == tag.GetIndex();
    }

    // Removed from every country's group list; a set left empty goes from every set list.
    void DestroyGroup(CProvinceGroup* pGroup)
    {
        // Neither the members' group pointers nor the links that other groups hold to this one are
        // touched here. Callers must have dealt with both first, or they would point at freed
        // memory.
        const CCountryDatabase* pDatabase = GetCountryDatabase();
        const int iCount = pDatabase != nullptr ? pDatabase->GetCount() : 0;
        for (int i = 0; i < iCount; ++i)
            if (CCountry* pCountry = pDatabase->Get(i))
                pCountry->RemoveProvinceGroup(pGroup);
        if (CProvinceGroupSet* pSet = pGroup->GetGroupSet())
        {
            auto& apGroups = pSet->_apGroups;
            apGroups.erase(std::remove(apGroups.begin(), apGroups.end(), pGroup), apGroups.end());
            if (apGroups.empty())
            {
                // The country lists hold plain pointers, so the set has to leave them before it is
                // deleted.
                RemoveSetFromAll(pSet);
                delete pSet;
            }
        }
        delete pGroup;
    }

    // Depth first in adjacency order, as a recursive fill would go, on a stack of its own so
    // a large realm cannot exhaust the call stack.
    void FloodFill(CProvinceGroup* pGroup, CProvince* pStart)
    {
        const CCountryTag controller = pStart->GetEffectiveController();
        // One level of the fill: a province and the index of the next neighbour to try, so the
        // scan resumes where it stopped once the deeper provinces are done.
        struct SFrame
        {
            CProvince* _pProvince;
            std::int32_t _iNext;
        };
        // The start is marked before the walk, as a null group pointer is the test for an
        // unvisited province. It also becomes the front member, which the group takes its
        // controller from.
        pGroup->AddProvince(pStart);
        pStart->SetProvinceGroup(pGroup);
        std::vector<SFrame> aStack{{pStart, 0}};
        while (!aStack.empty())
        {
            // This reference is good only until the push at the end of the loop, which may move
            // the frames; nothing uses it after that.
            SFrame& frame = aStack.back();
            const CProvinceTemplate* pTemplate = frame._pProvince->GetTemplate();
            const std::int32_t iCount = pTemplate != nullptr ? pTemplate->GetAdjacencyCount() : 0;
            CProvince* pNext = nullptr;
            while (frame._iNext < iCount && pNext == nullptr)
            {
                CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(frame._iNext++));
                // Marking happens when a province is taken, so each one enters the stack once even
                // where several members touch it.
                if (pNeighbour != nullptr && SameController(*pNeighbour, controller) && pNeighbour->GetProvinceGroup() == nullptr)
                    pNext = pNeighbour;
            }
            if (pNext == nullptr)
            {
                aStack.pop_back();
                pGroup->UpdateMainProvince();
                continue;
            }
            pGroup->AddProvince(pNext);
            pNext->SetProvinceGroup(pGroup);
            aStack.push_back(SFrame{pNext, 0});
        }
    }

    void ForEachCountry(const std::function<void(CCountry&)>& visit)
    {
        const CCountryDatabase* pDatabase = GetCountryDatabase();
        if (pDatabase == nullptr)
            return;
        for (int i = 0; i < pDatabase->GetCount(); ++i)
            if (CCountry* pCountry = pDatabase->Get(i))
                visit(*pCountry);
    }

    bool MayEnter(const CCountryTag& tag, const CProvince& province)
    {
        const CCountry* pCountry = GetCountryDatabase()->GetCountry(tag);
        return pCountry != nullptr && pCountry->CanEnterProvince(province);
    }

    // A group reached by the path search, with the total cost up to and including it. The parent
    // is null for a direct neighbour of the start, which is where the walk back ends.
    struct SGroupRecord
    {
        CProvinceGroup* _pGroup;
        float _fCost;
        const SGroupRecord* _pParent;

        float GetPriority() const { return _fCost; }
    };
}

// A new group has the same values the update methods give to an empty member list: main province 0
// and landlocked.
CProvinceGroup::CProvinceGroup()
    : _iMainProvince(0), _bLandlocked(true), _pGroupSet(nullptr), _iSerial(g_iNextSerial++)
{
}

// Changes the group's side only: the caller sets the province's own pointer. A member added again
// is not listed twice, though the derived values are still worked out afresh.
void CProvinceGroup::AddProvince(CProvince* pProvince)
{
    if (std::find(_apMembers.begin(), _apMembers.end(), pProvince) == _apMembers.end())
        _apMembers.push_back(pProvince);
    UpdateMainProvince();
    UpdateLandlocked();
}

// Like adding, this leaves the province's pointer to the caller. The order of the remaining
// members is kept, but if the front one goes the next takes its place as the source of the
// controller.
void CProvinceGroup::RemoveProvince(CProvince* pProvince)
{
    auto it = std::find(_apMembers.begin(), _apMembers.end(), pProvince);
    if (it != _apMembers.end())
        _apMembers.erase(it);
    UpdateMainProvince();
    UpdateLandlocked();
}

// Reads the front member alone, which relies on all members having one controller. An empty group
// gives a default tag.
CCountryTag CProvinceGroup::GetController() const
{
    return _apMembers.empty() ? CCountryTag() : _apMembers.front()->GetEffectiveController();
}

// True in two cases: a linked group is held by a country at war with the controller, or a member
// is owned by such a country, as with occupied land. The second case needs no hostile neighbour at
// all.
bool CProvinceGroup::BordersHostile() const
{
    const CCountry* pController = CountryAt(GetController());
    if (pController == nullptr)
        return false;
    const auto AtWar = [pController](const CCountryTag& tag) {
        const CRelation* pRelation = pController->GetRelation(tag.GetIndex());
        return pRelation != nullptr && pRelation->GetWar() != nullptr;
    };
    for (const SProvinceGroupLink& link : _aLinks)
        if (AtWar(link._pGroup->GetController()))
            return true;
    for (const CProvince* pMember : _apMembers)
        if (AtWar(pMember->GetOwnerTag()))
            return true;
    return false;
}

bool CProvinceGroup::HasNeighbourOfCountry(const CCountryTag& tag) const
{
    for (const SProvinceGroupLink& link : _aLinks)
        if (link._pGroup->GetController().GetIndex() == tag.GetIndex())
            return true;
    return false;
}

// The number of adjacencies, not of border provinces: one member touching two provinces of the
// other group counts 2. Groups that do not touch give 0.
std::int32_t CProvinceGroup::GetLinkCount(const CProvinceGroup* pOther) const
{
    for (const SProvinceGroupLink& link : _aLinks)
        if (link._pGroup == pOther)
            return link._iCount;
    return 0;
}

// Changes one direction of a link by a delta; callers make the matching change on the other group.
// A count of 3 with -1 becomes 2, while -3 drops the entry, so stored counts stay at 1 or more. A
// negative delta for a group that is not linked does nothing.
void CProvinceGroup::AddNeighbourLinks(CProvinceGroup* pOther, std::int32_t iDelta)
{
    if (pOther == this)
        return;
    for (auto it = _aLinks.begin(); it != _aLinks.end(); ++it)
        if (it->_pGroup == pOther)
        {
            it->_iCount += iDelta;
            if (it->_iCount < 1)
                _aLinks.erase(it);
            // Leaves at once, as the erase above makes the iterator invalid.
            return;
        }
    if (iDelta > 0)
        _aLinks.push_back(SProvinceGroupLink{pOther, iDelta});
}

// Picks the member with the highest score, and the earlier one on a tie. With an inland province,
// then two ports of base tax 4, the scores are 1, 4, 4 and the first port wins.
void CProvinceGroup::UpdateMainProvince()
{
    if (_apMembers.empty())
    {
        _iMainProvince = 0;
        return;
    }
    _iMainProvince = _apMembers.front()->GetId();
    int iBest = 0;
    for (const CProvince* pMember : _apMembers)
    {
        // A port scoring 0 loses to any inland member, since inland counts as 1. If no score is
        // above 0, the front member set beforehand stands.
        const int iScore = pMember->HasPort() ? pMember->GetBaseTax().ToInt() : 1;
        if (iScore > iBest)
        {
            iBest = iScore;
            _iMainProvince = pMember->GetId();
        }
    }
}

// A single port is enough to clear the flag, but only if its province has a country as owner. The
// owner is asked here, not the controller.
void CProvinceGroup::UpdateLandlocked()
{
    _bLandlocked = true;
    for (const CProvince* pMember : _apMembers)
        if (pMember->HasPort() && pMember->GetOwnerTag().NamesCountry())
            _bLandlocked = false;
}

// Takes over the other group's members and links and leaves it empty but alive: deleting it, and
// taking it off its country's list, is the caller's task.
void CProvinceGroup::Merge(CProvinceGroup* pOther)
{
    for (CProvince* pMember : pOther->_apMembers)
    {
        AddProvince(pMember);
        pMember->SetProvinceGroup(this);
    }
    pOther->_apMembers.clear();
    const std::vector<SProvinceGroupLink> aLinks = pOther->_aLinks;
    for (const SProvinceGroupLink& link : aLinks)
    {
        // Links between the two would become links to itself, so they are not taken over. Any link
        // this group still has to the other one stays, and the caller removes it.
        if (link._pGroup == this)
            continue;
        AddNeighbourLinks(link._pGroup, link._iCount);
        // The third group's count is read from its own side and moved from the old partner to this
        // group. If it had 2 to the other and 1 to this one, it ends with 3 to this one alone.
        const std::int32_t iBack = link._pGroup->GetLinkCount(pOther);
        link._pGroup->AddNeighbourLinks(this, iBack);
        link._pGroup->AddNeighbourLinks(pOther, -iBack);
    }
    pOther->_aLinks.clear();
    pOther->_iMainProvince = 0;
}

// Breaks a group that may no longer hang together into connected parts, each further part becoming
// a new group. All members are unmarked first, so a null pointer then means not yet reached.
void CProvinceGroup::Split(const CCountryTag& tag)
{
    for (CProvince* pMember : _apMembers)
        pMember->SetProvinceGroup(nullptr);
    if (_apMembers.empty())
        return;
    // The part with the first member keeps this group.
    std::vector<CProvince*> aQueue{_apMembers.front()};
    _apMembers.front()->SetProvinceGroup(this);
    // Walks by index because the queue grows during the loop and iterators would not survive that.
    for (std::size_t i = 0; i < aQueue.size(); ++i)
        ForEachNeighbour(*aQueue[i], [&](CProvince* pNeighbour) {
            if (SameController(*pNeighbour, tag) && pNeighbour->GetProvinceGroup() == nullptr)
            {
                pNeighbour->SetProvinceGroup(this);
                aQueue.push_back(pNeighbour);
            }
        });
    // Each round peels off one unreached part. The search starts over every time because the
    // removals below change the member list.
    for (;;)
    {
        CProvince* pLoose = nullptr;
        for (CProvince* pMember : _apMembers)
            if (pMember->GetProvinceGroup() == nullptr)
            {
                pLoose = pMember;
                break;
            }
        if (pLoose == nullptr)
            return;
        CProvinceGroup* pNew = new CProvinceGroup();
        pLoose->SetProvinceGroup(pNew);
        RemoveProvince(pLoose);
        pNew->AddProvince(pLoose);
        // Collects everything connected to the loose province, moving each one out of this group
        // and into the new one. The pointer is set before a province is pushed, so it cannot be
        // taken twice.
        std::vector<CProvince*> aStack{pLoose};
        while (!aStack.empty())
        {
            CProvince* pTaken = aStack.back();
            aStack.pop_back();
            ForEachNeighbour(*pTaken, [&](CProvince* pNeighbour) {
                CProvinceGroup* pThere = pNeighbour->GetProvinceGroup();
                if (pThere == this)
                    return;
                if (pThere == nullptr && SameController(*pNeighbour, tag))
                {
                    pNeighbour->SetProvinceGroup(pNew);
                    RemoveProvince(pNeighbour);
                    pNew->AddProvince(pNeighbour);
                    aStack.push_back(pNeighbour);
                }
                else if (pThere != nullptr && pThere != pNew)
                {
                    // One link moves from the old part to the new one.
                    pThere->AddNeighbourLinks(pNew, 1);
                    pNew->AddNeighbourLinks(pThere, 1);
                    // Runs once per adjacency of the moved part. If this group had 5 links to
                    // another and the part accounts for 2, they end at 3 and 2, in both
                    // directions.
                    pThere->AddNeighbourLinks(this, -1);
                    AddNeighbourLinks(pThere, -1);
                }
            });
        }
        pNew->UpdateMainProvince();
        if (CCountry* pCountry = CountryAt(tag))
            pCountry->AddProvinceGroup(pNew);
    }
}

// The front member stands for the whole group. A negative cost means the group cannot be entered,
// and the path search then passes it over.
float CProvinceCostFunctor::GetCost(const CProvinceGroup& group) const
{
    if (group.GetMembers().empty())
        return -1.0f;
    return MayEnter(_tag, *group.GetMembers().front()) ? 1.0f : -1.0f;
}

// Unlike the plain cost, this refuses only empty groups and those whose front member has no
// country as owner. Foreign land the country may not enter stays passable at 2 instead of 1, so a
// route prefers to go round it.
float CWeightedProvinceCostFunctor::GetCost(const CProvinceGroup& group) const
{
    if (group.GetMembers().empty())
        return -1.0f;
    const CProvince& first = *group.GetMembers().front();
    const CCountryTag owner = first.GetOwnerTag();
    if (!owner.NamesCountry())
        return -1.0f;
    if (MayEnter(_tag, first))
        return 1.0f;
    return owner.GetIndex() == _tag.GetIndex() ? 0.0f : 2.0f;
}

// Tears down all groups and stops updates until the next build. The countries let go of their
// groups first, then the groups themselves are found through the provinces.
void ClearProvinceGroups()
{
    g_bBuilt = false;
    ForEachCountry([](CCountry& country) {
        for (CProvinceGroup* pGroup : std::vector<CProvinceGroup*>(country.GetProvinceGroups()))
            country.RemoveProvinceGroup(pGroup);
    });
    // Every province there is, by id; the game state may hold none of them any more.
    for (CProvince* pProvince : GetProvinceList())
    {
        CProvinceGroup* pGroup = pProvince != nullptr ? pProvince->GetProvinceGroup() : nullptr;
        if (pGroup == nullptr)
            continue;
        // Unmarking every member before the group is deleted means later provinces of the same
        // group are skipped, so it is destroyed once.
        for (CProvince* pMember : pGroup->GetMembers())
            pMember->SetProvinceGroup(nullptr);
        pProvince->SetProvinceGroup(nullptr);
        DestroyGroup(pGroup);
    }
}

void BuildProvinceGroups()
{
    ClearProvinceGroups();
    g_bBuilt = true;
    ForEachCountry([](CCountry& country) {
        if (!country.GetTag().NamesCountry())
            return;
        // Provinces already in a group were reached by an earlier fill and are passed over, so one
        // fill serves a whole connected realm.
        for (int iId : std::vector<int>(country.GetControlledProvinces()))
        {
            CProvince* pProvince = CProvince::FindProvince(iId);
            if (pProvince == nullptr || pProvince->GetProvinceGroup() != nullptr)
                continue;
            CProvinceGroup* pGroup = new CProvinceGroup();
            FloodFill(pGroup, pProvince);
            // A besieged province is its besieger's: the group goes to the country that holds it.
            CCountry* pHolder = CountryAt(pGroup->GetController());
            (pHolder != nullptr ? pHolder : &country)->AddProvinceGroup(pGroup);
        }
    });
    // Links need a second pass: the group of a neighbour may not exist until every country has
    // been filled. Each group counts from its own members, which gives both directions without
    // touching the other side.
    ForEachCountry([](CCountry& country) {
        for (CProvinceGroup* pGroup : country.GetProvinceGroups())
        {
            pGroup->ClearLinks();
            for (CProvince* pMember : pGroup->GetMembers())
                ForEachNeighbour(*pMember, [pGroup](CProvince* pNeighbour) {
                    if (pNeighbour->GetProvinceGroup() != nullptr && pNeighbour->GetProvinceGroup() != pGroup)
                        pGroup->AddNeighbourLinks(pNeighbour->GetProvinceGroup(), 1);
                });
        }
    });
}

// Moves one province from its old group to the new side. The province must already report its new
// controller: the split walks into any ungrouped neighbour held by the old one, and would
// otherwise take this province straight back.
void UpdateProvinceGroups(CProvince* pProvince, const CCountryTag& newController, const CCountryTag& oldController)
{
    if (pProvince == nullptr || !g_bBuilt)
        return;
    CProvinceGroup* pOld = pProvince->GetProvinceGroup();
    // With the same controller there is work only if the province has no group yet.
    if (newController.GetIndex() == oldController.GetIndex() && pOld != nullptr)
        return;
    if (pOld != nullptr && oldController.NamesCountry())
    {
        ForEachNeighbour(*pProvince, [pOld](CProvince* pNeighbour) {
            CProvinceGroup* pThere = pNeighbour->GetProvinceGroup();
            if (pThere != nullptr && pThere != pOld)
            {
                pOld->AddNeighbourLinks(pThere, -1);
                pThere->AddNeighbourLinks(pOld, -1);
            }
        });
        // The links went first, while the province was still a member; each of its adjacencies to
        // another group took one off both counts.
        pOld->RemoveProvince(pProvince);
        pProvince->SetProvinceGroup(nullptr);
        if (pOld->GetMembers().empty())
        {
            // The last member has gone, so other groups must drop what links they still hold
            // before the group is deleted.
            for (const SProvinceGroupLink& link : std::vector<SProvinceGroupLink>(pOld->GetLinks()))
                link._pGroup->AddNeighbourLinks(pOld, -link._pGroup->GetLinkCount(pOld));
            if (CCountry* pCountry = CountryAt(oldController))
                pCountry->RemoveProvinceGroup(pOld);
            DestroyGroup(pOld);
        }
        else if (pOld->GetMembers().size() > 1)
        {
            // Needed only with two or more members left, as a single province cannot fall apart.
            // In a chain A, P, B, losing P leaves A in the old group and puts B in a new one.
            pOld->Split(oldController);
            pOld->UpdateMainProvince();
        }
    }
    if (!newController.NamesCountry())
        return;
    CProvinceGroup* pJoined = nullptr;
    CCountry* pNewCountry = CountryAt(newController);
    ForEachNeighbour(*pProvince, [&](CProvince* pNeighbour) {
        if (!SameController(*pNeighbour, newController))
            return;
        CProvinceGroup* pThere = pNeighbour->GetProvinceGroup();
        if (pThere == nullptr)
            return;
        if (pJoined == nullptr || pJoined == pThere)
        {
            pJoined = pThere;
            return;
        }
        // The larger group survives, so fewer members have to move; at equal size the one joined
        // so far is kept.
        CProvinceGroup* pKeep = pThere->GetMembers().size() > pJoined->GetMembers().size() ? pThere : pJoined;
        CProvinceGroup* pGone = pKeep == pThere ? pJoined : pThere;
        pKeep->Merge(pGone);
        // The merge leaves this direction of a link between the two in place, so it is removed
        // before the other group is destroyed.
        pKeep->AddNeighbourLinks(pGone, -pKeep->GetLinkCount(pGone));
        if (pNewCountry != nullptr)
            pNewCountry->RemoveProvinceGroup(pGone);
        DestroyGroup(pGone);
        pJoined = pKeep;
    });
    if (pJoined == nullptr)
        pJoined = new CProvinceGroup();
    pJoined->AddProvince(pProvince);
    pJoined->UpdateMainProvince();
    pProvince->SetProvinceGroup(pJoined);
    // The province's own adjacencies are counted only now, after all merging, so each goes to a
    // group that will last.
    ForEachNeighbour(*pProvince, [pJoined](CProvince* pNeighbour) {
        CProvinceGroup* pThere = pNeighbour->GetProvinceGroup();
        if (pThere != nullptr && pThere != pJoined)
        {
            pThere->AddNeighbourLinks(pJoined, 1);
            pJoined->AddNeighbourLinks(pThere, 1);
        }
    });
    // A size of 1 means the group was just made above, since joining an existing one gives at
    // least 2. Only a new group still has to be entered in the country's list.
    if (pJoined->GetMembers().size() == 1 && pNewCountry != nullptr)
        pNewCountry->AddProvinceGroup(pJoined);
    pJoined->UpdateMainProvince();
}

// Hands out the list itself, not a copy, so a caller should not keep the reference across a
// rebuild, which may change or move the lists. An index without a list gives a shared empty one.
const std::vector<CProvinceGroupSet*>& GetProvinceGroupSets(const CCountryTag& tag)
{
    static const std::vector<CProvinceGroupSet*> NONE;
    if (tag.GetIndex() < 0 || static_cast<std::size_t>(tag.GetIndex()) >= g_aSetLists.size())
        return NONE;
    return g_aSetLists[static_cast<std::size_t>(tag.GetIndex())];
}

// Gives every group listed by a country a set of its own, filed under its controller, and reuses
// the old set objects where it can.
void RebuildProvinceGroupSets()
{
    // Every set a group holds goes, and every country's own list is emptied: the lists end as
    // taking each set out of every list one at a time would leave them, in one walk of them.
    std::vector<CProvinceGroupSet*> apGone;
    std::vector<bool> abEmptied(g_aSetLists.size(), false);
    ForEachCountry([&apGone, &abEmptied](CCountry& country) {
        for (CProvinceGroup* pGroup : country.GetProvinceGroups())
        {
            CProvinceGroupSet* pSet = pGroup->GetGroupSet();
            if (pSet == nullptr)
                continue;
            // Clearing the pointer on all members at once means the set is met only through its
            // first group, so it is collected, and later reused or deleted, once.
            for (CProvinceGroup* pMember : pSet->_apGroups)
                pMember->SetGroupSet(nullptr);
            apGone.push_back(pSet);
        }
        // A negative index turns into a huge number in the cast and fails this test, so it needs
        // no check of its own.
        if (static_cast<std::size_t>(country.GetTag().GetIndex()) < abEmptied.size())
            abEmptied[static_cast<std::size_t>(country.GetTag().GetIndex())] = true;
    });
    // Sorted for the membership test alone: which sets stay, and their order, is the lists'.
    std::sort(apGone.begin(), apGone.end());
    for (std::size_t i = 0; i < g_aSetLists.size(); ++i)
    {
        std::vector<CProvinceGroupSet*>& apSets = g_aSetLists[i];
        if (abEmptied[i])
            apSets.clear();
        else
            apSets.erase(std::remove_if(apSets.begin(), apSets.end(),
                                        [&apGone](CProvinceGroupSet* pSet) {
                                            return std::binary_search(apGone.begin(), apGone.end(), pSet);
                                        }),
                         apSets.end());
    }
    // The sets gone are made anew for the groups, emptied: nothing reads where a set lies.
    std::size_t iReused = 0;
    ForEachCountry([&apGone, &iReused](CCountry& country) {
        for (CProvinceGroup* pGroup : country.GetProvinceGroups())
        {
            if (pGroup->GetGroupSet() != nullptr)
                continue;
            CProvinceGroupSet* pSet = iReused < apGone.size() ? apGone[iReused++] : new CProvinceGroupSet();
            // A reused set still lists its former groups.
            pSet->_apGroups.clear();
            pGroup->SetGroupSet(pSet);
            AddSetTo(pGroup->GetController(), pSet);
            pSet->_apGroups.push_back(pGroup);
        }
    });
    // With 5 old sets and 3 groups, 3 are reused and 2 are deleted here. The pass above already
    // took them out of the country lists.
    for (std::size_t i = iReused; i < apGone.size(); ++i)
        delete apGone[i];
}

// Searches for the cheapest way over the links. On success the steps are put in front of whatever
// the route holds, without the start but with the goal; on failure the route is unchanged. A start
// equal to the goal succeeds and adds nothing.
bool FindPath(CProvinceGroup* pStart, CProvinceGroup* pGoal, const CGroupCostFunctor& cost,
              std::vector<CProvinceGroup*>& aRoute)
{
    if (pStart == pGoal)
        return true;
    if (pStart == nullptr || pGoal == nullptr)
        return false;
    // Groups are marked when queued, not when taken out. A step's cost depends only on the group
    // entered, and the cheapest record comes out first, so a later way into a queued group would
    // not be cheaper.
    std::vector<const CProvinceGroup*> apVisited{pStart};
    const auto Visited = [&apVisited](const CProvinceGroup* pGroup) {
        return std::find(apVisited.begin(), apVisited.end(), pGroup) != apVisited.end();
    };
    std::vector<std::unique_ptr<SGroupRecord>> apRecords;
    CPriorityQueue<SGroupRecord> open;
    // The first steps make no exception for the goal.
    for (const SProvinceGroupLink& link : pStart->GetLinks())
    {
        const float fCost = cost.GetCost(*link._pGroup);
        if (fCost < 0.0f)
            continue;
        // Each record is allocated by itself because the queue and the parent pointers refer to it
        // while this vector grows.
        apRecords.push_back(std::make_unique<SGroupRecord>(SGroupRecord{link._pGroup, fCost, nullptr}));
        open.Push(apRecords.back().get());
        apVisited.push_back(link._pGroup);
    }
    while (!open.IsEmpty())
    {
        const SGroupRecord* pRecord = open.PopMin();
        if (pRecord->_pGroup == pGoal)
        {
            std::vector<CProvinceGroup*> apFound;
            for (const SGroupRecord* pStep = pRecord; pStep != nullptr; pStep = pStep->_pParent)
                apFound.push_back(pStep->_pGroup);
            // The walk back runs from the goal to the first step, so it is inserted in reverse.
            aRoute.insert(aRoute.begin(), apFound.rbegin(), apFound.rend());
            open.Clear();
            return true;
        }
        for (const SProvinceGroupLink& link : pRecord->_pGroup->GetLinks())
        {
            if (Visited(link._pGroup))
                continue;
            // The goal is free and exempt from the entry test, so a group that could not be passed
            // through can still be a destination. From a record at cost 1 it is queued at 1 and
            // comes out before any other group at 2.
            const float fCost = link._pGroup == pGoal ? 0.0f : cost.GetCost(*link._pGroup);
            // Not marked: another group may still lead into it.
            if (fCost < 0.0f)
                continue;
            apRecords.push_back(std::make_unique<SGroupRecord>(SGroupRecord{link._pGroup, pRecord->_fCost + fCost, pRecord}));
            open.Push(apRecords.back().get());
            apVisited.push_back(link._pGroup);
        }
    }
    return false;
}

// Replaces the contents of the output list, keeping the order of the sets and of the groups within
// them. Null sets are skipped.
void CollectGroups(const std::vector<CProvinceGroupSet*>& apSets, std::vector<CProvinceGroup*>& apGroups)
{
    apGroups.clear();
    for (const CProvinceGroupSet* pSet : apSets)
        if (pSet != nullptr)
            apGroups.insert(apGroups.end(), pSet->_apGroups.begin(), pSet->_apGroups.end());
}

// Adds up member counts, with null entries as 0; a group listed twice is counted twice.
std::int32_t CountGroupProvinces(const std::vector<CProvinceGroup*>& apGroups)
{
    std::int32_t iCount = 0;
    for (const CProvinceGroup* pGroup : apGroups)
        iCount += pGroup != nullptr ? static_cast<std::int32_t>(pGroup->GetMembers().size()) : 0;
    return iCount;
}

// Finds the controller of the single best group; scores of several groups under one country are
// not added up. A group of 4 holding its controller's capital scores 9, but a group of 3 whose
// country is not computer controlled scores 23 and wins. The given tag comes back if no group
// qualifies.
CCountryTag ChooseCountryOfGroups(const std::vector<CProvinceGroup*>& apGroups, const CCountryTag& tag)
{
    CCountryTag best = tag;
    int iBest = 0;
    const CCountry* pCountry = CountryAt(tag);
    const CGameState* pState = PeekGameState();
    for (const CProvinceGroup* pGroup : apGroups)
    {
        if (pGroup == nullptr || pGroup->GetMembers().empty())
            continue;
        const CCountryTag controller = pGroup->GetController();
        if (pCountry != nullptr && pCountry->IsAtWarWith(controller))
            continue;
        int iScore = static_cast<int>(pGroup->GetMembers().size());
        const CCountry* pController = CountryAt(controller);
        if (pController != nullptr && pController->GetCapitalGroup() == pGroup)
            iScore += 5;
        if (pGroup->BordersHostile())
            iScore += 7;
        if (pState != nullptr && controller.NamesCountry() && !pState->IsComputerControlled(controller))
            iScore += 20;
        // Any group that gets here scores at least 1, so the first one always replaces the
        // starting tag. Equal scores go to the higher country index, which keeps the result
        // independent of the list order.
        if (iScore > iBest || (iScore == iBest && controller.GetIndex() > best.GetIndex()))
        {
            iBest = iScore;
            best = controller;
        }
    }
    return best;
}
