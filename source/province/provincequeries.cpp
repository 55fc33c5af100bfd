// What stands in a province (units, the port's fleets, constructions, map objects, the
// running battle and siege) and the small questions the rest of the game asks of it:
// blockade, neighbours, war value, the unit types it can raise.
#include "province/province.h"
#include "gamestate/graphicalmapbase.h"
#include "province/provincegroup.h"

#include "country/country.h"
#include "database/unittype.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "map/adjacency.h"
#include "military/combat.h"
#include "map/provincetemplate.h"
#include "military/navy.h"
#include "military/unit.h"
#include "province/construction.h"
#include "province/port.h"
#include "province/selection.h"

#include <algorithm>

namespace
{
    // Keeps the lists of what stands in a province in step with the answers derived from them, and
    // works out the rest on request. A unit's arrival or departure drops the cached owner answers
    // and, at sea, makes the neighbouring provinces recount their blockades, which in turn updates
    // their owners' blockade share. A change of siege compares the effective controller before and
    // after it and regroups the province only if that differs. Questions about neighbours walk the
    // template's adjacencies, so a province without a template has none. War value and unit types
    // are computed afresh on each call from the owner, the cores and the province's own figures.
    constexpr int CAPITAL_EXPOSURE = 6;
    constexpr int CORE_UNIT_TYPES = 4;
    const CFixedPoint SEAT_WAR_VALUE(10);

    // Gives null when there is no game state yet or the tag's index lies outside 0 to the country
    // count minus one, so callers have to test the result.
    CCountry* CountryAt(const CCountryTag& tag)
    {
        const CGameState* pState = PeekGameState();
        if (pState == nullptr || tag.GetIndex() < 0 || tag.GetIndex() >= pState->GetCountryCount())
            return nullptr;
        return pState->GetCountry(tag.GetIndex());
    }

    // An unweighted sum, used only to rank types against each other: a maneuver of 1 and six
    // combat values of 2 give 13.
    int Strength(const CUnitType& type)
    {
        return type.GetManeuver() + type.GetOffensiveMorale() + type.GetDefensiveMorale() + type.GetOffensiveFire()
               + type.GetDefensiveFire() + type.GetOffensiveShock() + type.GetDefensiveShock();
    }

    bool IsExistingType(const CUnitType* pType)
    {
        return pType != nullptr && pType->IsValid();
    }
}

// ---- units and port

void CProvince::AddUnit(CUnit* pUnit)
{
    // A unit already listed is left where it is, so each unit stands in the list at most once and
    // one removal is enough.
    if (pUnit == nullptr || _units.Find(pUnit) != nullptr)
        return;
    // HoldsNoUnitsBut and GetUnitOwners keep answers that hold only for the present members of the
    // list, so whatever adds or removes a unit has to make this call too.
    ForgetUnitOwners();
    // A fleet in a land province lies in port. It goes into the port's list as well as the
    // province's, and RemoveUnit has to take it out of both. It blockades nothing from here, so no
    // recount follows.
    if (pUnit->IsNavy() && IsLand())
    {
        if (_pPort != nullptr)
            _pPort->AddNavy(pUnit->AsNavy());
        _units.AddTail(pUnit);
        return;
    }
    // A list every machine keeps alike: which player sits at this machine never orders it.
    _units.AddTail(pUnit);
    // An army carried out to sea leaves the neighbours' blockades as they were, so the walk over
    // them is spared.
    if (pUnit->IsArmy() && !IsLand())
        return;
    // Has to follow the insertion, because the neighbours count ships by walking this very list.
    // For a land province the call returns at once.
    UpdateNeighbourBlockades();
}

void CProvince::RemoveUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    // Also from a unit's destructor, where its kind can no longer be asked.
    if (_pPort != nullptr)
    {
        CList<CNavy*>& navies = _pPort->GetNavies();
        // The port's entries are converted up to CUnit and only addresses are compared. Converting
        // pUnit down to a navy would mean relying on a kind it may no longer have during
        // destruction.
        if (CList<CNavy*>::CNode* pNode = navies.FindIf([pUnit](CNavy* pNavy) { return static_cast<CUnit*>(pNavy) == pUnit; }))
            navies.Remove(pNode);
    }
    if (CList<CUnit*>::CNode* pNode = _units.Find(pUnit))
        _units.Remove(pNode);
    ForgetUnitOwners();
    // The unit must be out of the list by now, or the neighbours would still count the ships that
    // are leaving.
    UpdateNeighbourBlockades();
}

