/*
 * Turns the game state of one province into scene objects, by polling it rather than being told of
 * changes. Update is the way in: it steps or drops the texts, sorts out units and effects, keeps
 * the flag right, and on its refresh turn calls UpdateCityModels and UpdateHarbour, which compare
 * fresh values with cached ones to decide what to rebuild. A null model pointer means "not made
 * yet", so the show, hide and destroy helpers accept null. DestroyAll puts the model pointers,
 * names and caches back to their starting values, so a later controller gets everything built
 * anew.
 */
#include "maprender/provincegfx.h"

#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/graphicalculturetype.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "maprender/animatedmaptext.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/flagtype.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/wavingflag.h"
#include "military/combat.h"
#include "military/unit.h"
#include "province/centeroftrade.h"
#include "province/port.h"
#include "province/province.h"
#include "render/flareobject.h"
#include "render/graphics.h"
#include "render/scene.h"

namespace
{
    // Rises and falls with the records, so a new set made after the old one is gone spreads its
    // refresh turns in the same way again.
    std::int32_t s_iLiveCount = 0;

    // Index 0 stands for "no country" here: Update treats a controller with index 0 as none, and a
    // flag tag reset to this differs from every real controller, which forces the flag to be
    // built.
    const CCountryTag NONE_TAG("NONE", 0);

    // Null is accepted because callers pass members that may not have been made yet. The
    // visibility test keeps the per-frame callers from showing an object again and again.
    void ShowIfHidden(CGraphicsObject* pObject)
    {
        if (pObject != nullptr && !pObject->IsVisible())
            pObject->Show();
    }

    void HideIfShown(CGraphicsObject* pObject)
    {
        if (pObject != nullptr && pObject->IsVisible())
            pObject->Hide();
    }

    // An effect of that type in the scene, emitting, under the parent.
    CGraphicsObject* MakeEffect(CGraphics& graphics, const char* pType, CScene& scene, std::uint32_t iKind,
                                std::uint32_t iCount, CGraphicsObject* pParent)
    {
        // The result may be null, and the callers then keep a null member and try again the next
        // time they need the effect.
        CGraphicsObject* pEffect = graphics.CreateObject(pType, &scene);
        if (pEffect == nullptr)
            return nullptr;
        pEffect->SetOrder(2);
        if (auto* pFlare = dynamic_cast<CFlareObject*>(pEffect))
            pFlare->Emit(iKind, iCount);
        // Any parent given at creation is dropped first, so the effect ends up either under
        // pParent or, when that is null, under nothing.
        pEffect->Detach();
        if (pParent != nullptr)
            pEffect->AttachTo(pParent);
        return pEffect;
    }

    // A null effect is fine: dynamic_cast of null gives null and nothing happens, as with an
    // effect that is no flare.
    void SetFraction(CGraphicsObject* pEffect, float fFraction)
    {
        if (auto* pFlare = dynamic_cast<CFlareObject*>(pEffect))
            pFlare->SetVisibleFraction(fFraction);
    }

    // Takes the pointer by reference and nulls it, so a member handed in never points to a
    // destroyed object. The scene must be the one the object was made in.
    void Destroy(CGraphics& graphics, CGraphicsObject*& pObject, CScene& scene)
    {
        if (pObject == nullptr)
            return;
        graphics.DestroyObject(pObject, &scene);
        pObject = nullptr;
    }
}

// The refresh counter starts from the live count before this record adds itself: with 10 records
// alive it starts at 10 and the first refresh comes on the 140th controlled update; with 149
// alive, on the very first. Size and fort caches of -1 match no level from 1 to 3, so that first
// refresh always builds the town.
CProvinceGfx::CProvinceGfx(CProvinceTemplate* pTemplate, CGraphicsObject* pProvinceObject)
    : _iColor1(0),
      _iColor2(0),
      _pTemplate(pTemplate),
      _pProvinceObject(pProvinceObject),
      _pFlag(nullptr),
      _pCityModel(nullptr),
      _pHarbourModel(nullptr),
      _pCapitalModel(nullptr),
      _pTradeModel(nullptr),
      _pBlockadeModel(nullptr),
      _pSiegeModel(nullptr),
      _pLootedSmoke(nullptr),
      _pSiegeSmoke(nullptr),
      _pSiegeFire(nullptr),
      _FlagTag(NONE_TAG),
      _pManufactoryModel(nullptr),
      _iCachedSizeLevel(-1),
      _iCachedFortLevel(-1),
      _iCachedCulture(-1),
      _iCachedManufactory(-1),
      _iRefreshCounter(s_iLiveCount % _REFRESH_PERIOD_)
{
    ++s_iLiveCount;
}

