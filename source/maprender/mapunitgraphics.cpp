/*
 * Keeps what the map draws for each unit in step with the game: an animated model, a flag marker
 * in its province's row, a selection ring and short-lived order answers. UpdateUnitGraphics drives
 * the model, remaking, placing, animating and turning it as needed, and lists the unit for a
 * marker if it is not yet listed. GetKind sorts units into four states, and that number picks the
 * marker row, the anchor and the facing. The maps are keyed by unit address, so ForgetUnit has to
 * run before a unit's memory is gone.
 */
#include "maprender/mapunitgraphics.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/graphicalculturetype.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "map/provincetemplate.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "maprender/projection.h"
#include "maprender/unitflagmarker.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/scene.h"
#include "render/vector3.h"
#include "shell/systemfactory.h"

#include <cmath>

namespace
{
    constexpr float PI = 3.14159265f;

    // (x, height, z) added to the row's anchor.
    const float SLOT_OFFSETS[CMapUnitGraphics::_SLOTS_][3] = {
        {0.0f, 0.0f, 1.0f},  {0.3f, -0.1f, 1.0f}, {-0.3f, -0.2f, 1.0f}, {0.6f, -0.3f, 1.0f},
        {-0.6f, -0.4f, 1.0f}, {0.9f, -0.5f, 1.0f}, {-0.9f, -0.5f, 1.0f}};

    // A navy lying in a land province's port.
    bool IsFleetInPort(const CUnit& unit)
    {
        // Such a fleet is drawn at the port point and gets no new flag marker; AddUnitMarker and
        // UpdateUnitMarker both turn it away.
        return unit.IsNavy() && unit.GetLocation() != nullptr && unit.GetLocation()->GetTemplate() != nullptr
            && unit.GetLocation()->GetTemplate()->IsLand();
    }
}

CCountry* CMapUnitGraphics::CountryOf(const CCountryTag& tag)
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // Index 0 and below counts as no country, and an index past the database gives null too, so
    // callers need only one null test.
    if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(tag);
}

CMapUnitGraphics::CMapUnitGraphics(CGraphicalMap& map) : _map(map) {}

// The models and markers are objects of the map's scenes, which delete them.
CMapUnitGraphics::~CMapUnitGraphics() = default;

// 0 is standing, 1 moving, 2 fighting on the attacker's side, 3 any other unit in battle, also
// when the battle object is null. Battle is asked first, so a moving unit that fights is 2 or 3
// and not 1. The result indexes the marker table, so a new kind needs a row there.
std::int32_t CMapUnitGraphics::GetKind(const CUnit& unit)
{
    if (unit.IsInBattle())
    {
        // The shared pointer keeps the battle alive while its attackers are searched.
        const std::shared_ptr<CCombat> pBattle = unit.GetBattle();
        if (pBattle != nullptr)
            for (const CUnit* pUnit : pBattle->GetAttacker().GetUnits())
                if (pUnit == &unit)
                    return 2;
        return 3;
    }
    return unit.IsMoving() ? 1 : 0;
}

// The name decides which model is made, and UpdateUnitGraphics compares it on every call, so a new
// best ship or sprite level brings a new model. For land units it is the culture and the level, as
// in "dozirori_1" for a unit without a known owner.
CString CMapUnitGraphics::GetModelName(const CUnit& unit)
{
    const CCountry* pOwner = CMapUnitGraphics::CountryOf(unit.GetOwnerTag());
    const CGraphicalCultureType* pCulture = pOwner != nullptr ? pOwner->GetGraphicalCulture() : nullptr;
    const CString sCulture = pCulture != nullptr ? pCulture->GetName() : CString("dozirori");
    if (unit.IsNavy())
    {
        // The type of the ship with the most base cannons, the first of equals; "cog" when
        // none has any.
        CString sBest("cog");
        int iBest = 0;
        for (const CSubUnit* pShip : unit.GetSubUnits())
        {
            const CUnitType* pType = pShip != nullptr ? pShip->GetUnitType() : nullptr;
            // The strict comparison keeps the earlier ship on a tie: with 10, 20 and 20 cannons
            // the second one names the model.
            if (pType != nullptr && pType->GetBaseCannons() > iBest)
            {
                iBest = pType->GetBaseCannons();
                sBest = pType->GetName();
            }
        }
        return sBest;
    }
    const std::int32_t iLevel =
        pOwner != nullptr && pOwner->GetTechnology() != nullptr ? pOwner->GetTechnology()->GetSpriteLevel() : 1;
    return sCulture + "_" + CString(static_cast<int>(iLevel));
}

