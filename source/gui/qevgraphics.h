// CQevGraphics: the game's graphics object, the engine's one graphics object with what only
// the game needs: the game's entries of the *.gfx type factory (the masked shield, the
// province and province water types, the waving flag's cloth, the projected markers, and
// the bitmap font with the flag and gold icons in place of the engine's), the atlas of all
// country flags that these types and the unit flag markers read, and the making of flags
// and markers by type name.
//
// The program makes exactly one in place of the engine's graphics object; g_pGraphics
// points to it and GetQevGraphics answers it (null while the graphics object is the engine's
// or there is none, as in headless runs). Main thread only.
#pragma once

#include <cstdint>

#include "maprender/flagatlas.h"
#include "render/graphics.h"

class CCountryTag;
class CProjection;
class CWavingFlag;

class CQevGraphics : public CGraphics
{
public:
    // The object type of the map's waving flags.
    static constexpr const char* _STANDARD_FLAG_ = "StandardFlag";
    // The folder of the flag pictures, one <tag>.tga per country.
    static constexpr const char* _FLAG_FOLDER_ = "gfx\\flags";

    // As the engine's graphics object; the atlas is empty until LoadFlags.
    CQevGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem);
    ~CQevGraphics() override;

    // The game's keywords, then the engine's.
    CPersistent* CreateType(CPersistentReader& reader, std::uint32_t iKeyword) override;

    // The atlas of every country of the country database (of none before there is one).
    void LoadFlags();
    CFlagAtlas& GetFlagAtlas();

    // A waving flag of the country with the flag type of that name, added to the scene.
    CWavingFlag* CreateWavingFlag(CScene* pScene, const CString& sTypeName, const CCountryTag& country);
    // A marker of the projection type of that name onto the target, added to the scene.
    CProjection* CreateProjection(const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget);

private:
    // The object type of that exact name as the class asked for; null, logged, for none.
    template <typename T>
    T* FindGameType(const CString& sTypeName) const;

    CFlagAtlas _FlagAtlas;   // cells of 64 x 64
};

inline CFlagAtlas& CQevGraphics::GetFlagAtlas() { return _FlagAtlas; }

// The game's graphics object while g_pGraphics is one; null otherwise.
CQevGraphics* GetQevGraphics();
