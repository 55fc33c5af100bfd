// CGraphics: the one graphics object of the program. It owns the render device for the
// program's life and keeps everything drawn with it: the registries of graphics types read
// from the interface description files (fonts, bitmap fonts, sprite types, object types,
// light types; each a list of (name, type) pairs in insertion order, looked up by the
// first name that equals the key, with case), the objects it made or tracks (interface
// objects, render views, lights, pick records, objects whose deletion waits), the texture,
// effect and animation caches, the shared effect parameters, the two roots of the 2D
// screen tree and the main view of the screen. g_pGraphics points to it while it lives.
//
// It drives a frame (BeginFrame, Clear, the scene pass Render, RenderScreen, RenderOverlay,
// EndFrame, Present), keeps the device usable across a loss (CheckDevice, ResetDevice:
// every registered device resource, font and type is told before and after the reset),
// sets the default render states, fog and gamma, and updates timed objects.
//
// The *.gfx files are read into the registries through a type factory: a table of (type
// keyword, maker) that the render library fills with its own types and that libraries
// above it extend with AddTypeMaker where the program makes its graphics object; a derived
// graphics object may answer keywords of its own first (CreateType). A block's entry whose
// type belongs in another registry is logged and dropped.
//
// Promises beyond the device's own: the loading bar's step is never 0, an unknown type name
// gives no object (null, logged), a screen strip of fewer than 2 vertices is refused, a
// texture or buffer that cannot be made is checked before use, and the screen primitives'
// buffers are released with them. The game derives its own graphics class from it.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "foundation/tokenhandler.h"
#include "render/animationhandler.h"
#include "render/devicetypes.h"
#include "render/effecthandler.h"
#include "render/effectparameters.h"
#include "render/glyphbatch.h"
#include "render/groupobject.h"
#include "render/picklistener.h"
#include "render/rect16.h"
#include "render/texturehandler.h"

class CAnimatedUnitModelBase;
class CCamera;
class CClock;
class CColor;
class CDeviceBuffer;
class CDeviceResource;
class CDeviceTexture;
class CEffect;
class CGraphicsSettings;
class CLight;
class CLightType;
class CMaterialInfo;
class CObjectType;
struct CPrimitiveBuffer;
class CRenderDevice;
class CRenderSystem;
class CRenderView;
class CScene;
struct CVertexStrip;

class CGraphics : public CPersistent
{
public:
    // Makes a new type object for a type keyword of the *.gfx files.
    using FTypeMaker = CPersistent* (*)(CGraphics& graphics);
    template <typename T>
    using CRegistry = std::vector<std::pair<CString, T*>>;

    // One triangle strip of the screen.
    struct CScreenPrimitive
    {
        CRenderDevice* _pDevice = nullptr;        // the device the buffer belongs to
        CDeviceBuffer* _pVertexBuffer = nullptr;  // a reference
        const void* _pOwner = nullptr;            // only compared
        std::uint16_t _iStride = 32;
        std::uint16_t _iVertexCount = 0;
        std::uint32_t _iFormat = 0;
        CMatrix4 _transform;                      // kept; drawing does not apply it
    };

    // A timed object: destroyed once it reports itself finished.
    struct STimedRecord
    {
        CGraphicsObject* _pObject = nullptr;
        CScene* _pScene = nullptr;
        float _fStartTime = 0.0f;
    };