// Null means the unit has no entry yet or its entry holds no model. The cast only serves the key
// type.
CAnimatedUnitModel* CMapUnitGraphics::GetModel(const CUnit* pUnit) const
{
    const auto it = _models.find(const_cast<CUnit*>(pUnit));
    return it != _models.end() ? it->second._pModel : nullptr;
}

void CMapUnitGraphics::DestroyModel(SModel& model)
{
    if (model._pModel != nullptr)
        _map.GetGraphics().DestroyObject(model._pModel, &_map.GetScene(0));
    model._pModel = nullptr;
    // With the placement forgotten, the next UpdateUnitGraphics places the new model even though
    // the unit has not moved.
    model._iPlacedAt = -1;
}

// Sets the model's offset from the province centre and then hangs it at the province. A unit
// position of (520, 310) with the centre at (500, 300) gives the offset (20, 10). If the province
// cannot be resolved it returns without recording a placement, so the next update tries again.
void CMapUnitGraphics::PlaceModel(CUnit& unit, SModel& model)
{
    CProvince* pLocation = unit.GetLocation();
    if (pLocation == nullptr || pLocation->GetTemplate() == nullptr || _map.GetProvinceGfx(pLocation->GetId()) == nullptr)
        return;
    const CProvinceTemplate& province = *pLocation->GetTemplate();
    const CIntPoint& centre = province.GetCentre();
    const std::int32_t iKind = GetKind(unit);
    // Starting from the present local matrix keeps its rotation and scale; only the translation
    // row is written below.
    CMatrix4 local = *model._pModel->GetLocalMatrix();
    if (IsFleetInPort(unit))
    {
        local.m[3][0] = province._port.x - static_cast<float>(centre.x);
        local.m[3][2] = province._port.y - static_cast<float>(centre.y);
    }
    else if (iKind >= 2)
    {
        // In battle the two sides stand at different anchors, 2 for the attacker and 3 for the
        // other, so they do not share a spot.
        const CProvinceTemplate::SMarkerAnchor slot = province.GetMarkerAnchor(iKind);
        local.m[3][0] = slot.x;
        local.m[3][2] = slot.z;
    }
    else
    {
        local.m[3][0] = static_cast<float>(province._unitPosition.x - centre.x);
        local.m[3][2] = static_cast<float>(province._unitPosition.y - centre.y);
    }
    local.m[3][1] = 0.0f;
    local.m[3][3] = 1.0f;
    model._pModel->SetLocalMatrix(local);
    _map.PlaceAtProvince(pLocation->GetId(), model._pModel, true);
    // Both values are recorded, because a change of kind moves the model within the same province.
    model._iPlacedAt = pLocation->GetId();
    model._iPlacedKind = iKind;
}

// Turns the direction to the next province into a rotation about the vertical axis. The y
// difference is reversed because map y grows the other way from the angle: a province at greater x
// and equal y gives 0 + PI/2, one at smaller y and equal x gives PI/2 + PI/2 = PI. Without a next
// province or a map position the standing angle is used.
float CMapUnitGraphics::FaceNextProvince(const CUnit& unit)
{
    float fX0 = 0.0f, fY0 = 0.0f, fX1 = 0.0f, fY1 = 0.0f;
    const CProvince* pNext = unit.GetNextProvince();
    if (pNext == nullptr || !unit.GetMapPosition(unit.GetLocation(), fX0, fY0) || !unit.GetMapPosition(pNext, fX1, fY1))
        return unit.IsArmy() ? PI : 1.25f * PI;
    return std::atan2(fY0 - fY1, fX1 - fX0) + 0.5f * PI;
}

