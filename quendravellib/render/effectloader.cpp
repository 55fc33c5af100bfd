/*
 * Turns an effect file into a device effect in three steps, read, parse and build, and stops at
 * the first that fails.
 */
#include "render/effectloader.h"

#include <vector>

#include "render/effect.h"
#include "render/effectdescription.h"
#include "render/renderdevice.h"
#include "render/textureloader.h"

CEffect* CEffectLoader::CreateEffectFromFile(CRenderDevice& device, const CString& sPath,
                                             CEffectParameters* pSharedParameters, CString& sErrors, bool& bHasErrors)
{
    bHasErrors = false;
    std::vector<std::uint8_t> aBytes;
    CString sReadError;
    // The reason for a failed read stays in a local, so sErrors is left untouched and bHasErrors
    // stays false.
    if (!CTextureLoader::ReadFile(sPath, aBytes, sReadError))
        return nullptr;
    CEffectDescription description;
    if (!description.Parse(reinterpret_cast<const char*>(aBytes.data()), aBytes.size(), sErrors))
    {
        bHasErrors = true;
        return nullptr;
    }
    CEffect* pEffect = device.CreateEffect(description, pSharedParameters, sErrors);
    bHasErrors = pEffect == nullptr;
    return pEffect;
}
