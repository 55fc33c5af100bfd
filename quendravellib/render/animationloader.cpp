#include "render/animationloader.h"

CAnimationLoader::~CAnimationLoader() = default;

CAnimationController* CNullAnimationLoader::LoadController(const CString&, CRenderDevice*, CGraphicsSettings*)
{
    return nullptr;
}
