// CQevGraphics: the game's graphics object, the engine's one graphics object with what only
// the game needs: the game's entries of the *.gfx type factory (the masked shield, the
// province and province water types, the waving flag's cloth, the projected markers, and
// the bitmap font with the flag and gold icons in place of the engine's), the atlas of all
// country flags that these types and the unit flag markers read, and the making of flags
// and markers by type name.
//
// It also shows the loading screen while the game loads: a full-screen picture of
// gfx/loadingscreens (the *.dds files in listing order, read at construction) with a line of
// text in the font "Loading_Font", drawn at once outside the main loop. Advancing stops at
// the last picture, a picture that failed to load is skipped, and after
// ReleaseLoadingScreens only the first is left. Without the font the picture is drawn alone
// (logged once); without a device nothing is drawn.
//
// The program makes exactly one in place of the engine's graphics object; g_pGraphics
// points to it and GetQevGraphics answers it (null while the graphics object is the engine's
// or there is none, as in headless runs). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "maprender/flagatlas.h"
#include "render/graphics.h"

class CAnimatedUnitModel;
class CAnimatedUnitModel2;
class CCountryTag;
class CDeviceTexture;
class CMaterialInfo;
class CProjection;
class CSelectable;
class CWavingFlag;

class CQevGraphics : public CGraphics
{
public:
    // The object type of the map's waving flags.
    static constexpr const char* _STANDARD_FLAG_ = "StandardFlag";
    // The folder of the flag pictures, one <tag>.tga per country.
    static constexpr const char* _FLAG_FOLDER_ = "gfx\\flags";
    static constexpr const char* _LOADING_SCREEN_FOLDER_ = "gfx/loadingscreens";
    static constexpr const char* _LOADING_FONT_ = "Loading_Font";

    // As the engine's graphics object; the atlas is empty until LoadFlags.
    CQevGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem);
    ~CQevGraphics() override;

    // The game's keywords, then the engine's.
    CPersistent* CreateType(CPersistentReader& reader, std::uint32_t iKeyword) override;

    // The atlas of every country of the country database (of none before there is one),
    // from its cache in the user folder when that is up to date, with "PROC_FLAGS" or
    // "LOAD_FLAGS" on the loading screen.
    void LoadFlags();
    CFlagAtlas& GetFlagAtlas();

    // A waving flag of the country with the flag type of that name, added to the scene.
    CWavingFlag* CreateWavingFlag(CScene* pScene, const CString& sTypeName, const CCountryTag& country);
    // A unit's model with this object's flag atlas on its marker, and a construction's walker;
    // neither is added to a scene (the marker goes into the marker scene).
    CAnimatedUnitModel* CreateAnimatedUnitModel(const CString& sModelName, CScene* pScene, CScene* pMarkerScene);
    CAnimatedUnitModel2* CreateAnimatedUnitModel2(CSelectable* pOwner, const CString& sModelName, CScene* pScene,
                                                  CScene* pMarkerScene);
    // The loading screen with the text: drawn and presented at once when bDraw is set, on
    // the next picture when bAdvance is set too; without bDraw only the font is looked up.
    void ShowLoadingScreen(const CString& sText, bool bDraw, bool bAdvance);
    // Every picture but the first released: from now on only the first is shown.
    void ReleaseLoadingScreens();
    const std::vector<CString>& GetLoadingScreenNames() const { return _asLoadingScreenNames; }
    std::int32_t GetLoadingScreenIndex() const { return _iLoadingScreenIndex; }
    // The picture the last drawn loading screen selected; -1 for none.
    std::int32_t GetShownLoadingScreen() const { return _iShownLoadingScreen; }
    // Whether the picture of an index is loaded.
    bool HasLoadingScreen(std::size_t iIndex) const;

    // A marker of the projection type of that name onto the target, added to the scene.
    CProjection* CreateProjection(const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget);

private:
    // The object type of that exact name as the class asked for; null, logged, for none.
    template <typename T>
    T* FindGameType(const CString& sTypeName) const;

    void LoadLoadingScreens();
    void DrawLoadingScreen(const CString& sText, bool bAdvance);

    CFlagAtlas _FlagAtlas;   // cells of 64 x 64
    CMaterialInfo* _pLoadingFont;                       // the graphics object's; null for none
    bool _bLoadingFontLooked;                           // the look-up happened
    std::vector<CString> _asLoadingScreenNames;         // listing order
    std::vector<CDeviceTexture*> _apLoadingScreens;     // owned; null: not loaded or released
    std::int32_t _iLoadingScreenIndex;
    std::int32_t _iShownLoadingScreen;
};

inline CFlagAtlas& CQevGraphics::GetFlagAtlas() { return _FlagAtlas; }

// The game's graphics object while g_pGraphics is one; null otherwise.
CQevGraphics* GetQevGraphics();
