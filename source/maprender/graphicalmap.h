// CGraphicalMap: the 3D world map as one object. The application makes exactly one, the
// first time the map is needed, and keeps it until shutdown; its construction builds the
// whole world through the province manager while the loading screen shows its texts.
//
// It owns nine scenes (0 map objects and the first map light, 1 the units' flag markers
// drawn from afar, 2 the manager's second scene, 3 the selected units' movement arrows, drawn
// near and from afar, 4 the second map light, 5 the unit markers, 6 the siege effects, 7 the
// effects of looted provinces, 8 the province objects),
// the province manager with one record per province, and the picking state. A screen that
// shows the map calls, each frame: Update, RenderShadowMap, the device's begin and clear,
// Render, then its own interface; picking works through the view it hands over with SetView.
// The render view's camera is the screen's map camera (the view's frustum culls with it).
//
// Decided where left open: the destructor clears scene 7 too; a placed object takes its
// height around the province's centre pixel plus its offset (the province object stands
// there). g_pGraphicalMap names the map while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gamestate/graphicalmapbase.h"
#include "map/intpoint.h"
#include "maprender/provincemanager.h"
#include "render/scene.h"
#include "render/vector2.h"

class CFlagAtlas;
class CGraphics;
class CGraphicsObject;
class CMapUnitGraphics;
class CMapWorkGraphics;
class CMapCamera;
class CMapLogic;
class CProvinceGfx;
class CRenderView;
class CSelectable;
class CSelection;

class CGraphicalMap : public CGraphicalMapBase
{
public:
    static constexpr std::int32_t _SCENE_COUNT_ = 9;
    // The movement arrows and the rings of the selection and of an order: an order's answer
    // and what it applies to show at every height, also where the flags stand in for the units.
    static constexpr std::int32_t _ARROW_SCENE_ = 3;

    // Builds the world of the map logic that exists now; throws what world creation throws.
    explicit CGraphicalMap(CGraphics& graphics,
                           CProvinceManager::FLoadingScreen loadingScreen = CProvinceManager::FLoadingScreen());
    ~CGraphicalMap() override;
    CGraphicalMap(const CGraphicalMap&) = delete;
    CGraphicalMap& operator=(const CGraphicalMap&) = delete;

    // The frame.
    void Update(CMapCamera& mapCamera, CRenderView& view);
    void RenderShadowMap(CMapCamera& mapCamera, CRenderView& view);
    void Render(CMapCamera& mapCamera, CRenderView& view);
    // Every scene's queue emptied for the objects placed this frame.
    void FlushScenes();

    // The view picking goes through; not owned.
    void SetView(CRenderView* pView);
    CRenderView* GetView() const;
    // The camera of the screen that shows the map; not owned.
    void SetCamera(CMapCamera* pCamera);
    CMapCamera* GetCamera() const;

    CProvinceGfx* GetProvinceGfx(std::int32_t iProvinceId) const;
    // The object becomes a child of the province's object at its local offset, standing on
    // the terrain when bSetHeight; nothing for a province without a record.
    void PlaceAtProvince(std::int32_t iProvinceId, CGraphicsObject* pObject, bool bSetHeight);
    void PlaceAtProvinceGfx(CProvinceGfx& record, CGraphicsObject* pObject, bool bSetHeight);

    std::int32_t GetMapWidth() const override;
    std::int32_t GetMapHeight() const override;
    // The mean of the nine pixel heights around the truncated point.
    float GetTerrainHeight(float fX, float fY) const override;
    float GetTerrainHeightAt(const CIntPoint& point) const;
    // The one pixel's height.
    float GetTerrainHeightExact(float fX, float fY) const;

    // The province under the screen point; the last one picked while the mouse stays on it.
    CProvinceGfx* PickProvince(const CVector2& point, CRenderView* pView, bool& bOverSea);
    // The map point under the screen point on the ground plane (the province manager's).
    bool ScreenToMap(const CVector2& point, CRenderView* pView, float& fX, float& fZ) const;
    // What a click at the point selects: something shown on the province or a neighbour,
    // else the province itself (none for an undiscovered one in a running game).
    CSelectable* PickSelectable(const CVector2& point, const CSelection* pSelection, bool& bOverSea);

    // The province manager's operations of the same names.
    void UpdateProvinceMapObjects(std::int32_t iArgument);
    void RebuildColorLayer() override;
    void SetPoliticalColors();
    void UpdateOwnerColors() override;
    void SetProvinceColors();
    void SetEmpireColors();
    void SetTradeColors();
    void SetReligionColors();
    void SetDiplomaticColors();
    void RefreshMap(std::uint32_t iFlags, const std::vector<std::int32_t>& aProvinces);
    // The province's name text where its template now puts it.
    void MoveProvinceText(std::int32_t iProvinceId);
    // The province and each neighbour highlighted with the states the caller set.
    void HighlightProvinceAndNeighbours(std::int32_t iProvinceId);
    // The province Render highlights; 0 for none.
    void SetHighlightedProvince(std::int32_t iProvinceId);
    std::int32_t GetHighlightedProvince() const;