    // The device over the window from the render system (owned from here on), made as the
    // settings say; the window shows black when this returns. Throws CException when no
    // device can be made at all.
    CGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem);
    ~CGraphics() override;

    // The *.gfx files write nothing.
    void Write(CPersistentWriter& writer) const override;
    // The top level of a *.gfx file: the blocks spriteTypes, objectTypes, lightTypes, fonts
    // and bitmapfonts; any other key is reported and skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The type of a keyword, not yet read; null (the key reported and skipped) for a keyword
    // no maker knows.
    virtual CPersistent* CreateType(CPersistentReader& reader, std::uint32_t iKeyword);
    // A maker for a keyword; a later maker for the same keyword replaces the earlier one.
    void AddTypeMaker(std::uint32_t iKeyword, FTypeMaker pMaker);
    // Reads a block of type statements into a registry of (name, object) pairs through the
    // factory; the reader stands just inside the block, and the closing brace is consumed.
    template <typename T>
    void ReadObjectList(CPersistentReader& reader, CRegistry<T>& registry);

    CGraphicsSettings* GetSettings() const;
    std::uint16_t GetMaxActiveLights() const;
    CRenderDevice* GetDevice() const;
    CTextureHandler& GetTextureHandler();
    CEffectHandler& GetEffectHandler();
    CAnimationHandler& GetAnimationHandler();
    CEffectParameters& GetEffectPool();
    CGroupObject& GetScreenRoot();
    CGroupObject& GetOverlayRoot();
    CRenderView* GetMainView() const;
    CRenderView* GetCurrentView() const;
    const SPresentParameters& GetPresentParameters() const;
    void GetDisplayBits(std::int32_t& iRed, std::int32_t& iGreen, std::int32_t& iBlue, std::int32_t& iAlpha,
                        std::int32_t& iBytesPerPixel) const;

    // Type registries.
    CMaterialInfo* GetFont(const CString& sName) const;
    void AddFont(const CString& sName, CMaterialInfo* pFont);
    void AddBitmapFont(const CString& sName, CMaterialInfo* pFont);
    // The one batch the face fonts draw their glyphs through.
    CGlyphBatch& GetGlyphBatch();
    void AddSpriteType(const CString& sName, const CString& sTextureFile);
    void AddSpriteType(const CString& sName, CObjectType* pType);
    bool HasSpriteType(const CString& sName) const;
    bool HasObjectTypes() const;
    void AddObjectType(const CString& sName, CObjectType* pType);
    void AddLightType(const CString& sName, CLightType* pType);
    void RemoveSpriteTypes(const std::vector<CString>& asNames);
    void RemoveObjectTypes(const std::vector<CString>& asNames);
    // The types of one load type (CObjectType::_LOAD_FRONTEND_ or _LOAD_INGAME_) loaded or
    // unloaded, as a screen of that kind opens.
    void LoadTypes(std::uint32_t iCategory);
    void UnloadTypes(std::uint32_t iCategory);
    // The types without a load type loaded; over the first loading screen, when it is shown,
    // its bar grows with them, and the screen goes at the end.
    void LoadAllTypes();
    // The file's types read, its "FirstLoadingScreen" loaded and shown in a view of its own
    // until LoadAllTypes; the bar's left margin, bottom and height are in units of a
    // 1024 x 768 screen, its colour ARGB.
    void ShowFirstLoadingScreen(const CString& sFile, std::int32_t iLeft, std::int32_t iBottom, std::int32_t iHeight,
                                std::uint32_t iColor);
    void SetTextureFactorBlend(std::uint32_t iColor, bool bModulate, bool bBlendWithTexture, bool bTextureAlphaOnly);
    void ResetTextureStages();
    void ReleaseAllTypesAndObjects();
    CObjectType* GetObjectType(const CString& sName) const;
    CObjectType* GetSpriteType(const CString& sName) const;
    void RegisterObjectType(const CString& sName, CObjectType* pType);
    std::vector<CString> GetObjectTypeNames() const;
    const std::vector<CMeshPart*>& GetLoadedTypeResources() const;
    // The parts leave the list of loaded parts (their places stay, empty) before their type
    // deletes them.
    void ForgetTypeResources(const std::vector<CMeshPart*>& aParts);

    // Objects made and released through the graphics object.
    CGraphicsObject* CreateObject(const CString& sTypeName, CScene* pScene);
    void DestroyObject(CGraphicsObject* pObject, CScene* pScene);
    void ReleaseObject(CGraphicsObject* pObject, bool bDeferred);
    // A label of the map text type of that name at the placement, added to the scene.
    CGraphicsObject* CreateMapTextObject(const CString& sTypeName, CScene* pScene, const CMatrix4& placement,
                                         const CString& sText, std::uint32_t iColor, float fSize);
    CGraphicsObject* CreateArrowObject(const CString& sTypeName, CScene* pScene, CMatrix4 first, CMatrix4 second);
    CGraphicsObject* CreateGuiObject(const CString& sTypeName, CGraphicsObject* pParent, bool bOnOverlay,
                                     const CString& sFontName);
    CGraphicsObject* CreateTextGuiObject(const CString& sTypeName, CString sText, CString sFontName,
                                         CString sTextureName, std::int16_t iWidth, std::int16_t iHeight,
                                         std::int32_t iFirst, std::int32_t iSecond, CGraphicsObject* pParent,
                                         std::int32_t iAlignment, bool bFlag);
    // A unit model of the three state types of the name; the caller owns it.
    CAnimatedUnitModelBase* CreateUnitModel(const CString& sModelName, CScene* pScene, std::uint32_t iOwnerValue);
    CGraphicsObject* CreatePieChart(CGraphicsObject* pParent);
    CGraphicsObject* CreateLineObject(CGraphicsObject* pParent);
    CRenderView* CreateRenderView(CRect16 viewport, const CVector3& eye, const CVector3& lookAt, const CVector3& up,
                                  bool bOrthographic, float fFovOrWidth, float fAspectOrHeight, float fNear,
                                  float fFar, bool bActive);
    CLight* CreateLight(CString sName);
    CLight* CreateLight(CString sName, CScene* pScene);
    void DeleteAllLights();
    const std::vector<CGraphicsObject*>& GetGuiObjects() const;
    const CRegistry<CObjectType>& GetSpriteTypes() const;
    const CRegistry<CObjectType>& GetObjectTypes() const;
    const CRegistry<CLightType>& GetLightTypes() const;
    const CRegistry<CMaterialInfo>& GetFonts() const;
    const CRegistry<CMaterialInfo>& GetBitmapFonts() const;

    // Picking: the records, the deferred deletions and the render-view list. The pass keeps
    // the nearest world record over all views that contain the cursor (appended once per
    // such view), then the areas under the cursor, then the screen objects drawn under it
    // from the topmost down, and tells each listener, last to first; nothing is picked
    // while there is no render view.
    CList<SPickRecord*>& PickObjects(const CVector2& cursor);
    void AddAreaPickable(CPickListener* pListener);
    void RemoveAreaPickable(CPickListener* pListener);
    void ClearScreenPickables();
    void ClearWorldPickables();
    // The ray-pick distance of one object through one view, with none of the pass's tests.
    float PickInView(CGraphicsObject* pObject, const CVector2& cursor, CRenderView* pView);
    // The first render view whose viewport holds the point (edges included); null for none.
    CRenderView* FindViewAt(float fX, float fY);
    const CList<SPickRecord>& GetAreaPickables() const;
    const CList<SPickRecord*>& GetPickResults() const;
    void AddScreenPickable(CGraphicsObject* pObject, CPickListener* pListener);
    void RemoveScreenPickable(CGraphicsObject* pObject, CPickListener* pListener);
    void AddWorldPickable(CGraphicsObject* pObject, CPickListener* pListener);
    void RemoveWorldPickable(CGraphicsObject* pObject, CPickListener* pListener);
    void DropListedObject(CRenderView* pView);
    const CList<SPickRecord>& GetScreenPickables() const;
    const CList<SPickRecord>& GetWorldPickables() const;
    const CList<CGraphicsObject*>& GetReleaseQueue() const;
    const CList<CRenderView*>& GetRenderViews() const;
    const CList<CGraphicsObject*>& GetScreenHits() const;

    // The frame.
    void BeginFrame(bool bClear);
    void Clear();
    void ClearToColor(std::int32_t iRed, std::int32_t iGreen, std::int32_t iBlue);
    void ClearDepth();
    void EndFrame();
    // The frame of a screen that draws the next one soon (the main loop's screens): the
    // window shows it at ShowPresentedFrame, at the latest when the next frame starts to draw
    // (CRenderDevice::PresentDeferred).
    EDeviceResult Present();
    // The frame Present handed over, on the window now (the main loop's pass start).
    void ShowPresentedFrame();
    // A frame to be seen at once, ahead of work that draws nothing for a while (a loading
    // screen).
    EDeviceResult PresentNow();
    void Render(CRenderView* pView, CScene* pScene, bool bWrapInScene);
    void RenderViewAndPresent(CRenderView* pView);
    void RenderAllViewsAndPresent();
    std::uint32_t GetFrameCount() const;
    float GetFps() const;
    void SetZEnable(bool bOn);
    void SetZWriteEnable(bool bOn);
    void SetWorldTransform(const CMatrix4* pMatrix);
    void SetWireframe(bool bOn);
    void SetAmbientColor(float fRed, float fGreen, float fBlue, float fAlpha);
    bool CheckDevice();
    bool IsDeviceOk() const;
    void ResetDevice(const std::int32_t aiSize[2], std::int32_t iRefreshRate, bool bFullScreen);
    void RegisterDeviceResource(CDeviceResource* pResource);
    void UnregisterDeviceResource(CDeviceResource* pResource);
    void AcquireRenderTargets();
    void ReleaseRenderTargets();
    // The back buffer as a 24-bit bitmap file under the name (written through the game's
    // path rules, into the user folder for a relative name); false when it cannot be read
    // or written.
    bool SaveScreenshot(CString sFileName);
    // One pixel of the back buffer in the colour, packed with the display format's channel
    // widths (4 or 2 bytes a pixel; any other size writes nothing, as does a point outside).
    void SetBackBufferPixel(const CColor& color, const CIntPair& position);
    bool WasDeviceReset() const;
    void SetDeviceWasReset(bool bValue);

    // The scene pass.
    void RenderObjects(CRenderView* pView, CScene* pScene);
    void RenderObjectsWithEffect(CScene* pScene, const CMatrix4* pView, const CMatrix4* pProjection, CEffect* pEffect,
                                 std::int32_t iDrawArgument);
    void SetLightFactors(float fFirst, float fSecond);

    // Shadow maps: the objects of a scene drawn from its first light into a 2048 x 2048
    // float target, projected onto the receivers. Made with the device when the settings ask
    // for shadows and the hardware has pixel shader 2.0 and a float target; every pass
    // returns at once while shadows are off in the settings or not supported.
    void CreateShadowMap();
    void ReleaseShadowMap();
    // The focus is not used: the light aims at a fixed point; t is the zoom from 0 to 1.
    void RenderShadow(CRenderView* pView, CScene* pScene, const CVector3& focus, float fT);
    // Opens the receiving pass (the effect's "RenderShadowToScene", which darkens what the
    // caller draws now); false when shadows cannot be drawn or the light is not a light.
    bool RenderShadowToScene(CCamera* pCamera, CGraphicsObject* pLight);
    void EndRenderShadowToScene();
    // A whole receiving pass through the fixed-function drawing, the shadow texture
    // projected on stage 0.
    void RenderShadowedScene(CRenderView* pView, CScene* pScene);
    // Null while there is no shadow map.
    CEffect* GetShadowEffect() const;
    CDeviceTexture* GetShadowTexture() const;
    bool AreShadowsSupported() const;

    // Diagnostics: the device's memory by kind in kilobytes (surfaces, volumes, textures,
    // volume textures, cube textures, vertex and index buffers), their total, whether
    // textures can be made in a format, and the device's states written by name to
    // "d3d_states.txt" in the user folder (nothing written for false).
    CString GetVideoMemoryReport() const;
    std::int32_t GetVideoMemoryKB() const;
    bool IsTextureFormatSupported(ETextureFormat eFormat) const;
    void DumpRenderStates(bool bWriteFile) const;

    // The screen pass.
    CIntPair GetScreenSize() const;
    void SetScreenRenderStates();
    void RenderScreen(bool bWrapInScene);
    void RenderOverlay(bool bWrapInScene);
    void RenderObjectTree(const CMatrix4& parent, CGraphicsObject* pFirst);
    // Appends the object to the screen hits when it lies under the pick cursor.
    void TestScreenHit(CGraphicsObject& object);
    // The screen hits at the pick cursor, as the last draw placed the objects: the screen
    // tree, then the overlay tree, in drawing order.
    void FindScreenHits();
    void HitObjectTree(CGraphicsObject* pFirst);
    void HideObjectTree(CGraphicsObject* pFirst);
    void HideScreen();
    static CGraphicsObject* GetLastSibling(CGraphicsObject* pObject);
    void RenderToTexture(CScene* pScene, CString sTextureName, CRenderView* pView);
    void AddScreenPrimitive(const std::vector<CVector3>& aPositions, const void* pOwner, CMatrix4 transform);
    void RemoveScreenPrimitives(const void* pOwner);
    const std::vector<CScreenPrimitive*>& GetScreenPrimitives() const;

    // Placement in the 2D trees: the last child is drawn last, on top of its siblings.
    void AttachToScreenRoot(CGraphicsObject* pObject);
    // Moves the object to the end of the parent's children (the screen root's for null).
    void AttachToScreen(CGraphicsObject* pObject, CGraphicsObject* pParent);
    void AttachToOverlayRoot(CGraphicsObject* pObject);
    // Moves the object to the front of the parent's children (the screen root's for null),
    // drawn first, under its siblings.
    void MoveToFirstChild(CGraphicsObject* pObject, CGraphicsObject* pParent);
    // Puts the object just before the reference's next sibling's place among the widgets:
    // for a last sibling with children, behind all its children but the first; where that
    // place does not exist, as the first child of the reference's parent (or of the
    // reference itself when it has none).
    void SendToBack(CGraphicsObject* pObject, CGraphicsObject* pReference);
    void DetachObject(CGraphicsObject* pObject);
    // Out of its tree and out of the interface objects; not deleted.
    void RemoveGuiObject(CGraphicsObject* pObject);

    // Vertex buffers from point lists; the caller owns the record. Null, logged, when a
    // per-vertex list is shorter than the positions, when there is no vertex, or when the
    // buffer cannot be made; CreateVertexStrip also needs colours or texture coordinates.
    CVertexStrip* CreateVertexStrip(const std::vector<CVector3>& aPositions, const std::vector<CVector2>& aTexCoords,
                                    CMatrix4 transform, const std::vector<std::uint32_t>& aColors);
    CPrimitiveBuffer* CreatePrimitiveObject(const std::vector<CVector3>& aPositions,
                                            const std::vector<CVector3>& aNormals, CMatrix4 transform,
                                            std::uint32_t iColor, CString sTextureName, CString sSecondTextureName,
                                            const std::vector<std::vector<float>>& aTexCoords);

    // Thin forwards to the caches.
    void LoadTextureByName(CString sName);
    CDeviceTexture* GetTextureWithSize(CString sName, std::int32_t aiSize[2]);
    void LoadAnimationSet(CString sFolder, std::vector<CString> asNames);

    // Default states, fog and gamma.
    void SetDefaultRenderStates();
    void SetFog(std::uint32_t iColor, EFogMode eMode, bool bRangeFog, float fDensity, float fStart, float fEnd);
    void SetGamma(float fGamma);

    // Timed objects.
    void AddTimedObject(CGraphicsObject* pObject, CScene* pScene);
    void UpdateTimedObjects();
    // Takes the object's records out of the timed list (before it is deleted elsewhere).
    void ForgetTimedObject(CGraphicsObject* pObject);
    std::int32_t GetTimedObjectCount() const;

    // Objects drawn since the last BeginFrame.
    static std::uint32_t GetSceneObjectsDrawn();
    static std::uint32_t GetScreenObjectsDrawn();
    // The pauses the device recovery takes; tests install one that does not wait.
    using FSleep = void (*)(int iMilliseconds);
    static void SetSleep(FSleep pSleep);
    // The millisecond clock of the frames-per-second count; tests install their own.
    using FMilliseconds = std::uint32_t (*)();
    static void SetMillisecondClock(FMilliseconds pClock);

