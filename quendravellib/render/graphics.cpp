// The graphics object: construction and destruction, the type registries, the objects
// made and released through it and the timed objects. The frame cycle and device loss are
// in graphicsframe.cpp, the scene and screen passes in graphicspasses.cpp, the type files
// and the type factory in graphicstypefiles.cpp, picking in graphicspicking.cpp, the shadow
// map in graphicsshadows.cpp.
#include "render/graphics.h"

#include <algorithm>

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/animatedunitmodelbase.h"
#include "render/bitmapfonttype.h"
#include "render/devicebuffer.h"
#include "render/deviceresource.h"
#include "render/light.h"
#include "render/lighttype.h"
#include "render/linegraphobject.h"
#include "render/materialinfo.h"
#include "render/objecttype.h"
#include "render/piechartobject.h"
#include "render/renderdevice.h"
#include "render/rendersystem.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/spritetype.h"
#include "render/textspritetype.h"
#include "shell/clock.h"
#include "shell/graphicssettings.h"
#include "shell/systemfactory.h"

// Set at the start of the constructor and nulled at the very end of the destructor, so it is still
// valid while the destructors called from there run. A constructor that fails to create the device
// nulls it before it throws.
CGraphics* g_pGraphics = nullptr;

namespace
{
// Narrows to 16 bits without a check: 1920 x 1080 passes unchanged, but a side of 70000 would come
// out as 4464 (70000 - 65536). Callers must pass sizes from 0 to 65535.
CPoint16Value SizeOf(const CIntPair& size)
{
    return CPoint16Value{static_cast<std::uint16_t>(size.x), static_cast<std::uint16_t>(size.y)};
}

void LogUnknownType(const char* pRegistry, const CString& sName)
{
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "No " << pRegistry << " named \"" << sName << "\"."
                                                            << std::endl;
}
}

// Scans in the order of registration, so with two entries of one name the earlier wins. The adders
// that do not check for duplicates leave the later entry listed and deleted with its registry, but
// out of reach by name.
template <typename T>
T* CGraphics::FindFirst(const CRegistry<T>& registry, const CString& sName)
{
    for (const auto& entry : registry)
        if (entry.first == sName)
            return entry.second;
    return nullptr;
}

