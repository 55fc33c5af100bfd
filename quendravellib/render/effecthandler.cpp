/*
 * Keeps loaded effects under a key and hands out ids counting from 1, with 0 for a failed load.
 * The effect list, the key list and the count grow together in LoadEffect and are emptied together
 * in ReleaseAll, so id n is found at index n - 1.
 */
#include "render/effecthandler.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/effect.h"
#include "render/effectloader.h"

CEffectHandler::CEffectHandler() : _iCount(0) {}

CEffectHandler::~CEffectHandler() { ReleaseAll(); }

void CEffectHandler::ReleaseAll()
{
    // The handler's references are given back before the list is cleared. Ids handed out earlier
    // lose their meaning, as numbering starts again at 1.
    for (CEffect* pEffect : _aEffects)
        pEffect->Release();
    _aEffects.clear();
    _asKeys.clear();
    _ids.clear();
    _iCount = 0;
}

std::int32_t CEffectHandler::LoadEffect(const CString& sFileName, const CString& sKey, CRenderDevice* pDevice)
{
    std::int32_t& iId = _ids[sKey];
    // A known key returns its id at once, whatever the file name or device.
    if (iId != 0)
        return iId;
    if (pDevice == nullptr)
        return 0;
    CString sErrors;
    bool bHasErrors = false;
    CEffect* pEffect = CEffectLoader::CreateEffectFromFile(*pDevice, sFileName, nullptr, sErrors, bHasErrors);
    if (pEffect == nullptr)
    {
        if (bHasErrors)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "D3DXCreateEffectFromFile failed for file: " << sFileName << " with error: " << sErrors << std::endl;
        else
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "D3DXCreateEffectFromFile failed for file: " << sFileName << ". Couldn't open file." << std::endl;
        // The entry for the key is still 0, so a later call tries the file again.
        return 0;
    }
    _aEffects.push_back(pEffect);
    ++_iCount;
    iId = _iCount;
    _asKeys.push_back(sKey);
    return _iCount;
}

CEffect* CEffectHandler::GetEffect(std::int32_t iId) const
{
    if (iId < 1 || iId > _iCount)
        return nullptr;
    return _aEffects[static_cast<std::size_t>(iId - 1)];
}

// A key that was not loaded gives id 0, which GetEffect answers with null.
CEffect* CEffectHandler::GetEffectByKey(const CString& sKey) { return GetEffect(_ids[sKey]); }

CString CEffectHandler::GetEffectName(std::int32_t iIndex) const
{
    // Takes an index from 0, not an id: the effect with id 1 has its key at index 0.
    if (iIndex < 0 || iIndex >= _iCount)
        return "Effect doesn't exist";
    return _asKeys[static_cast<std::size_t>(iIndex)];
}

void CEffectHandler::OnLostDevice()
{
    for (CEffect* pEffect : _aEffects)
        pEffect->OnLostDevice();
}

void CEffectHandler::OnResetDevice()
{
    for (CEffect* pEffect : _aEffects)
        pEffect->OnResetDevice();
}
