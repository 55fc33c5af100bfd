// CProvinceManager: everything of the 3D world map that is built once from the map data,
// and the per-frame work over it. The graphical map embeds one and runs CreateWorld while the
// loading screen is up: the map cache, the terrain, map-object and water effects, the border
// textures, the shore renderer, one province object and record per province, the terrain
// textures and map-object models, the terrain blocks, the province name texts, the trees (when
// on), the borders and the rivers, each step with its loading text and its log lines.
//
// Each frame the screen's map runs the update pass UpdateMap (which blocks are in view, their
// camera-relative matrices, the colour layers, trees and name texts catching up, the province
// objects placed around the camera with the east-west wrap) and the draw pass RenderMap (the
// terrain, beach, void, map-object, water, border, tree and name-text passes); picking and the
// highlight work on the blocks in view. The map modes colour the records and the colour layers
// carry the colours to the terrain; the refresh follows the game's changes.
//
// Decided where the map data leaves it open: records are indexed by province id with a null
// entry where a province gets none; a block takes any number of provinces and index lists of
// any length (32-bit indices); reads outside the map answer water and height 0, the columns
// wrapping east to west; a land province's object stands at its centre pixel, so that what is
// placed on it stands on the province even when its centroid is not one of its pixels.
// The map logic and the graphics object outlive the manager. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/intrect.h"
#include "foundation/string.h"
#include "map/intpoint.h"
#include "maprender/mapblock.h"
#include "maprender/primitivebatch.h"
#include "render/deviceresource.h"
#include "render/matrix4.h"
#include "render/vector2.h"

class CBitmap;
class CBorderManager;
class CClock;
class CCountryTag;
class CDeviceTexture;
class CEffect;
class CGeometryBuffer;
class CGraphicalMap;
class CGraphics;
class CGraphicsObject;
class CLight;
class CMapBlock;
class CMapCache;
class CMapCamera;
class CMapColorLayers;
class CMapLogic;
class CMapPoint;
class CMaterialInfo;
class CProvinceGfx;
class CRandom;
class CRenderView;
class CRiverRenderer;
class CScene;
class CShoreRenderer;
class CTerrain;

class CProvinceManager : public CDeviceResource
{
public:
    // Shows a text on the loading screen; bNextPicture moves it on to its next picture.
    using FLoadingScreen = std::function<void(const CString& sText, bool bNextPicture)>;

    static constexpr std::int32_t _BLOCK_SIZE_ = 50;
    // At and above this camera height the map is far: no objects, shore, trees or names.
    static constexpr float _FAR_HEIGHT_ = 100.0f;
    // The map rendering options (on when set both in the user's flags and the screen's mask).
    enum EOption : std::uint32_t
    {
        _OPTION_TREES_ = 0x01,
        _OPTION_TERRAIN_BORDERS_ = 0x02,
        _OPTION_SHADOWS_ = 0x04,
        _OPTION_NAMES_ = 0x08,
        _OPTION_SECOND_SCENE_ = 0x10,
        _OPTION_OBJECT_SCENES_ = 0x20,
        _OPTION_MAP_OBJECTS_ = 0x40,
        _OPTION_RIVERS_ = 0x80,
        _OPTION_WATER_2_0_ = 0x100,
        _OPTION_BORDERS_ = 0x200,
        _OPTION_EFFECTS_ = 0x400
    };
    // The eight terrain textures every map has, in their load order.
    enum EFixedTexture
    {
        _TEXTURE_BASE_ = 0,
        _TEXTURE_COLOR_MAP_,
        _TEXTURE_STRIPES_,
        _TEXTURE_WATER_COLOR_MAP_,
        _TEXTURE_TERRAIN_ALPHA_,
        _TEXTURE_NOISE_,
        _TEXTURE_WATER_BLUR_,
        _TEXTURE_WATER_,
        _FIXED_TEXTURE_COUNT_
    };
    enum EBorderTexture
    {
        _BORDER_PROVINCE_ = 0,
        _BORDER_PROVINCE_HARD_,
        _BORDER_COUNTRY_,
        _BORDER_COUNTRY_HARD_,
        _BORDER_DIAGONAL_,
        _BORDER_DIAGONAL_HARD_,
        _BORDER_TEXTURE_COUNT_
    };
    // The scenes are the graphical map's; the manager keeps them as its first to fifth scene
    // in the order 1, 4, 2, 3, 5 and makes the province objects in the fifth.
    CProvinceManager(CGraphics& graphics, CMapLogic& map, CScene* pScene1, CScene* pScene2, CScene* pScene3,
                     CScene* pScene4, CScene* pScene5, FLoadingScreen loadingScreen = FLoadingScreen());
    ~CProvinceManager() override;
    CProvinceManager(const CProvinceManager&) = delete;
    CProvinceManager& operator=(const CProvinceManager&) = delete;