CProvinceGfx::~CProvinceGfx() { --s_iLiveCount; }

std::int32_t CProvinceGfx::GetLiveCount() { return s_iLiveCount; }

std::int32_t CProvinceGfx::GetCitySizeLevel(const CFixedPoint& fSize)
{
    // Tested from the top down, and the limits belong to the lower level: exactly 5000 is still 1,
    // exactly 20000 still 2.
    return fSize > CFixedPoint(20000) ? 3 : fSize > CFixedPoint(5000) ? 2 : 1;
}

// Levels up to 2 give 1, 3 and 4 give 2, 5 and more give 3.
std::int32_t CProvinceGfx::GetFortLevelOf(std::int32_t iFortLevel) { return iFortLevel > 4 ? 3 : iFortLevel > 2 ? 2 : 1; }

// Culture "dozirori" with size 2 and fort 3 gives "dozirori_city_2_3". A colony ignores both
// levels and gives "dozirori_colony_1".
CString CProvinceGfx::GetCityModelName(const CString& sCulture, std::int32_t iSize, std::int32_t iFort, bool bColony)
{
    if (bColony)
        return sCulture + "_colony_1";
    return sCulture + "_city_" + CString(static_cast<int>(iSize)) + "_" + CString(static_cast<int>(iFort));
}

float CProvinceGfx::GetCityTurn(std::int32_t iProvinceId)
{
    // Derived from the id alone, so a rebuilt town faces the same way as before. Each step is 3.6
    // degrees: province 125 gives 25, thus about 1.571 radians, a quarter turn; the largest
    // remainder, 99, stays just short of a full circle.
    return static_cast<float>(iProvinceId % 100) * 3.1415927f * 0.02f;
}

std::int32_t CProvinceGfx::GetProvinceId() const { return _pTemplate->GetId(); }

CAnimatedMapText* CProvinceGfx::AddMapText(const CString& sTextType, CGraphicalMap& map, bool bQueued,
                                           const CMapTextInfo& info)
{
    return AddText(CAnimatedMapText::Create(map.GetGraphics(), &map.GetScene(0), sTextType, info, map.GetView()), map,
                   bQueued);
}

CAnimatedMapText* CProvinceGfx::AddMapText(const CString& sTextType, CGraphicalMap& map, bool bQueued,
                                           const CString& sText)
{
    return AddText(CAnimatedMapText::Create(map.GetGraphics(), &map.GetScene(0), sTextType, sText, map.GetView()), map,
                   bQueued);
}

// Shared end of both AddMapText calls. The text is placed while hidden, and a queued one stays
// hidden until it reaches the head of the queue. The returned pointer stays good only until
// UpdateTexts finds the text finished or Update drops it with the view, so callers must not keep
// or destroy it.
CAnimatedMapText* CProvinceGfx::AddText(CAnimatedMapText* pText, CGraphicalMap& map, bool bQueued)
{
    if (pText == nullptr)
        return nullptr;
    pText->SetOrder(2);
    pText->Hide();
    map.GetScene(0).AddObject(pText);
    map.PlaceAtProvince(GetProvinceId(), pText, true);
    if (bQueued)
        _QueuedTexts.AddTail(pText);
    else
    {
        pText->Show();
        _ActiveTexts.AddTail(pText);
    }
    return pText;
}

