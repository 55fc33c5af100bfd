/*
 * Draws the loading screens and supplies the game's own graphics types, flags and markers. The
 * constructor loads the pictures; ShowLoadingScreen looks up the font on its first call, then
 * DrawLoadingScreen draws and presents a whole frame by itself. LoadFlags fills the flag atlas and
 * reports its progress through that same loading screen. The types and flags made here receive a
 * pointer to the atlas, a member of this object, so they must not use it after this object is
 * gone.
 */
#include "gui/qevgraphics.h"

#include "maprender/animatedunitmodel.h"

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "maprender/flagtype.h"
#include "maprender/maskedshieldtype.h"
#include "maprender/projection.h"
#include "maprender/projectiontype.h"
#include "maprender/provincetype.h"
#include "maprender/qevbitmapfonttype.h"
#include "maprender/wavingflag.h"
#include "foundation/logchannel.h"
#include "render/devicetexture.h"
#include "render/devicetypes.h"
#include "render/materialinfo.h"
#include "render/matrix4.h"
#include "render/renderdevice.h"
#include "render/scene.h"
#include "render/textureloader.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

// The index starts at 0, so the first picture shows until a call advances; -1 means that no
// picture has been shown yet.
CQevGraphics::CQevGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem)
    : CGraphics(pWindow, pSettings, pRenderSystem),
      _FlagAtlas(CFlagAtlas::_FLAG_SIZE_, CFlagAtlas::_FLAG_SIZE_),
      _pLoadingFont(nullptr),
      _bLoadingFontLooked(false),
      _iLoadingScreenIndex(0),
      _iShownLoadingScreen(-1)
{
    LoadLoadingScreens();
}

CQevGraphics::~CQevGraphics()
{
    // Entries that failed to load or were released earlier are null and skipped.
    for (CDeviceTexture*& pTexture : _apLoadingScreens)
        if (pTexture != nullptr)
        {
            pTexture->Release();
            pTexture = nullptr;
        }
}