// One cached integer holds either the index of the sole owner or a marker for unknown, none or
// mixed. Owners 5, 5 are kept as 5, which is true for country 5 only. Owners 5, 7, 5 become mixed
// at the second unit, which is false for both. An empty province is true for every country. The
// markers must therefore never equal a real country index.
bool CProvince::HoldsNoUnitsBut(int iCountryIndex) const
{
    if (_iSoleUnitOwner == _UNIT_OWNERS_UNKNOWN_)
    {
        int iSole = _UNIT_OWNERS_NONE_;
        for (const CUnit* pUnit : _units)
        {
            const int iOwner = pUnit->GetOwnerTag().GetIndex();
            if (iSole == _UNIT_OWNERS_NONE_)
                iSole = iOwner;
            else if (iOwner != iSole)
            {
                iSole = _UNIT_OWNERS_MIXED_;
                break;
            }
        }
        _iSoleUnitOwner = iSole;
    }
    return _iSoleUnitOwner == _UNIT_OWNERS_NONE_ || _iSoleUnitOwner == iCountryIndex;
}

// Lists each owner once, in the order of their first unit. The reference is to the kept vector,
// which is cleared and refilled at the first call after a change of units, so a caller that adds
// or removes units while walking it needs a copy.
const std::vector<CCountryTag>& CProvince::GetUnitOwners() const
{
    // A separate flag is needed because an empty vector is also a valid answer, that of a province
    // without units.
    if (!_bUnitOwnersKept)
    {
        _aUnitOwners.clear();
        for (const CUnit* pUnit : _units)
        {
            const CCountryTag& owner = pUnit->GetOwnerTag();
            if (std::find(_aUnitOwners.begin(), _aUnitOwners.end(), owner) == _aUnitOwners.end())
                _aUnitOwners.push_back(owner);
        }
        _bUnitOwnersKept = true;
    }
    return _aUnitOwners;
}

void CProvince::MoveUnitToFront(CUnit* pUnit)
{
    // A unit that is not listed is ignored, so this changes the order but never adds a member.
    if (CList<CUnit*>::CNode* pNode = _units.Find(pUnit))
    {
        _units.Remove(pNode);
        _units.AddHead(pUnit);
    }
}

void CProvince::BringUnitToFront(CUnit* pUnit)
{
    if (_units.Find(pUnit) != nullptr)
        MoveUnitToFront(pUnit);
}

bool CProvince::HasPortWithShips() const
{
    // The port is dereferenced below, so this test has to come first.
    if (!HasPort())
        return false;
    int iShips = 0;
    for (const CNavy* pNavy : _pPort->GetNavies())
        iShips += pNavy->GetNumSubUnits();
    // Ships are counted rather than fleets: a fleet without any ships does not make the port
    // occupied.
    return iShips >= 1;
}

void CProvince::CreatePort(int iSeaZone)
{
    SetPort(new CPort(this, iSeaZone));
}

// The province owns its port: the old one is deleted here, and pointers to it die with it. Null
// takes the port away. Handing in the present port again changes nothing, and without that first
// test it would be deleted and then kept.
void CProvince::SetPort(CPort* pPort)
{
    if (pPort == _pPort)
        return;
    delete _pPort;
    _pPort = pPort;
    MoveValuesStamp();
    MoveBlockadeStamp();
}

// Counts in the sea zone the port opens on, not in the port itself: blockading fleets of 3 and 5
// ships give 8. The result is zero without a port or when the zone's id finds no province. Units
// are appended to pUnits, which is not cleared first; null means only the number is wanted.
CFixedPoint CProvince::CountBlockadingShips(std::vector<CUnit*>* pUnits) const
{
    CFixedPoint fShips(0);
    const CProvince* pSeaZone = _pPort != nullptr ? FindProvince(_pPort->GetSeaZone()) : nullptr;
    if (pSeaZone == nullptr)
        return fShips;
    for (CUnit* pUnit : pSeaZone->_units)
    {
        if (!pUnit->CanBlockade(*this))
            continue;
        fShips += CFixedPoint(pUnit->GetNumSubUnits());
        if (pUnits != nullptr)
            pUnits->push_back(pUnit);
    }
    return fShips;
}

