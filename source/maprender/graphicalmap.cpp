/*
 * Owns the scenes of the map view and joins the province manager, the unit graphics and the work
 * graphics that fill and draw them. A frame goes through Update, which passes on whether objects
 * were moved, and Render, which draws the scenes in a fixed order that depends on the camera's
 * height. Picking goes the other way: a screen point is turned into a province, then into an
 * object standing on it or on a neighbour, and last into the province itself. Scenes are addressed
 * by number throughout, so the numbers in the constructor, Render and the destructor must agree.
 */
#include "maprender/graphicalmap.h"

#include <utility>

#include "foundation/exception.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "maprender/mapcamera.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/mapworkgraphics.h"
#include "military/unit.h"
#include "province/construction.h"
#include "province/selection.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/provincegfx.h"
#include "province/centeroftrade.h"
#include "province/port.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/linegraphobject.h"

#include <cmath>

// Set by the constructor; the destructor clears it if it still points to the map being destroyed.
CGraphicalMap* g_pGraphicalMap = nullptr;

namespace
{
CMapLogic& RequireMapLogic()
{
    // The result is handed on as a reference, which cannot express a missing map, so null ends the
    // construction with an exception.
    CMapLogic* pMap = GetMapLogic();
    if (pMap == nullptr)
        throw CException(__LINE__, __FILE__, "The graphical map needs a map.");
    return *pMap;
}
}

CGraphicalMap::CGraphicalMap(CGraphics& graphics, CProvinceManager::FLoadingScreen loadingScreen)
    : _graphics(graphics),
      _iHighlightedProvince(0),
      _pView(nullptr),
      _map(RequireMapLogic()),
      _provinceManager(graphics, _map, &_aScenes[0], &_aScenes[4], &_aScenes[3], &_aScenes[2], &_aScenes[8],
                       std::move(loadingScreen)),
      _pLastPicked(nullptr),
      _iMapWidth(0),
      _iMapHeight(0),
      _bObjectsMoved(false),
      _pCamera(nullptr),
      _pUnitGraphics(std::make_unique<CMapUnitGraphics>(*this)),
      _pWorkGraphics(std::make_unique<CMapWorkGraphics>(*this)),
      _pFlagAtlas(nullptr),
      _bFar(false)
{
    // The map registers itself, here and with the province manager, before CreateWorld runs, so
    // code called from there can already reach it.
    g_pGraphicalMap = this;
    SetCurrentGraphicalMap(this);
    _provinceManager.SetGraphicalMap(this);
    // Scenes 0 and 4 each get a light of their own; a light that could not be made is skipped.
    for (CScene* pScene : {&_aScenes[0], &_aScenes[4]})
        if (CLight* pLight = _graphics.CreateLight("MapSetLight", pScene))
            pLight->Show();
    _provinceManager.CreateWorld();
    _iMapWidth = _map.GetWidth();
    _iMapHeight = _map.GetHeight();
    _aScenes[0].UpdateTransforms();
}

CGraphicalMap::~CGraphicalMap()
{
    // The arrows delete their own segments, which the scenes would delete too.
    _pUnitGraphics->DeleteAllMoveArrows();
    // The province records are cleared while the scenes' objects still exist; the scenes are
    // emptied after that.
    _provinceManager.ClearProvinceGfx();
    for (std::int32_t iScene : {0, 1, 2, 3, 4, 5, 8, 6, 7})
        _aScenes[iScene].DeleteAllObjects();
    // Another map may have registered itself in the meantime, so a pointer is cleared only while
    // it still names this one.
    if (g_pGraphicalMap == this)
        g_pGraphicalMap = nullptr;
    if (&GetCurrentGraphicalMap() == this)
        SetCurrentGraphicalMap(nullptr);
}

void CGraphicalMap::Update(CMapCamera& mapCamera, CRenderView& view)
{
    // The markers come first, so that an object placed during their update is already reported to
    // UpdateMap below. The flag is cleared after UpdateMap has received it, which reports each
    // move once.
    _pUnitGraphics->UpdateMarkers();
    _provinceManager.UpdateMap(mapCamera, view, _bObjectsMoved);
    _bObjectsMoved = false;
}

