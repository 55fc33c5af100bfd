// CMapColorLayers: the textures that carry every province's two map colours to the terrain
// shaders. The province manager makes it with itself and hands it the record list at once
// and again whenever the map mode's colours change. The layers are not drawn yet: it keeps
// the list and its Update does nothing.
#pragma once

#include <vector>

class CGraphics;
class CProvinceGfx;
class CProvinceManager;

class CMapColorLayers
{
public:
    CMapColorLayers(CGraphics& graphics, CProvinceManager& manager);
    ~CMapColorLayers();

    // Not owned; indexed by province id, null entries where a province has no record.
    void SetProvinceRecords(const std::vector<CProvinceGfx*>* pRecords);
    const std::vector<CProvinceGfx*>* GetProvinceRecords() const;
    void Update();

private:
    const std::vector<CProvinceGfx*>* _pRecords;   // the manager's list; not owned
};

inline const std::vector<CProvinceGfx*>* CMapColorLayers::GetProvinceRecords() const { return _pRecords; }