void CProvince::UpdateBlockade()
{
    if (!HasPort() || _owner.IsXXX())
    {
        if (_bBlockaded)
            MoveBlockadeStamp();
        _bBlockaded = false;
        return;
    }
    // A single ship is enough to close the port.
    const bool bBlockaded = CountBlockadingShips(nullptr) >= CFixedPoint(1);
    // The stamp moves only when the flag flips, so whatever is kept against it survives a recount
    // with the same outcome.
    if (bBlockaded != _bBlockaded)
        MoveBlockadeStamp();
    _bBlockaded = bBlockaded;
    if (CCountry* pOwner = CountryAt(_owner))
        pOwner->UpdateBlockadeShare();
}

void CProvince::UpdateNeighbourBlockades()
{
    // Only a sea province passes this point, since ports count the ships in their sea zone.
    // Neighbours whose port opens on another sea are asked too and simply arrive at their old
    // result.
    if (IsLand() || _pTemplate == nullptr)
        return;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        if (CProvince* pNeighbour = FindProvince(_pTemplate->GetNeighbour(i)))
            pNeighbour->UpdateBlockade();
    }
}

// Despite the name, this walks the provinces the country controls, not those it owns. The blockade
// share updated for each is still that of the province's owner.
void CProvince::UpdateOwnerBlockades(const CCountryTag& tag)
{
    const CCountry* pCountry = CountryOf(tag);
    if (pCountry == nullptr)
        return;
    // A copy: the provinces may report back to the list.
    const std::vector<int> aiControlled = pCountry->GetControlledProvinces();
    for (int iId : aiControlled)
    {
        if (CProvince* pProvince = FindProvince(iId))
            pProvince->UpdateBlockade();
    }
}

// ---- battles and sieges

void CProvince::SetBattle(const std::shared_ptr<CCombat>& pBattle)
{
    // The first battle stays: while one is running, a second is ignored, and so is null, so this
    // method cannot be used to end a battle.
    if (!HasBattle())
        _pBattle = pBattle;
}

void CProvince::SetSiege(const std::shared_ptr<CCombat>& pSiege)
{
    // Has to be read before the siege is replaced. Read afterwards it would equal the new value,
    // and OnSiegeChanged would see no reason to regroup.
    const CCountryTag oldEffective = GetEffectiveController();
    _pSiege = pSiege;
    Recalculate();
    OnSiegeChanged(oldEffective);
}

void CProvince::ClearSiege()
{
    const CCountryTag oldEffective = GetEffectiveController();
    _pSiege.reset();
    OnSiegeChanged(oldEffective);
}

// Expects the siege to be changed already and the effective controller from before the change. If
// country 3 controls the province and 8 begins a siege, the old value is 3 and the new one 8, so
// the province changes groups; when the siege ends it goes back the same way.
void CProvince::OnSiegeChanged(const CCountryTag& oldEffective)
{
    // After every change of the siege or of its attacking side.
    MoveControlStamp();
    // The city model shows the siege or no longer does.
    if (_pTemplate != nullptr)
        _pTemplate->_bRebuild = true;
    const CCountryTag newEffective = GetEffectiveController();
    if (newEffective.GetIndex() != oldEffective.GetIndex())
    {
        UpdateProvinceGroups(this, newEffective, oldEffective);
        RebuildProvinceGroupSets();
    }
}

CCountryTag CProvince::GetEffectiveController() const
{
    // While a siege runs, the first country of its attacking side.
    const std::shared_ptr<CCombat> pSiege = GetSiege();
    // A siege whose attacking side lists no country counts as none here. The test also guards the
    // dereference of begin on an empty list.
    if (pSiege != nullptr && !pSiege->GetAttacker().GetCountries().IsEmpty())
        return *pSiege->GetAttacker().GetCountries().begin();
    return _controller;
}