// Takes ownership of the render system: the destructor deletes it, and so does the failure path
// below. The settings are only kept as a pointer and must outlive this object.
CGraphics::CGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem)
    : _hWnd(pWindow),
      _PickX(0.0f),
      _PickY(0.0f),
      _pD3D(pRenderSystem),
      _pDevice(nullptr),
      _Adapter(0),
      _RedBits(0),
      _GreenBits(0),
      _BlueBits(0),
      _AlphaBits(0),
      _BytesPerPixel(0),
      _ReservedFlags{false, false, false},
      _Fps(0.0f),
      _FullScreen(pSettings->IsFullScreen()),
      _pEffectPool(nullptr),
      _AmbientColor{0.0f, 0.0f, 0.0f, 0.0f},
      _ScreenRoot(SizeOf(pSettings->GetResolution())),
      _OverlayRoot(SizeOf(pSettings->GetResolution())),
      _Wireframe(false),
      _pSettings(pSettings),
      _ShadowsSupported(false),
      _pShadowTexture(nullptr),
      _pShadowDepthSurface(nullptr),
      _pShadowEffect(nullptr),
      _LightFactors{0.0f, 0.0f},
      _LoadingScreenShown(false),
      _LoadingBarLeft(0),
      _LoadingBarBottom(0),
      _LoadingBarHeight(0),
      _LoadingBarColor(0),
      _pLoadingScene(nullptr),
      _pLoadingView(nullptr),
      _pLoadingScreen(nullptr),
      _pMainView(nullptr),
      _pCurrentView(nullptr),
      _FrameCount(0),
      _DeviceOk(true),
      _DeviceWasReset(false),
      _pClock(nullptr),
      _aiFpsCount{0, 0, 0},
      _aiFpsLast{0, 0, 0},
      _bBackBufferAcquired(false)
{
    g_pGraphics = this;
    const CIntPair desktop = _pD3D->GetDesktopSize();
    _pClock = GetSystemFactory()->CreateClock();
    if (_pClock != nullptr)
        _pClock->Start();

    _pSettings->BuildDisplayModeList(_pD3D->GetDisplayModes());
    // From here on the validated size counts, not the raw setting: it goes into the full-screen
    // back buffer, the log, the main view and the size handed to GUI instances.
    _ScreenSize = _pSettings->ValidateResolution(_pSettings->GetResolution());

    _PresentParameters = SPresentParameters();
    _PresentParameters._pDeviceWindow = pWindow;
    _PresentParameters._iBackBufferCount = 1;
    _PresentParameters._eSwapEffect = _SWAP_DISCARD_;
    _PresentParameters._iFlags = _PRESENT_DISCARD_DEPTHSTENCIL_;
    _PresentParameters._bEnableAutoDepthStencil = true;
    _PresentParameters._eAutoDepthStencilFormat = _FMT_D24X8_;
    _PresentParameters._eBackBufferFormat = _FMT_A8R8G8B8_;
    if (_FullScreen)
    {
        _PresentParameters._bWindowed = false;
        _PresentParameters._iBackBufferWidth = static_cast<std::uint32_t>(_ScreenSize.x);
        _PresentParameters._iBackBufferHeight = static_cast<std::uint32_t>(_ScreenSize.y);
        _PresentParameters._iFullScreenRefreshRate = static_cast<std::uint32_t>(_pSettings->GetRefreshRate());
    }
    else
        _PresentParameters._bWindowed = true;
    _PresentParameters._iPresentationInterval =
        _pSettings->GetVsync() ? _PRESENT_INTERVAL_ONE_ : _PRESENT_INTERVAL_IMMEDIATE_;
    const CGraphicsSettings::SMultisampleRecord& multisample = _pSettings->GetMultisampleRecord();
    // The setting only switches multisampling on, at 2 or more; the sample count and quality that
    // reach the device come from the support record.
    if (_pSettings->GetMultisampling() >= 2 && multisample._bSupported)
    {
        _PresentParameters._iMultiSampleType = multisample._iSamples;
        _PresentParameters._iMultiSampleQuality = multisample._iMaxQuality;
    }

    _Adapter = static_cast<std::uint32_t>(_pSettings->GetAdapter());
    {
        CLogStream log(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_);
        log << "Creating device with: VERTEX_PROCESSING_HARDWARE\n";
        if (_FullScreen)
            log << "\tFullscreen=yes\n" << "\tRefreshRate=" << _pSettings->GetRefreshRate() << "\n";
        else
            log << "\tFullscreen=no\n";
        log << "\tResolution=" << _ScreenSize.x << "x" << _ScreenSize.y << "\n";
    }
    _pDevice = _pD3D->CreateDevice(_Adapter, pWindow, _PresentParameters);
    // Only full screen has a second try, at the desktop's size and with a refresh rate of 0, the
    // default rate. Everything else in the parameters, multisampling included, stays as it was for
    // the first try. A windowed failure goes straight to the exception.
    if (_pDevice == nullptr && _FullScreen)
    {
        CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Failed!  Trying desktop resolution: " << desktop.x
                                                             << "x" << desktop.y << "  and default refresh."
                                                             << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Failed!  Trying desktop resolution and default refresh!"
                                                                << std::endl;
        SleepFor(100);
        _PresentParameters._iBackBufferWidth = static_cast<std::uint32_t>(desktop.x);
        _PresentParameters._iBackBufferHeight = static_cast<std::uint32_t>(desktop.y);
        _PresentParameters._iFullScreenRefreshRate = 0;
        _ScreenSize = desktop;
        _pDevice = _pD3D->CreateDevice(_Adapter, pWindow, _PresentParameters);
        // The settings and _ScreenSize change together, so both name the desktop size after the
        // fallback.
        _pSettings->SetResolution(desktop);
    }
    // The destructor does not run for an object whose constructor throws, so what it would have
    // freed by now, the clock and the render system, is freed here. The caller must not delete the
    // render system after catching the exception.
    if (_pDevice == nullptr)
    {
        delete _pClock;
        _pClock = nullptr;
        delete _pD3D;
        _pD3D = nullptr;
        g_pGraphics = nullptr;
        throw CException(__LINE__, __FILE__, "The graphics device could not be created.");
    }
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Done creating device.\n";
    // A rate of 0 stands for the default and is not stored, so the rate in the settings survives a
    // windowed start.
    if (_PresentParameters._iFullScreenRefreshRate != 0)
        _pSettings->SetRefreshRate(static_cast<std::int32_t>(_PresentParameters._iFullScreenRefreshRate));

    AcquireRenderTargets();
    // The handlers get the device only now, as it did not exist when the members were constructed;
    // nothing may load textures or animations through them earlier.
    _TextureHandler.SetDevice(_pDevice);
    _AnimationHandler.SetDevice(_pDevice, _pSettings);
    SetDefaultRenderStates();

    // The counts describe the display's format, not the back buffer format asked for above. For
    // X8R8G8B8 they are 8, 8, 8 and 0 alpha bits in 4 bytes, because the fourth byte carries no
    // alpha; for R5G6B5 they are 5, 6, 5 and 0 in 2 bytes.
    switch (_pDevice->GetDisplayFormat())
    {
    case _FMT_A8R8G8B8_:
        _RedBits = _GreenBits = _BlueBits = _AlphaBits = 8;
        _BytesPerPixel = 4;
        break;
    case _FMT_X8R8G8B8_:
        _RedBits = _GreenBits = _BlueBits = 8;
        _BytesPerPixel = 4;
        break;
    case _FMT_R5G6B5_:
        _RedBits = _BlueBits = 5;
        _GreenBits = 6;
        _BytesPerPixel = 2;
        break;
    case _FMT_X1R5G5B5_:
        _RedBits = _GreenBits = _BlueBits = 5;
        _BytesPerPixel = 2;
        break;
    case _FMT_A1R5G5B5_:
        _RedBits = _GreenBits = _BlueBits = 5;
        _AlphaBits = 1;
        _BytesPerPixel = 2;
        break;
    case _FMT_A2R10G10B10_:
        _RedBits = _GreenBits = _BlueBits = 10;
        _AlphaBits = 2;
        _BytesPerPixel = 4;
        break;
    // Another format leaves all counts at the zeros of the initialiser list, and GetDisplayBits
    // then reports zeros; a caller that divides by the bytes per pixel has to expect that.
    default:
        break;
    }

    _Caps = _pDevice->GetCaps();
    _pEffectPool = new CEffectParameters();
    // The shadow map is tried only when the settings ask for shadows. If it turns out unsupported
    // the setting itself is switched off, so later readers of the settings see shadows as off.
    if (_pSettings->GetShadows())
    {
        CreateShadowMap();
        if (_ShadowsSupported)
            CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_)
                << "Hardware supports \"shadowmapping\", shadows enabled." << std::endl;
        else
            _pSettings->SetShadows(false);
    }
    // The factor maps the setting to a gamma value: 50 gives 1.0, 100 gives 2.0.
    SetGamma(_pSettings->GetGamma() * 0.02f);

    _ReservedFlags[0] = _ReservedFlags[1] = _ReservedFlags[2] = false;
    _pMainView = new CRenderView(static_cast<std::uint32_t>(_ScreenSize.x), static_cast<std::uint32_t>(_ScreenSize.y));
    _pDevice->SetTransform(_TS_WORLD_, CMatrix4());
    _pDevice->SetTransform(_TS_VIEW_, CMatrix4());
    _pDevice->SetTransform(_TS_PROJECTION_, *_pMainView->GetCamera()->GetProjectionMatrix());
    _pDevice->SetViewport(_pMainView->CopyViewRecord());
    // One opaque black frame is cleared and presented, so the window shows a defined picture
    // before the first real frame.
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
    _pDevice->EndScene();
    _pDevice->Present();
    AddOwnTypeMakers();
}

