// CMapUnitGraphics: what the map shows of the units: one animated model per unit and the
// small flag markers over the provinces, kept by the graphical map for unit and province so
// that neither the unit nor the template holds graphics. The unit code reaches it through
// the graphical map's interface (CGraphicalMapBase); nothing here reads the game's
// generator or writes game state.
//
// Markers: every unit standing in a province is listed with its kind (0 idle, 1 moving,
// 2 attacking, 3 defending); a row of seven slots per kind, around the template's anchor of
// the kind. A unit whose row is full is listed without a marker and gets none until it is
// added again. Compaction moves slots 1 to 5 down; slot 6 stays where it is. A fleet in a
// port gets no marker and is never listed. The markers live in scene 5 with order value 2.
//
// Models: a unit's model is made on its first UpdateUnitGraphics (army: its culture's name,
// "_" and its owner's sprite level; navy: the type of its ship with the most base cannons,
// "cog" when none has any), placed at its province's unit position (a fleet in port at the
// port, a unit in battle at its side's slot), shows "walk" while moving, "fire" in battle and
// while an army besieges, else "idle", and its flag alone while the camera is far. Its facing
// follows the state every time it is updated: armies turn at once, fleets a radian a second
// by the platform clock, rocking as they lie; a fleet entering battle shows the fire at its
// small-arms locators.
//
// Selection: a selected unit has a "selection_projection" marker on the ground under it,
// which follows it; an order's answer is kept until its type's time is out. Both are
// destroyed here, never by the graphics object's timed list, so nothing else holds them.
//
// Arrows: a selected unit that moves shows one CMoveArrow along its path (a segment a leg,
// in scene 0); its fill is 100 a leg ended since it was made plus the current leg's percent,
// and the segment of an ended leg is hidden. The fill of an arrow removed on deselection is
// kept for the unit's next arrow, which starts from it less its whole legs. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/string.h"
#include "render/vector3.h"

class CAnimatedUnitModel;
class CCountry;
class CCountryTag;
class CGraphicalMap;
class CGraphicsObject;
class CMoveArrow;
class CProjection;
class CProvince;
class CScene;
class CUnit;
class CUnitFlagMarker;

class CMapUnitGraphics
{
public:
    static constexpr std::int32_t _KINDS_ = 4;
    static constexpr std::int32_t _SLOTS_ = 7;
    static constexpr std::int32_t _MARKER_SCENE_ = 5;

    explicit CMapUnitGraphics(CGraphicalMap& map);
    ~CMapUnitGraphics();
    CMapUnitGraphics(const CMapUnitGraphics&) = delete;
    CMapUnitGraphics& operator=(const CMapUnitGraphics&) = delete;

    // bFar: flags instead of models.
    void UpdateUnitGraphics(CUnit& unit, bool bFar);
    void AddUnitMarker(CUnit& unit);
    void UpdateUnitMarker(CUnit& unit);
    void RemoveUnitMarker(CUnit& unit);
    // Marker and model of a unit that goes.
    void ForgetUnit(CUnit& unit);
    // Every marker of the province destroyed and its lists emptied.
    void RemoveAllUnitMarkers(std::int32_t iProvinceId);

    // The movement arrows (mapunitarrows.cpp): see CGraphicalMapBase.
    void BuildMoveArrow(CUnit& unit);
    void AdvanceMoveArrow(CUnit& unit, std::int32_t iLegPercent, bool bLegDone);
    void FinishMoveArrowLeg(CUnit& unit);
    void DeleteMoveArrow(CUnit& unit, bool bKeepFill);
    // Every arrow removed, before the map's scenes delete their objects.
    void DeleteAllMoveArrows();
    CMoveArrow* GetMoveArrow(const CUnit* pUnit) const;
    // The fill a unit's next arrow starts from, when its last one was removed with its fill
    // kept; -1 when none is kept.
    std::int32_t GetKeptArrowFill(const CUnit* pUnit) const;
    // The legs of the unit's arrow: for each province of its path, the border path's points
    // into it from the province before (3D, with the terrain's heights), and the province it
    // belongs to; an army boarding or landing whose border paths do not lead to its destination
    // adds a straight leg there. A first leg that ends where the unit stands (a route's
    // start) is no leg; the walk ends at a province that is no neighbour of the one before or
    // at a border without points.
    struct SLegs
    {
        std::vector<std::vector<CVector3>> _aPoints;
        std::vector<std::int32_t> _aiProvinces;
    };
    SLegs CollectArrowLegs(const CUnit& unit) const;
    // Whether the unit walks the leg that ends where it stands, which the arrow leaves out.
    static bool IsStandingLeg(const CUnit& unit);
    // x on the map, its seam crossed back.
    static float WrapX(float fX, std::int32_t iWidth);
    // Each point shifted by the map width when that brings it within half the map of the
    // segment's origin, so that a leg across the seam stays whole beside its province.
    static void KeepNearOrigin(std::vector<CVector3>& aPoints, float fOriginX, std::int32_t iWidth);