// The returned screen doubles as the answer to whether the message concerns the local player: a
// player who is neither actor nor target gets null. The actor is taken as the attacker, and
// bAttacker is set even when null is returned.
CGameIdler* CProvince::PlayerSideOf(const CMessage& message, bool& bAttacker) const
{
    const CGameState& state = GetGameState();
    const int iPlayer = state.GetPlayerTag().GetIndex();
    bAttacker = message.GetActor().GetIndex() == iPlayer;
    const bool bDefender = message.GetTarget().GetIndex() == iPlayer;
    return bAttacker || bDefender ? state.GetScreen() : nullptr;
}

// Without a selection the view is still centred. The old selection is cleared before IsSelected is
// asked, so that the answer reflects the emptied selection.
void CProvince::ShowOnMap(CGameIdler& screen)
{
    CSelection* pSelection = screen.GetSelection();
    if (pSelection != nullptr)
        pSelection->Clear();
    screen.CenterOnProvince(this);
    if (pSelection != nullptr && !IsSelected())
        pSelection->Add(this);
}

namespace
{
    // The country's first unit on the side.
    CUnit* FirstUnitOf(const CCombatSide& side, const CCountryTag& tag)
    {
        for (CUnit* pUnit : side.GetUnits())
        {
            if (pUnit != nullptr && pUnit->GetOwnerTag().GetIndex() == tag.GetIndex())
                return pUnit;
        }
        return nullptr;
    }
}

void CProvince::GoToBattle(const CMessage& message)
{
    bool bAttacker = false;
    if (PlayerSideOf(message, bAttacker) == nullptr)
        return;
    // The player's own side first, then the other.
    SelectBattleUnit(GetGameState().GetPlayerTag(), bAttacker);
}

// A besieging player is taken to the unit, a besieged one to the province itself, who may have no
// unit in the siege.
void CProvince::GoToSiege(const CMessage& message)
{
    bool bAttacker = false;
    CGameIdler* pScreen = PlayerSideOf(message, bAttacker);
    if (pScreen == nullptr)
        return;
    if (!bAttacker)
    {
        ShowOnMap(*pScreen);
        return;
    }
    SelectSiegeUnit(GetGameState().GetPlayerTag(), true);
}

void CProvince::SelectBattleUnit(const CCountryTag& tag, bool bAttackersFirst)
{
    CGameIdler* pScreen = GetGameState().GetScreen();
    if (pScreen == nullptr)
        return;
    // This local pointer keeps the combat alive for as long as the side references below are in
    // use.
    const std::shared_ptr<CCombat> pBattle = GetBattle();
    if (pBattle == nullptr)
    {
        ShowOnMap(*pScreen);
        return;
    }
    CCombatSide& first = bAttackersFirst ? pBattle->GetAttacker() : pBattle->GetDefender();
    CCombatSide& second = bAttackersFirst ? pBattle->GetDefender() : pBattle->GetAttacker();
    CUnit* pUnit = FirstUnitOf(first, tag);
    if (pUnit == nullptr)
        pUnit = FirstUnitOf(second, tag);
    // Only the country's first unit is considered. If it cannot be selected, its other units are
    // not tried and neither selection nor view changes.
    if (pUnit == nullptr || !pUnit->IsSelectable())
        return;
    if (CSelection* pSelection = pScreen->GetSelection())
    {
        pSelection->Clear();
        pSelection->Add(pUnit);
    }
    pScreen->CenterOnProvince(pUnit->GetLocation());
}

void CProvince::SelectSiegeUnit(const CCountryTag& tag, bool bAttackers)
{
    CGameIdler* pScreen = GetGameState().GetScreen();
    if (pScreen == nullptr)
        return;
    const std::shared_ptr<CCombat> pSiege = GetSiege();
    if (pSiege == nullptr)
    {
        ShowOnMap(*pScreen);
        return;
    }
    // A besieger's unit is selected where it stands; the view stays.
    CUnit* pUnit = FirstUnitOf(bAttackers ? pSiege->GetAttacker() : pSiege->GetDefender(), tag);
    CSelection* pSelection = pScreen->GetSelection();
    // A unit that is already selected is left alone, since clearing would drop whatever else is
    // selected with it.
    if (pUnit == nullptr || !pUnit->IsSelectable() || pUnit->IsSelected() || pSelection == nullptr)
        return;
    pSelection->Clear();
    pSelection->Add(pUnit);
}

