// CProvinceGfx: the map's record of one province: its template, its province object (the
// parent of everything placed on the province) and its two colours of the current map mode.
// The province manager makes one per province that has an object and deletes them with the
// world; the graphical map hands them out by province id.
//
// The models the record shows (cities, harbours, flags, sieges, floating texts) and its
// per-frame work are not built yet: Update and the three rebuilds do nothing, and the model
// getters answer null.
#pragma once

#include <cstdint>

class CCountryTag;
class CGraphics;
class CGraphicsObject;
class CGraphicalMap;
class CLight;
class CProvince;
class CProvinceTemplate;

class CProvinceGfx
{
public:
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

    // Once per frame for a province the player has discovered; bFar: the camera is high.
    void Update(CGraphics& graphics, CLight* pMapLight, CGraphicalMap& map, bool bFar);
    void RebuildFlag(const CCountryTag& tag, std::int32_t iArgument);
    void UpdateCityModels(CProvince& province, std::int32_t iArgument);
    void UpdateHarbour(CProvince& province, std::int32_t iArgument);
    CGraphicsObject* GetHarbourModel() const;
    CGraphicsObject* GetTradeModel() const;

private:
    std::uint32_t _iColor1;               // ARGB
    std::uint32_t _iColor2;
    CProvinceTemplate* _pTemplate;        // not owned
    CGraphicsObject* _pProvinceObject;    // not owned; in the province manager's object scene
};

inline CProvinceTemplate* CProvinceGfx::GetTemplate() const { return _pTemplate; }
inline CGraphicsObject* CProvinceGfx::GetProvinceObject() const { return _pProvinceObject; }
inline std::uint32_t CProvinceGfx::GetColor1() const { return _iColor1; }
inline std::uint32_t CProvinceGfx::GetColor2() const { return _iColor2; }
inline void CProvinceGfx::SetColor1(std::uint32_t iColor) { _iColor1 = iColor; }
inline void CProvinceGfx::SetColor2(std::uint32_t iColor) { _iColor2 = iColor; }