void CQevGraphics::LoadLoadingScreens()
{
    _asLoadingScreenNames = GetSystemFactory()->GetFiles(CString(_LOADING_SCREEN_FOLDER_), CString(".dds"));
    // Names and textures are parallel lists of equal length. The null entries are made before the
    // device check, so without a device the names are still known and HasLoadingScreen answers
    // false for each index.
    _apLoadingScreens.assign(_asLoadingScreenNames.size(), nullptr);
    if (GetDevice() == nullptr)
        return;
    for (std::size_t i = 0; i < _asLoadingScreenNames.size(); ++i)
    {
        const CString sPath = CString(_LOADING_SCREEN_FOLDER_) + "/" + _asLoadingScreenNames[i];
        CTextureLoader::SImageInfo info;
        CString sError;
        _apLoadingScreens[i] = CTextureLoader::CreateTextureFromFile(*GetDevice(), sPath, false, info, sError);
        if (_apLoadingScreens[i] == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Loading screen " << sPath << " not loaded: " << sError << std::endl;
    }
}

bool CQevGraphics::HasLoadingScreen(std::size_t iIndex) const
{
    return iIndex < _apLoadingScreens.size() && _apLoadingScreens[iIndex] != nullptr;
}

void CQevGraphics::ShowLoadingScreen(const CString& sText, bool bDraw, bool bAdvance)
{
    if (!_bLoadingFontLooked)
    {
        // The flag, not the pointer, records the look-up, so a missing font is logged once and not
        // searched for again. The font must therefore be available before the first call, even one
        // that doesn't draw.
        _bLoadingFontLooked = true;
        _pLoadingFont = GetFont(CString(_LOADING_FONT_));
        if (_pLoadingFont == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "No font " << _LOADING_FONT_ << ": the loading screens show no text." << std::endl;
    }
    // Without drawing, the text only goes to the font, which lays out nothing on screen.
    if (!bDraw || GetDevice() == nullptr)
        return;
    DrawLoadingScreen(sText, bAdvance);
}

void CQevGraphics::DrawLoadingScreen(const CString& sText, bool bAdvance)
{
    const std::int32_t iCount = static_cast<std::int32_t>(_apLoadingScreens.size());
    if (bAdvance)
    {
        ++_iLoadingScreenIndex;
        // Three pictures go 0, 1, 2 and then stay at 2. With no pictures the limit is -1, which
        // the next check lifts back to 0.
        if (_iLoadingScreenIndex >= iCount)
            _iLoadingScreenIndex = iCount - 1;
        if (_iLoadingScreenIndex < 0)
            _iLoadingScreenIndex = 0;
    }
    CRenderDevice& device = *GetDevice();
    const CMatrix4 identity;
    device.SetTransform(_TS_WORLD_, identity);
    device.SetTransform(_TS_VIEW_, identity);
    // The projection is centred on the origin: x runs from -512 to 512 and y from -384 to 384,
    // whatever the real screen size.
    device.SetTransform(_TS_PROJECTION_, CMatrix4::OrthoLH(1024.0f, 768.0f, 0.0f, 1.0f));
    BeginFrame(false);
    Clear();
    _iShownLoadingScreen = -1;
    CDeviceTexture* pTexture = nullptr;
    if (iCount > 0)
    {
        std::int32_t iIndex = _iLoadingScreenIndex;
        // Looks forward from the current index, wrapping round. With three pictures of which only
        // the first is left, index 2 is null and the search ends at 0. The count bounds the loop
        // when all are null; pTexture is then null and the shown index stays -1.
        for (std::int32_t iLooked = 0; iLooked < iCount && _apLoadingScreens[iIndex] == nullptr; ++iLooked)
            iIndex = (iIndex + 1) % iCount;
        pTexture = _apLoadingScreens[iIndex];
        if (pTexture != nullptr)
            _iShownLoadingScreen = iIndex;
    }
    device.SetTexture(0, pTexture);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
    // The colour comes from the texture alone, so the vertices need no colour of their own.
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG1_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    struct SVertex
    {
        float x, y, z, u, v;
    };
    // The vertex format declared below is three position floats and one texture pair, 12 + 8 = 20
    // bytes; padding or an extra field would make the device misread the vertices.
    static_assert(sizeof(SVertex) == 20);
    // The quad is 1024 square but only 768 of its height is in view, so the top and bottom eighths
    // of the picture are cut off: y 384 falls on v = (512 - 384) / 1024 = 0.125.
    const SVertex aQuad[4] = {{-512.0f, -512.0f, 0.5f, 0.0f, 1.0f},
                              {512.0f, -512.0f, 0.5f, 1.0f, 1.0f},
                              {512.0f, 512.0f, 0.5f, 1.0f, 0.0f},
                              {-512.0f, 512.0f, 0.5f, 0.0f, 0.0f}};
    device.SetFVF(_FVF_XYZ_ | _FVF_TEX1_);
    device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aQuad, sizeof(SVertex));
    // Unbound so that no later draw picks up the picture from this stage.
    device.SetTexture(0, nullptr);
    // Drawn after the picture with depth testing still off, so the text lands on top. On a screen
    // 768 high the band runs from 660 to 760.
    if (_pLoadingFont != nullptr)
    {
        const CIntPair screen = GetScreenSize();
        CIntPair reference;
        // Centred in a band at the foot of the screen.
        _pLoadingFont->DrawScreenText(sText, 2, 0, CIntPair(0, screen.y - 108), CIntPair(screen.x, 100), 0, 0,
                                      reference);
    }
    device.SetRenderState(_RS_ZENABLE_, 1);
    EndFrame();
    // The loading goes on without a frame until the next step: the window shows this now.
    PresentNow();
}

void CQevGraphics::ReleaseLoadingScreens()
{
    // Starts at 1 to keep the first picture. The lists keep their length, so the current index
    // stays valid and drawing wraps round to picture 0.
    for (std::size_t i = 1; i < _apLoadingScreens.size(); ++i)
    {
        if (_apLoadingScreens[i] != nullptr)
            _apLoadingScreens[i]->Release();
        // Nulled so that neither the destructor nor a second call releases it again.
        _apLoadingScreens[i] = nullptr;
        _asLoadingScreenNames[i] = CString();
    }
}

// The game's keywords are tried first, which is how its bitmap font replaces the engine's;
// anything else goes to the base. The atlas may still be empty here, since the types get its
// address and not its contents.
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
    // Shown in the band of the loading screen as the other loading steps are.
    const auto showText = [this](const char* pKey) {
        // Drawn without advancing, so the picture stays the same while the text changes.
        ShowLoadingScreen(CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()),
                          true, false);
    };
    if (const CCountryDatabase* pCountries = PeekCountryDatabase())
        _FlagAtlas.Load(_FLAG_FOLDER_, *pCountries, *GetDevice(), showText);
    else
        _FlagAtlas.Build({}, *GetDevice());
}

// The cast gives null both for an unknown name and for a type of another class, so one check and
// one log line cover both.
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
    // A null scene is allowed: the flag is then returned without being added to one.
    if (pScene != nullptr)
        pScene->AddObject(pFlag);
    return pFlag;
}

CAnimatedUnitModel* CQevGraphics::CreateAnimatedUnitModel(const CString& sModelName, CScene* pScene,
                                                         CScene* pMarkerScene)
{
    // The leading :: picks the free function; without it the name would find this member, which
    // hides it. The two functions below rely on the same.
    return ::CreateAnimatedUnitModel(*this, sModelName, pScene, pMarkerScene, &_FlagAtlas);
}

CAnimatedUnitModel2* CQevGraphics::CreateAnimatedUnitModel2(CSelectable* pOwner, const CString& sModelName,
                                                           CScene* pScene, CScene* pMarkerScene)
{
    return ::CreateAnimatedUnitModel2(*this, pOwner, sModelName, pScene, pMarkerScene);
}

CProjection* CQevGraphics::CreateProjection(const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget)
{
    return ::CreateProjection(*this, sTypeName, pScene, pTarget);
}

// The cast also answers null when g_pGraphics itself is null, so callers need to check just the
// result.
CQevGraphics* GetQevGraphics() { return dynamic_cast<CQevGraphics*>(g_pGraphics); }