    void SetGraphicalMap(CGraphicalMap* pMap);
    // Once, after construction. An exception while the province objects are made is logged and
    // passed on.
    void CreateWorld();

    // Records, by province id; null for an id without one or outside the list.
    CProvinceGfx* GetProvinceGfx(std::int32_t iId) const;
    // Takes the record; its first colour becomes the province's own colour.
    void AddProvinceGfx(CProvinceGfx* pRecord);
    void ClearProvinceGfx();
    const std::vector<CProvinceGfx*>& GetProvinceRecords() const;
    // Picking stops until the next draw pass; every controlled province's record builds its
    // flag, city models and harbour.
    void UpdateProvinceMapObjects(std::int32_t iArgument);

    void OnLostDevice() override;
    void OnResetDevice() override;

    // A file of the map folder (the mod's where the mod has it) through the texture handler.
    std::int32_t LoadMapTexture(const CString& sName);
    void ReleaseMapCacheData();

    // World creation's steps.
    void CreateCollisionMeshes();
    void CreateMesh();

    // The province under a screen point through the view: the first province object of the
    // blocks in view that the ray hits, else the province of the ground pixel under the point.
    // bOverSea is set when that pixel has no terrain or a sea terrain; off the map it is left.
    CProvinceGfx* PickProvince(const CVector2& point, CRenderView* pView, bool& bOverSea);
    // The map point (x, row) of the ground plane under the screen point, not wrapped; false
    // without a camera or when the view's line runs level with the ground.
    bool ScreenToGround(const CVector2& point, CRenderView* pView, float& fX, float& fZ) const;
    // One province's terrain once more, added on top; bSetStates sets the highlight's states
    // and restores them afterwards (alpha blending stays on).
    void RenderProvinceHighlight(std::int32_t iId, bool bSetStates);

    // The height of corner point (x, y) of the map cache (the corner below and right of pixel
    // (x, y)); 0 above or below the map, x wrapping.
    float GetHeightAt(std::int32_t iX, std::int32_t iY) const;
    float GetInterpolatedHeight(float fX, float fY) const;

    // The update pass: blocks in view, their matrices, the province objects placed around the
    // camera. bForce: objects moved since the last frame.
    void UpdateMap(CMapCamera& mapCamera, CRenderView& view, bool bForce);
    // One object and its children camera-relative for this frame: its x wrapped into
    // [-window / 2, map width - window / 2] (the window no wider than the map), culled,
    // coloured by the view mode (0 undiscovered, 1 fog of war, -1 seen) and queued in its
    // scene when drawn.
    static void PlaceObjectRelative(CRenderView& view, CGraphicsObject* pObject, const CVector3& cameraPosition,
                                    std::int32_t iMapWidth, std::int32_t iWindowWidth, std::int32_t iMode);
    static void PlaceChildren(const CMatrix4& parent, CGraphicsObject* pFirst, bool bVisible, std::int32_t iMode);

    // The draw pass and the shadow pass.
    void RenderMap(CMapCamera& mapCamera, CRenderView& view);
    void RenderShadows(CMapCamera& mapCamera, CRenderView& view);

    // The map modes: both colours of every record, then RebuildColorLayer shows them.
    void RebuildColorLayer();
    void SetPoliticalColors();
    void SetOwnerColors();
    void SetProvinceColors();
    void SetEmpireColors();
    void SetTradeColors();
    void SetReligionColors();
    void SetDiplomaticColors();
    // The province the open province panel shows (0: the panel is closed); the diplomatic
    // colours are those of its owner's relations then.
    void SetPanelProvince(std::int32_t iId);
    // After the game changed: borders, trees, the provinces' visibility and the name texts'
    // flags, as the change flags ask; -1 in the list stands for every province.
    void RefreshMap(std::uint32_t iFlags, const std::vector<std::int32_t>& aProvinces);
    // The regions a refresh hands the borders: the whole map (within its outer pixel ring)
    // for no list, a first id of -1 (which also sets bAll), more than 100 ids or a later -1;
    // else each province's box grown by 2 pixels, held inside that ring.
    static std::vector<CIntRect> GetRefreshRegions(const CMapLogic& map, const std::vector<std::int32_t>& aProvinces,
                                                   bool& bAll);
    // The province's name text at a new point, angle and size (its mesh is made again).
    void MoveProvinceText(std::int32_t iId, const CMapPoint& point, float fAngle, float fSize);