    // The selection marker ("selection_projection") under a selected unit, following it
    // from frame to frame; the answer to an order ("legal_selection_projection" or
    // "illegal_selection_projection") where the unit would stand in the target, kept until
    // its type's time is out. All of them lie in the ring scene under the province's object.
    void AddSelectionMarker(CUnit& unit);
    void RemoveSelectionMarker(CUnit& unit);
    void ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal);
    // Once a frame: the selection markers follow their units, finished order markers go.
    void UpdateMarkers();
    CProjection* GetSelectionMarker(const CUnit* pUnit) const;
    struct SOrderMarker
    {
        CProjection* _pMarker = nullptr;    // owned through the ring scene
        bool _bLegal = false;
        std::int32_t _iProvince = 0;
    };
    const std::vector<SOrderMarker>& GetOrderMarkers() const;
    // The unit whose model is the object, among the province's units; null for none.
    CUnit* FindUnitOfModel(const CProvince& province, const CGraphicsObject* pObject) const;

    CAnimatedUnitModel* GetModel(const CUnit* pUnit) const;
    // The model's type name for the unit.
    static CString GetModelName(const CUnit& unit);
    // The country of a tag; null for the null tag and an index outside the database.
    static CCountry* CountryOf(const CCountryTag& tag);
    // 0 idle, 1 moving, 2 attacking, 3 defending.
    static std::int32_t GetKind(const CUnit& unit);
    // The angle (radians about the vertical) the unit's model turns to: towards the next
    // province while it moves, its side's angle in battle, the siege gunners' while it
    // besieges, else the resting angle (an army pi, a fleet 5pi/4).
    static float GetFacing(const CUnit& unit);
    // The facing towards the head of the path: atan2(dy, dx) + pi/2 between the unit's map
    // positions in its location and the next province (the location's y less the next's).
    static float FaceNextProvince(const CUnit& unit);
    // A fleet's pitch and roll at its rocking time, in battle or not.
    static void GetRocking(float fTime, bool bInBattle, float& fPitch, float& fRoll);
    float GetDrawnFacing(const CUnit* pUnit) const;

    // The marker rows of a province, for the tests and the picking.
    struct SSlot
    {
        CUnit* _pUnit = nullptr;
        CUnitFlagMarker* _pMarker = nullptr;
    };
    struct SProvinceMarkers
    {
        std::map<CUnit*, std::int32_t> _kinds;          // listed units
        std::map<CUnit*, CUnitFlagMarker*> _markers;    // units holding a slot
        SSlot _aTable[_KINDS_][_SLOTS_];
    };
    const SProvinceMarkers* GetProvinceMarkers(std::int32_t iProvinceId) const;
    std::int32_t FindFreeMarkerSlot(const SProvinceMarkers& markers, std::int32_t iKind) const;
    void ArrangeUnitMarkers(std::int32_t iProvinceId, SProvinceMarkers& markers, std::int32_t iKind);

private:
    struct SModel
    {
        CAnimatedUnitModel* _pModel = nullptr;
        CString _sName;
        std::int32_t _iPlacedAt = -1;      // province id of its last placement
        std::int32_t _iPlacedKind = -1;    // the kind it was placed for
        std::int32_t _iOwnerIndex = -1;
        float _fFacing = 0.0f;             // the angle it is drawn with
        float _fTime = 0.0f;               // a fleet's seconds of rocking
        double _fLastClock = -1.0;         // the clock at the last pose; -1 before the first
        bool _bSmallArms = false;          // a fleet's fire shown for this battle
    };

    // At the unit slot of its kind in its province: a fleet in port at the port, a unit in
    // battle at its side's slot, any other at the unit position.
    void PlaceModel(CUnit& unit, SModel& model);
    // The facing and, for a fleet, the turn towards it and the rocking, by the clock.
    void Pose(CUnit& unit, SModel& model);
    // A fleet in battle shows the fire at its small-arms locators 1, 3, 5 ... up to the first
    // the model lacks.
    void ShowSmallArmsFire(SModel& model);
    void DestroyModel(SModel& model);
    // Clears the slot of the row that holds the marker.
    static void ClearSlot(SProvinceMarkers& markers, std::int32_t iKind, const CUnitFlagMarker* pMarker);

    struct SSelectionMarker
    {
        CProjection* _pMarker = nullptr;    // owned through the ring scene
        std::int32_t _iProvince = -1;       // placed on; -1 before the first placement
        float _fX = 0.0f;                   // the map point it stands on
        float _fY = 0.0f;
    };
    // A marker of the type on the province's record at the map point; null without one.
    // The rings of the selection and of an order's answer: where the arrows are, at every
    // height, under the flags that stand in for the units from high up.
    CScene& RingScene() const;
    CProjection* MakeMarker(const char* pType, std::int32_t iProvince, float fX, float fY);
    void PlaceMarker(CProjection& marker, std::int32_t iProvince, float fX, float fY);

    struct SArrow
    {
        CMoveArrow* _pArrow = nullptr;      // owned
        std::int32_t _iFinishedLegs = 0;    // legs ended since it was made
    };

    CGraphicalMap& _map;
    std::map<CUnit*, SModel> _models;
    std::map<CUnit*, SArrow> _arrows;
    std::map<CUnit*, std::int32_t> _keptFills;              // fills kept on deselection
    std::map<std::int32_t, SProvinceMarkers> _provinces;   // by province id
    std::map<CUnit*, std::int32_t> _markedAt;               // listed unit -> province id
    std::map<CUnit*, SSelectionMarker> _selectionMarkers;
    std::vector<SOrderMarker> _orderMarkers;
};

inline const std::vector<CMapUnitGraphics::SOrderMarker>& CMapUnitGraphics::GetOrderMarkers() const
{
    return _orderMarkers;
}