protected:
    // The sprite type AddSpriteType makes for a texture, and the text sprite types of
    // CreateTextGuiObject (of that size, not loaded).
    virtual CObjectType* MakeSpriteType(const CString& sTextureFile);
    virtual CObjectType* MakeTextSpriteType(std::int16_t iWidth, std::int16_t iHeight);

private:
    EDeviceResult PresentFrame(bool bDeferred);
    // The reader's view of the factory.
    class CTypeFactory;
    // The render library's own keywords in the factory's table.
    void AddOwnTypeMakers();
    // The view ray of the cursor through a view: direction in view space.
    static CVector3 ViewRay(const CVector2& cursor, CRenderView& view);
    static void SleepFor(int iMilliseconds);
    // The first stage texture x current in colour and alpha, the second stage off.
    static void SetModulatedStages(CRenderDevice& device);
    void DeleteAllTypes();
    // The first object type of that name; logged when there is none.
    CObjectType* FindObjectTypeOrLog(const CString& sName) const;
    static CGraphicsObject* AddToScene(CGraphicsObject* pObject, CScene* pScene);
    static void CountSceneObject();
    static void CountScreenObject();
    void ReleaseDeviceDependents();
    void RestoreDeviceDependents(bool bDefaultStatesFirst);
    void CountFps(std::uint32_t& iCount, std::uint32_t& iLast);
    void DrawLoadingBar(std::int32_t iCount, std::int32_t iTotal, bool bWithScene);
    void SetPickedScreenStates();
    template <typename T>
    static T* FindFirst(const CRegistry<T>& registry, const CString& sName);
    void AppendGuiObject(CGraphicsObject* pObject, CGraphicsObject* pParent, bool bOnOverlay);

    void* _hWnd;                                 // device window; not owned
    CList<CGraphicsObject*> _ReleaseQueue;       // deletions deferred to the next pick pass
    CList<SPickRecord*> _PickResults;            // the last pick pass's; not owning
    float _PickX;
    float _PickY;
    CList<CGraphicsObject*> _ScreenHits;         // 2D objects under the cursor, drawing order
    CRenderSystem* _pD3D;                        // owned
    CRenderDevice* _pDevice;                     // owned
    std::uint32_t _Adapter;
    std::int32_t _RedBits;
    std::int32_t _GreenBits;
    std::int32_t _BlueBits;
    std::int32_t _AlphaBits;
    std::int32_t _BytesPerPixel;
    bool _ReservedFlags[3];
    float _Fps;
    CRegistry<CMaterialInfo> _Fonts;
    CRegistry<CMaterialInfo> _BitmapFonts;
    CGlyphBatch _GlyphBatch;
    CRegistry<CObjectType> _SpriteTypes;
    CRegistry<CLightType> _LightTypes;
    std::vector<CGraphicsObject*> _GuiObjects;   // owned
    CList<SPickRecord> _AreaPickables;
    CList<SPickRecord> _ScreenPickables;
    CList<SPickRecord> _WorldPickables;
    CList<CRenderView*> _RenderViews;            // owned
    CList<CLight*> _Lights;                      // owned
    std::vector<CScreenPrimitive*> _ScreenPrimitives;   // owned
    CTextureHandler _TextureHandler;
    CAnimationHandler _AnimationHandler;
    SDeviceCaps _Caps;
    CIntPair _ScreenSize;
    bool _FullScreen;
    CEffectParameters* _pEffectPool;             // owned
    float _AmbientColor[4];
    CGroupObject _ScreenRoot;
    CGroupObject _OverlayRoot;
    bool _Wireframe;
    CGraphicsSettings* _pSettings;               // not owned
    bool _ShadowsSupported;
    CDeviceTexture* _pShadowTexture;             // owned reference
    CDeviceTexture* _pShadowDepthSurface;        // owned reference
    CEffect* _pShadowEffect;                     // owned reference; over the effect pool
    float _LightFactors[2];
    bool _LoadingScreenShown;
    std::int32_t _LoadingBarLeft;
    std::int32_t _LoadingBarBottom;
    std::int32_t _LoadingBarHeight;
    std::uint32_t _LoadingBarColor;
    CScene* _pLoadingScene;                      // owned while the loading screen shows
    CRenderView* _pLoadingView;                  // in _RenderViews
    CGraphicsObject* _pLoadingScreen;            // in _pLoadingScene
    CRenderView* _pMainView;                     // owned
    CRenderView* _pCurrentView;                  // while RenderObjects runs
    std::uint32_t _FrameCount;
    std::vector<CDeviceResource*> _DeviceResources;   // not owned
    bool _DeviceOk;
    SPresentParameters _PresentParameters;
    bool _DeviceWasReset;
    CRegistry<CObjectType> _ObjectTypes;
    CEffectHandler _EffectHandler;
    std::vector<CMeshPart*> _LoadedTypeResources;   // not owned
    CList<STimedRecord> _TimedObjects;
    CClock* _pClock;                             // owned
    // Frames per second: one (count, last update in ms) pair per operation.
    std::uint32_t _aiFpsCount[3];
    std::uint32_t _aiFpsLast[3];
    bool _bBackBufferAcquired;                   // the render targets are held
    std::vector<std::pair<std::uint32_t, FTypeMaker>> _TypeMakers;   // the type factory's table
};