// ---- neighbours

std::vector<CProvince*> CProvince::GetLandNeighbours() const
{
    std::vector<CProvince*> apNeighbours;
    if (_pTemplate == nullptr)
        return apNeighbours;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        const CAdjacency& adjacency = _pTemplate->GetAdjacency(i);
        // Only impassable borders are left out. Sea provinces and sea crossings stay in the list
        // in spite of the method's name, so callers that want land must ask IsLand themselves, as
        // GetExposure does.
        if (adjacency._iKind == CAdjacency::_KIND_IMPASSABLE_)
            continue;
        if (CProvince* pNeighbour = FindProvince(adjacency._iProvince))
            apNeighbours.push_back(pNeighbour);
    }
    return apNeighbours;
}

// Stops at the first neighbour that passes the test. The filter is the same as in
// GetLandNeighbours, so a change to one has to be made in the other as well.
template <typename TTest>
bool CProvince::AnyLandNeighbour(const TTest& test) const
{
    // The neighbours of GetLandNeighbours in its order, without making the list.
    if (_pTemplate == nullptr)
        return false;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        const CAdjacency& adjacency = _pTemplate->GetAdjacency(i);
        if (adjacency._iKind == CAdjacency::_KIND_IMPASSABLE_)
            continue;
        const CProvince* pNeighbour = FindProvince(adjacency._iProvince);
        if (pNeighbour != nullptr && test(*pNeighbour))
            return true;
    }
    return false;
}

bool CProvince::BordersEnemyOf(const CCountryTag& tag) const
{
    const CCountry* pCountry = CountryAt(tag);
    if (pCountry == nullptr)
        return false;
    return AnyLandNeighbour([&tag, pCountry](const CProvince& neighbour) {
        // The index is compared first, so the country is never asked whether it is at war with
        // itself.
        return neighbour._controller.GetIndex() != tag.GetIndex() && pCountry->IsAtWarWith(neighbour._controller);
    });
}

bool CProvince::HasNoNeighbourOwnedBy(const CCountryTag& tag) const
{
    return !HasNeighbourOwnedBy(tag);
}

bool CProvince::HasNeighbourOwnedBy(const CCountryTag& tag) const
{
    return AnyLandNeighbour([&tag](const CProvince& neighbour) { return neighbour._owner.GetIndex() == tag.GetIndex(); });
}

bool CProvince::HasNeighbourControlledBy(const CCountryTag& tag) const
{
    return AnyLandNeighbour([&tag](const CProvince& neighbour) { return neighbour._controller.GetIndex() == tag.GetIndex(); });
}

// Both conditions must hold for the same neighbour, so this is not the two separate questions
// joined. With one neighbour owned by 5 and controlled by 7, and another the other way round, each
// separate question is true for 5 but this one is false.
bool CProvince::HasNeighbourOwnedAndControlledBy(const CCountryTag& tag) const
{
    return AnyLandNeighbour([&tag](const CProvince& neighbour) {
        return neighbour._owner.GetIndex() == tag.GetIndex() && neighbour._controller.GetIndex() == tag.GetIndex();
    });
}

bool CProvince::HasNeighbourOwnedOrControlledBy(const CCountryTag& tag) const
{
    return AnyLandNeighbour([&tag](const CProvince& neighbour) {
        return neighbour._owner.GetIndex() == tag.GetIndex() || neighbour._controller.GetIndex() == tag.GetIndex();
    });
}

// The war that counts is between the two controllers; the owners only need to name a country. An
// occupied province is thus judged by its occupier.
bool CProvince::HasHostileNeighbour(bool bOnlyWithUnits) const
{
    if (!_owner.NamesCountry())
        return false;
    for (const CProvince* pNeighbour : GetLandNeighbours())
    {
        if (!pNeighbour->IsLand() || !pNeighbour->_owner.NamesCountry())
            continue;
        // Any unit will do, whoever owns it: the hostility test below looks only at the province's
        // controller.
        if (bOnlyWithUnits && pNeighbour->_units.IsEmpty())
            continue;
        const CCountry* pNeighbourController = CountryAt(pNeighbour->_controller);
        if (pNeighbourController != nullptr && pNeighbourController->IsAtWarWith(_controller))
            return true;
    }
    return false;
}

