/*
 * Loads animation controllers once per file name and hands them out by number. LoadAnimations
 * filters a folder's files and passes the matching ones to LoadAnimation, which asks the loader
 * and appends to two parallel lists. Id n sits at position n - 1 in both, and nothing is removed
 * before destruction, so an id stays valid for the handler's life.
 */
#include "render/animationhandler.h"

#include "render/animationcontroller.h"
#include "render/animationloader.h"
#include "shell/systemfactory.h"

CAnimationHandler::CAnimationHandler()
    : _iCount(0), _pDevice(nullptr), _pSettings(nullptr), _pLoader(new CXFileAnimationLoader())
{
}

CAnimationHandler::~CAnimationHandler()
{
    for (CAnimationController* pController : _aControllers)
        delete pController;
    _aControllers.clear();
    _asKeys.clear();
    _ids.clear();
    delete _pLoader;
}

// Only loads made after this call are given these pointers, so it belongs before LoadAnimations.
void CAnimationHandler::SetDevice(CRenderDevice* pDevice, CGraphicsSettings* pSettings)
{
    _pDevice = pDevice;
    _pSettings = pSettings;
}

void CAnimationHandler::SetLoader(CAnimationLoader* pLoader)
{
    delete _pLoader;
    _pLoader = pLoader != nullptr ? pLoader : new CXFileAnimationLoader();
}

CString CAnimationHandler::KeyOfPath(const CString& sPath)
{
    const std::string& sText = sPath.ToStdString();
    std::size_t iAt = sText.rfind('\\');
    if (iAt == std::string::npos)
        iAt = sText.rfind('/');
    return iAt == std::string::npos ? sPath : CString(sText.substr(iAt + 1));
}

void CAnimationHandler::LoadAnimations(const CString& sFolder, const std::vector<CString>& asPrefixes)
{
    _asPrefixes = asPrefixes;
    for (const CString& sName : GetSystemFactory()->GetFiles(sFolder, CString()))
    {
        const CString sPath = sFolder + "/" + sName;
        const std::size_t iLength = sPath.Length();
        if (iLength < 2 || sPath.SubString(iLength - 2, iLength) != ".x")
            continue;
        if (_asPrefixes.empty())
        {
            LoadAnimation(sPath);
            continue;
        }
        for (const CString& sPrefix : _asPrefixes)
        {
            if (sName.SubString(0, sPrefix.Length()) == sPrefix && sName.Length() >= sPrefix.Length())
            {
                LoadAnimation(sPath);
                // One match is enough: with the prefixes "wa" and "walk", walk.x is passed on
                // once.
                break;
            }
        }
    }
}

std::int32_t CAnimationHandler::LoadAnimation(const CString& sPath)
{
    const CString sKey = KeyOfPath(sPath);
    // The lookup creates a missing entry with 0, and the reference stays valid because map entries
    // do not move. Paths with the same file name share the entry, so the second gets the first
    // one's id.
    std::int32_t& iId = _ids[sKey];
    if (iId != 0)
        return iId;
    CAnimationController* pController = _pLoader->LoadController(sPath, _pDevice, _pSettings);
    if (pController == nullptr)
        return 0;
    _aControllers.push_back(pController);
    ++_iCount;
    iId = _iCount;
    _asKeys.push_back(sKey);
    return _iCount;
}

CAnimationController* CAnimationHandler::GetAnimation(std::int32_t iId) const
{
    if (iId < 1 || iId > _iCount)
        return nullptr;
    return _aControllers[static_cast<std::size_t>(iId - 1)];
}

// An unknown name gains an entry with id 0, which yields null here and does not keep a later
// LoadAnimation from reading the file.
CAnimationController* CAnimationHandler::GetAnimationByKey(const CString& sFileName) { return GetAnimation(_ids[sFileName]); }

CString CAnimationHandler::GetAnimationName(std::int32_t iIndex) const
{
    if (iIndex < 0 || iIndex >= _iCount)
        return "Animation doesn't exist";
    return _asKeys[static_cast<std::size_t>(iIndex)];
}