void CGraphicalMap::RenderShadowMap(CMapCamera& mapCamera, CRenderView& view)
{
    // The same height limit as in Render: from _FAR_HEIGHT_ upwards the object scenes are not
    // drawn, so there is nothing to cast a shadow.
    if (mapCamera.GetHeight() >= CProvinceManager::_FAR_HEIGHT_
        || !CProvinceManager::IsOptionOn(CProvinceManager::_OPTION_SHADOWS_))
        return;
    const CMapCamera::SPosition& position = mapCamera.GetPosition();
    const float fRange = static_cast<float>(mapCamera.GetMaxHeight() - mapCamera.GetMinHeight());
    // The camera's place between its lowest and highest position, 0 to 1: with limits 100 and 500,
    // a height of 200 gives 0.25. Equal limits give 0 instead of a division by zero.
    const float fZoom =
        fRange != 0.0f ? (mapCamera.GetHeight() - static_cast<float>(mapCamera.GetMinHeight())) / fRange : 0.0f;
    _graphics.RenderShadow(&view, &_aScenes[0], CVector3(position.x, 0.0f, position.z), fZoom);
}

// Draws from the ground up: the map, the highlighted province, scene 4, then the scenes for the
// camera's height. Close to the ground these are the objects, the effects and the arrows; far away
// the arrows and scene 1. The order decides what covers what, most of all where the depth test is
// off or the depth buffer has been cleared.
void CGraphicalMap::Render(CMapCamera& mapCamera, CRenderView& view)
{
    _provinceManager.RenderMap(mapCamera, view);
    // 0 stands for no highlighted province.
    if (_iHighlightedProvince != 0)
        _provinceManager.RenderProvinceHighlight(_iHighlightedProvince, true);
    _graphics.Render(&view, &_aScenes[4], false);
    const bool bNear = mapCamera.GetHeight() < CProvinceManager::_FAR_HEIGHT_;
    if (bNear)
    {
        if (CProvinceManager::IsOptionOn(CProvinceManager::_OPTION_OBJECT_SCENES_))
        {
            _graphics.Render(&view, &_aScenes[0], false);
            _graphics.Render(&view, &_aScenes[5], false);
        }
        if (CProvinceManager::IsOptionOn(CProvinceManager::_OPTION_EFFECTS_))
            _graphics.Render(&view, &_aScenes[6], false);
        _graphics.Render(&view, &_aScenes[_ARROW_SCENE_], false);
    }
    else
    {
        _graphics.Render(&view, &_aScenes[_ARROW_SCENE_], false);
        // Without the depth test scene 1 is drawn over everything before it, whatever its depth.
        // The state belongs to the device and outlasts this call, so it is switched on again for
        // later draws.
        _graphics.GetDevice()->SetRenderState(_RS_ZENABLE_, 0);
        _graphics.Render(&view, &_aScenes[1], false);
        _graphics.GetDevice()->SetRenderState(_RS_ZENABLE_, 1);
    }
    if (!bNear)
        return;
    if (CProvinceManager::IsOptionOn(CProvinceManager::_OPTION_SHADOWS_))
        _provinceManager.RenderShadows(mapCamera, view);
    if (CProvinceManager::IsOptionOn(CProvinceManager::_OPTION_EFFECTS_))
    {
        // Clearing the depth puts scene 7 in front of all that was drawn before. Anything added
        // after this line would no longer be hidden by the terrain.
        _graphics.ClearDepth();
        _graphics.Render(&view, &_aScenes[7], false);
    }
}

void CGraphicalMap::FlushScenes()
{
    for (CScene& scene : _aScenes)
        scene.ClearRenderQueue();
}

CProvinceGfx* CGraphicalMap::GetProvinceGfx(std::int32_t iProvinceId) const
{
    return _provinceManager.GetProvinceGfx(iProvinceId);
}

void CGraphicalMap::PlaceAtProvince(std::int32_t iProvinceId, CGraphicsObject* pObject, bool bSetHeight)
{
    // A province without a graphics record is passed over silently; the object then stays where it
    // was.
    if (CProvinceGfx* pRecord = GetProvinceGfx(iProvinceId))
        PlaceAtProvinceGfx(*pRecord, pObject, bSetHeight);
}