// The two sides of a battle differ by exactly PI, so they face opposite ways: 0.2 and 1.2 PI for
// armies, 1.6 and 0.6 PI for fleets. Battle and movement are handled before the siege, so the
// siege angle is used only for a unit of kind 0.
float CMapUnitGraphics::GetFacing(const CUnit& unit)
{
    const std::int32_t iKind = GetKind(unit);
    if (iKind == 2)
        return unit.IsArmy() ? 0.2f * PI : 1.6f * PI;
    if (iKind == 3)
        return unit.IsArmy() ? 1.2f * PI : 0.6f * PI;
    if (iKind == 1)
        return FaceNextProvince(unit);
    if (unit.IsInSiege())
        return 0.2f * PI;
    return unit.IsArmy() ? PI : 1.25f * PI;
}

// Both angles stay within 1/32 radian, a little under 2 degrees. Pitch and roll run at different
// rates so the motion does not look like one swing: pitch takes about 18 seconds a cycle, roll
// about 9, or about 6 in battle.
void CMapUnitGraphics::GetRocking(float fTime, bool bInBattle, float& fPitch, float& fRoll)
{
    fPitch = std::sin(0.3456f * fTime) / 32.0f;
    fRoll = std::sin((bInBattle ? 1.0368f : 0.678f) * fTime) / 32.0f;
}

// Turns the model and, for a visible fleet, rocks it. The time step comes from the difference to
// the last call's clock, so the motion does not depend on the frame rate. Rotations are set before
// the world matrix is updated, which would otherwise still show the old pose.
void CMapUnitGraphics::Pose(CUnit& unit, SModel& model)
{
    const double fClock = GetSystemFactory() != nullptr ? GetSystemFactory()->GetTime() : 0.0;
    // A negative last clock marks a model entry that was never posed: its step is 0 and its facing
    // is taken over at once instead of being turned to.
    const bool bFirst = model._fLastClock < 0.0;
    const float fElapsed = bFirst ? 0.0f : static_cast<float>(fClock - model._fLastClock);
    model._fLastClock = fClock;
    const float fFacing = GetFacing(unit);
    // With 0.05 seconds gone and 1 radian to turn, a fleet turns 0.05 radian in this call, while
    // an army takes its new facing immediately.
    if (unit.IsArmy() || bFirst)
        model._fFacing = fFacing;
    else if (std::fabs(fFacing - model._fFacing) > fElapsed)
        // A fleet turns a radian a second; a difference smaller than the frame's time stays.
        model._fFacing += fFacing > model._fFacing ? fElapsed : -fElapsed;
    model._pModel->RotateY(model._fFacing);
    if (unit.IsNavy() && model._pModel->IsVisible())
    {
        // This time is kept apart from the clock and stands still while the model is hidden, so a
        // fleet resumes its rocking where it stopped.
        model._fTime += fElapsed;
        float fPitch = 0.0f, fRoll = 0.0f;
        GetRocking(model._fTime, unit.IsInBattle(), fPitch, fRoll);
        model._pModel->SetRotation(fPitch, 0.0f, fRoll);
    }
    model._pModel->UpdateWorldMatrix();
}

// Goes through the odd-numbered locators from 1 to 39 and stops at the first one the model lacks,
// so a model's locators must be numbered without a gap. A smoke object attached earlier is found
// by its "fire" tag and only shown again, so repeated battles do not pile up objects.
void CMapUnitGraphics::ShowSmallArmsFire(SModel& model)
{
    for (int i = 1; i < 40; i += 2)
    {
        const CString sLocator = CString("zyv_small_arms_fire_") + CString(i);
        if (!model._pModel->HasBone(sLocator))
            return;
        CGraphicsObject* pFire = model._pModel->GetAttachedObject(sLocator, CString("fire"));
        if (pFire == nullptr)
        {
            pFire = _map.GetGraphics().CreateObject(CString("gun_smoke"), &_map.GetScene(6));
            if (pFire == nullptr)
                return;
            model._pModel->AttachToBone(sLocator, pFire, CString("fire"), false);
        }
        pFire->Show();
    }
}

// The angle last given to the model, which for a turning fleet lags behind GetFacing; 0 for a unit
// without an entry.
float CMapUnitGraphics::GetDrawnFacing(const CUnit* pUnit) const
{
    const auto it = _models.find(const_cast<CUnit*>(pUnit));
    return it != _models.end() ? it->second._fFacing : 0.0f;
}