    // Whether an option bit is on in the game settings.
    static bool IsOptionOn(std::uint32_t iOption);
    // The texel of a province in the colour layers of that many rows.
    static void GetProvinceTexel(std::int32_t iId, std::uint32_t iRows, float& fU, float& fV);

    // The name texts' slots and the trees' batches, for the passes and the tests.
    static constexpr std::int32_t _TEXT_SLOTS_ = 300;
    static constexpr std::size_t _TEXT_VERTICES_ = 300;
    static constexpr std::int32_t _TREE_BATCHES_ = 16;
    static constexpr std::int32_t _TREE_VARIANTS_ = 100;
    static constexpr std::int32_t _TREE_VERTICES_ = 16;
    struct STextSlot
    {
        bool _bInUse;
        std::int32_t _iAlpha;           // 0..255
        double _fStart;                 // the manager's clock when its mesh was built
        SProvinceText* _pText;
    };
    struct STreeBatch
    {
        std::int32_t _iBlock;           // -1: free
        std::vector<std::uint32_t> _aiFirstVertex;   // per tree kind
        std::vector<std::uint32_t> _aiVertexCount;
        std::unique_ptr<CGeometryBuffer> _pVertices;
    };
    const STextSlot& GetTextSlot(std::int32_t iSlot) const;
    const STreeBatch& GetTreeBatch(std::int32_t iBatch) const;
    std::int32_t GetMaxTreesInBlock() const;
    // 100 variants of 16 vertices of x, y, z, u, v.
    const std::vector<float>& GetTreeVariants() const;
    // The trees' alpha at a camera height: 255 up to 30, none above 100.
    static std::int32_t TreeAlpha(float fHeight);
    // The water's alpha at a camera height, held to 0.6 .. 0.9.
    static float WaterAlpha(float fHeight);
    // The name texts' font; null without one.
    CMaterialInfo* GetFont() const;

    // What world creation made, for the passes and the tests.
    std::int32_t GetBlocksAcross() const;
    std::int32_t GetBlocksDown() const;
    std::int32_t GetBlockCount() const;
    const CMapBlock& GetBlock(std::int32_t iIndex) const;
    const std::vector<std::int32_t>& GetVisibleBlocks() const;
    // The block's skirt pieces: a coast pixel, the kind of its skirt (0-3 quads of the sides
    // right, left, below, above; 4-7 triangles of the diagonals down-right, down-left,
    // up-right, up-left) and its province; the batch's counts size the skirt's buffers.
    const CPrimitiveBatch& GetSkirtBatch(std::int32_t iBlock) const;
    CShoreRenderer* GetShoreRenderer() const;
    CBorderManager* GetBorderManager() const;
    CRiverRenderer* GetRiverRenderer() const;
    CMapColorLayers* GetColorLayers() const;
    CLight* GetMapLight() const;
    bool HasShaderModel2() const;
    std::int32_t GetFixedTexture(EFixedTexture eTexture) const;
    std::int32_t GetBorderTexture(EBorderTexture eTexture) const;
    const std::vector<std::int32_t>& GetTerrainTextures() const;
    const std::vector<std::int32_t>& GetColorOrdinals() const;
    const std::vector<std::int32_t>& GetTreeTextures() const;
    const std::vector<CString>& GetMapObjectNames() const;
    std::int32_t GetMapObjectTexture() const;
    const CGeometryBuffer* GetMapObjectModel(std::int32_t iIndex) const;
    // The model's vertices as read (x, y, z, nx, ny, nz, u, v) and its indices, for baking.
    const std::vector<float>& GetMapObjectVertices(std::int32_t iIndex) const;
    const std::vector<std::uint16_t>& GetMapObjectIndices(std::int32_t iIndex) const;
    std::int32_t GetTerrainEffect() const;
    std::int32_t GetWaterEffect() const;
    std::int32_t GetMapObjectEffect() const;
    CMapCamera* GetMapCamera() const;
    CRandom& GetRandom();
    CMapLogic& GetMapLogic() const;

private:
    // A terrain patch: the quads of one province and one terrain ordinal in a block.
    struct SPatch
    {
        std::vector<CIntPoint> _aPixels;        // map pixels
        std::vector<std::int32_t> _aMasks;      // the four neighbour bits of each
        std::vector<std::int32_t> _aCorners;    // corner type 0 (whole) to 4 of each
        std::int32_t _iProvinceId;
        // The far view's quads: the first pixel (by list position) of each inland 2 x 2
        // square, at an even column and row, and whether a pixel lies in such a square.
        std::vector<std::array<std::size_t, 4>> _aFarSquares;   // pixels A, B, C, D
        std::vector<bool> _abInFarSquare;
        std::uint32_t GetFarQuadCount() const
        {
            return static_cast<std::uint32_t>(_aPixels.size() - 4 * _aFarSquares.size() + _aFarSquares.size());
        }
    };
    // The index lists of one province while a block is filled.
    struct SProvinceSlot
    {
        std::int32_t _iProvinceId;
        std::vector<std::uint32_t> _aiIndices;
    };