// Hangs an object under the province's own object, its local matrix being the offset from there.
// The terrain is sampled where the object will stand, not at the province's centre.
void CGraphicalMap::PlaceAtProvinceGfx(CProvinceGfx& record, CGraphicsObject* pObject, bool bSetHeight)
{
    const CIntPoint& centre = record.GetTemplate()->GetCentre();
    // A copy, because SetLocalMatrix below changes the object's own matrix.
    const CMatrix4 local = *pObject->GetLocalMatrix();
    // Row 3 of the matrix holds the translation, and the map's y is the world's z. A centre of
    // (100, 200) and an offset of 2.5 in x and -1.5 in z sample the point (102, 198).
    const CIntPoint sample(CIntPoint::TruncateToInt(static_cast<float>(centre.x) + local.m[3][0]),
                           CIntPoint::TruncateToInt(static_cast<float>(centre.y) + local.m[3][2]));
    const float fHeight = GetTerrainHeightAt(sample);
    if (bSetHeight)
    {
        CMatrix4 raised = local;
        raised.m[3][1] = fHeight;
        pObject->SetLocalMatrix(raised);
    }
    CGraphicsObject* pProvinceObject = record.GetProvinceObject();
    // The local matrix is read again so that the new height is included. The province's matrix
    // stands on the right: an object's offset is applied first, then the province's placement.
    pObject->SetWorldMatrix(*pObject->GetLocalMatrix() * *pProvinceObject->GetWorldMatrix());
    // Detached from its former parent first, so that it ends up under the province alone.
    pObject->Detach();
    pObject->AttachTo(pProvinceObject);
    // Picked up by the next Update.
    _bObjectsMoved = true;
}

bool CGraphicalMap::ScreenToMap(const CVector2& point, CRenderView* pView, float& fX, float& fZ) const
{
    return _provinceManager.ScreenToGround(point, pView, fX, fZ);
}

// Smooths the ground by averaging the 3 x 3 points around the truncated position: eight points of
// 9 and one of 18 sum to 90 and give 10. At the map's edge it also asks for points one step
// outside, such as x = -1.
float CGraphicalMap::GetTerrainHeight(float fX, float fY) const
{
    const std::int32_t iX = CIntPoint::TruncateToInt(fX);
    const std::int32_t iY = CIntPoint::TruncateToInt(fY);
    float fSum = 0.0f;
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx)
            fSum += _map.GetAltitudeAt(CIntPoint(iX + dx, iY + dy));
    return fSum * 0.11111111f;
}

float CGraphicalMap::GetTerrainHeightAt(const CIntPoint& point) const
{
    return GetTerrainHeight(static_cast<float>(point.x), static_cast<float>(point.y));
}

float CGraphicalMap::GetTerrainHeightExact(float fX, float fY) const
{
    // One sample without averaging, so it can differ from GetTerrainHeight at the same place.
    return _map.GetAltitudeAt(CIntPoint::FromFloatPoint(fX, fY));
}

CProvinceGfx* CGraphicalMap::PickProvince(const CVector2& point, CRenderView* pView, bool& bOverSea)
{
    // The pointer mostly stays over the same province, so the last one found is tested first and
    // the full search runs when it is missed. A search that finds nothing stores null, and the
    // next call searches again.
    if (_pLastPicked != nullptr && _graphics.PickInView(_pLastPicked->GetProvinceObject(), point, pView) > 0.0f)
        return _pLastPicked;
    _pLastPicked = _provinceManager.PickProvince(point, pView, bOverSea);
    return _pLastPicked;
}

// Tries the objects of the province under the point, then those of its neighbours, because a model
// can reach across a border on the screen. The first neighbour with a hit wins, in the template's
// order. With no object hit, the province itself is the answer.
CSelectable* CGraphicalMap::PickSelectable(const CVector2& point, const CSelection* pSelection, bool& bOverSea)
{
    CProvinceGfx* pRecord = PickProvince(point, _pView, bOverSea);
    if (pRecord == nullptr)
        return nullptr;
    CProvince* pProvince = CProvince::FindProvince(pRecord->GetProvinceId());
    if (pProvince == nullptr)
        return nullptr;
    if (CSelectable* pHit = HitProvinceObjects(*pRecord, point, pSelection))
        return pHit;
    const CProvinceTemplate& province = *pRecord->GetTemplate();
    for (std::int32_t i = 0; i < province.GetAdjacencyCount(); ++i)
        if (CProvinceGfx* pNeighbour = GetProvinceGfx(province.GetNeighbour(i)))
            if (CSelectable* pHit = HitProvinceObjects(*pNeighbour, point, pSelection))
                return pHit;
    const CGameState* pState = PeekGameState();
    // While the game state notifies the screen, a province the player has not discovered cannot be
    // selected. Without a game state this test is skipped.
    if (pState != nullptr && pState->NotifiesScreen() && !pProvince->IsDiscoveredBy(pState->GetPlayerTag()))
        return nullptr;
    return pProvince;
}