// Goes from users to what they use: GUI objects before the types that made them, types before the
// textures, everything that holds device objects before the device, and the device before the
// render system that created it. Keep that order when adding a member.
CGraphics::~CGraphics()
{
    delete _pClock;
    _pClock = nullptr;
    DeleteAllLights();
    for (CGraphicsObject* pObject : _GuiObjects)
        delete pObject;
    _GuiObjects.clear();
    DeleteAllTypes();
    ReleaseShadowMap();
    // The bitmap fonts' colour codes live as long as the graphics object that read them.
    CBitmapFontType::ClearColorCodes();
    // Objects released with the deferred flag that are still waiting. ReleaseObject takes an
    // object out of _GuiObjects before it queues it, so none of them was already deleted by the
    // loop over that list above.
    _ReleaseQueue.Walk([](CList<CGraphicsObject*>::CNode* pNode) { delete pNode->GetValue(); });
    _ReleaseQueue.Clear();
    _RenderViews.DeleteAll();
    _TimedObjects.Clear();
    delete _pLoadingScene;
    _pLoadingScene = nullptr;
    // The main view is made directly in the constructor and never joins _RenderViews, so DeleteAll
    // on that list does not cover it.
    delete _pMainView;
    _pMainView = nullptr;
    for (CScreenPrimitive* pPrimitive : _ScreenPrimitives)
    {
        if (pPrimitive->_pVertexBuffer != nullptr)
            pPrimitive->_pVertexBuffer->Release();
        delete pPrimitive;
    }
    _ScreenPrimitives.clear();
    // Reported after objects, types and screen primitives are gone, so what is listed here was not
    // let go by any of them.
    CLogStream(__FILE__, __LINE__, _LOG_APPLICATION_DEBUG_) << "Textures still loaded when Graphics exists:\n";
    _TextureHandler.LogTextureReport();
    _TextureHandler.ReleaseAllTextures();
    delete _pEffectPool;
    _pEffectPool = nullptr;
    ReleaseRenderTargets();
    // The caches hold device objects: they let go before the device does.
    _EffectHandler.ReleaseAll();
    delete _pDevice;
    _pDevice = nullptr;
    delete _pD3D;
    _pD3D = nullptr;
    g_pGraphics = nullptr;
}

void CGraphics::Write(CPersistentWriter&) const {}

// The registries own their entries; a null entry is harmless, as deleting null does nothing.
// Pointers handed out earlier by GetFont, GetObjectType or GetSpriteType dangle afterwards, so
// instances that use them have to go first.
void CGraphics::DeleteAllTypes()
{
    const auto deleteAll = [](auto& registry) {
        for (auto& entry : registry)
            delete entry.second;
        registry.clear();
    };
    deleteAll(_Fonts);
    deleteAll(_BitmapFonts);
    deleteAll(_SpriteTypes);
    deleteAll(_ObjectTypes);
    deleteAll(_LightTypes);
}

// For the create methods, where a missing name is worth a log line. GetObjectType does the same
// search silently and suits a caller that only probes for a name.
CObjectType* CGraphics::FindObjectTypeOrLog(const CString& sName) const
{
    CObjectType* pType = FindFirst(_ObjectTypes, sName);
    if (pType == nullptr)
        LogUnknownType("object type", sName);
    return pType;
}

// Passes its object through, null included, so the create methods can wrap the creation call
// directly. Without a scene the object is returned unplaced and the caller has to add it to one or
// delete it.
CGraphicsObject* CGraphics::AddToScene(CGraphicsObject* pObject, CScene* pScene)
{
    if (pObject != nullptr && pScene != nullptr)
        pScene->AddObject(pObject);
    return pObject;
}