// The object must not be null. Its offset is relative to the province centre, with the map's y
// going into the matrix's z: a point at x 105 with the centre at 100 gives 5.
void CProvinceGfx::Place(CGraphicsObject* pObject, const CMapPoint& point, float fNudge, CGraphicalMap& map)
{
    const CIntPoint& centre = _pTemplate->GetCentre();
    CMatrix4 local = *pObject->GetLocalMatrix();
    local.m[3][0] = point.x - static_cast<float>(centre.x);
    local.m[3][1] = 0.0f;
    local.m[3][2] = point.y - static_cast<float>(centre.y);
    local.m[3][3] = 1.0f;
    pObject->SetLocalMatrix(local);
    map.PlaceAtProvince(GetProvinceId(), pObject, true);
    // The matrix is read again because PlaceAtProvince has worked on the object in between; the
    // nudge goes on top of that result instead of being overwritten by it.
    CMatrix4 raised = *pObject->GetLocalMatrix();
    raised.m[3][1] += fNudge;
    pObject->SetLocalMatrix(raised);
}

void CProvinceGfx::UpdateTexts(CGraphicalMap& map)
{
    CGraphics& graphics = map.GetGraphics();
    const CGameState* pState = PeekGameState();
    // Texts run faster with the game speed: at speed 3 each update steps them by 4. The added 1
    // keeps them moving at speed 0 or when there is no game state.
    const float fStep = static_cast<float>(pState != nullptr ? pState->GetSpeed() : 0) + 1.0f;
    // Only the head of the queue is shown and stepped, so queued texts follow one another. Once
    // its progress reaches 1 it moves to the active list, where it plays on to its end while the
    // next one takes its turn from the following update.
    if (!_QueuedTexts.IsEmpty())
    {
        CAnimatedMapText* pFirst = _QueuedTexts.GetHead()->GetValue();
        pFirst->Show();
        pFirst->Step(fStep);
        if (pFirst->GetProgress() >= 1.0f)
        {
            _QueuedTexts.RemoveHead();
            _ActiveTexts.AddTail(pFirst);
        }
    }
    // Finished texts are gathered first and removed afterwards, since taking them out inside the
    // loop would disturb the list being walked.
    std::vector<CAnimatedMapText*> apDone;
    for (CAnimatedMapText* pText : _ActiveTexts)
    {
        pText->Step(fStep);
        if (pText->IsFinished())
            apDone.push_back(pText);
    }
    for (CAnimatedMapText* pText : apDone)
    {
        _ActiveTexts.Remove(_ActiveTexts.Find(pText));
        graphics.DestroyObject(pText, &map.GetScene(0));
    }
}

void CProvinceGfx::UpdateUnits(CProvince& province, CGraphicalMap& map, bool bFar)
{
    bool abShown[4] = {false, false, false, false};
    CMapUnitGraphics& units = map.GetUnitGraphics();
    for (CUnit* pUnit : province.GetUnits())
    {
        pUnit->UpdateGraphics();
        CAnimatedUnitModel* pModel = units.GetModel(pUnit);
        if (pModel == nullptr)
            continue;
        const CProvince* pLocation = pUnit->GetLocation();
        const bool bLandLocation = pLocation != nullptr && pLocation->GetTemplate() != nullptr
                                && pLocation->GetTemplate()->IsLand();
        // An army standing still anywhere but on land is not drawn. A missing location counts as
        // not land here.
        if (pUnit->IsArmy() && !bLandLocation && !pUnit->IsMoving())
        {
            HideIfShown(pModel);
            continue;
        }
        // A fleet located in a land province shows only in the far view. It leaves the loop before
        // the slots below, so it never takes the place of another unit.
        if (pUnit->IsNavy() && bLandLocation)
        {
            if (bFar)
                ShowIfHidden(pModel);
            else
                HideIfShown(pModel);
            continue;
        }
        const std::int32_t iKind = CMapUnitGraphics::GetKind(*pUnit);
        // Shown in the order moving, idle, attacking, defending: one of each.
        const std::int32_t iFlag = iKind == 1 ? 0 : iKind == 0 ? 1 : iKind;
        if (!abShown[iFlag])
        {
            ShowIfHidden(pModel);
            abShown[iFlag] = true;
        }
        else
            HideIfShown(pModel);
    }
}