// Walks the children of the province's object and returns what the struck one stands for. A trade
// centre, harbour, construction or walker returns at once; units do so when no unit is selected,
// and are otherwise collected so that repeated clicks can go through a stack.
CSelectable* CGraphicalMap::HitProvinceObjects(CProvinceGfx& record, const CVector2& point, const CSelection* pSelection)
{
    CProvince* pProvince = CProvince::FindProvince(record.GetProvinceId());
    const CGameState* pState = PeekGameState();
    if (pProvince == nullptr || _pView == nullptr)
        return nullptr;
    const bool bDiscovered = pState == nullptr || pProvince->IsDiscoveredBy(pState->GetPlayerTag());
    if (!bDiscovered)
        return nullptr;
    // In the fog of war the trade centre can still be clicked, but no units, harbour,
    // constructions or walkers.
    const bool bSeen = !pProvince->IsInFogOfWar();
    CCamera& camera = *_pView->GetCamera();
    const CMatrix4& projection = *camera.GetProjectionMatrix();
    const CIntPair screen = _graphics.GetScreenSize();
    // The direction of the click in view space at depth 1. On a 1024 x 768 screen the point (512,
    // 384) gives (0, 0, 1) and the right edge gives x = 1 / m[0][0]. The y is negated because
    // screen rows count downwards.
    const CVector3 ray((2.0f * point.x / static_cast<float>(screen.x) - 1.0f) / projection.m[0][0],
                       -(2.0f * point.y / static_cast<float>(screen.y) - 1.0f) / projection.m[1][1], 1.0f);
    const CMatrix4 view = *camera.GetViewMatrix();
    // With one army or fleet selected, a click on a stack goes on to the next of its owner's.
    const CUnit* pSelected = nullptr;
    if (pSelection != nullptr && pSelection->GetObjects().GetCount() == 1)
    {
        const CSelectable* pOnly = pSelection->GetObjects().GetHead()->GetValue();
        // The kind is tested before the cast, which makes no check of its own.
        if (pOnly->GetKind() == CSelectable::_KIND_ARMY_ || pOnly->GetKind() == CSelectable::_KIND_NAVY_)
            pSelected = static_cast<const CUnit*>(pOnly);
    }
    std::vector<CUnit*> apCandidates;
    CUnit* pLastVisible = nullptr;
    for (CGraphicsObject* pChild = record.GetProvinceObject()->GetFirstChild(); pChild != nullptr;
         pChild = pChild->GetNextSibling())
    {
        CVector3 hit;
        if (pChild->HitTest(point.x, point.y, &view, ray.x, ray.y, ray.z, &hit, 0) <= 0.0f)
            continue;
        // Hidden models are not skipped yet: the units of a stack whose models are not shown must
        // still become candidates below.
        const bool bVisible = pChild->IsVisible();
        if (bSeen)
            for (CUnit* pUnit : pProvince->GetUnits())
            {
                if (_pUnitGraphics->GetModel(pUnit) != pChild)
                    continue;
                if (pSelected == nullptr)
                {
                    if (bVisible)
                        return pUnit;
                }
                else if (pUnit->GetOwnerTag().GetIndex() == pSelected->GetOwnerTag().GetIndex())
                {
                    apCandidates.push_back(pUnit);
                    if (bVisible)
                        pLastVisible = pUnit;
                }
            }
        if (!bVisible)
            continue;
        if (pChild == record.GetTradeModel())
            return pProvince->GetCenterOfTrade();
        if (!bSeen)
            continue;
        if (pChild == record.GetHarbourModel())
            return pProvince->GetPort();
        if (CConstruction* pConstruction = _pWorkGraphics->FindConstructionOfModel(*pProvince, pChild))
            return pConstruction;
        if (const auto* pWalker = dynamic_cast<const CAnimatedUnitModel2*>(pChild))
            if (pWalker->GetOwnerObject() != nullptr)
                return pWalker->GetOwnerObject();
    }
    if (!bSeen || pSelected == nullptr)
        return nullptr;
    // The unit after the selected one, round to the start: with three candidates and the third
    // selected, (2 + 1) % 3 = 0 gives the first. A selected unit alone in the stack is returned
    // again.
    for (std::size_t i = 0; i < apCandidates.size(); ++i)
        if (apCandidates[i] == pSelected)
            return apCandidates[(i + 1) % apCandidates.size()];
    // The selected unit is not in this stack, so the click takes the last visible one of its
    // owner, or null when there is none.
    return pLastVisible;
}