    // The localised text of a key on the loading screen.
    void ShowLoadingText(const char* pKey, bool bNextPicture);
    void ShowLoadingText(const CString& sText, bool bNextPicture);
    double Now() const;
    // The block grid, the province distribution and every block's buffers.
    void CreateBlocks();
    void BuildBlock(std::int32_t iBlock, std::vector<CProvinceGfx*> apRecords);
    // One land pixel into its ordinal's patch lists (and the neighbours' diagonals it fills).
    void ClassifyPixel(const CIntPoint& pixel, std::vector<SPatch>& aPatches) const;
    // The skirt records and shore pieces of one land pixel; answers whether it made a record.
    bool AddCoast(std::int32_t iBlock, const CIntPoint& pixel, std::int32_t iProvinceId);
    // The patch's inland 2 x 2 squares (whole pixels of the atlas's plain cell, off the coast)
    // that a far view draws as one quad each.
    void FindFarSquares(SPatch& patch) const;
    // Whether a pixel's eight neighbours lie on both sides of the coast.
    bool IsCoastalPixel(std::int32_t iX, std::int32_t iY) const;
    // One corner of a terrain quad: at the map point, moved by the offset from the pixel's
    // place relative to the block (fX, fZ), with its atlas corner and the province's texel.
    void FillTerrainCorner(CMapBlock::STerrainVertex& vertex, float fX, float fZ, const std::int32_t aiPoint[2],
                           const float afOffset[2], const float afAtlas[2], float fU1, float fV1) const;
    // Its quads at the vertex count and their indices at the index count, both moved on; the
    // far view's quads after them, and the far indices at their count.
    void FillTerrainPatch(const SPatch& patch, const CIntPoint& centre, std::uint32_t* pTerrainIndices,
                          std::uint32_t& iTerrainIndexCount, std::uint32_t* pFarIndices,
                          std::uint32_t& iFarIndexCount, CMapBlock::STerrainVertex* pVertices,
                          std::uint32_t& iVertexCount, std::vector<SProvinceSlot>& aSlots,
                          std::vector<std::uint32_t>& aiCoastal) const;
    void BuildSkirt(CMapBlock& block, const CIntPoint& centre, const CPrimitiveBatch& skirts) const;
    void LoadMapObjectModels();
    // Map queries with the east-west wrap; rows off the map are water with no terrain.
    const CTerrain* TerrainAt(std::int32_t iX, std::int32_t iY) const;
    bool IsWater(std::int32_t iX, std::int32_t iY) const;
    // Whether the pixel's province is a sea zone.
    bool IsSeaPixel(std::int32_t iX, std::int32_t iY) const;
    std::uint8_t CornerFlagsAt(std::int32_t iX, std::int32_t iY) const;
    void NormalAt(std::int32_t iX, std::int32_t iY, float* pNormal) const;
    std::int32_t OrdinalOf(const CTerrain* pTerrain) const;
    // The render passes.
    void RenderTerrainPass();
    void RenderBeachPass();
    void RenderPTIPass();
    void RenderMapObjectPass();
    void RenderWaterPass();
    void RenderTerrainBorderPass();
    void RenderTextPass();
    void RenderTerrainShadowReceivers();
    // The effect of an id with its technique set; null without either.
    CEffect* BeginEffect(std::int32_t iEffect, std::int32_t iTechnique, std::uint32_t& iPasses);
    CDeviceTexture* Texture(std::int32_t iId) const;
    CDeviceTexture* BorderTexture() const;
    bool IsGraphicalMode() const;
    // The name texts.
    void CreateProvinceTexts();
    void CreateTextBuffers();
    void ReleaseTextBuffers();
    void UpdateProvinceTexts();
    void ReleaseTextSlots(CMapBlock& block);
    void BuildTextMesh(SProvinceText& text, std::int32_t iSlot);
    void BuildBlockTextMesh(CMapBlock& block);
    // The trees.
    void CreateProvinceTrees();
    void PlaceBlockTrees(std::int32_t iBlock);
    void CreateTreeBuffers();
    void ReleaseTreeBuffers();
    void UpdateTreeBatches();
    void FillTreeBatch(STreeBatch& batch, std::int32_t iBlock);
    void RenderTrees();
    // The two block steps of CreateMesh.
    void BuildPTIMesh(std::int32_t iBlock);
    void PlaceBlockMapObjects(std::int32_t iBlock);
    void BakeBlockMapObjects(CMapBlock& block);
    // The clipped pixel rectangle of a block and its centre.
    void GetBlockRectangle(std::int32_t iBlock, CIntPair& position, CIntPair& size, CIntPoint& centre) const;
    // Both colours of every record by the rule of a map mode.
    void ApplyColors(std::int32_t iColoring, const CCountryTag& viewer);