extern CGraphics* g_pGraphics;

inline CGraphicsSettings* CGraphics::GetSettings() const { return _pSettings; }
inline std::uint16_t CGraphics::GetMaxActiveLights() const { return static_cast<std::uint16_t>(_Caps._iMaxActiveLights); }
inline CRenderDevice* CGraphics::GetDevice() const { return _pDevice; }
inline CTextureHandler& CGraphics::GetTextureHandler() { return _TextureHandler; }
inline CEffectHandler& CGraphics::GetEffectHandler() { return _EffectHandler; }
inline CAnimationHandler& CGraphics::GetAnimationHandler() { return _AnimationHandler; }
inline CEffectParameters& CGraphics::GetEffectPool() { return *_pEffectPool; }
inline CGroupObject& CGraphics::GetScreenRoot() { return _ScreenRoot; }
inline CGroupObject& CGraphics::GetOverlayRoot() { return _OverlayRoot; }
inline CRenderView* CGraphics::GetMainView() const { return _pMainView; }
inline CRenderView* CGraphics::GetCurrentView() const { return _pCurrentView; }
inline const SPresentParameters& CGraphics::GetPresentParameters() const { return _PresentParameters; }
inline bool CGraphics::HasObjectTypes() const { return !_ObjectTypes.empty(); }
inline const std::vector<CMeshPart*>& CGraphics::GetLoadedTypeResources() const { return _LoadedTypeResources; }
inline const std::vector<CGraphicsObject*>& CGraphics::GetGuiObjects() const { return _GuiObjects; }
inline const CGraphics::CRegistry<CObjectType>& CGraphics::GetSpriteTypes() const { return _SpriteTypes; }
inline const CGraphics::CRegistry<CObjectType>& CGraphics::GetObjectTypes() const { return _ObjectTypes; }
inline const CGraphics::CRegistry<CLightType>& CGraphics::GetLightTypes() const { return _LightTypes; }
inline const CGraphics::CRegistry<CMaterialInfo>& CGraphics::GetFonts() const { return _Fonts; }
inline CGlyphBatch& CGraphics::GetGlyphBatch() { return _GlyphBatch; }
inline const CGraphics::CRegistry<CMaterialInfo>& CGraphics::GetBitmapFonts() const { return _BitmapFonts; }
inline const CList<SPickRecord>& CGraphics::GetAreaPickables() const { return _AreaPickables; }
inline const CList<SPickRecord*>& CGraphics::GetPickResults() const { return _PickResults; }
inline const CList<SPickRecord>& CGraphics::GetScreenPickables() const { return _ScreenPickables; }
inline const CList<SPickRecord>& CGraphics::GetWorldPickables() const { return _WorldPickables; }
inline const CList<CGraphicsObject*>& CGraphics::GetReleaseQueue() const { return _ReleaseQueue; }
inline const CList<CRenderView*>& CGraphics::GetRenderViews() const { return _RenderViews; }
inline const CList<CGraphicsObject*>& CGraphics::GetScreenHits() const { return _ScreenHits; }
inline std::uint32_t CGraphics::GetFrameCount() const { return _FrameCount; }
inline float CGraphics::GetFps() const { return _Fps; }
inline bool CGraphics::IsDeviceOk() const { return _DeviceOk; }
inline bool CGraphics::WasDeviceReset() const { return _DeviceWasReset; }
inline void CGraphics::SetDeviceWasReset(bool bValue) { _DeviceWasReset = bValue; }
inline const std::vector<CGraphics::CScreenPrimitive*>& CGraphics::GetScreenPrimitives() const { return _ScreenPrimitives; }
inline std::int32_t CGraphics::GetTimedObjectCount() const { return _TimedObjects.GetCount(); }
inline CEffect* CGraphics::GetShadowEffect() const { return _pShadowEffect; }
inline CDeviceTexture* CGraphics::GetShadowTexture() const { return _pShadowTexture; }
inline bool CGraphics::AreShadowsSupported() const { return _ShadowsSupported; }
