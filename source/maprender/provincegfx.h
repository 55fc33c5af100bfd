// CProvinceGfx: the map's record of one province: its template, its province object (the
// parent of everything placed on the province), its two colours of the current map mode, and
// the objects that show the province's state: the town by culture, size and fortification,
// the capital, centre-of-trade and manufactory models, the harbour and blockade, the siege
// gun with its smoke and fire, the smoke of a looted province, the controller's flag and the
// floating texts. The province manager makes one per province that has an object and deletes
// them with the world; the graphical map hands them out by province id.
//
// Update runs once per frame: texts advance (queued ones one after another) and are dropped
// at once when the province leaves the view; of the province's units at most one model per
// state (moving, idle, attacking, defending) shows; the flag follows the controller at once,
// the slower models are looked at every 150 updates, the records' turns spread over those by
// their construction order. A province without a controller loses all its objects. The
// template's map-objects-changed flag (_bRebuild) is cleared at the end of every update of a
// controlled province. The siege smoke is made but kept hidden: the fire shows a siege.
//
// The objects belong to the scenes they were made in; the destructor deletes none.
#pragma once

#include <cstdint>

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/string.h"

class CAnimatedMapText;
class CAnimatedUnitModel;
class CGraphics;
class CGraphicsObject;
class CGraphicalMap;
class CLight;
class CMapPoint;
class CMapTextInfo;
class CProvince;
class CProvinceTemplate;
class CWavingFlag;

class CProvinceGfx
{
public:
    static constexpr std::int32_t _REFRESH_PERIOD_ = 150;
    static constexpr const char* _FALLBACK_CITY_ = "dozirori_city_1_1";

    // Both not owned; the colours are set by the map modes.
    CProvinceGfx(CProvinceTemplate* pTemplate, CGraphicsObject* pProvinceObject);
    ~CProvinceGfx();
    CProvinceGfx(const CProvinceGfx&) = delete;
    CProvinceGfx& operator=(const CProvinceGfx&) = delete;

    CProvinceTemplate* GetTemplate() const;
    CGraphicsObject* GetProvinceObject() const;
    std::int32_t GetProvinceId() const;
    std::uint32_t GetColor1() const;
    std::uint32_t GetColor2() const;
    void SetColor1(std::uint32_t iColor);
    void SetColor2(std::uint32_t iColor);

    // A floating text of the "animatedmaptext" type of that name over the province, shown
    // at once or queued; null when there is no such type.
    CAnimatedMapText* AddMapText(const CString& sTextType, CGraphicalMap& map, bool bQueued, const CMapTextInfo& info);
    // The same with the type's own text block holding the text.
    CAnimatedMapText* AddMapText(const CString& sTextType, CGraphicalMap& map, bool bQueued, const CString& sText);

    // Once per frame for a province the player has discovered; bFar: the camera is high
    // (ports show their fleets).
    void Update(CGraphics& graphics, CLight* pMapLight, CGraphicalMap& map, bool bFar);
    void RebuildFlag(const CCountryTag& tag, CGraphicalMap& map);
    void UpdateCityModels(CProvince& province, CGraphicalMap& map);
    void UpdateHarbour(CProvince& province, CGraphicalMap& map);
    CGraphicsObject* GetHarbourModel() const;
    CGraphicsObject* GetTradeModel() const;

