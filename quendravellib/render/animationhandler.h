// CAnimationHandler: the cache of the animation controllers of the animation files (.x) of
// a folder, keyed by the file name without its folder; ids from 1 in load order, 0 for
// none or failed (tried again by the next load of the key). The files are read by the
// installed animation loader, the X file one unless another is set. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/string.h"

class CAnimationController;
class CAnimationLoader;
class CGraphicsSettings;
class CRenderDevice;

class CAnimationHandler
{
public:
    CAnimationHandler();
    CAnimationHandler(const CAnimationHandler&) = delete;
    CAnimationHandler& operator=(const CAnimationHandler&) = delete;
    virtual ~CAnimationHandler();

    void SetDevice(CRenderDevice* pDevice, CGraphicsSettings* pSettings);
    // Takes the loader; null restores the X file loader.
    void SetLoader(CAnimationLoader* pLoader);
    // Every file of the folder whose name ends in ".x" and, with prefixes, starts with one.
    void LoadAnimations(const CString& sFolder, const std::vector<CString>& asPrefixes);
    std::int32_t LoadAnimation(const CString& sPath);
    CAnimationController* GetAnimation(std::int32_t iId) const;
    CAnimationController* GetAnimationByKey(const CString& sFileName);
    // The key of id index + 1; "Animation doesn't exist" outside the loaded range.
    CString GetAnimationName(std::int32_t iIndex) const;
    std::int32_t GetAnimationCount() const;

    // The part of a path after its last backslash, else after its last slash, else all.
    static CString KeyOfPath(const CString& sPath);

private:
    std::vector<CAnimationController*> _aControllers;   // owned
    std::vector<CString> _asKeys;
    std::map<CString, std::int32_t> _ids;
    std::int32_t _iCount;
    CRenderDevice* _pDevice;             // not owned
    CGraphicsSettings* _pSettings;       // not owned
    std::vector<CString> _asPrefixes;    // of the last folder load
    CAnimationLoader* _pLoader;          // owned, never null
};

inline std::int32_t CAnimationHandler::GetAnimationCount() const { return _iCount; }