void CProvinceGfx::UpdateEffects(CProvince& province, CGraphicalMap& map)
{
    CGraphics& graphics = map.GetGraphics();
    // The capital model carries the looted smoke, so nothing is done until a refresh has made it.
    if (_pCapitalModel != nullptr)
    {
        if (province.IsLooted())
        {
            if (_pLootedSmoke == nullptr)
                _pLootedSmoke = MakeEffect(graphics, "siege_smoke", map.GetScene(7), 3, 48, _pCapitalModel);
            ShowIfHidden(_pLootedSmoke);
        }
        else
            HideIfShown(_pLootedSmoke);
    }
    if (_pSiegeModel == nullptr)
        return;
    const std::shared_ptr<CCombat> pSiege = province.GetSiege();
    const auto* pSiegeCombat = dynamic_cast<const CSiegeCombat*>(pSiege.get());
    // The fire grows with the siege counter: 0 gives a fraction of 0.2, 3 gives 0.5. A siege that
    // is not a CSiegeCombat keeps 0.2.
    const float fFraction = pSiegeCombat != nullptr ? 0.1f * static_cast<float>(pSiegeCombat->GetCounter()) + 0.2f : 0.2f;
    // The gun's visibility is the memory of whether a siege was on at the last look, so the two
    // branches run only when a siege ends or begins. Anything else that shows or hides the gun
    // would upset them.
    if (_pSiegeModel->IsVisible() && pSiege == nullptr)
    {
        _pSiegeModel->Hide();
        HideIfShown(_pSiegeSmoke);
        HideIfShown(_pSiegeFire);
    }
    else if (!_pSiegeModel->IsVisible() && pSiege != nullptr)
    {
        _pSiegeModel->Show();
        // The smoke is made with the fire but kept hidden: the fire alone shows the siege.
        if (_pSiegeSmoke == nullptr)
        {
            _pSiegeSmoke = MakeEffect(graphics, "siege_smoke", map.GetScene(6), 3, 24, _pCapitalModel);
            HideIfShown(_pSiegeSmoke);
        }
        // Made at the first siege and kept afterwards; later sieges only show it again with the
        // fraction of the moment.
        if (_pSiegeFire == nullptr)
        {
            _pSiegeFire = MakeEffect(graphics, "siege_fire", map.GetScene(6), 4, 24, _pCapitalModel);
            SetFraction(_pSiegeFire, 0.1f);
        }
        if (_pSiegeFire != nullptr)
        {
            ShowIfHidden(_pSiegeFire);
            SetFraction(_pSiegeFire, fFraction);
        }
    }
    // Follows the counter while the siege goes on, when neither branch above runs.
    if (_pSiegeFire != nullptr && _pSiegeFire->IsVisible() && pSiege != nullptr)
        SetFraction(_pSiegeFire, fFraction);
}

// Needs a province object, as it is read without a check. The order matters: effects work on
// models made by an earlier refresh, so a gun or capital made in this update gets its effects in
// the next.
void CProvinceGfx::Update(CGraphics& graphics, CLight*, CGraphicalMap& map, bool bFar)
{
    // Out of view nothing else runs: the refresh counter stands still, and the models stay as they
    // were until the province is seen again.
    if (!_pProvinceObject->IsRendered())
    {
        for (CList<CAnimatedMapText*>* pList : {&_QueuedTexts, &_ActiveTexts})
        {
            for (CAnimatedMapText* pText : *pList)
                graphics.DestroyObject(pText, &map.GetScene(0));
            pList->Clear();
        }
        return;
    }
    UpdateTexts(map);
    // The units' models read it when they refresh.
    map.SetFar(bFar);
    CProvince* pProvince = CProvince::FindProvince(GetProvinceId());
    if (pProvince == nullptr)
        return;
    UpdateUnits(*pProvince, map, bFar);
    // A fixed step per update, so unlike the texts the flag does not wave faster with the game
    // speed.
    if (_pFlag != nullptr)
        _pFlag->Advance(0.1f);
    UpdateEffects(*pProvince, map);

    const CCountryTag& controller = pProvince->GetControllerTag();
    if (controller.GetIndex() != 0 && !controller.IsXXX())
    {
        // The tag starts as NONE_TAG with index 0, which no controller reaching this line has, so
        // the first such update always makes the flag.
        if (_pTemplate->_bRebuild || controller.GetIndex() != _FlagTag.GetIndex())
            RebuildFlag(controller, map);
        ++_iRefreshCounter;
        if (_iRefreshCounter % _REFRESH_PERIOD_ == 0)
        {
            UpdateCityModels(*pProvince, map);
            UpdateHarbour(*pProvince, map);
            // Keeps the counter between 0 and 149 from one update to the next.
            _iRefreshCounter = 0;
        }
        _pTemplate->_bRebuild = false;
        return;
    }
    // Runs on every update without a controller; after the first one it finds only null pointers
    // and does little. Texts are not touched, so they play to their end.
    DestroyAll(map);
}

