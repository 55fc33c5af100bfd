/*
 * Keeps, for each technology group, a list of at most 12 home provinces whose mercenary companies
 * can be hired, plus the countries with a hire under way. TopUp adds to the back of a list by
 * weighted draw, GetFirst and GetUnitType look at the front, and Take removes the front, so
 * companies go oldest first. The lists hold ids; province and owner are looked up on use. Changes
 * to offers or pending countries set one shared flag, which TestAndClearChanged reads and resets.
 * In a save the group's name must come before its provinces, because _iReadGroup carries the group
 * from one key to the next.
 */
#include "country/mercenarypool.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    constexpr int RANDOM_MERCENARY_SCORE = 22;

    // The owner of a province that can offer a company of the group, or null.
    const CCountry* OfferingOwner(const CProvince& province, int iGroup)
    {
        const CCountryTag& owner = province.GetOwnerTag();
        if (owner.GetIndex() == 0 || owner.IsXXX())
            return nullptr;
        // TopUp divides manpower by base tax, so a base tax of zero or barely above it has to be
        // turned away here, before the division.
        if (!(province.GetBaseTax() > CFixedPoint::FromRaw(1)))
            return nullptr;
        const CCountry* pCountry = PeekCountry(owner);
        if (pCountry == nullptr)
            return nullptr;
        const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
        if (pGroup == nullptr || pGroup->GetId() != iGroup)
            return nullptr;
        // A company fields its owner's infantry only when that type is of the owner's group.
        const CUnitType* pInfantry = pCountry->GetUnitType(CUnitType::_TYPE_INFANTRY_);
        if (pInfantry == nullptr || pInfantry->GetTechGroup() != pGroup)
            return nullptr;
        return pCountry;
    }
}

CMercenaryPool::CMercenaryPool() : _bChanged(true), _iReadGroup(-1) {}

CMercenaryPool::~CMercenaryPool() = default;

// Grows the table up to the group asked for and leaves the lists in between empty: group 3 of an
// empty table makes lists 0 to 3. Growing may move the lists, so a pointer or reference from an
// earlier call must not be used after asking for a higher group.
std::vector<std::int32_t>* CMercenaryPool::Offers(int iGroup)
{
    if (iGroup < 0)
        return nullptr;
    if (static_cast<std::size_t>(iGroup) >= _aaOffers.size())
        _aaOffers.resize(static_cast<std::size_t>(iGroup) + 1);
    return &_aaOffers[static_cast<std::size_t>(iGroup)];
}

// Never grows the table, unlike Offers: a group without a list gives null, which GetFirst and
// GetCount take as no offer.
const std::vector<std::int32_t>* CMercenaryPool::FindOffers(int iGroup) const
{
    if (iGroup < 0 || static_cast<std::size_t>(iGroup) >= _aaOffers.size())
        return nullptr;
    return &_aaOffers[static_cast<std::size_t>(iGroup)];
}

void CMercenaryPool::WriteMembers(CPersistentWriter& writer) const
{
    const CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    for (std::size_t iGroup = 1; iGroup < _aaOffers.size(); ++iGroup)
    {
        // A list may outlast the technology database it was made for; GetGroup is asked only for
        // indices below the current group count.
        if (_aaOffers[iGroup].empty() || static_cast<int>(iGroup) >= pDatabase->GetGroupCount())
            continue;
        writer.WriteString(_KEYWORD_TECHNOLOGY_GROUP_, pDatabase->GetGroup(static_cast<int>(iGroup))->GetTag());
        WriteIntegerList(writer, _KEYWORD_PROVINCES_, _aaOffers[iGroup]);
    }
}