    CMapCamera* _pMapCamera;                    // of the latest draw pass; null: no picking
    CRenderView* _pView;                        // of the latest draw pass
    std::unique_ptr<CClock> _pClock;
    bool _bShaderModel2;
    std::vector<CProvinceGfx*> _apRecords;      // by id; owned; entry 0 always null
    CGraphics& _graphics;
    CMapLogic& _map;
    CScene* _apScenes[5];                       // the graphical map's; not owned
    std::vector<std::int32_t> _aiVisibleBlocks; // block indices, in index order
    FLoadingScreen _loadingScreen;

    // Terrain, filled by CreateMesh.
    std::vector<const CTerrain*> _apTerrains;   // the ordinals' terrain types
    std::vector<std::int32_t> _aiTerrainTextures;   // per ordinal; -1 without texture
    std::vector<std::int32_t> _aiColorOrdinals;     // terrain colour index -> ordinal
    std::int32_t _aiFixedTextures[_FIXED_TEXTURE_COUNT_];
    std::vector<std::int32_t> _aiTreeTextures;      // per tree definition; -1 without file
    std::map<CString, std::int32_t> _treeIndices;
    std::vector<CString> _asMapObjectNames;
    std::map<CString, std::int32_t> _mapObjectIndices;
    std::int32_t _iMapObjectTexture;
    std::vector<std::unique_ptr<CGeometryBuffer>> _apMapObjectModels;   // empty for a model that did not load
    std::vector<std::vector<float>> _aafMapObjectVertices;            // per model, converted
    std::vector<std::vector<std::uint16_t>> _aaiMapObjectIndices;

    // The block grid.
    std::int32_t _iBlocksAcross;
    std::int32_t _iBlocksDown;
    std::vector<std::unique_ptr<CMapBlock>> _apBlocks;
    std::vector<CPrimitiveBatch> _aSkirtBatches;   // per block, while and after it is built
    // While the blocks are built: the terrain bitmap and its indices' terrains, and per pixel
    // whether its province is a sea zone.
    const CBitmap* _pTerrainBitmap;             // the map logic's
    const CTerrain* _apIndexTerrains[256];
    std::vector<std::uint8_t> _abSeaPixels;

    // Effects (ids of the effect handler, 0 for none) and their techniques.
    std::int32_t _iTerrainEffect;
    std::int32_t _iMapObjectEffect;
    std::int32_t _iWaterEffect;
    std::vector<std::int32_t> _aiTerrainTechniques;   // in the order they are looked up
    std::int32_t _iMapObjectTechnique;
    std::int32_t _aiWaterTechniques[2];               // shader model 2, 1.1
    std::int32_t _aiBorderTextures[_BORDER_TEXTURE_COUNT_];

    CGraphicalMap* _pGraphicalMap;              // the owner; not owned
    std::unique_ptr<CBorderManager> _pBorderManager;
    std::unique_ptr<CRiverRenderer> _pRiverRenderer;
    std::unique_ptr<CShoreRenderer> _pShoreRenderer;
    std::unique_ptr<CMapColorLayers> _pColorLayers;
    CLight* _pMapLight;                         // in the graphics object's light list
    std::unique_ptr<CRandom> _pRandom;          // the map's own; never the game's
    CMaterialInfo* _pFont;                      // "tahoma_60"; not owned
    std::unique_ptr<CMapCache> _pMapCache;
    float _fLastHeight;                         // the camera of the latest recomputation
    float _fLastX;
    float _fLastZ;
    bool _bTextsMoved;                          // once a text moved, meshes show at full alpha
    STextSlot _aTextSlots[_TEXT_SLOTS_];
    std::int32_t _iPanelProvince;               // the open province panel's; 0 closed

