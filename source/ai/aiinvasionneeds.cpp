/*
 * Estimates how many regiments an attack on a province calls for, from the enemy strength in its
 * province group and in hostile linked groups, less part of the friendly regiments in linked
 * groups that border it. What it learns of a group is worked out at the first question and kept in
 * lists that run parallel to the group's members or links, so several targets can share it. The
 * kept values do not follow later changes of armies, wars or control; Reset forgets them and sets
 * the country whose wars are asked.
 */
#include "ai/aiinvasionneeds.h"

#include "ai/aiadmiral.h"
#include "ai/aiobject.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <cmath>

namespace
{
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    std::int32_t RoundHalfEven(float fValue)
    {
        return static_cast<std::int32_t>(std::nearbyint(fValue));
    }

    // The weight of a distance: whole below 5, then falling with it, so 10 gives 0.5 and 20 gives
    // 0.25. The test also keeps a distance of 0 out of the division.
    float Factor(const CProvince& from, const CProvince& to)
    {
        const float fDistance = CAIObject::MapDistance(from, to);
        return fDistance < 5.0f ? 1.0f : 5.0f / fDistance;
    }

    bool IsNeighbourOf(const CProvince& province, std::int32_t iOther)
    {
        return province.GetTemplate() != nullptr && province.GetTemplate()->IsNeighbour(iOther);
    }

    // The regiments of the planned lists of the armies in the province whose owners pass,
    // summed in the province's unit order.
    template <typename TPredicate>
    float PlannedStrength(const CProvince& province, TPredicate pass)
    {
        float fStrength = 0.0f;
        for (const CUnit* pUnit : province.GetUnits())
        {
            if (!pUnit->IsArmy() || !pass(pUnit->GetOwnerTag()))
                continue;
            for (const CSubUnit* pRegiment : pUnit->GetPlannedSubUnits())
                fStrength += static_cast<float>(pRegiment->GetStrength().ToDouble());
        }
        return fStrength;
    }
}

CAIInvasionNeeds::CAIInvasionNeeds(const CCountryTag& tag) : _tag(tag), _wars(PeekCountry(tag)) {}

CAIInvasionNeeds::CAIInvasionNeeds() : _wars(nullptr) {}

// Only the counts of used parts return to 0. The parts themselves stay allocated and are filled
// again for other groups, so a reference obtained before a Reset must not be read after it.
void CAIInvasionNeeds::Reset(const CCountryTag& tag)
{
    _tag = tag;
    _wars.Reset(PeekCountry(tag));
    _iGroups = 0;
    _iBorders = 0;
    _iLinkKinds = 0;
}

namespace
{
    // The next part in the room, emptied, or a new one.
    template <typename TPart>
    TPart& NextPart(std::vector<std::unique_ptr<TPart>>& apParts, std::size_t& iUsed)
    {
        // Each part is allocated on its own, so its address holds when the vector grows;
        // GetNeededRegiments keeps references to one group's lists while parts for others are
        // added. A reused part still has its old contents, which the caller has to overwrite.
        if (iUsed == apParts.size())
            apParts.push_back(std::make_unique<TPart>());
        return *apParts[iUsed++];
    }
}

// Groups are told apart by address. A new entry starts with its three flags down, and each list is
// filled only when its own getter first asks for it.
CAIInvasionNeeds::SGroupValues& CAIInvasionNeeds::ValuesOf(const CProvinceGroup& group)
{
    for (std::size_t i = 0; i < _iGroups; ++i)
    {
        if (_aGroups[i]->_pGroup == &group)
            return *_aGroups[i];
    }
    SGroupValues& values = NextPart(_aGroups, _iGroups);
    values._pGroup = &group;
    values._afEnemy.clear();
    values._afAll.clear();
    values._aiRegiments.clear();
    values._bEnemy = false;
    values._bAll = false;
    values._bRegiments = false;
    return values;
}

const std::vector<float>& CAIInvasionNeeds::EnemyStrengths(const CProvinceGroup& group)
{
    SGroupValues& values = ValuesOf(group);
    if (!values._bEnemy)
    {
        // A flag, not an empty list, marks the work as done, so a group without members is not
        // gathered again. Entry i belongs to member i.
        values._bEnemy = true;
        for (const CProvince* pProvince : group.GetMembers())
            values._afEnemy.push_back(PlannedStrength(*pProvince, [this](const CCountryTag& tag) { return _wars.IsAtWarWith(tag); }));
    }
    return values._afEnemy;
}