void CGraphics::GetDisplayBits(std::int32_t& iRed, std::int32_t& iGreen, std::int32_t& iBlue, std::int32_t& iAlpha,
                               std::int32_t& iBytesPerPixel) const
{
    iRed = _RedBits;
    iGreen = _GreenBits;
    iBlue = _BlueBits;
    iAlpha = _AlphaBits;
    iBytesPerPixel = _BytesPerPixel;
}

// A face font hides a bitmap font of the same name, since the bitmap fonts are searched only after
// the face fonts gave nothing. An unknown name gives null without a log line.
CMaterialInfo* CGraphics::GetFont(const CString& sName) const
{
    if (CMaterialInfo* pFont = FindFirst(_Fonts, sName))
        return pFont;
    return FindFirst(_BitmapFonts, sName);
}

// The registry takes ownership: DeleteAllTypes deletes the font.
void CGraphics::AddFont(const CString& sName, CMaterialInfo* pFont) { _Fonts.emplace_back(sName, pFont); }

void CGraphics::AddBitmapFont(const CString& sName, CMaterialInfo* pFont) { _BitmapFonts.emplace_back(sName, pFont); }

CObjectType* CGraphics::MakeSpriteType(const CString& sTextureFile) { return new CSpriteType(this, sTextureFile); }

CObjectType* CGraphics::MakeTextSpriteType(std::int16_t iWidth, std::int16_t iHeight)
{
    return new CTextSpriteType(this, iWidth, iHeight);
}

// The first registration of a name wins and a repeated call returns without creating anything. The
// type is loaded before it is listed, so a lookup never finds it half made.
void CGraphics::AddSpriteType(const CString& sName, const CString& sTextureFile)
{
    if (FindFirst(_SpriteTypes, sName) != nullptr)
        return;
    CObjectType* pType = MakeSpriteType(sTextureFile);
    if (pType == nullptr)
        return;
    pType->Load(this);
    _SpriteTypes.emplace_back(sName, pType);
}

// Unlike the overload that takes a texture file, this neither loads the type nor checks the name;
// it takes ownership of the type as given.
void CGraphics::AddSpriteType(const CString& sName, CObjectType* pType) { _SpriteTypes.emplace_back(sName, pType); }

bool CGraphics::HasSpriteType(const CString& sName) const { return FindFirst(_SpriteTypes, sName) != nullptr; }

// Only lists the type; its resources come later with LoadTypes or LoadAllTypes. RegisterObjectType
// is the variant that loads at once.
void CGraphics::AddObjectType(const CString& sName, CObjectType* pType) { _ObjectTypes.emplace_back(sName, pType); }

void CGraphics::AddLightType(const CString& sName, CLightType* pType) { _LightTypes.emplace_back(sName, pType); }

// Removes one entry for each name given, the first that matches; unknown names and null entries
// are skipped. Instances made from a removed type must not use it any more.
void CGraphics::RemoveSpriteTypes(const std::vector<CString>& asNames)
{
    for (const CString& sName : asNames)
    {
        const auto it = std::find_if(_SpriteTypes.begin(), _SpriteTypes.end(),
                                     [&](const auto& entry) { return entry.first == sName; });
        if (it == _SpriteTypes.end() || it->second == nullptr)
            continue;
        delete it->second;
        _SpriteTypes.erase(it);
    }
}

void CGraphics::RemoveObjectTypes(const std::vector<CString>& asNames)
{
    for (const CString& sName : asNames)
    {
        const auto it = std::find_if(_ObjectTypes.begin(), _ObjectTypes.end(),
                                     [&](const auto& entry) { return entry.first == sName; });
        if (it == _ObjectTypes.end() || it->second == nullptr)
            continue;
        // The type lets go of its resources through the graphics object while it is still whole;
        // after the delete there would be nothing left to call.
        it->second->Unload(this);
        delete it->second;
        _ObjectTypes.erase(it);
    }
}

// Touches only types whose own load type equals the category. An object type whose load reports
// success also enters its resources in _LoadedTypeResources; sprite types are loaded but not
// entered there.
void CGraphics::LoadTypes(std::uint32_t iCategory)
{
    for (auto& entry : _SpriteTypes)
        if (entry.second != nullptr && entry.second->GetLoadType() == iCategory)
            entry.second->LoadForMode(this, iCategory);
    for (auto& entry : _ObjectTypes)
        if (entry.second != nullptr && entry.second->GetLoadType() == iCategory
            && entry.second->LoadForMode(this, iCategory))
            entry.second->RegisterResources(_LoadedTypeResources);
}

void CGraphics::UnloadTypes(std::uint32_t iCategory)
{
    for (auto& entry : _SpriteTypes)
        if (entry.second != nullptr && entry.second->GetLoadType() == iCategory)
            entry.second->UnloadForMode(this, iCategory);
    for (auto& entry : _ObjectTypes)
        if (entry.second != nullptr && entry.second->GetLoadType() == iCategory)
            entry.second->UnloadForMode(this, iCategory);
}

