#include "maprender/provincegfx.h"

#include "map/provincetemplate.h"

CProvinceGfx::CProvinceGfx(CProvinceTemplate* pTemplate, CGraphicsObject* pProvinceObject)
    : _iColor1(0), _iColor2(0), _pTemplate(pTemplate), _pProvinceObject(pProvinceObject)
{
}

CProvinceGfx::~CProvinceGfx() = default;

std::int32_t CProvinceGfx::GetProvinceId() const { return _pTemplate->GetId(); }

void CProvinceGfx::Update(CGraphics&, CLight*, CGraphicalMap&, bool) {}

void CProvinceGfx::RebuildFlag(const CCountryTag&, std::int32_t) {}

void CProvinceGfx::UpdateCityModels(CProvince&, std::int32_t) {}

void CProvinceGfx::UpdateHarbour(CProvince&, std::int32_t) {}

CGraphicsObject* CProvinceGfx::GetHarbourModel() const { return nullptr; }

CGraphicsObject* CProvinceGfx::GetTradeModel() const { return nullptr; }