const std::vector<float>& CAIInvasionNeeds::AllStrengths(const CProvinceGroup& group)
{
    SGroupValues& values = ValuesOf(group);
    if (!values._bAll)
    {
        values._bAll = true;
        for (const CProvince* pProvince : group.GetMembers())
            values._afAll.push_back(GetPlannedStrength(*pProvince));
    }
    return values._afAll;
}

// Counts planned regiments, not their strength, in every army of a member province, whoever owns
// it.
const std::vector<int>& CAIInvasionNeeds::Regiments(const CProvinceGroup& group)
{
    SGroupValues& values = ValuesOf(group);
    if (!values._bRegiments)
    {
        values._bRegiments = true;
        for (const CProvince* pProvince : group.GetMembers())
        {
            int iRegiments = 0;
            for (const CUnit* pUnit : pProvince->GetUnits())
            {
                if (pUnit->IsArmy())
                    iRegiments += pUnit->GetNumPlannedSubUnits();
            }
            values._aiRegiments.push_back(iRegiments);
        }
    }
    return values._aiRegiments;
}

// The pair is ordered: the answers are about the members of the first group, so the same two
// groups the other way round have an entry of their own. Every member starts unasked.
CAIInvasionNeeds::SBorders& CAIInvasionNeeds::Borders(const CProvinceGroup& group, const CProvinceGroup& other)
{
    for (std::size_t i = 0; i < _iBorders; ++i)
    {
        if (_aBorders[i]->_pGroup == &group && _aBorders[i]->_pOther == &other)
            return *_aBorders[i];
    }
    SBorders& borders = NextPart(_aBorders, _iBorders);
    borders._pGroup = &group;
    borders._pOther = &other;
    borders._abBorders.assign(group.GetMembers().size(), _BORDER_UNASKED_);
    return borders;
}

bool CAIInvasionNeeds::BordersOther(SBorders& borders, const CProvince& member, std::size_t iMember)
{
    // A reference into the kept list, so the answer written below is remembered. The index must be
    // the member's place in the first group.
    char& iBorders = borders._abBorders[iMember];
    if (iBorders == _BORDER_UNASKED_)
    {
        const CProvinceTemplate* pTemplate = member.GetTemplate();
        bool bBorders = false;
        for (std::int32_t k = 0; pTemplate != nullptr && k < pTemplate->GetAdjacencyCount() && !bBorders; ++k)
        {
            const CAdjacency& entry = pTemplate->GetAdjacency(k);
            const CProvince* pNeighbour = CAIAdmiral::ProvinceOf(entry._iProvince);
            // One passable adjacency into the other group is enough, and ends the loop. A member
            // without a template borders nothing.
            bBorders = entry._iKind != CAdjacency::_KIND_IMPASSABLE_ && pNeighbour != nullptr && pNeighbour->GetProvinceGroup() == borders._pOther;
        }
        iBorders = bBorders ? 1 : 0;
    }
    return iBorders == 1;
}

// Kept by group and controller together, since the same link can be friendly against one
// controller and not against another.
const std::vector<char>& CAIInvasionNeeds::LinkKinds(const CProvinceGroup& group, const CCountryTag& controller)
{
    for (std::size_t i = 0; i < _iLinkKinds; ++i)
    {
        if (_aLinkKinds[i]->_pGroup == &group && _aLinkKinds[i]->_controller == controller)
            return _aLinkKinds[i]->_aiKinds;
    }
    SLinkKinds& kinds = NextPart(_aLinkKinds, _iLinkKinds);
    kinds._pGroup = &group;
    kinds._controller = controller;
    kinds._aiKinds.clear();
    const CCountry* pController = PeekCountry(controller);
    for (const SProvinceGroupLink& link : group.GetLinks())
    {
        // A link without a group still gets an entry, which keeps the list in step with the
        // group's links.
        char iKind = _LINK_NONE_;
        if (const CProvinceGroup* pLinked = link._pGroup)
        {
            // The friendly test comes before the hostile one: a holder at war with both the
            // target's controller and this country counts as friendly. A holder at war with
            // neither, and not this country itself, stays without effect.
            const CCountryTag holder = pLinked->GetController();
            if (PeekCountry(holder) == nullptr)
                iKind = _LINK_NONE_;
            else if (holder == _tag || (pController != nullptr && pController->IsAtWarWith(holder)))
                iKind = _LINK_FRIENDLY_;
            else if (_wars.IsAtWarWith(holder))
                iKind = _LINK_HOSTILE_;
        }
        kinds._aiKinds.push_back(iKind);
    }
    return kinds._aiKinds;
}