void CProvinceGfx::DestroyAll(CGraphicalMap& map)
{
    CGraphics& graphics = map.GetGraphics();
    // The helper needs a CGraphicsObject pointer by reference, which a member of a derived pointer
    // type cannot bind to. Hence the local copy, and the member is nulled by hand; the same goes
    // for the siege gun below.
    CGraphicsObject* pFlag = _pFlag;
    Destroy(graphics, pFlag, map.GetScene(0));
    _pFlag = nullptr;
    Destroy(graphics, _pHarbourModel, map.GetScene(0));
    Destroy(graphics, _pCityModel, map.GetScene(0));
    Destroy(graphics, _pBlockadeModel, map.GetScene(0));
    CGraphicsObject* pSiege = _pSiegeModel;
    // The effects hang under the capital and the siege gun: they go first.
    Destroy(graphics, _pSiegeSmoke, map.GetScene(6));
    Destroy(graphics, _pSiegeFire, map.GetScene(6));
    Destroy(graphics, _pLootedSmoke, map.GetScene(7));
    Destroy(graphics, pSiege, map.GetScene(0));
    _pSiegeModel = nullptr;
    Destroy(graphics, _pTradeModel, map.GetScene(0));
    Destroy(graphics, _pCapitalModel, map.GetScene(0));
    Destroy(graphics, _pManufactoryModel, map.GetScene(0));
    _FlagTag = NONE_TAG;
    _sCityModelName = CString();
    _sHarbourModelName = CString();
    _sManufactoryModelName = CString();
    _iCachedSizeLevel = -1;
    _iCachedFortLevel = -1;
    _iCachedCulture = -1;
    _iCachedManufactory = -1;
}

// The flag shares the town's point and nudge. It is made with new and added to scene 0 by hand, so
// it must be destroyed through that same scene.
void CProvinceGfx::RebuildFlag(const CCountryTag& tag, CGraphicalMap& map)
{
    CGraphics& graphics = map.GetGraphics();
    if (_pFlag != nullptr)
    {
        _pFlag->Hide();
        graphics.DestroyObject(_pFlag, &map.GetScene(0));
        _pFlag = nullptr;
    }
    auto* pType = dynamic_cast<CFlagType*>(graphics.GetObjectType("StandardFlag"));
    _pFlag = new CWavingFlag(&graphics, tag, pType, map.GetFlagAtlas());
    map.GetScene(0).AddObject(_pFlag);
    _pFlag->Show();
    _FlagTag = tag;
    Place(_pFlag, _pTemplate->_city, _pTemplate->_fCityNudge, map);
}