    // The objects, for the tests and the picking.
    CGraphicsObject* GetCityModel() const { return _pCityModel; }
    CGraphicsObject* GetCapitalModel() const { return _pCapitalModel; }
    CGraphicsObject* GetBlockadeModel() const { return _pBlockadeModel; }
    CGraphicsObject* GetManufactoryModel() const { return _pManufactoryModel; }
    CAnimatedUnitModel* GetSiegeModel() const { return _pSiegeModel; }
    CGraphicsObject* GetLootedSmoke() const { return _pLootedSmoke; }
    CGraphicsObject* GetSiegeSmoke() const { return _pSiegeSmoke; }
    CGraphicsObject* GetSiegeFire() const { return _pSiegeFire; }
    CWavingFlag* GetFlag() const { return _pFlag; }
    const CCountryTag& GetFlagTag() const { return _FlagTag; }
    const CString& GetCityModelName() const { return _sCityModelName; }
    const CString& GetHarbourModelName() const { return _sHarbourModelName; }
    const CString& GetManufactoryModelName() const { return _sManufactoryModelName; }
    const CList<CAnimatedMapText*>& GetActiveTexts() const { return _ActiveTexts; }
    const CList<CAnimatedMapText*>& GetQueuedTexts() const { return _QueuedTexts; }
    std::int32_t GetRefreshCounter() const { return _iRefreshCounter; }
    std::int32_t GetCachedSizeLevel() const { return _iCachedSizeLevel; }
    std::int32_t GetCachedFortLevel() const { return _iCachedFortLevel; }
    // Records alive now.
    static std::int32_t GetLiveCount();
    // The town's rules: size level 1, 2 above 5000, 3 above 20000 (exact fixed-point
    // compares); fort level 1, 2 above 2, 3 above 4; the model's name; its turn in radians.
    static std::int32_t GetCitySizeLevel(const CFixedPoint& fSize);
    static std::int32_t GetFortLevelOf(std::int32_t iFortLevel);
    static CString GetCityModelName(const CString& sCulture, std::int32_t iSize, std::int32_t iFort, bool bColony);
    static float GetCityTurn(std::int32_t iProvinceId);

private:
    // At the template's point, standing on the terrain, raised by the nudge.
    void Place(CGraphicsObject* pObject, const CMapPoint& point, float fNudge, CGraphicalMap& map);
    void DestroyAll(CGraphicalMap& map);
    CAnimatedMapText* AddText(CAnimatedMapText* pText, CGraphicalMap& map, bool bQueued);
    void UpdateTexts(CGraphicalMap& map);
    void UpdateUnits(CProvince& province, CGraphicalMap& map, bool bFar);
    void UpdateEffects(CProvince& province, CGraphicalMap& map);

    std::uint32_t _iColor1;               // ARGB
    std::uint32_t _iColor2;
    CProvinceTemplate* _pTemplate;        // not owned
    CGraphicsObject* _pProvinceObject;    // not owned; in the province manager's object scene
    CList<CAnimatedMapText*> _ActiveTexts;
    CList<CAnimatedMapText*> _QueuedTexts;
    CWavingFlag* _pFlag;
    CGraphicsObject* _pCityModel;
    CGraphicsObject* _pHarbourModel;
    CGraphicsObject* _pCapitalModel;
    CGraphicsObject* _pTradeModel;
    CGraphicsObject* _pBlockadeModel;
    CAnimatedUnitModel* _pSiegeModel;
    CGraphicsObject* _pLootedSmoke;
    CGraphicsObject* _pSiegeSmoke;
    CGraphicsObject* _pSiegeFire;
    CCountryTag _FlagTag;
    CString _sCityModelName;
    CString _sHarbourModelName;
    CGraphicsObject* _pManufactoryModel;
    CString _sManufactoryModelName;
    std::int32_t _iCachedSizeLevel;
    std::int32_t _iCachedFortLevel;
    std::int32_t _iCachedCulture;
    std::int32_t _iCachedManufactory;
    std::int32_t _iRefreshCounter;
};

inline CProvinceTemplate* CProvinceGfx::GetTemplate() const { return _pTemplate; }
inline CGraphicsObject* CProvinceGfx::GetProvinceObject() const { return _pProvinceObject; }
inline std::uint32_t CProvinceGfx::GetColor1() const { return _iColor1; }
inline std::uint32_t CProvinceGfx::GetColor2() const { return _iColor2; }
inline void CProvinceGfx::SetColor1(std::uint32_t iColor) { _iColor1 = iColor; }
inline void CProvinceGfx::SetColor2(std::uint32_t iColor) { _iColor2 = iColor; }
inline CGraphicsObject* CProvinceGfx::GetHarbourModel() const { return _pHarbourModel; }
inline CGraphicsObject* CProvinceGfx::GetTradeModel() const { return _pTradeModel; }