// This and the colour calls below keep no state here; the province manager does the work.
void CGraphicalMap::UpdateProvinceMapObjects(std::int32_t iArgument) { _provinceManager.UpdateProvinceMapObjects(iArgument); }
void CGraphicalMap::RebuildColorLayer() { _provinceManager.RebuildColorLayer(); }
void CGraphicalMap::SetPoliticalColors() { _provinceManager.SetPoliticalColors(); }
void CGraphicalMap::UpdateOwnerColors() { _provinceManager.SetOwnerColors(); }
void CGraphicalMap::SetProvinceColors() { _provinceManager.SetProvinceColors(); }
void CGraphicalMap::SetEmpireColors() { _provinceManager.SetEmpireColors(); }
void CGraphicalMap::SetTradeColors() { _provinceManager.SetTradeColors(); }
void CGraphicalMap::SetReligionColors() { _provinceManager.SetReligionColors(); }
void CGraphicalMap::SetDiplomaticColors() { _provinceManager.SetDiplomaticColors(); }

void CGraphicalMap::RefreshMap(std::uint32_t iFlags, const std::vector<std::int32_t>& aProvinces)
{
    _provinceManager.RefreshMap(iFlags, aProvinces);
}

void CGraphicalMap::MoveProvinceText(std::int32_t iProvinceId)
{
    // Position, rotation and scale are read from the template at the call, so the template must be
    // changed first. The province must have one.
    const CProvinceTemplate* pTemplate = _map.GetProvinceTemplate(iProvinceId);
    _provinceManager.MoveProvinceText(iProvinceId, pTemplate->_textPosition, pTemplate->_fTextRotation,
                                      pTemplate->_fTextScale);
}

// Draws the province and each of its neighbours in this call. It neither reads nor changes the
// province set by SetHighlightedProvince.
void CGraphicalMap::HighlightProvinceAndNeighbours(std::int32_t iProvinceId)
{
    _provinceManager.RenderProvinceHighlight(iProvinceId, false);
    const CProvinceTemplate* pTemplate = _map.GetProvinceTemplate(iProvinceId);
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
        _provinceManager.RenderProvinceHighlight(pTemplate->GetNeighbour(i), false);
}

// Drawn by each Render until another number is set; 0 ends it.
void CGraphicalMap::SetHighlightedProvince(std::int32_t iProvinceId) { _iHighlightedProvince = iProvinceId; }

// Projects a rectangle on the ground, at height 0, to screen points and draws its outline as one
// line over the finished picture.
void DrawMapBox(CGraphics& graphics, CLineGraphObject& line, const CMapCamera& camera, CRenderView& view, float fX0,
                float fZ0, float fX1, float fZ1)
{
    const CMapCamera::SPosition& position = camera.GetPosition();
    CCamera& viewCamera = *view.GetCamera();
    // The camera's x and z are subtracted before the view matrix is applied, so that matrix must
    // not contain them as well.
    const CMatrix4 transform = CMatrix4::Translation(-position.x, 0.0f, -position.z) * *viewCamera.GetViewMatrix()
                               * *viewCamera.GetProjectionMatrix();
    const CIntPair screen = graphics.GetScreenSize();
    // The first corner is repeated to close the outline.
    const float afCorners[5][2] = {{fX0, fZ0}, {fX1, fZ0}, {fX1, fZ1}, {fX0, fZ1}, {fX0, fZ0}};
    line.ClearPoints();
    for (const auto& afCorner : afCorners)
    {
        const CVector3 clip = CVector3(afCorner[0], 0.0f, afCorner[1]).TransformCoord(transform);
        // From -1..1 to pixels: on a screen 1024 wide, x = -1, 0 and 1 give 0, 512 and 1024. The y
        // is turned round because screen rows count downwards.
        line.AddPoint(static_cast<std::int32_t>(std::lround((clip.x + 1.0f) * 0.5f * static_cast<float>(screen.x))),
                      static_cast<std::int32_t>(std::lround((1.0f - clip.y) * 0.5f * static_cast<float>(screen.y))));
    }
    CRenderDevice* pDevice = graphics.GetDevice();
    if (pDevice == nullptr)
        return;
    // Depth test and depth writing are off so that the terrain cannot hide the box and the box
    // leaves no depth behind. Both are switched on afterwards, whatever they were before the call.
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    pDevice->SetRenderState(_RS_ZENABLE_, 0);
    line.Render(&graphics, pDevice, nullptr, 0.0f, 0, 0);
    pDevice->SetRenderState(_RS_ZENABLE_, 1);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
}
