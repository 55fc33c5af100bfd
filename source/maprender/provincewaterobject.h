// CProvinceWaterObject: the province object of a sea zone. It has no geometry of its own to
// pick (a click on the sea finds the ground under the cursor instead) and stands 0.3 above
// the map plane at the sea zone's centre pixel, so that what is placed on the sea zone (the
// fleets) hangs below it. Its view test is the in-view flag the update pass sets.
#pragma once

#include "maprender/provinceobject.h"

class CProvinceWaterObject : public CProvinceObject
{
public:
    CProvinceWaterObject(CObjectType* pType, CGraphics* pGraphics, const CIntPoint& position, std::int32_t iProvinceId);
    ~CProvinceWaterObject() override;

    bool IsInView(CRenderView* pView) override;

    // The water objects alive.
    static std::int32_t GetInstanceCount();

private:
    static inline std::int32_t s_iInstances = 0;
};