// Brings one unit's model up to date. The order matters: the model must exist before it is placed,
// animated and posed. A unit without a location is left as it was.
void CMapUnitGraphics::UpdateUnitGraphics(CUnit& unit, bool bFar)
{
    if (unit.GetLocation() == nullptr)
        return;
    SModel& model = _models[&unit];
    const CString sName = GetModelName(unit);
    // The owner is compared besides the name, because two countries can share a culture and level,
    // or a ship type, and so the same model name.
    if (model._pModel == nullptr || model._sName != sName || model._iOwnerIndex != unit.GetOwnerTag().GetIndex())
    {
        DestroyModel(model);
        model._sName = sName;
        model._iOwnerIndex = unit.GetOwnerTag().GetIndex();
        model._pModel = CreateAnimatedUnitModel(_map.GetGraphics(), sName, &_map.GetScene(0), &_map.GetScene(1),
                                                _map.GetFlagAtlas());
        _map.GetScene(0).AddObject(model._pModel);
        model._pModel->SetOwnerTag(&unit.GetOwnerTag());
        model._pModel->Show();
        model._pModel->SetAnimation("idle", 0);
    }
    // A unit that stays in its province and state keeps its placement, so the matrix work is done
    // only on a change.
    if (model._iPlacedAt != unit.GetLocation()->GetId() || model._iPlacedKind != GetKind(unit))
        PlaceModel(unit, model);
    // Battle wins over movement, and movement over siege. A fleet in a siege stays on "idle",
    // since only armies fire there.
    const char* pAnimation = unit.IsInBattle()                       ? "fire"
                             : unit.IsMoving()                       ? "walk"
                             : unit.IsInSiege() && unit.IsArmy() ? "fire"
                                                                     : "idle";
    // Asked only on a change, so that a running animation is not requested anew at every call.
    if (model._pModel->GetRequestedAnimation() != pAnimation)
        model._pModel->SetAnimation(pAnimation, 0);
    Pose(unit, model);
    // _bSmallArms still holds the state of the previous call here, so the fire is shown when a
    // fleet enters battle and not at each update. It must be tested before the assignment below.
    if (unit.IsNavy() && unit.IsInBattle() && !model._bSmallArms)
        ShowSmallArmsFire(model);
    model._bSmallArms = unit.IsNavy() && unit.IsInBattle();
    model._pModel->SetFlagMode(bFar);
    // Units the map met before it was made show their marker from now on.
    if (_markedAt.find(&unit) == _markedAt.end())
        AddUnitMarker(unit);
}

const CMapUnitGraphics::SProvinceMarkers* CMapUnitGraphics::GetProvinceMarkers(std::int32_t iProvinceId) const
{
    const auto it = _provinces.find(iProvinceId);
    return it != _provinces.end() ? &it->second : nullptr;
}

// Gives the lowest empty slot of the row, or -1 when all are taken; callers must then do without a
// marker.
std::int32_t CMapUnitGraphics::FindFreeMarkerSlot(const SProvinceMarkers& markers, std::int32_t iKind) const
{
    for (std::int32_t i = 0; i < _SLOTS_; ++i)
        if (markers._aTable[iKind][i]._pUnit == nullptr)
            return i;
    return -1;
}

void CMapUnitGraphics::ClearSlot(SProvinceMarkers& markers, std::int32_t iKind, const CUnitFlagMarker* pMarker)
{
    // The slot is found by its marker, so the unit is not needed, which lets RemoveUnitMarker use
    // this during a unit's destruction.
    for (SSlot& slot : markers._aTable[iKind])
        if (slot._pMarker == pMarker)
            slot = SSlot();
}

// Closes the gaps in a row and then puts each marker at the anchor plus its slot's offset. The
// slots fan out to alternating sides and step down, so flags side by side stay apart. Units in the
// row are asked for their type, so they must still be alive.
void CMapUnitGraphics::ArrangeUnitMarkers(std::int32_t iProvinceId, SProvinceMarkers& markers, std::int32_t iKind)
{
    SSlot* aRow = markers._aTable[iKind];
    // Slot 6 takes no part in the compaction.
    for (std::int32_t s = 0; s <= 4; ++s)
    {
        if (aRow[s]._pUnit != nullptr)
            continue;
        // The nearest later marker moves up, which keeps their order: with slots 1 and 3 taken, 1
        // goes to 0 and then 3 goes to 1.
        for (std::int32_t t = s + 1; t <= 5; ++t)
            if (aRow[t]._pUnit != nullptr)
            {
                aRow[s] = aRow[t];
                aRow[t] = SSlot();
                break;
            }
    }
    const CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvinceId);
    if (pRecord == nullptr)
        return;
    const CProvinceTemplate::SMarkerAnchor anchor = pRecord->GetTemplate()->GetMarkerAnchor(iKind);
    for (std::int32_t i = 0; i < _SLOTS_; ++i)
    {
        if (aRow[i]._pUnit == nullptr)
            continue;
        const float fRaise = aRow[i]._pUnit->IsArmy() ? 4.5f : 2.5f;
        aRow[i]._pMarker->SetLocalPosition(CVector3(anchor.x + SLOT_OFFSETS[i][0],
                                                    anchor.height + SLOT_OFFSETS[i][1] + fRaise,
                                                    anchor.z + SLOT_OFFSETS[i][2]));
    }
}