void CProvinceGfx::UpdateCityModels(CProvince& province, CGraphicalMap& map)
{
    CGraphics& graphics = map.GetGraphics();
    CScene& scene = map.GetScene(0);
    const bool bChanged = _pTemplate->_bRebuild;
    const std::int32_t iSize = GetCitySizeLevel(province.GetCitySize());
    const std::int32_t iFort = GetFortLevelOf(province.GetFortLevel());
    // The owner, not the controller, decides culture and capital: an occupied province flies the
    // occupier's flag over a town in its owner's style.
    const CCountry* pOwner = CMapUnitGraphics::CountryOf(province.GetOwnerTag());
    const CGraphicalCultureType* pCulture = pOwner != nullptr ? pOwner->GetGraphicalCulture() : nullptr;
    const std::int32_t iCulture = pCulture != nullptr ? pCulture->GetId() : 0;
    const CString sCulture = pCulture != nullptr ? pCulture->GetName() : CString("dozirori");

    // The town.
    if (bChanged || iSize != _iCachedSizeLevel || iFort != _iCachedFortLevel || iCulture != _iCachedCulture)
    {
        // The caches are set before the model is made, so if creation fails it is not tried again
        // until a level, the culture or the rebuild flag changes.
        _iCachedSizeLevel = iSize;
        _iCachedFortLevel = iFort;
        _iCachedCulture = iCulture;
        CString sName = GetCityModelName(sCulture, iSize, iFort, province.IsColony());
        // The name asked for is what is kept, even when the fallback model is used in its place.
        _sCityModelName = sName;
        if (_pCityModel != nullptr)
        {
            _pCityModel->Hide();
            Destroy(graphics, _pCityModel, scene);
        }
        if (graphics.GetObjectType(sName) == nullptr)
            sName = _FALLBACK_CITY_;
        _pCityModel = graphics.CreateObject(sName, &scene);
        if (_pCityModel != nullptr)
        {
            _pCityModel->Show();
            const CIntPoint& centre = _pTemplate->GetCentre();
            CMatrix4 local = *_pCityModel->GetLocalMatrix();
            local.m[3][0] = _pTemplate->_city.x - static_cast<float>(centre.x);
            local.m[3][1] = 0.0f;
            local.m[3][2] = _pTemplate->_city.y - static_cast<float>(centre.y);
            _pCityModel->SetLocalMatrix(local);
            // Set before Place, which starts from the object's own matrix and itself writes only
            // the translation row.
            _pCityModel->SetRotationY(GetCityTurn(GetProvinceId()));
            Place(_pCityModel, _pTemplate->_city, _pTemplate->_fCityNudge, map);
        }
    }
    // The centre of trade.
    if (bChanged || _pTradeModel == nullptr)
    {
        // Also replaces an existing model after a rebuild request, as its point may have moved.
        // Whether it shows is settled further down.
        Destroy(graphics, _pTradeModel, scene);
        _pTradeModel = graphics.CreateObject("cot", &scene);
        if (_pTradeModel != nullptr)
            Place(_pTradeModel, _pTemplate->_trade, _pTemplate->_fTradeNudge, map);
    }
    // The capital.
    if (_pCapitalModel == nullptr)
    {
        _pCapitalModel = graphics.CreateObject("capital", &scene);
        if (_pCapitalModel != nullptr)
            Place(_pCapitalModel, _pTemplate->_city, _pTemplate->_fCityNudge, map);
    }
    // The siege gun, hidden until a siege.
    if (_pSiegeModel == nullptr)
    {
        _pSiegeModel = CreateAnimatedUnitModel(graphics, "seige", &scene, &map.GetScene(1), map.GetFlagAtlas());
        scene.AddObject(_pSiegeModel);
        if (CGraphicsObject* pSmoke = graphics.CreateObject("gun_smoke", &map.GetScene(6)))
        {
            pSmoke->Show();
            _pSiegeModel->AttachToBone("zyv_cannon_locator_1", pSmoke, "fire", false);
        }
        _pSiegeModel->SetOrder(2);
        _pSiegeModel->SetAnimation("fire", 0);
        Place(_pSiegeModel, _pTemplate->_city, _pTemplate->_fCityNudge, map);
        // Must begin hidden: UpdateEffects reads a visible gun as a siege already under way and
        // would then not make the smoke and fire.
        _pSiegeModel->Hide();
    }
    // Capital and centre of trade shown as the province is one.
    if (_pCapitalModel != nullptr)
    {
        if (pOwner != nullptr && pOwner->GetCapital() == GetProvinceId())
            ShowIfHidden(_pCapitalModel);
        else
            HideIfShown(_pCapitalModel);
    }
    if (_pTradeModel != nullptr)
    {
        const CCenterOfTrade* pCenter = province.GetCenterOfTrade();
        // Having a centre of trade is not enough; it must also lie in this very province.
        if (pCenter != nullptr && pCenter->GetProvince() == &province)
            ShowIfHidden(_pTradeModel);
        else
            HideIfShown(_pTradeModel);
    }
    // The first manufactory of the building list the province has.
    std::int32_t iIndex = -1;
    const CBuilding* pBuilding = nullptr;
    if (const CBuildingDatabase* pBuildings = GetBuildingDatabase())
        for (std::int32_t i = 0; i < pBuildings->GetCount(); ++i)
            if (pBuildings->Get(i)->IsOnMap() && province.HasBuilding(pBuildings->Get(i)))
            {
                iIndex = i;
                pBuilding = pBuildings->Get(i);
                break;
            }
    // Going from building 4 to building 7 removes the old model here and sets the cache to -1, so
    // the test below lets 7 through. If 7 is still 7 with no rebuild asked for, that test returns;
    // with no manufactory it returns with the old model gone.
    if (bChanged || iIndex != _iCachedManufactory)
    {
        if (_pManufactoryModel != nullptr)
        {
            _pManufactoryModel->Hide();
            Destroy(graphics, _pManufactoryModel, scene);
        }
        _iCachedManufactory = -1;
    }
    if (iIndex == -1 || (!bChanged && iIndex == _iCachedManufactory))
        return;
    _iCachedManufactory = iIndex;
    _sManufactoryModelName = CString("manufactory_") + pBuilding->GetName();
    _pManufactoryModel = graphics.CreateObject(_sManufactoryModelName, &scene);
    if (_pManufactoryModel != nullptr)
    {
        _pManufactoryModel->Show();
        Place(_pManufactoryModel, _pTemplate->_manufactory, _pTemplate->_fManufactoryNudge, map);
    }
}