void CMercenaryPool::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TECHNOLOGY_GROUP_)
    {
        CString sName;
        reader.ReadString(sName);
        const CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sName);
        // Group 0 is refused like an unknown name, since the null group holds no offers.
        _iReadGroup = pGroup != nullptr && pGroup->GetId() > 0 ? pGroup->GetId() : -1;
        if (_iReadGroup < 0)
            CLogStream("mercenarypool", __LINE__, _LOG_ERROR_)
                << "The mercenary offers name the technology group " << sName << ", which does not exist; dropped"
                << std::endl;
        return;
    }
    if (iKey != _KEYWORD_PROVINCES_)
    {
        reader.SkipValue();
        return;
    }
    std::vector<std::int32_t> aiProvinces;
    // The list is read even when its group was dropped, so that the reader moves past it.
    ReadIntegerList(reader, aiProvinces);
    if (_iReadGroup < 0)
        return;
    std::vector<std::int32_t>& offers = *Offers(_iReadGroup);
    for (const std::int32_t iProvince : aiProvinces)
    {
        // The ids are added to what the list already holds, and the limit counts both: with 10
        // offers present, a block of 3 valid ids keeps two and drops the third.
        if (!IsProvinceOfGame(iProvince) || static_cast<int>(offers.size()) >= _LIMIT_)
        {
            CLogStream("mercenarypool", __LINE__, _LOG_ERROR_)
                << "A mercenary offer names province " << iProvince << ", which is no province of the game or beyond the "
                << _LIMIT_ << " offers of its group; dropped" << std::endl;
            continue;
        }
        offers.push_back(iProvince);
    }
    // One name serves one list: a second provinces key without a new technology_group is dropped.
    _iReadGroup = -1;
    _bChanged = true;
}

bool CMercenaryPool::HasOffers() const
{
    return std::any_of(_aaOffers.begin(), _aaOffers.end(),
                       [](const std::vector<std::int32_t>& offers) { return !offers.empty(); });
}

void CMercenaryPool::Refresh()
{
    TopUp();
}

void CMercenaryPool::TopUp()
{
    CGameState* pState = PeekGameState();
    if (pState == nullptr || pState->IsTutorial())
    {
        _bChanged = true;
        return;
    }
    const int iGroups = GetTechnologyDatabase()->GetGroupCount();
    const int iProvinces = pState->GetProvinceCount();
    for (int iGroup = 1; iGroup < iGroups; ++iGroup)
    {
        // Fetched anew for each group, because the call may grow the table and move the lists.
        std::vector<std::int32_t>& offers = *Offers(iGroup);
        // A full group makes no draws at all, so the number of draws taken from the generator
        // depends on the lists. Machines that must stay in step need equal lists before the call.
        if (static_cast<int>(offers.size()) >= _LIMIT_)
            continue;
        int iBest = 0;
        std::int32_t iChosen = 0;
        for (int iId = 0; iId < iProvinces; ++iId)
        {
            const CProvince* pProvince = pState->GetProvince(iId);
            if (pProvince == nullptr || OfferingOwner(*pProvince, iGroup) == nullptr)
                continue;
            // The weight is manpower as a percentage of base tax, plus 1. Manpower 3 on base tax 4
            // gives 76, so the draw is taken modulo 76; a quarter of the weight, 19, is then
            // added, and a draw of 10 scores 29.
            const CFixedPoint fValue = pProvince->GetManpower() / pProvince->GetBaseTax() * CFixedPoint(100) + CFixedPoint(1);
            const int iRange = fValue.ToInt();
            // Negative manpower leaves no range to draw in: such a province offers nothing.
            if (iRange < 1)
                continue;
            const int iDraw = GetRandom(RANDOM_MERCENARY_SCORE) % iRange;
            const int iScore = (fValue / CFixedPoint(4) + CFixedPoint(iDraw)).ToInt();
            // Strictly greater, so of equal scores the province met first wins. A score of 0 never
            // wins: a province without manpower has weight 1, its draw is 0 and its quarter comes
            // to 0.
            if (iScore > iBest)
            {
                iBest = iScore;
                iChosen = pProvince->GetId();
            }
        }
        // Zero means that no province scored, and the list stays as it was. A province already on
        // the list may be chosen again, as nothing here excludes it.
        if (iChosen != 0)
            offers.push_back(iChosen);
    }
    _bChanged = true;
}