// Needs the scissor test switched on, as LoadAllTypes does, and iTotal above 0, since the share
// done is iCount / iTotal. With bWithScene the loading scene is rendered first; without it only
// the bar is painted.
void CGraphics::DrawLoadingBar(std::int32_t iCount, std::int32_t iTotal, bool bWithScene)
{
    const std::int32_t iWidth = _ScreenSize.x;
    const std::int32_t iHeight = _ScreenSize.y;
    // The bar's measures are given for a 1024 x 768 screen and scaled in whole numbers. On 1280 x
    // 1024 a left of 100 gives 125, a bottom of 60 gives 1024 - 80 = 944 and a height of 30 gives
    // a top of 944 - 40 = 904.
    const std::int32_t iLeft = iWidth * _LoadingBarLeft / 1024;
    const std::int32_t iBottom = iHeight - iHeight * _LoadingBarBottom / 768;
    const std::int32_t iTop = iBottom - iHeight * _LoadingBarHeight / 768;
    SDeviceRect bar;
    bar._iLeft = iLeft;
    bar._iTop = iTop;
    // The full bar leaves the same margin on the right as on the left. In the same example 25 of
    // 100 types fill 0.25 * (1280 - 250) = 257 pixels, so the right edge is at 382.
    bar._iRight = iLeft + static_cast<std::int32_t>(static_cast<float>(iCount) / static_cast<float>(iTotal)
                                                    * static_cast<float>(iWidth - 2 * iLeft));
    bar._iBottom = iBottom;
    if (!bWithScene)
        _pDevice->SetScissorRect(bar);
    _pDevice->BeginScene();
    if (bWithScene)
    {
        _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
        if (_pLoadingView != nullptr && _pLoadingScene != nullptr)
            RenderObjects(_pLoadingView, _pLoadingScene);
        _pDevice->SetScissorRect(bar);
    }
    // The bar is no geometry: the clear is confined to the scissor rectangle and fills just that
    // with the bar's colour.
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, _LoadingBarColor, 1.0f, 0);
    _pDevice->EndScene();
    _pDevice->Present();
}

void CGraphics::LoadAllTypes()
{
    // Both registries share one count, so the bar runs on from the object types into the sprite
    // types. With 230 types the step is 4 and the bar is drawn 57 times, last at type 228. With no
    // types neither loop runs and the bar is never drawn.
    const std::int32_t iTotal = static_cast<std::int32_t>(_ObjectTypes.size() + _SpriteTypes.size());
    // Fewer than 50 types: every type advances the bar (never a step of 0).
    const std::int32_t iStep = std::max(1, iTotal / 50);
    _pDevice->SetRenderState(_RS_SCISSORTESTENABLE_, 1);
    _pDevice->SetRenderState(_RS_ZENABLE_, 0);
    // DrawLoadingBar moves the scissor rectangle, so the rectangle found here is put back after
    // both loops.
    const SDeviceRect saved = _pDevice->GetScissorRect();
    std::int32_t iCount = 0;
    for (auto& entry : _ObjectTypes)
    {
        ++iCount;
        // Sprite types get the same load below, but only object types enter resources in
        // _LoadedTypeResources.
        if (entry.second != nullptr && entry.second->LoadForMode(this, CObjectType::_LOAD_ALWAYS_))
            entry.second->RegisterResources(_LoadedTypeResources);
        if (_LoadingScreenShown && iCount % iStep == 0)
            DrawLoadingBar(iCount, iTotal, true);
    }
    for (auto& entry : _SpriteTypes)
    {
        ++iCount;
        if (entry.second != nullptr)
            entry.second->LoadForMode(this, CObjectType::_LOAD_ALWAYS_);
        if (_LoadingScreenShown && iCount % iStep == 0)
            DrawLoadingBar(iCount, iTotal, false);
    }
    _pDevice->SetScissorRect(saved);
    _pDevice->SetRenderState(_RS_SCISSORTESTENABLE_, 0);
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    if (_LoadingScreenShown)
    {
        // The loading screen serves one pass: a later call finds the flag down and loads without a
        // bar. The picture is destroyed while its scene still exists, because DestroyObject takes
        // it out of that scene.
        _LoadingScreenShown = false;
        if (_pLoadingScreen != nullptr)
            DestroyObject(_pLoadingScreen, _pLoadingScene);
        _pLoadingScreen = nullptr;
        delete _pLoadingScene;
        // Nulled because the destructor deletes this pointer too.
        _pLoadingScene = nullptr;
        DropListedObject(_pLoadingView);
        _pLoadingView = nullptr;
    }
}

