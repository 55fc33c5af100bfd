// CEffectLoader: makes an effect from an effect file (.fx) in the engine's own form: the
// file is read, its description parsed, and the device builds its programs. A file that
// cannot be read gives no error text (the caller reports it as missing); a description or
// a program that fails gives the reason in the error text.
#pragma once

#include "foundation/string.h"

class CEffect;
class CEffectParameters;
class CRenderDevice;

class CEffectLoader
{
public:
    // Null on failure; bHasErrors tells whether sErrors holds the reason.
    static CEffect* CreateEffectFromFile(CRenderDevice& device, const CString& sPath,
                                         CEffectParameters* pSharedParameters, CString& sErrors, bool& bHasErrors);
};