CProvince* CMercenaryPool::GetFirst(int iGroup) const
{
    const std::vector<std::int32_t>* pOffers = FindOffers(iGroup);
    const CGameState* pState = PeekGameState();
    if (pOffers == nullptr || pOffers->empty() || pState == nullptr)
        return nullptr;
    const std::int32_t iProvince = pOffers->front();
    // The stored id is checked against the current game, which may have fewer provinces than the
    // one it was drawn in.
    return iProvince > 0 && iProvince < pState->GetProvinceCount() ? pState->GetProvince(iProvince) : nullptr;
}

const CUnitType* CMercenaryPool::GetUnitType(int iGroup, int iCategory) const
{
    const CProvince* pProvince = GetFirst(iGroup);
    // The owner is the one at the time of the call, so the unit type follows the province when it
    // changes hands.
    const CCountry* pOwner = pProvince != nullptr ? PeekCountry(pProvince->GetOwnerTag()) : nullptr;
    if (pOwner == nullptr || iCategory < 0 || iCategory >= CUnitType::_TYPE_COUNT_)
        return nullptr;
    return pOwner->GetUnitType(iCategory);
}

int CMercenaryPool::GetCount(int iGroup) const
{
    const std::vector<std::int32_t>* pOffers = FindOffers(iGroup);
    return pOffers != nullptr ? static_cast<int>(pOffers->size()) : 0;
}

// Removing the front makes the next oldest offer the first. The pending mark is cleared even when
// the country is unknown, has no group or its list is empty.
void CMercenaryPool::Take(const CCountryTag& country)
{
    const CCountry* pCountry = PeekCountry(country);
    const CTechnologyGroup* pGroup = pCountry != nullptr ? pCountry->GetTechnologyGroup() : nullptr;
    if (pGroup != nullptr)
    {
        std::vector<std::int32_t>* pOffers = Offers(pGroup->GetId());
        if (pOffers != nullptr && !pOffers->empty())
            pOffers->erase(pOffers->begin());
    }
    std::erase_if(_aPending, [&country](const CCountryTag& tag) { return tag.GetIndex() == country.GetIndex(); });
    _bChanged = true;
}

void CMercenaryPool::AddPending(const CCountryTag& country)
{
    // IsPending keeps the entries unique by tag index, so CountPending counts a country once
    // however often its hire is marked.
    if (!IsPending(country))
        _aPending.push_back(country);
    _bChanged = true;
}

void CMercenaryPool::DropPending(const CCountryTag& country)
{
    std::erase_if(_aPending, [&country](const CCountryTag& tag) { return tag.GetIndex() == country.GetIndex(); });
    _bChanged = true;
}

bool CMercenaryPool::IsPending(const CCountryTag& country) const
{
    return std::any_of(_aPending.begin(), _aPending.end(),
                       [&country](const CCountryTag& tag) { return tag.GetIndex() == country.GetIndex(); });
}

// Groups are looked up at the time of the call, so a country that changes group while its hire is
// pending counts for the new one. A tag without a country or group counts for none.
int CMercenaryPool::CountPending(int iGroup) const
{
    return static_cast<int>(std::count_if(_aPending.begin(), _aPending.end(), [iGroup](const CCountryTag& tag) {
        const CCountry* pCountry = PeekCountry(tag);
        const CTechnologyGroup* pGroup = pCountry != nullptr ? pCountry->GetTechnologyGroup() : nullptr;
        return pGroup != nullptr && pGroup->GetId() == iGroup;
    }));
}

// Asking resets the flag, so only one caller learns of a given change; a second caller would miss
// it. The flag starts out true, so the first call reports a change.
bool CMercenaryPool::TestAndClearChanged()
{
    const bool bChanged = _bChanged;
    _bChanged = false;
    return bChanged;
}

void CMercenaryPool::Clear()
{
    // Forgetting the group as well keeps a half-read save block from lending its group to the next
    // one read.
    _iReadGroup = -1;
    _aaOffers.clear();
    _aPending.clear();
    _bChanged = true;
}

CMercenaryPool& GetMercenaryPool()
{
    static CMercenaryPool pool;
    return pool;
}