// The position, height and colour are only stored here, in 1024 x 768 units; DrawLoadingBar scales
// them to the real screen. LoadAllTypes draws the bar and afterwards takes the whole loading
// screen down.
void CGraphics::ShowFirstLoadingScreen(const CString& sFile, std::int32_t iLeft, std::int32_t iBottom,
                                       std::int32_t iHeight, std::uint32_t iColor)
{
    _LoadingBarLeft = iLeft;
    _LoadingBarBottom = iBottom;
    _LoadingBarHeight = iHeight;
    _LoadingBarColor = iColor;
    {
        // Reads the definitions into this graphics object, so the type looked up by name next can
        // come from this file. The inner scope destroys the reader before anything is shown.
        CPersistentReader reader(new CTextLexer(sFile), "UNNAMED_SESSION");
        reader.ReadObject(*this);
    }
    // Its own type is shown before the pass that loads the others.
    if (CObjectType* pType = GetObjectType(CString("FirstLoadingScreen")))
        if (pType->LoadForMode(this, CObjectType::_LOAD_ALWAYS_))
            pType->RegisterResources(_LoadedTypeResources);
    const CRect16 viewport(CPoint16(0, 0), CPoint16(static_cast<std::uint16_t>(_ScreenSize.x),
                                                    static_cast<std::uint16_t>(_ScreenSize.y)));
    // An orthographic view 4 units wide and 3 high, whatever the shape of the screen: on a display
    // that is not 4:3 the picture is stretched to fill it.
    _pLoadingView = CreateRenderView(viewport, CVector3(0.0f, 0.0f, -3.6f), CVector3(0.0f, 0.0f, 0.0f),
                                     CVector3(0.0f, 1.0f, 0.0f), true, 4.0f, 3.0f, 10.0f, -10.0f, true);
    _pLoadingScene = new CScene();
    _pLoadingView->AppendObjectPointer(_pLoadingScene);
    _pLoadingView->GetCamera()->Show();
    // Null when the file defined no such type; CreateObject has then logged it, and the view is
    // still presented, without the picture.
    _pLoadingScreen = CreateObject("FirstLoadingScreen", _pLoadingScene);
    if (_pLoadingScreen != nullptr)
        _pLoadingScreen->Show();
    _pLoadingScene->UpdateTransforms();
    // The scene pass draws what is queued: the picture stays queued until the pass takes it down.
    _pLoadingScene->QueueAllObjects();
    RenderViewAndPresent(_pLoadingView);
    RenderViewAndPresent(_pLoadingView);
    _LoadingScreenShown = true;
}

// Sets up the blend of a constant colour, the texture factor, into what is drawn next. The states
// stay until they are changed again; ResetTextureStages brings back the neutral factor and the
// modulated stages.
void CGraphics::SetTextureFactorBlend(std::uint32_t iColor, bool bModulate, bool bBlendWithTexture,
                                      bool bTextureAlphaOnly)
{
    CRenderDevice& device = *_pDevice;
    device.SetRenderState(_RS_TEXTUREFACTOR_, iColor);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
    device.SetTextureStageState(2, _TSS_COLOROP_, _TOP_DISABLE_);
    // The colour comes from the texture alone and only the alpha is scaled: with a factor of
    // 0x80FF0000 the red is ignored and a texel of alpha 255 comes out at 128. The other two flags
    // have no effect here.
    if (bTextureAlphaOnly)
    {
        device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG1_);
        device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_TFACTOR_);
        return;
    }
    if (bBlendWithTexture)
    {
        // Two steps: stage 0 combines the texture with the incoming colour, which for the first
        // stage is the diffuse colour, and stage 1 brings in the factor. The alpha is the
        // texture's and the factor's, already in stage 0.
        device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
        device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_TFACTOR_);
        device.SetTextureStageState(1, _TSS_COLORARG1_, _TA_CURRENT_);
        device.SetTextureStageState(1, _TSS_COLORARG2_, _TA_TFACTOR_);
        if (!bModulate)
        {
            // The factor's colour is added instead of multiplied. Returning here leaves the
            // operations of stage 0 as they were before the call.
            device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_ADD_);
            return;
        }
    }
    else
    {
        // Without the texture the factor meets the diffuse colour directly in stage 0, for colour
        // and alpha alike.
        device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_CURRENT_);
        device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_TFACTOR_);
        device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_CURRENT_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_TFACTOR_);
        if (!bModulate)
        {
            device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_ADD_);
            return;
        }
    }
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
}

void CGraphics::ResetTextureStages()
{
    // White with full alpha is 1.0 in each channel, so a stage that still multiplies by the factor
    // changes nothing.
    _pDevice->SetRenderState(_RS_TEXTUREFACTOR_, 0xFFFFFFFFu);
    SetModulatedStages(*_pDevice);
}

void CGraphics::ReleaseAllTypesAndObjects()
{
    // A copy, because ReleaseObject erases each object from _GuiObjects, which would invalidate a
    // loop over the list itself. The objects are deleted at once, not queued, so they are gone
    // before their types.
    const std::vector<CGraphicsObject*> aObjects = _GuiObjects;
    for (CGraphicsObject* pObject : aObjects)
        ReleaseObject(pObject, false);
    DeleteAllTypes();
    _GuiObjects.clear();
    _LoadedTypeResources.clear();
    _TextureHandler.ReleaseAllTextures();
}

CObjectType* CGraphics::GetObjectType(const CString& sName) const { return FindFirst(_ObjectTypes, sName); }

CObjectType* CGraphics::GetSpriteType(const CString& sName) const { return FindFirst(_SpriteTypes, sName); }

// The type must not be null. It is loaded and its resources are entered before it is listed, so it
// is ready for CreateObject on return.
void CGraphics::RegisterObjectType(const CString& sName, CObjectType* pType)
{
    pType->Load(this);
    pType->RegisterResources(_LoadedTypeResources);
    _ObjectTypes.emplace_back(sName, pType);
}