void CProvinceGfx::UpdateHarbour(CProvince& province, CGraphicalMap& map)
{
    // Without a sea zone there is neither a harbour nor a blockade model.
    if (_pTemplate->_iSeaZone <= 0)
        return;
    CGraphics& graphics = map.GetGraphics();
    CScene& scene = map.GetScene(0);
    CString sName = "harbour";
    if (const CBuildingDatabase* pBuildings = GetBuildingDatabase())
        if (const CBuilding* pShipyard = pBuildings->Find("shipyard"))
            if (province.HasBuilding(pShipyard))
                sName = "harbour_shipyard";
    // Ships in port are left out under fog of war, so the harbour does not give away fleets the
    // player cannot see.
    if (province.GetPort() != nullptr && !province.GetPort()->GetNavies().IsEmpty() && !_pTemplate->_bFogOfWar)
        sName += "_ships";
    if (province.IsBlockaded())
        ShowIfHidden(_pBlockadeModel);
    else
        HideIfShown(_pBlockadeModel);
    // The finished name is the whole change test: a shipyard built or the first navy arriving
    // alters it, for example from "harbour" to "harbour_ships", and so brings a new model.
    if (!_pTemplate->_bRebuild && sName == _sHarbourModelName)
        return;
    _sHarbourModelName = sName;
    if (_pHarbourModel != nullptr)
    {
        _pHarbourModel->Hide();
        Destroy(graphics, _pHarbourModel, scene);
    }
    const CIntPoint& centre = _pTemplate->GetCentre();
    // Differs from Place: a set height of 0.3 instead of a nudge, the port's own rotation, and
    // false passed to PlaceAtProvince.
    const auto placeAtPort = [&](CGraphicsObject* pObject) {
        CMatrix4 local = *pObject->GetLocalMatrix();
        local.m[3][0] = _pTemplate->_port.x - static_cast<float>(centre.x);
        local.m[3][1] = 0.3f;
        local.m[3][2] = _pTemplate->_port.y - static_cast<float>(centre.y);
        pObject->SetLocalMatrix(local);
        pObject->SetRotationY(_pTemplate->_fPortRotation);
        map.PlaceAtProvince(GetProvinceId(), pObject, false);
    };
    _pHarbourModel = graphics.CreateObject(sName, &scene);
    if (_pHarbourModel != nullptr)
    {
        _pHarbourModel->Show();
        placeAtPort(_pHarbourModel);
    }
    // Made once and kept when the harbour model changes. It starts hidden, and the blockade test
    // above shows it on a later refresh.
    if (_pBlockadeModel == nullptr)
    {
        _pBlockadeModel = graphics.CreateObject("harbour_blockade", &scene);
        if (_pBlockadeModel != nullptr)
        {
            _pBlockadeModel->Hide();
            placeAtPort(_pBlockadeModel);
        }
    }
}