    // Trees.
    std::int32_t _iMaxTreesInBlock;
    std::vector<float> _afTreeVariants;
    std::unique_ptr<CGeometryBuffer> _pTreeIndices;
    std::vector<STreeBatch> _aTreeBatches;      // empty without trees
};

inline const std::vector<CProvinceGfx*>& CProvinceManager::GetProvinceRecords() const { return _apRecords; }
inline void CProvinceManager::SetGraphicalMap(CGraphicalMap* pMap) { _pGraphicalMap = pMap; }
inline std::int32_t CProvinceManager::GetBlocksAcross() const { return _iBlocksAcross; }
inline std::int32_t CProvinceManager::GetBlocksDown() const { return _iBlocksDown; }
inline std::int32_t CProvinceManager::GetBlockCount() const { return static_cast<std::int32_t>(_apBlocks.size()); }
inline const CMapBlock& CProvinceManager::GetBlock(std::int32_t iIndex) const { return *_apBlocks[static_cast<std::size_t>(iIndex)]; }
inline const std::vector<std::int32_t>& CProvinceManager::GetVisibleBlocks() const { return _aiVisibleBlocks; }
inline CShoreRenderer* CProvinceManager::GetShoreRenderer() const { return _pShoreRenderer.get(); }
inline CBorderManager* CProvinceManager::GetBorderManager() const { return _pBorderManager.get(); }
inline CRiverRenderer* CProvinceManager::GetRiverRenderer() const { return _pRiverRenderer.get(); }
inline CMapColorLayers* CProvinceManager::GetColorLayers() const { return _pColorLayers.get(); }
inline CLight* CProvinceManager::GetMapLight() const { return _pMapLight; }
inline bool CProvinceManager::HasShaderModel2() const { return _bShaderModel2; }
inline std::int32_t CProvinceManager::GetFixedTexture(EFixedTexture eTexture) const { return _aiFixedTextures[eTexture]; }
inline std::int32_t CProvinceManager::GetBorderTexture(EBorderTexture eTexture) const { return _aiBorderTextures[eTexture]; }
inline const std::vector<std::int32_t>& CProvinceManager::GetTerrainTextures() const { return _aiTerrainTextures; }
inline const std::vector<std::int32_t>& CProvinceManager::GetColorOrdinals() const { return _aiColorOrdinals; }
inline const std::vector<std::int32_t>& CProvinceManager::GetTreeTextures() const { return _aiTreeTextures; }
inline const std::vector<CString>& CProvinceManager::GetMapObjectNames() const { return _asMapObjectNames; }
inline std::int32_t CProvinceManager::GetMapObjectTexture() const { return _iMapObjectTexture; }
inline std::int32_t CProvinceManager::GetTerrainEffect() const { return _iTerrainEffect; }
inline std::int32_t CProvinceManager::GetWaterEffect() const { return _iWaterEffect; }
inline std::int32_t CProvinceManager::GetMapObjectEffect() const { return _iMapObjectEffect; }
inline CMapCamera* CProvinceManager::GetMapCamera() const { return _pMapCamera; }
inline CRandom& CProvinceManager::GetRandom() { return *_pRandom; }
inline CMapLogic& CProvinceManager::GetMapLogic() const { return _map; }
inline const CProvinceManager::STextSlot& CProvinceManager::GetTextSlot(std::int32_t iSlot) const { return _aTextSlots[iSlot]; }
inline const CProvinceManager::STreeBatch& CProvinceManager::GetTreeBatch(std::int32_t iBatch) const { return _aTreeBatches[static_cast<std::size_t>(iBatch)]; }
inline std::int32_t CProvinceManager::GetMaxTreesInBlock() const { return _iMaxTreesInBlock; }
inline const std::vector<float>& CProvinceManager::GetTreeVariants() const { return _afTreeVariants; }
inline CMaterialInfo* CProvinceManager::GetFont() const { return _pFont; }
inline void CProvinceManager::SetPanelProvince(std::int32_t iId) { _iPanelProvince = iId; }
