// CAIInvasionNeeds: the King's estimate of the regiments a landing in a province needs, for
// many provinces in a row. What the estimates share is read once: the planned strengths in
// each province of a group, the armies' regiments, which provinces of a linked group border
// the target's group, and the country's wars with the units' owners. Nothing of that may
// change between the first estimate and the last: one estimate serves one planning step up to
// its first order (CAIKing::GetNeededRegiments makes a fresh one for each province). Reset
// makes a fresh one in the room of the last: the daily steps estimate many provinces.
#pragma once

#include "ai/aiwaranswers.h"
#include "database/countrytag.h"

#include <cstdint>
#include <memory>
#include <vector>

class CProvince;
class CProvinceGroup;

class CAIInvasionNeeds
{
public:
    explicit CAIInvasionNeeds(const CCountryTag& tag);
    // For no country until Reset.
    CAIInvasionNeeds();

    // Everything read so far forgotten (the room kept), for the country of the tag.
    void Reset(const CCountryTag& tag);

    // From the enemy near the province (twice in it, once beside it, a third by distance
    // elsewhere in its group, a quarter by distance in the linked groups of countries at war
    // with the country) less half the own and the controller's enemies' regiments bordering
    // the group by distance; at least the enemy in and beside it; rounded half to even, 1 or
    // 2 become 3, below 1 becomes 1.
    std::int32_t GetNeededRegiments(const CProvince& target);
    // The regiments of the planned lists of all the armies in the province, summed in the
    // province's unit order.
    static float GetPlannedStrength(const CProvince& province);

private:
    // A group's members' values, in member order; each list filled when first asked for.
    struct SGroupValues
    {
        const CProvinceGroup* _pGroup = nullptr;
        std::vector<float> _afEnemy;        // planned strength of armies at war with the country
        std::vector<float> _afAll;          // planned strength of every army
        std::vector<int> _aiRegiments;      // planned regiments of every army
        bool _bEnemy = false;
        bool _bAll = false;
        bool _bRegiments = false;
    };
    // Which members of a group border another group over a passable border, each found when
    // first asked.
    static constexpr char _BORDER_UNASKED_ = 2;
    struct SBorders
    {
        const CProvinceGroup* _pGroup = nullptr;
        const CProvinceGroup* _pOther = nullptr;
        std::vector<char> _abBorders;   // by member: 0, 1 or _BORDER_UNASKED_
    };

    // What a linked group adds to the estimate for a target of the group with that controller:
    // its own and the controller's enemies' regiments bordering the group (friendly), the
    // strength of a country at war with the country (hostile), or nothing.
    enum ELinkKind : char
    {
        _LINK_NONE_,
        _LINK_FRIENDLY_,
        _LINK_HOSTILE_
    };
    // The kinds of a group's links, in link order, for targets with that controller.
    struct SLinkKinds
    {
        const CProvinceGroup* _pGroup = nullptr;
        CCountryTag _controller;
        std::vector<char> _aiKinds;
    };

    const std::vector<char>& LinkKinds(const CProvinceGroup& group, const CCountryTag& controller);
    SGroupValues& ValuesOf(const CProvinceGroup& group);
    const std::vector<float>& EnemyStrengths(const CProvinceGroup& group);
    const std::vector<float>& AllStrengths(const CProvinceGroup& group);
    const std::vector<int>& Regiments(const CProvinceGroup& group);
    SBorders& Borders(const CProvinceGroup& group, const CProvinceGroup& other);
    // Whether the member (of the borders' group, at that place in it) borders the other group.
    static bool BordersOther(SBorders& borders, const CProvince& member, std::size_t iMember);

    CCountryTag _tag;
    CAIWarAnswers _wars;                    // the country's
    // Few, looked up in place; each kept where it was made while its lists are read. Only the
    // first ones, as many as the counts say, belong to the estimate; the rest are room.
    std::vector<std::unique_ptr<SGroupValues>> _aGroups;
    std::vector<std::unique_ptr<SBorders>> _aBorders;
    std::vector<std::unique_ptr<SLinkKinds>> _aLinkKinds;
    std::size_t _iGroups = 0;
    std::size_t _iBorders = 0;
    std::size_t _iLinkKinds = 0;
};
