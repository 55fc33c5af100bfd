// CAnimationLoader: reads the animation controller of an animation file (.x). The mesh
// subsystem installs its reader; until then the null loader reads nothing, so every
// animation load fails quietly and the animated types play nothing.
#pragma once

#include "foundation/string.h"

class CAnimationController;
class CGraphicsSettings;
class CRenderDevice;

class CAnimationLoader
{
public:
    virtual ~CAnimationLoader();
    // The file's controller, or null; the frame hierarchy the file holds is not kept.
    virtual CAnimationController* LoadController(const CString& sPath, CRenderDevice* pDevice,
                                                 CGraphicsSettings* pSettings) = 0;
};

class CNullAnimationLoader : public CAnimationLoader
{
public:
    CAnimationController* LoadController(const CString& sPath, CRenderDevice* pDevice,
                                         CGraphicsSettings* pSettings) override;
};