// Lists the unit under its province and kind and, if the row has room, makes its flag. The listing
// has two sides, _markedAt from unit to province and _kinds inside the province, and both must be
// changed together.
void CMapUnitGraphics::AddUnitMarker(CUnit& unit)
{
    if (IsFleetInPort(unit) || unit.GetLocation() == nullptr)
        return;
    const std::int32_t iProvince = unit.GetLocation()->GetId();
    CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvince);
    if (pRecord == nullptr)
        return;
    // A unit listed elsewhere leaves that province first.
    if (_markedAt.find(&unit) != _markedAt.end())
        RemoveUnitMarker(unit);
    SProvinceMarkers& markers = _provinces[iProvince];
    const std::int32_t iKind = GetKind(unit);
    // Recorded before a slot is sought: a unit that finds the row full is still listed, and
    // UpdateUnitGraphics does not call here again at each update.
    markers._kinds[&unit] = iKind;
    _markedAt[&unit] = iProvince;
    const std::int32_t iSlot = FindFreeMarkerSlot(markers, iKind);
    if (iSlot < 0)
        return;
    auto* pMarker = new CUnitFlagMarker(&_map.GetGraphics(), _map.GetFlagAtlas(), true);
    CScene& scene = _map.GetScene(_MARKER_SCENE_);
    scene.AddObject(pMarker);
    pMarker->SetOrder(2);
    pMarker->SetCountry(unit.GetOwnerTag());
    pMarker->SetState(1);
    pMarker->Show();
    _map.PlaceAtProvinceGfx(*pRecord, pMarker, false);
    // Unit and marker are stored as a pair, so a slot with a unit also has a marker, which
    // ArrangeUnitMarkers relies on.
    markers._aTable[iKind][iSlot] = {&unit, pMarker};
    markers._markers[&unit] = pMarker;
    ArrangeUnitMarkers(iProvince, markers, iKind);
}

// Moves a listed unit's flag to the row of its present kind, for example from 1 to 2 when it
// attacks. It works within the province the unit is listed under; a change of province goes
// through AddUnitMarker.
void CMapUnitGraphics::UpdateUnitMarker(CUnit& unit)
{
    // Only listed units are asked anything: a unit being deleted is no longer listed.
    const auto itAt = _markedAt.find(&unit);
    if (itAt == _markedAt.end() || IsFleetInPort(unit))
        return;
    const std::int32_t iProvince = itAt->second;
    SProvinceMarkers& markers = _provinces[iProvince];
    const auto itKind = markers._kinds.find(&unit);
    if (itKind == markers._kinds.end())
        return;
    const std::int32_t iOld = itKind->second;
    const std::int32_t iNew = GetKind(unit);
    // The kind is stored even for a unit without a flag, so the listing stays current.
    itKind->second = iNew;
    const auto itMarker = markers._markers.find(&unit);
    if (itMarker == markers._markers.end())
        return;
    CUnitFlagMarker* pMarker = itMarker->second;
    pMarker->SetState(unit.IsRetreating() ? CUnitFlagMarker::_STATE_RETREATING_ : 1);
    // The old slot is freed before a new one is sought. If the kind has not changed, the unit can
    // take its own slot back even in a full row.
    ClearSlot(markers, iOld, pMarker);
    const std::int32_t iSlot = FindFreeMarkerSlot(markers, iNew);
    if (iSlot >= 0)
    {
        markers._aTable[iNew][iSlot] = {&unit, pMarker};
        ArrangeUnitMarkers(iProvince, markers, iNew);
        // The row the marker left has a gap now, so it is arranged as well; for an unchanged kind
        // this second pass alters nothing.
        ArrangeUnitMarkers(iProvince, markers, iOld);
        return;
    }
    // The new row is full: the flag goes, but the unit stays listed with its new kind.
    _map.GetGraphics().DestroyObject(pMarker, &_map.GetScene(_MARKER_SCENE_));
    markers._markers.erase(itMarker);
}

