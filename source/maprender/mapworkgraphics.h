// CMapWorkGraphics: what the map shows of the work in progress in the provinces: one model
// per construction (its kind's type, given "idle") at its province's unit position with a
// "construction_bar" beside it filled to the progress, and for a colonist the figure that
// walks from where it set out along its country's route to the target as the days pass.
// Kept by the graphical map for each construction, so the simulation holds no map object;
// the construction tells the map when it enters its province, when its progress changes
// and when it goes (Forget asks nothing of it). Nothing here reads the game's generator or
// writes game state.
//
// The walk: the route (the country's colonist search from the origin to the target) is cut
// into as many equal spans of percent as it holds provinces; span k leads from the province
// before route province k (the origin for k 0) to route province k, the figure standing at
// the share of its span the rounded percent has reached, never going back. It walks on land
// and stands idle over water. Without a route it stays at its origin. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/string.h"
#include "map/intpoint.h"

class CAnimatedUnitModel2;
class CAnimatedUnitModelBase;
class CColonyConstruction;
class CConstruction;
class CGraphicalMap;
class CGraphicsObject;
class CProvince;

class CMapWorkGraphics
{
public:
    // The bar's place from the model's, in map units (x, height, z).
    static constexpr float _BAR_OFFSET_[3] = {3.0f, 0.5f, -1.0f};
    static constexpr float _WALKER_SCALE_ = 0.7f;

    explicit CMapWorkGraphics(CGraphicalMap& map);
    ~CMapWorkGraphics();
    CMapWorkGraphics(const CMapWorkGraphics&) = delete;
    CMapWorkGraphics& operator=(const CMapWorkGraphics&) = delete;

    // Made on the first call with a province, the model made again when its type changes
    // (a missionary's country changing religion group), the bar set to the progress, a
    // colonist walked on.
    void UpdateConstruction(CConstruction& construction);
    // Model, bar and walker of a construction that goes.
    void ForgetConstruction(CConstruction& construction);

    CAnimatedUnitModelBase* GetModel(const CConstruction* pConstruction) const;
    CGraphicsObject* GetBar(const CConstruction* pConstruction) const;
    CAnimatedUnitModel2* GetWalker(const CConstruction* pConstruction) const;
    // The province whose object the walker hangs under; -1 for none.
    std::int32_t GetWalkerProvince(const CConstruction* pConstruction) const;
    // The map point the walker stands on.
    bool GetWalkerPoint(const CConstruction* pConstruction, float& fX, float& fY) const;
    // The construction of the province whose model is the object; null for none.
    CConstruction* FindConstructionOfModel(const CProvince& province, const CGraphicsObject* pObject) const;
    std::size_t GetCount() const { return _works.size(); }

    // Where the walker of a route of n provinces stands at a rounded percent: the span it
    // walks (0 to n - 1) and the share of it walked, given the span and share it stood at
    // before (it never goes back). An empty route stays at span 0, share 0.
    static void WalkStep(std::int32_t iPercent, std::int32_t iRouteLength, std::int32_t& iSpan, float& fShare);

private:
    struct SWork
    {
        CAnimatedUnitModelBase* _pModel = nullptr;   // owned through scene 0
        CString _sName;
        std::int32_t _iProvince = -1;
        CGraphicsObject* _pBar = nullptr;            // owned through scene 0
        CAnimatedUnitModel2* _pWalker = nullptr;     // owned through scene 0
        std::vector<std::int32_t> _aiRoute;          // after the origin, ending with the target
        std::int32_t _iOrigin = 0;
        std::int32_t _iLastPercent = -1;
        std::int32_t _iSpan = 0;
        float _fShare = 0.0f;
        std::int32_t _iWalkerProvince = -1;
        float _fWalkerX = 0.0f;
        float _fWalkerY = 0.0f;
    };

    void MakeModel(CConstruction& construction, SWork& work);
    void DestroyObjects(SWork& work);
    // The walker made at the colonist's origin with its route searched.
    void MakeWalker(CColonyConstruction& colonist, SWork& work);
    void Walk(CColonyConstruction& colonist, SWork& work);
    // The object hung under the province's object at the map point, turned and scaled.
    void PlaceAt(CGraphicsObject* pObject, std::int32_t iProvince, float fX, float fY, float fHeading, float fScale,
                 bool bSetHeight);

    CGraphicalMap& _map;
    std::map<CConstruction*, SWork> _works;
};
