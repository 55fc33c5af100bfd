// CAnimationLoader: reads the animation controller of an animation file (.x). The X file
// loader is the one the animation cache uses; the null loader reads nothing.
#pragma once

#include "foundation/string.h"

class CAnimationController;
class CGraphicsSettings;
class CRenderDevice;
class CXFile;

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

// Reads the file with CXFile; a file that exists but is refused is logged with the reason.
class CXFileAnimationLoader : public CAnimationLoader
{
public:
    CAnimationController* LoadController(const CString& sPath, CRenderDevice* pDevice,
                                         CGraphicsSettings* pSettings) override;

    // A controller of every set of the file, in file order, with room for its frames as
    // outputs, its sets, 2 tracks and 32 events; the first set plays on track 0.
    static CAnimationController* CreateController(const CXFile& file);
};
