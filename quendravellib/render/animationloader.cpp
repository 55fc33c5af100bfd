/*
 * Turns an animation file into a controller with its first set already enabled. LoadController
 * reads the file into a local CXFile, and CreateController builds the controller from its frames
 * and sets. The caller owns the result and gets null when the file is absent or refused.
 */
#include "render/animationloader.h"

#include <algorithm>
#include <memory>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/animationcontroller.h"
#include "render/keyframeset.h"
#include "render/xfile.h"
#include "shell/systemfactory.h"

CAnimationLoader::~CAnimationLoader() = default;

CAnimationController* CNullAnimationLoader::LoadController(const CString&, CRenderDevice*, CGraphicsSettings*)
{
    return nullptr;
}

namespace
{
// Counts the whole tree, not just the roots: one root with two childless children gives 3.
std::uint32_t CountFrames(const std::vector<std::unique_ptr<SXFrame>>& aFrames)
{
    std::uint32_t iCount = 0;
    for (const std::unique_ptr<SXFrame>& pFrame : aFrames)
        iCount += 1 + CountFrames(pFrame->_aChildren);
    return iCount;
}
}

CAnimationController* CXFileAnimationLoader::CreateController(const CXFile& file)
{
    const std::vector<SXAnimationSet>& aSets = file.GetAnimationSets();
    // At least one output is asked for, even when the file has no frames.
    CAnimationController* pController = new CAnimationController(
        std::max<std::uint32_t>(1, CountFrames(file.GetFrames())), static_cast<std::uint32_t>(aSets.size()), 2, 32);
    for (const SXAnimationSet& set : aSets)
        pController->RegisterAnimationSet(std::make_shared<const CKeyframedAnimationSet>(set, file.GetTicksPerSecond()));
    // A file without sets still gives a controller, but no set is put on track 0.
    if (pController->GetNumAnimationSets() > 0)
    {
        pController->SetTrackAnimationSet(0, pController->GetAnimationSet(0));
        pController->SetTrackEnable(0, true);
    }
    return pController;
}

CAnimationController* CXFileAnimationLoader::LoadController(const CString& sPath, CRenderDevice*, CGraphicsSettings*)
{
    // A file that is not there is no error here: the cache tries the key again later.
    if (!GetSystemFactory()->FileExists(sPath))
        return nullptr;
    CXFile file;
    CString sError;
    if (!file.Load(sPath, sError))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Couldn't read animation file: " << sPath << ": " << sError << std::endl;
        return nullptr;
    }
    return CreateController(file);
}