float CAIInvasionNeeds::GetPlannedStrength(const CProvince& province)
{
    return PlannedStrength(province, [](const CCountryTag&) { return true; });
}

// Threat less friendly help, but never below the local enemy. Say strength 4 stands in the target,
// 3 in a neighbour and 6 in the same group at distance 10: the threat is 8 + 3 + 0.5 x 6 / 3 = 12,
// and the local part 11. Eight friendly regiments in a bordering member at distance 10 take off
// 0.5 x 8 x 0.5 = 2, which leaves 10, so the local 11 is the answer. A target without a group gets
// 1.
std::int32_t CAIInvasionNeeds::GetNeededRegiments(const CProvince& target)
{
    const CProvinceGroup* pGroup = target.GetProvinceGroup();
    float fThreat = 0.0f;
    float fLocal = 0.0f;
    float fFriendly = 0.0f;
    if (pGroup != nullptr)
    {
        // A member, or a linked group's, without strength adds a zero wherever it lies, which
        // leaves a sum begun at 0 as it is: most stand empty, and their distances are not
        // measured.
        const std::vector<float>& afEnemy = EnemyStrengths(*pGroup);
        std::size_t i = 0;
        for (const CProvince* pProvince : pGroup->GetMembers())
        {
            // The index moves on before an empty member is skipped, so strengths and members stay
            // in step.
            const float fStrength = afEnemy[i++];
            if (fStrength == 0.0f)
                continue;
            if (pProvince == &target)
            {
                fThreat += 2.0f * fStrength;
                fLocal += 2.0f * fStrength;
            }
            else if (IsNeighbourOf(target, pProvince->GetId()))
            {
                fThreat += fStrength;
                fLocal += fStrength;
            }
            else
                fThreat += Factor(target, *pProvince) * fStrength * 0.33333334f;
        }
        const std::vector<char>& aiKinds = LinkKinds(*pGroup, target.GetControllerTag());
        std::size_t k = 0;
        for (const SProvinceGroupLink& link : pGroup->GetLinks())
        {
            const char iKind = aiKinds[k++];
            const CProvinceGroup* pLinked = link._pGroup;
            if (iKind == _LINK_FRIENDLY_)
            {
                // Whether a member borders the group is asked only of one with regiments.
                const std::vector<int>& aiRegiments = Regiments(*pLinked);
                SBorders& borders = Borders(*pLinked, *pGroup);
                std::size_t j = 0;
                for (const CProvince* pProvince : pLinked->GetMembers())
                {
                    if (aiRegiments[j] != 0 && BordersOther(borders, *pProvince, j))
                        fFriendly += Factor(target, *pProvince) * static_cast<float>(aiRegiments[j]) * 0.5f;
                    ++j;
                }
            }
            else if (iKind == _LINK_HOSTILE_)
            {
                const std::vector<float>& afAll = AllStrengths(*pLinked);
                std::size_t j = 0;
                for (const CProvince* pProvince : pLinked->GetMembers())
                {
                    // Strength in a hostile group counts a quarter, scaled by distance, with no
                    // test that the member borders the target's group.
                    if (afAll[j] != 0.0f)
                        fThreat += Factor(target, *pProvince) * afAll[j] * 0.25f;
                    ++j;
                }
            }
        }
    }
    std::int32_t iResult = RoundHalfEven(fThreat - fFriendly);
    const std::int32_t iLocal = RoundHalfEven(fLocal);
    // Help from other groups can cancel distant threats, but not the enemy in the target and its
    // neighbours.
    if (!(iResult > iLocal))
        iResult = iLocal;
    // The result is never 2: a need of 1 or 2 is raised to 3, a need of 0 becomes 1, and 3 or more
    // stays as it is.
    if (iResult == 1 || iResult == 2)
        return 3;
    return iResult < 1 ? 1 : iResult;
}
