#include "gui/qevgraphics.h"

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "maprender/flagtype.h"
#include "maprender/maskedshieldtype.h"
#include "maprender/projection.h"
#include "maprender/projectiontype.h"
#include "maprender/provincetype.h"
#include "maprender/qevbitmapfonttype.h"
#include "maprender/wavingflag.h"
#include "render/scene.h"

CQevGraphics::CQevGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem)
    : CGraphics(pWindow, pSettings, pRenderSystem), _FlagAtlas(CFlagAtlas::_FLAG_SIZE_, CFlagAtlas::_FLAG_SIZE_)
{
}

CQevGraphics::~CQevGraphics() = default;

CPersistent* CQevGraphics::CreateType(CPersistentReader& reader, std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case _KEYWORD_MASKEDSHIELDTYPE_: return new CMaskedShieldType(this, &_FlagAtlas);
    case _KEYWORD_BITMAPFONT_: return new CQevBitmapFontType(this, &_FlagAtlas);
    case _KEYWORD_PROVINCETYPE_: return new CProvinceType(this);
    case _KEYWORD_FLAGTYPE_: return new CFlagType(this);
    case _KEYWORD_PROVINCEWATERTYPE_: return new CProvinceWaterType(this);
    case _KEYWORD_PROJECTIONTYPE_: return new CProjectionType(this);
    default: return CGraphics::CreateType(reader, iKeyword);
    }
}

void CQevGraphics::LoadFlags()
{
    if (GetDevice() == nullptr)
        return;
    if (const CCountryDatabase* pCountries = PeekCountryDatabase())
        _FlagAtlas.Load(_FLAG_FOLDER_, *pCountries, *GetDevice());
    else
        _FlagAtlas.Build({}, *GetDevice());
}

template <typename T>
T* CQevGraphics::FindGameType(const CString& sTypeName) const
{
    T* pType = dynamic_cast<T*>(GetObjectType(sTypeName));
    if (pType == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No object type named " << sTypeName << " of this kind"
                                                    << std::endl;
    return pType;
}

CWavingFlag* CQevGraphics::CreateWavingFlag(CScene* pScene, const CString& sTypeName, const CCountryTag& country)
{
    CFlagType* pType = FindGameType<CFlagType>(sTypeName);
    if (pType == nullptr)
        return nullptr;
    CWavingFlag* pFlag = new CWavingFlag(this, country, pType, &_FlagAtlas);
    if (pScene != nullptr)
        pScene->AddObject(pFlag);
    return pFlag;
}

CProjection* CQevGraphics::CreateProjection(const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget)
{
    CProjectionType* pType = FindGameType<CProjectionType>(sTypeName);
    if (pType == nullptr)
        return nullptr;
    CProjection* pProjection = new CProjection(pType, pTarget);
    if (pScene != nullptr)
        pScene->AddObject(pProjection);
    return pProjection;
}

CQevGraphics* GetQevGraphics() { return dynamic_cast<CQevGraphics*>(g_pGraphics); }