// A slot is nulled, not erased, because each part knows its place by index: with part 3 of 10
// forgotten, parts 4 to 9 keep their indexes. Code that walks _LoadedTypeResources must therefore
// expect nulls.
void CGraphics::ForgetTypeResources(const std::vector<CMeshPart*>& aParts)
{
    for (CMeshPart* pPart : aParts)
    {
        const std::int32_t iIndex = pPart->GetIndex();
        // The last test keeps a part with an outdated index from clearing a slot that now belongs
        // to another part; a negative index is passed over.
        if (iIndex >= 0 && static_cast<std::size_t>(iIndex) < _LoadedTypeResources.size()
            && _LoadedTypeResources[static_cast<std::size_t>(iIndex)] == pPart)
            _LoadedTypeResources[static_cast<std::size_t>(iIndex)] = nullptr;
    }
}

std::vector<CString> CGraphics::GetObjectTypeNames() const
{
    std::vector<CString> asNames;
    for (const auto& entry : _ObjectTypes)
        asNames.push_back(entry.first);
    return asNames;
}

CGraphicsObject* CGraphics::CreateObject(const CString& sTypeName, CScene* pScene)
{
    CObjectType* pType = FindObjectTypeOrLog(sTypeName);
    return pType != nullptr ? AddToScene(pType->CreateInstance(), pScene) : nullptr;
}

CAnimatedUnitModelBase* CGraphics::CreateUnitModel(const CString& sModelName, CScene* pScene, std::uint32_t iOwnerValue)
{
    return new CAnimatedUnitModelBase(sModelName, this, pScene, iOwnerValue);
}

// For objects in a scene; the counterpart for GUI objects is ReleaseObject. The scene the object
// itself names goes first and pScene is used only when it names none. The object is deleted at the
// end, so the caller's pointer is dead on return.
void CGraphics::DestroyObject(CGraphicsObject* pObject, CScene* pScene)
{
    if (pObject == nullptr)
        return;
    pObject->Hide();
    CScene* pOwn = pObject->GetScene();
    if (pOwn != nullptr)
        pOwn->RemoveObject(pObject);
    else if (pScene != nullptr)
        pScene->RemoveObject(pObject);
    // The pick and timed records hold plain pointers, so they have to go before the object does.
    _WorldPickables.Remove(_WorldPickables.FindIf([&](const SPickRecord& record) { return record._pObject == pObject; }));
    ForgetTimedObject(pObject);
    delete pObject;
}

// Hides the object and takes it off the GUI list and the screen pick list at once in either mode.
// Only the deletion can be put off: a deferred object waits in _ReleaseQueue, so code still
// running on it can finish.
void CGraphics::ReleaseObject(CGraphicsObject* pObject, bool bDeferred)
{
    if (pObject == nullptr)
        return;
    pObject->Hide();
    const auto it = std::find(_GuiObjects.begin(), _GuiObjects.end(), pObject);
    if (it != _GuiObjects.end())
    {
        pObject->DetachFromParent();
        _GuiObjects.erase(it);
    }
    _ScreenPickables.Remove(
        _ScreenPickables.FindIf([&](const SPickRecord& record) { return record._pObject == pObject; }));
    if (bDeferred)
    {
        _ReleaseQueue.AddTail(pObject);
        return;
    }
    ForgetTimedObject(pObject);
    delete pObject;
}

CGraphicsObject* CGraphics::CreateMapTextObject(const CString& sTypeName, CScene* pScene, const CMatrix4& placement,
                                                const CString& sText, std::uint32_t iColor, float fSize)
{
    CObjectType* pType = FindObjectTypeOrLog(sTypeName);
    return pType != nullptr ? AddToScene(pType->CreateMapText(this, placement, sText, iColor, fSize), pScene) : nullptr;
}

CGraphicsObject* CGraphics::CreateArrowObject(const CString& sTypeName, CScene* pScene, CMatrix4 first, CMatrix4 second)
{
    CObjectType* pType = FindObjectTypeOrLog(sTypeName);
    return pType != nullptr ? AddToScene(pType->CreateArrowObject(this, first, second), pScene) : nullptr;
}

// With bOnOverlay the parent is ignored and the object hangs from the overlay's root; otherwise a
// null parent means the screen's root. The object is owned by _GuiObjects from here on.
void CGraphics::AppendGuiObject(CGraphicsObject* pObject, CGraphicsObject* pParent, bool bOnOverlay)
{
    _GuiObjects.push_back(pObject);
    if (bOnOverlay)
        pObject->AttachTo(&_OverlayRoot);
    else
        pObject->AttachTo(pParent != nullptr ? pParent : &_ScreenRoot);
}

CGraphicsObject* CGraphics::CreateGuiObject(const CString& sTypeName, CGraphicsObject* pParent, bool bOnOverlay,
                                            const CString& sFontName)
{
    CObjectType* pType = FindFirst(_SpriteTypes, sTypeName);
    if (pType == nullptr)
    {
        LogUnknownType("sprite type", sTypeName);
        return nullptr;
    }
    CGraphicsObject* pObject = pType->CreateInstance(SizeOf(_ScreenSize));
    if (pObject == nullptr)
        return nullptr;
    // An empty font name leaves the new object's text as the type made it; otherwise it gets the
    // font with an empty text, ready for a later one.
    if (!sFontName.IsEmpty())
        pObject->SetTextEx(this, CString(), sFontName, CString(), 0, 0, 0, 0, 2, true);
    AppendGuiObject(pObject, pParent, bOnOverlay);
    return pObject;
}

