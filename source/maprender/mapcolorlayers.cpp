#include "maprender/mapcolorlayers.h"

CMapColorLayers::CMapColorLayers(CGraphics&, CProvinceManager&) : _pRecords(nullptr) {}

CMapColorLayers::~CMapColorLayers() = default;

void CMapColorLayers::SetProvinceRecords(const std::vector<CProvinceGfx*>* pRecords) { _pRecords = pRecords; }

void CMapColorLayers::Update() {}