void CMapUnitGraphics::RemoveUnitMarker(CUnit& unit)
{
    // Nothing virtual of the unit is asked: its destructor comes here.
    const auto itAt = _markedAt.find(&unit);
    if (itAt == _markedAt.end())
        return;
    // The province is read through the iterator before the erase below makes it invalid.
    SProvinceMarkers& markers = _provinces[itAt->second];
    _markedAt.erase(itAt);
    const auto itKind = markers._kinds.find(&unit);
    if (itKind == markers._kinds.end())
        return;
    const auto itMarker = markers._markers.find(&unit);
    if (itMarker != markers._markers.end())
    {
        // The stored kind tells the row, since GetKind would have to ask the unit. The gap stays
        // until the row is next arranged.
        ClearSlot(markers, itKind->second, itMarker->second);
        itMarker->second->Hide();
        _map.GetGraphics().DestroyObject(itMarker->second, &_map.GetScene(_MARKER_SCENE_));
        markers._markers.erase(itMarker);
    }
    markers._kinds.erase(itKind);
}

// Drops a province's whole listing. _markedAt is cleaned through _kinds and not through _markers,
// because units without a flag are listed too. Units still updated afterwards count as unlisted
// and get a marker again from UpdateUnitGraphics.
void CMapUnitGraphics::RemoveAllUnitMarkers(std::int32_t iProvinceId)
{
    const auto it = _provinces.find(iProvinceId);
    if (it == _provinces.end())
        return;
    for (auto& [pUnit, pMarker] : it->second._markers)
        _map.GetGraphics().DestroyObject(pMarker, &_map.GetScene(_MARKER_SCENE_));
    for (auto& [pUnit, iKind] : it->second._kinds)
        _markedAt.erase(pUnit);
    _provinces.erase(it);
}

// Removes every entry keyed by this unit. The model comes last because its absence ends the
// function; an earlier return would leave markers or an arrow behind. Each call copes with a unit
// that has nothing to remove.
void CMapUnitGraphics::ForgetUnit(CUnit& unit)
{
    RemoveUnitMarker(unit);
    RemoveSelectionMarker(unit);
    DeleteMoveArrow(unit, false);
    const auto it = _models.find(&unit);
    if (it == _models.end())
        return;
    DestroyModel(it->second);
    _models.erase(it);
}

// Searches only the units of the given province. The object must not be null, since GetModel gives
// null for a unit without a model and the two would match.
CUnit* CMapUnitGraphics::FindUnitOfModel(const CProvince& province, const CGraphicsObject* pObject) const
{
    for (CUnit* pUnit : province.GetUnits())
        if (GetModel(pUnit) == pObject)
            return pUnit;
    return nullptr;
}

// Rings and order answers are created and destroyed in this one scene, which they share with the
// movement arrows.
CScene& CMapUnitGraphics::RingScene() const { return _map.GetScene(CGraphicalMap::_ARROW_SCENE_); }

// Makes a projection and places it at a map position, or returns null when the province has no
// record or the type cannot be created. The caller has to store the pointer and later destroy it
// through RingScene.
CProjection* CMapUnitGraphics::MakeMarker(const char* pType, std::int32_t iProvince, float fX, float fY)
{
    CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvince);
    if (pRecord == nullptr)
        return nullptr;
    CProjection* pMarker = CreateProjection(_map.GetGraphics(), CString(pType), &RingScene(), pRecord->GetProvinceObject());
    if (pMarker == nullptr)
        return nullptr;
    pMarker->SetKeptByOwner(true);
    pMarker->SetOrder(2);
    pMarker->Show();
    PlaceMarker(*pMarker, iProvince, fX, fY);
    return pMarker;
}