// Starts at 1, or 6 for the owner's capital, and adds one for each land neighbour with another
// owner, friendly or not. A capital with three land neighbours, one of them foreign, gives 7. A
// province without land neighbours gets one extra, so an ordinary island gives 2.
int CProvince::GetExposure() const
{
    const CCountry* pOwner = CountryOf(_owner);
    int iExposure = pOwner != nullptr && pOwner->GetCapital() == _iId ? CAPITAL_EXPOSURE : 1;
    bool bLandNeighbour = false;
    for (const CProvince* pNeighbour : GetLandNeighbours())
    {
        if (!pNeighbour->IsLand())
            continue;
        bLandNeighbour = true;
        if (pNeighbour->_owner.GetIndex() != _owner.GetIndex())
            ++iExposure;
    }
    if (!bLandNeighbour)
        ++iExposure;
    return iExposure;
}

// Refills and returns the same member list on every call, so a reference from an earlier call
// shows the new contents. Each pair holds the neighbour's id, then the id of the province the
// crossing leads through.
const CList<std::pair<std::int32_t, std::int32_t>>& CProvince::GetSeaCrossings()
{
    _seaCrossings.Clear();
    if (_pTemplate == nullptr)
        return _seaCrossings;
    for (int i = 0; i < _pTemplate->GetAdjacencyCount(); ++i)
    {
        const CAdjacency& adjacency = _pTemplate->GetAdjacency(i);
        if (adjacency._iKind == CAdjacency::_KIND_SEA_)
            _seaCrossings.AddTail(std::make_pair(adjacency._iProvince, adjacency._iThrough));
    }
    return _seaCrossings;
}

// ---- war value

int CProvince::GetWarScoreValue() const
{
    // The order of the tests matters: a province without an owner is worth 1 even if it would also
    // count as a colony.
    if (!_owner.NamesCountry())
        return 1;
    if (IsColony())
        return 2;
    // Tax and manpower are turned into whole numbers separately before they are added. Tax 4,
    // manpower 3 and fort level 2 give 4 + 1 + 3 + 2 = 10, and 20 with a seat of trade.
    int iValue = _fBaseTax.ToInt() + 1 + _fManpower.ToInt();
    if (IsCenterOfTradeSeat())
        iValue += SEAT_WAR_VALUE.ToInt();
    return iValue + GetFortLevel();
}

CFixedPoint CProvince::GetWarScoreValueFor(const CCountryTag& tag) const
{
    const CFixedPoint fValue(GetWarScoreValue());
    // A core counts double for the country that holds it: 10 becomes 20.
    return IsCore(tag) ? fValue * CFixedPoint(2) : fValue;
}

// ---- constructions and map objects

void CProvince::AddConstruction(CConstruction* pConstruction)
{
    if (pConstruction == nullptr)
        return;
    // The province is set before the graphics are updated, and also for a construction already
    // listed. Adding one again therefore makes no second entry but does refresh its graphics.
    pConstruction->SetProvince(this);
    if (_constructions.Find(pConstruction) == nullptr)
        _constructions.AddTail(pConstruction);
    GetCurrentGraphicalMap().UpdateConstructionGraphics(*pConstruction);
}

bool CProvince::HasMilitaryConstruction() const
{
    return _constructions.FindIf([](const CConstruction* pConstruction) { return pConstruction->IsMilitary(); })
           != nullptr;
}

// Not the opposite of HasMilitaryConstruction: with one of each kind both are true, and with no
// constructions both are false.
bool CProvince::HasNonMilitaryConstruction() const
{
    return _constructions.FindIf([](const CConstruction* pConstruction) { return !pConstruction->IsMilitary(); })
           != nullptr;
}

bool CProvince::HasConstructionOfKind(std::uint32_t iKindKeyword) const
{
    return _constructions.FindIf([iKindKeyword](const CConstruction* pConstruction) {
               return pConstruction->GetKindKeyword() == iKindKeyword;
           }) != nullptr;
}