CGraphicsObject* CGraphics::CreateTextGuiObject(const CString& sTypeName, CString sText, CString sFontName,
                                                CString sTextureName, std::int16_t iWidth, std::int16_t iHeight,
                                                std::int32_t iFirst, std::int32_t iSecond, CGraphicsObject* pParent,
                                                std::int32_t iAlignment, bool bFlag)
{
    CObjectType* pType = FindFirst(_SpriteTypes, sTypeName);
    if (pType == nullptr)
    {
        // An unknown name is no error here: a text sprite type of 120 x 200 is made and registered
        // under it, so the next call with that name finds it. The requested width and height go to
        // the object through SetTextEx, not to the type.
        pType = MakeTextSpriteType(120, 200);
        if (pType == nullptr)
        {
            LogUnknownType("text sprite type", sTypeName);
            return nullptr;
        }
        _SpriteTypes.emplace_back(sTypeName, pType);
        pType = FindFirst(_SpriteTypes, sTypeName);
    }
    CGraphicsObject* pObject = pType->CreateInstance(SizeOf(_ScreenSize));
    if (pObject == nullptr)
        return nullptr;
    _GuiObjects.push_back(pObject);
    pObject->SetTextEx(this, sText, sFontName, sTextureName, iWidth, iHeight, iFirst, iSecond, iAlignment, bFlag);
    pObject->AttachTo(pParent != nullptr ? pParent : &_ScreenRoot);
    return pObject;
}

CGraphicsObject* CGraphics::CreatePieChart(CGraphicsObject* pParent)
{
    CGraphicsObject* pObject = new CPieChartObject(SizeOf(_ScreenSize), this);
    AppendGuiObject(pObject, pParent, false);
    return pObject;
}

CGraphicsObject* CGraphics::CreateLineObject(CGraphicsObject* pParent)
{
    CGraphicsObject* pObject = new CLineGraphObject(SizeOf(_ScreenSize), this);
    AppendGuiObject(pObject, pParent, false);
    return pObject;
}

CRenderView* CGraphics::CreateRenderView(CRect16 viewport, const CVector3& eye, const CVector3& lookAt,
                                         const CVector3& up, bool bOrthographic, float fFovOrWidth,
                                         float fAspectOrHeight, float fNear, float fFar, bool bActive)
{
    CRenderView* pView = new CRenderView(viewport.position, viewport.size, eye, lookAt, up, bOrthographic, fFovOrWidth,
                                         fAspectOrHeight, fNear, fFar, bActive);
    // The list owns the view and the destructor deletes what is still in it.
    _RenderViews.AddTail(pView);
    return pView;
}

// The light joins _Lights, which owns it, whether or not the other overload then adds it to a
// scene as well. An unknown name is logged and gives null.
CLight* CGraphics::CreateLight(CString sName)
{
    CLightType* pType = FindFirst(_LightTypes, sName);
    if (pType == nullptr)
    {
        LogUnknownType("light type", sName);
        return nullptr;
    }
    CLight* pLight = pType->CreateLight();
    if (pLight != nullptr)
        _Lights.AddTail(pLight);
    return pLight;
}

CLight* CGraphics::CreateLight(CString sName, CScene* pScene)
{
    CLight* pLight = CreateLight(sName);
    if (pLight != nullptr && pScene != nullptr)
        pScene->AddLight(pLight);
    return pLight;
}

// Pointers returned by CreateLight dangle after this.
void CGraphics::DeleteAllLights() { _Lights.DeleteAll(); }

// Starts animation 0 and notes the start time; from then on UpdateTimedObjects advances the object
// and destroys it once it has finished. The caller must not delete it without going through
// DestroyObject or ReleaseObject, which also drop the record.
void CGraphics::AddTimedObject(CGraphicsObject* pObject, CScene* pScene)
{
    const float fNow = _pClock != nullptr ? static_cast<float>(_pClock->Now()) : 0.0f;
    pObject->PlayAnimation(0);
    pObject->Show();
    _TimedObjects.AddTail(STimedRecord{pObject, pScene, fNow});
}

void CGraphics::UpdateTimedObjects()
{
    const float fNow = _pClock != nullptr ? static_cast<float>(_pClock->Now()) : 0.0f;
    _TimedObjects.Walk([&](CList<STimedRecord>::CNode* pNode) {
        // A copy, because the object and scene are still needed after the node is removed. An
        // object started at 12.0 is set to time 0.5 when the clock reads 12.5.
        STimedRecord record = pNode->GetValue();
        if (record._pObject->IsFinished())
        {
            _TimedObjects.Remove(pNode);
            DestroyObject(record._pObject, record._pScene);
        }
        else
            record._pObject->SetTime(fNow - record._fStartTime);
    });
}

// Repeats until no record is found, because AddTimedObject does not check whether an object is
// already listed and one object can have several records.
void CGraphics::ForgetTimedObject(CGraphicsObject* pObject)
{
    // A timed object deleted by other means must not stay listed.
    for (;;)
    {
        CList<STimedRecord>::CNode* pNode =
            _TimedObjects.FindIf([&](const STimedRecord& record) { return record._pObject == pObject; });
        if (pNode == nullptr)
            break;
        _TimedObjects.Remove(pNode);
    }
}