    // Unit models and markers (CMapUnitGraphics); the atlas their flags show, not owned.
    void UpdateUnitGraphics(CUnit& unit) override;
    void AddUnitMarker(CUnit& unit) override;
    void UpdateUnitMarker(CUnit& unit) override;
    void RemoveUnitMarker(CUnit& unit) override;
    void ForgetUnit(CUnit& unit) override;
    void BuildMoveArrow(CUnit& unit) override;
    void AdvanceMoveArrow(CUnit& unit, std::int32_t iLegPercent, bool bLegDone) override;
    void FinishMoveArrowLeg(CUnit& unit) override;
    void DeleteMoveArrow(CUnit& unit, bool bKeepFill) override;
    void AddSelectionMarker(CUnit& unit) override;
    void RemoveSelectionMarker(CUnit& unit) override;
    void ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal) override;
    // The work in progress (CMapWorkGraphics).
    void UpdateConstructionGraphics(CConstruction& construction) override;
    void ForgetConstruction(CConstruction& construction) override;
    CMapUnitGraphics& GetUnitGraphics();
    CMapWorkGraphics& GetWorkGraphics();
    void SetFlagAtlas(const CFlagAtlas* pAtlas);
    const CFlagAtlas* GetFlagAtlas() const;
    // The camera is high: units show their flags, ports their fleets.
    bool IsFar() const;
    void SetFar(bool bFar);

    CScene& GetScene(std::int32_t iIndex);
    CProvinceManager& GetProvinceManager();
    CGraphics& GetGraphics() const;
    bool HaveObjectsMoved() const;

private:
    // Something shown on the province under the point, or null: a unit model (the next of
    // the selected unit's owner's stack under the point when one unit is selected), the
    // trade centre, the harbour, a construction's model or its walker.
    CSelectable* HitProvinceObjects(CProvinceGfx& record, const CVector2& point, const CSelection* pSelection);

    CGraphics& _graphics;
    std::int32_t _iHighlightedProvince;
    CScene _aScenes[_SCENE_COUNT_];
    CRenderView* _pView;                  // not owned
    CMapLogic& _map;
    CProvinceManager _provinceManager;
    CProvinceGfx* _pLastPicked;
    std::int32_t _iMapWidth;
    std::int32_t _iMapHeight;
    bool _bObjectsMoved;                  // set by placing, handed to the next update pass
    CMapCamera* _pCamera;                 // not owned
    std::unique_ptr<CMapUnitGraphics> _pUnitGraphics;
    std::unique_ptr<CMapWorkGraphics> _pWorkGraphics;
    const CFlagAtlas* _pFlagAtlas;        // not owned
    bool _bFar;
};

extern CGraphicalMap* g_pGraphicalMap;

class CLineGraphObject;
// The rectangle between two map points on the map plane (height 0) drawn by the line, as
// the map is drawn about the camera's ground point through the view's camera: its five
// corners (the first again last) in screen pixels, depth test and writes off for it.
void DrawMapBox(CGraphics& graphics, CLineGraphObject& line, const CMapCamera& camera, CRenderView& view, float fX0,
                float fZ0, float fX1, float fZ1);

inline void CGraphicalMap::SetView(CRenderView* pView) { _pView = pView; }
inline CRenderView* CGraphicalMap::GetView() const { return _pView; }
inline void CGraphicalMap::SetCamera(CMapCamera* pCamera) { _pCamera = pCamera; }
inline CMapCamera* CGraphicalMap::GetCamera() const { return _pCamera; }
inline std::int32_t CGraphicalMap::GetMapWidth() const { return _iMapWidth; }
inline std::int32_t CGraphicalMap::GetMapHeight() const { return _iMapHeight; }
inline std::int32_t CGraphicalMap::GetHighlightedProvince() const { return _iHighlightedProvince; }
inline CMapUnitGraphics& CGraphicalMap::GetUnitGraphics() { return *_pUnitGraphics; }
inline CMapWorkGraphics& CGraphicalMap::GetWorkGraphics() { return *_pWorkGraphics; }
inline void CGraphicalMap::SetFlagAtlas(const CFlagAtlas* pAtlas) { _pFlagAtlas = pAtlas; }
inline const CFlagAtlas* CGraphicalMap::GetFlagAtlas() const { return _pFlagAtlas; }
inline bool CGraphicalMap::IsFar() const { return _bFar; }
inline void CGraphicalMap::SetFar(bool bFar) { _bFar = bFar; }
inline CScene& CGraphicalMap::GetScene(std::int32_t iIndex) { return _aScenes[iIndex]; }
inline CProvinceManager& CGraphicalMap::GetProvinceManager() { return _provinceManager; }
inline CGraphics& CGraphicalMap::GetGraphics() const { return _graphics; }
inline bool CGraphicalMap::HaveObjectsMoved() const { return _bObjectsMoved; }
