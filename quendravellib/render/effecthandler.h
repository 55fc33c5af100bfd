// CEffectHandler: the cache of the effects that graphics types load from effect files. A
// type asks by a key of its own and a file name and keeps the id (from 1 in load order; 0
// for none or failed); a key loads once, whatever file later calls name, and a failed key
// is tried again by the next call. The scene pass walks all effects to hand them the
// camera's matrices, and the device-loss code tells every effect about a reset.
// Effects made here share no parameters with one another. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/string.h"

class CEffect;
class CRenderDevice;

class CEffectHandler
{
public:
    CEffectHandler();
    CEffectHandler(const CEffectHandler&) = delete;
    CEffectHandler& operator=(const CEffectHandler&) = delete;
    virtual ~CEffectHandler();

    std::int32_t LoadEffect(const CString& sFileName, const CString& sKey, CRenderDevice* pDevice);
    // Null for 0 and any id outside 1 to the count.
    CEffect* GetEffect(std::int32_t iId) const;
    CEffect* GetEffectByKey(const CString& sKey);
    // The key of id index + 1; "Effect doesn't exist" outside the loaded range.
    CString GetEffectName(std::int32_t iIndex) const;
    std::vector<CEffect*> GetEffects() const;
    std::int32_t GetEffectCount() const;
    void OnLostDevice();
    void OnResetDevice();
    // Every effect released and forgotten (before the device goes).
    void ReleaseAll();

private:
    std::vector<CEffect*> _aEffects;       // id i at i - 1; a reference each
    std::vector<CString> _asKeys;          // id i at i - 1
    std::map<CString, std::int32_t> _ids;  // key -> id; 0: asked for, nothing loaded
    std::int32_t _iCount;
};

inline std::int32_t CEffectHandler::GetEffectCount() const { return _iCount; }
inline std::vector<CEffect*> CEffectHandler::GetEffects() const { return _aEffects; }