void CProvince::AddMapObject(CGraphicsObject* pObject)
{
    _mapObjects.AddTail(pObject);
}

// Only unlinks the pointer; the object itself is not deleted here, and one that is not listed is
// ignored.
void CProvince::RemoveMapObject(CGraphicsObject* pObject)
{
    if (CList<CGraphicsObject*>::CNode* pNode = _mapObjects.Find(pObject))
        _mapObjects.Remove(pNode);
}

// ---- unit types

std::vector<CUnitType*> CProvince::GetCoreUnitTypes() const
{
    // Ascending by strength; a type of equal strength goes after those there.
    std::vector<CUnitType*> apGathered;
    for (const CCountryTag& core : _aCores)
    {
        const CCountry* pCountry = CountryOf(core);
        if (pCountry == nullptr)
            continue;
        for (int iCategory = CUnitType::_TYPE_INFANTRY_; iCategory <= CUnitType::_TYPE_ARTILLERY_; ++iCategory)
        {
            CUnitType* pType = pCountry->GetUnitType(iCategory);
            // Several cores may field the same type, which is then gathered once.
            if (!IsExistingType(pType) || std::find(apGathered.begin(), apGathered.end(), pType) != apGathered.end())
                continue;
            const int iStrength = Strength(*pType);
            // Finds the first strictly stronger type and inserts before it. With strengths 5, 8 in
            // the list, a 6 goes between them and another 8 goes to the end.
            auto it = std::find_if(apGathered.begin(), apGathered.end(),
                                   [iStrength](const CUnitType* pOther) { return Strength(*pOther) > iStrength; });
            apGathered.insert(it, pType);
        }
    }
    // The four strongest, the last place given to a category not yet among them.
    std::vector<CUnitType*> apPicked;
    bool abNoted[3] = {false, false, false};
    // Walks from the strongest down, so the result runs opposite to the gathered list: strengths
    // 5, 6, 8 come out as 8, 6, 5.
    for (auto it = apGathered.rbegin(); it != apGathered.rend(); ++it)
    {
        // The clamp keeps the category a valid index into the three flags.
        const int iCategory = std::clamp((*it)->GetCategory(), 0, 2);
        if (static_cast<int>(apPicked.size()) < CORE_UNIT_TYPES)
            apPicked.push_back(*it);
        else if (abNoted[0] && abNoted[1] && abNoted[2])
            break;
        else
            apPicked.back() = *it;
        abNoted[iCategory] = true;
    }
    return apPicked;
}

// Ships come from the owner's types alone, while land types come from the countries with a core
// here. Without a port or an owner the list is empty.
std::vector<CUnitType*> CProvince::GetShipTypes() const
{
    std::vector<CUnitType*> apTypes;
    const CCountry* pOwner = CountryOf(_owner);
    if (!HasPort() || pOwner == nullptr)
        return apTypes;
    for (int iCategory = CUnitType::_TYPE_BIG_SHIP_; iCategory <= CUnitType::_TYPE_TRANSPORT_; ++iCategory)
    {
        CUnitType* pType = pOwner->GetUnitType(iCategory);
        if (IsExistingType(pType))
            apTypes.push_back(pType);
    }
    return apTypes;
}

// Compares pointers, so the type must be the very one a core country or the owner fields for its
// category. All land types of the cores count, not just the few GetCoreUnitTypes picks, so a type
// missing from that list can still be raised.
bool CProvince::CanRaiseUnitType(const CUnitType* pType) const
{
    if (!IsExistingType(pType))
        return false;
    for (const CCountryTag& core : _aCores)
    {
        const CCountry* pCountry = CountryOf(core);
        if (pCountry == nullptr)
            continue;
        for (int iCategory = CUnitType::_TYPE_INFANTRY_; iCategory <= CUnitType::_TYPE_ARTILLERY_; ++iCategory)
        {
            if (pCountry->GetUnitType(iCategory) == pType)
                return true;
        }
    }
    const std::vector<CUnitType*> apShips = GetShipTypes();
    return std::find(apShips.begin(), apShips.end(), pType) != apShips.end();
}