void CMapUnitGraphics::PlaceMarker(CProjection& marker, std::int32_t iProvince, float fX, float fY)
{
    CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvince);
    if (pRecord == nullptr)
        return;
    // The marker stands at its offset from the province object, which is the centre.
    const CIntPoint& centre = pRecord->GetTemplate()->GetCentre();
    CMatrix4 local;
    // With x at 520 and the centre at 500 the offset is 20; it is relative because
    // PlaceAtProvinceGfx below supplies the province's own position.
    local.m[3][0] = fX - static_cast<float>(centre.x);
    local.m[3][2] = fY - static_cast<float>(centre.y);
    marker.SetLocalMatrix(local);
    // Set on every placement, because a marker that follows its unit into another province must be
    // projected onto that province's object.
    marker.SetTarget(pRecord->GetProvinceObject());
    _map.PlaceAtProvinceGfx(*pRecord, &marker, false);
}

// A unit has at most one ring, so a second call changes nothing. The province and position are
// stored with it for UpdateMarkers to compare against.
void CMapUnitGraphics::AddSelectionMarker(CUnit& unit)
{
    if (_selectionMarkers.find(&unit) != _selectionMarkers.end() || unit.GetLocation() == nullptr)
        return;
    float fX = 0.0f, fY = 0.0f;
    if (!unit.GetMapPosition(unit.GetLocation(), fX, fY))
        return;
    CProjection* pMarker = MakeMarker("selection_projection", unit.GetLocation()->GetId(), fX, fY);
    if (pMarker != nullptr)
        _selectionMarkers[&unit] = SSelectionMarker{pMarker, unit.GetLocation()->GetId(), fX, fY};
}

void CMapUnitGraphics::RemoveSelectionMarker(CUnit& unit)
{
    // Nothing of the unit is asked: its destructor comes here.
    const auto it = _selectionMarkers.find(&unit);
    if (it == _selectionMarkers.end())
        return;
    it->second._pMarker->Hide();
    _map.GetGraphics().DestroyObject(it->second._pMarker, &RingScene());
    _selectionMarkers.erase(it);
}

// Order answers are not tied to the unit after this: each call adds another one, and it stays in
// the list until UpdateMarkers finds it over.
void CMapUnitGraphics::ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal)
{
    float fX = 0.0f, fY = 0.0f;
    if (!unit.GetMapPosition(&target, fX, fY))
        return;
    CProjection* pMarker =
        MakeMarker(bLegal ? "legal_selection_projection" : "illegal_selection_projection", target.GetId(), fX, fY);
    if (pMarker != nullptr)
        _orderMarkers.push_back(SOrderMarker{pMarker, bLegal, target.GetId()});
}

// Moves the selection rings after their units and clears finished order answers. The units are
// asked for their position here, so RemoveSelectionMarker must have run before a unit dies.
void CMapUnitGraphics::UpdateMarkers()
{
    for (auto& [pUnit, marker] : _selectionMarkers)
    {
        const CProvince* pLocation = pUnit->GetLocation();
        float fX = 0.0f, fY = 0.0f;
        if (pLocation == nullptr || !pUnit->GetMapPosition(pLocation, fX, fY))
            continue;
        // The position is compared besides the province, since a unit can get another spot within
        // the same one. Exact float comparison is enough: at worst a ring is placed once more.
        if (pLocation->GetId() != marker._iProvince || fX != marker._fX || fY != marker._fY)
        {
            PlaceMarker(*marker._pMarker, pLocation->GetId(), fX, fY);
            marker._iProvince = pLocation->GetId();
            marker._fX = fX;
            marker._fY = fY;
        }
    }
    // A finished answer only hid itself: it goes here, so that nothing else holds it.
    for (auto it = _orderMarkers.begin(); it != _orderMarkers.end();)
    {
        if (it->_pMarker->IsOver())
        {
            _map.GetGraphics().DestroyObject(it->_pMarker, &RingScene());
            // The erase returns the next element, so the loop advances itself only when nothing
            // was removed.
            it = _orderMarkers.erase(it);
        }
        else
            ++it;
    }
}

CProjection* CMapUnitGraphics::GetSelectionMarker(const CUnit* pUnit) const
{
    const auto it = _selectionMarkers.find(const_cast<CUnit*>(pUnit));
    return it != _selectionMarkers.end() ? it->second._pMarker : nullptr;
}
