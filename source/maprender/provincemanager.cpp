/*
 * Builds the drawable 3D world from the loaded map data, holds the list of province records and
 * takes it all down again. The constructor sets up only the helpers: clock, random numbers, light,
 * font and colour layers. CreateWorld then does the heavy work in a fixed order, because later
 * steps use what earlier ones made, such as the map cache that the borders and rivers read. A lost
 * device drops the text and tree buffers, and the reset makes them anew. The record list is shared
 * with the colour layers, which are handed it again when it is emptied.
 */
#include "maprender/provincemanager.h"

#include <utility>

#include "database/countrytag.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "maprender/bordermanager.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincegfx.h"
#include "maprender/riverrenderer.h"
#include "maprender/shorerenderer.h"
#include "province/province.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/light.h"
#include "shell/clock.h"
#include "shell/graphicssettings.h"
#include "shell/memoryusage.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
// The order must match EBorderTexture: CreateWorld loads entry i into _aiBorderTextures[i], and
// GetBorderTexture indexes that array by the enum. Swapping two names here would swap the borders
// without any error.
const char* const BORDER_TEXTURES[CProvinceManager::_BORDER_TEXTURE_COUNT_] = {
    "/terrain/province_border.tga", "/terrain/province_border_hard.tga", "/terrain/country_border.tga",
    "/terrain/country_border_hard.tga", "/terrain/diag_border.tga",     "/terrain/diag_border_hard.tga"};

// A step's memory probe, begun at construction.
class CStepMemory
{
public:
    CStepMemory() { _memory.Begin(); }
    // Ends the probe before reading it, so the figure covers the time from construction to this
    // call. It is meant to be called once, in the step's last log line.
    std::int64_t End()
    {
        _memory.End();
        return static_cast<std::int64_t>(_memory.GetUsedKilobytes());
    }

private:
    CMemoryUsage _memory;
};
}

CProvinceManager::CProvinceManager(CGraphics& graphics, CMapLogic& map, CScene* pScene1, CScene* pScene2,
                                   CScene* pScene3, CScene* pScene4, CScene* pScene5, FLoadingScreen loadingScreen)
    : _pMapCamera(nullptr),
      _pView(nullptr),
      _bShaderModel2(false),
      _graphics(graphics),
      _map(map),
      _apScenes{pScene1, pScene4, pScene2, pScene3, pScene5},
      _loadingScreen(std::move(loadingScreen)),
      _aiFixedTextures{-1, -1, -1, -1, -1, -1, -1, -1},
      _iMapObjectTexture(-1),
      _iBlocksAcross(0),
      _iBlocksDown(0),
      _pTerrainBitmap(nullptr),
      _apIndexTerrains{},
      _iTerrainEffect(0),
      _iMapObjectEffect(0),
      _iWaterEffect(0),
      _iMapObjectTechnique(-1),
      _aiWaterTechniques{-1, -1},
      _aiBorderTextures{-1, -1, -1, -1, -1, -1},
      _pGraphicalMap(nullptr),
      _pMapLight(nullptr),
      _pFont(nullptr),
      _fLastHeight(0.0f),
      _fLastX(0.0f),
      _fLastZ(0.0f),
      _bTextsMoved(false),
      _aTextSlots{},
      _iPanelProvince(0),
      _iMaxTreesInBlock(0)
{
    _graphics.RegisterDeviceResource(this);
    const CGraphicsSettings* pSettings = _graphics.GetSettings();
    // Without settings the flag stays false, and CreateWorld then loads the 1.1 terrain effect
    // instead of the 2.0 one.
    _bShaderModel2 = pSettings != nullptr && pSettings->GetPixelShaderVersion() >= 0x200;
    // Entry 0 is a null placeholder, so that a province id can be used as the index with no
    // offset. ClearProvinceGfx goes back to this same one-entry list.
    _apRecords.push_back(nullptr);
    _pClock.reset(GetSystemFactory()->CreateClock());
    _pClock->Start();
    _pRandom = std::make_unique<CRandom>();
    // The fixed seed gives the same sequence on each start. What is drawn from it repeats only
    // while the order of the draws stays the same, so an added draw shifts all that follow.
    _pRandom->Seed(42);
    _pMapLight = _graphics.CreateLight("MapSetLight");
    _pFont = _graphics.GetFont("tahoma_60");
    _pColorLayers = std::make_unique<CMapColorLayers>(_graphics, *this, _map.GetNumProvinces());
    _pColorLayers->SetProvinceRecords(_apRecords);
}

CProvinceManager::~CProvinceManager()
{
    // Teardown runs by hand rather than being left to the member order, since several parts need
    // the texture handler or point back to this object.
    _pMapCache.reset();
    // Done before the buffers go, so that no lost or reset call reaches a manager that is half
    // taken down.
    _graphics.UnregisterDeviceResource(this);
    CTextureHandler& textures = _graphics.GetTextureHandler();
    // An id of -1 means that no texture was loaded. The arrays start out filled with it, so a
    // manager destroyed before CreateWorld has nothing to release here.
    const auto release = [&textures](std::int32_t iId) {
        if (iId != -1)
            textures.ReleaseTexture(iId);
    };
    for (std::int32_t iId : _aiBorderTextures)
        release(iId);
    // Must come before _pColorLayers is reset below: the layers are still alive here and are given
    // the emptied list.
    ClearProvinceGfx();
    ReleaseTreeBuffers();
    _apBlocks.clear();
    _pRandom.reset();
    _pClock.reset();
    _pBorderManager.reset();
    // The river renderer holds callbacks that capture this manager, so it has to go while the
    // manager's members still exist.
    _pRiverRenderer.reset();
    _pShoreRenderer.reset();
    _pColorLayers.reset();
    for (std::int32_t iId : _aiFixedTextures)
        release(iId);
    for (std::int32_t iId : _aiTerrainTextures)
        release(iId);
    for (std::int32_t iId : _aiTreeTextures)
        release(iId);
    release(_iMapObjectTexture);
    _apMapObjectModels.clear();
}

double CProvinceManager::Now() const { return _pClock->Now(); }

void CProvinceManager::ShowLoadingText(const CString& sText, bool bNextPicture)
{
    // An empty std::function throws when called, and the constructor's default is an empty one. A
    // manager without a loading screen therefore just shows nothing.
    if (_loadingScreen)
        _loadingScreen(sText, bNextPicture);
}

void CProvinceManager::ShowLoadingText(const char* pKey, bool bNextPicture)
{
    // String literals choose this overload, as they become a const char* without the conversion to
    // CString that the other needs. The looked-up text is then passed on to that other one.
    ShowLoadingText(GetDatabaseText(pKey, __FILE__, __LINE__), bNextPicture);
}

void CProvinceManager::CreateWorld()
{
    CMemoryUsage total;
    total.Begin();
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "     --------------------======================------------------"
                                                 << std::endl;
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_)
        << "Used RAM before World is created [" << static_cast<std::int64_t>(total.GetUsedKilobytes()) << " KB]"
        << std::endl;
    // The division rounds down and the 1 adds a column for the rest. A width of 1010 gives 1010 /
    // 50 + 1 = 21 columns, the last starting at pixel 1000 with 10 pixels in it. A width of
    // exactly 1000 also gives 21. The shore renderer below is sized by these counts, so they are
    // set first.
    _iBlocksAcross = _map.GetWidth() / _BLOCK_SIZE_ + 1;
    _iBlocksDown = _map.GetHeight() / _BLOCK_SIZE_ + 1;
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Used video memory before World is created: " << _graphics.GetVideoMemoryReport()
                                                 << std::endl;
    _pMapCache = std::make_unique<CMapCache>();

    CEffectHandler& effects = _graphics.GetEffectHandler();
    CRenderDevice* pDevice = _graphics.GetDevice();
    _iTerrainEffect = effects.LoadEffect(_bShaderModel2 ? "gfx\\FX\\terrain_2_0.fx" : "gfx\\FX\\terrain_1_1.fx",
                                         "TerrainShader", pDevice);
    // A technique is known later only by its place in this list: TerrainShader_Graphical is 0 and
    // TreeShader is 6. New names belong at the end. If the effect did not load, the list stays
    // empty, so its size must be checked before it is indexed.
    if (CEffect* pEffect = effects.GetEffect(_iTerrainEffect))
        for (const char* pName : {"TerrainShader_Graphical", "TerrainShader_General", "TerrainShader_Border",
                                  "BeachShader_Graphical", "BeachShader_General", "PTIShader", "TreeShader"})
            _aiTerrainTechniques.push_back(pEffect->GetTechniqueByName(pName));
    _iMapObjectEffect = effects.LoadEffect("gfx\\FX\\mapobject.fx", "MapObject", pDevice);
    // When the effect is missing, the technique keeps the -1 from the constructor; the two water
    // techniques below behave the same way.
    if (CEffect* pEffect = effects.GetEffect(_iMapObjectEffect))
        _iMapObjectTechnique = pEffect->GetTechniqueByName("MapObjectShader");
    _iWaterEffect = effects.LoadEffect("gfx\\FX\\water.fx", "WaterShader", pDevice);
    if (CEffect* pEffect = effects.GetEffect(_iWaterEffect))
    {
        _aiWaterTechniques[0] = pEffect->GetTechniqueByName("WaterShader_2_0");
        _aiWaterTechniques[1] = pEffect->GetTechniqueByName("WaterShader_1_1");
    }

    for (std::int32_t i = 0; i < _BORDER_TEXTURE_COUNT_; ++i)
        _aiBorderTextures[i] = LoadMapTexture(BORDER_TEXTURES[i]);

    _pShoreRenderer = std::make_unique<CShoreRenderer>(_graphics, _BLOCK_SIZE_, _BLOCK_SIZE_, _iBlocksAcross, _iBlocksDown);

    {
        CStepMemory memory;
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Creating province collision data." << std::endl;
        const double fStart = Now();
        CreateCollisionMeshes();
        const double fEnd = Now();
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Finished creating province collision data." << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Province collision meshes <" << (fEnd - fStart) << ">"
                                                     << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] Province collision meshes [" << memory.End()
                                                     << " KB]" << std::endl;
    }
    {
        // The only call here that moves on to the next picture; the later steps change just the
        // text. It stands before the memory probe and the clock reading, so showing it is not
        // counted in the step's figures.
        ShowLoadingText("CREATING_THE_WORLD", true);
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Used video memory before CreateMesh(): " << _graphics.GetVideoMemoryReport()
                                                     << std::endl;
        CStepMemory memory;
        const double fStart = Now();
        CreateMesh();
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Creating the world <" << (Now() - fStart) << ">" << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] CreateMesh() [" << memory.End() << " KB]"
                                                     << std::endl;
    }
    {
        ShowLoadingText("CREATING_TEXTS", false);
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_)
            << "Used video memory before CreateProvinceTexts(): " << _graphics.GetVideoMemoryReport() << std::endl;
        CStepMemory memory;
        const double fStart = Now();
        CreateProvinceTexts();
        // Kept apart from CreateProvinceTexts because the buffers are made again after a device
        // reset, while the texts themselves are made just this once.
        CreateTextBuffers();
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Creating texts <" << (Now() - fStart) << ">" << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] CreateProvinceTexts() [" << memory.End()
                                                     << " KB]" << std::endl;
    }
    // The setting is read at this moment, so whether world creation makes trees depends on the
    // option as it stands now.
    if (IsOptionOn(_OPTION_TREES_))
    {
        ShowLoadingText("CREATING_TREES", false);
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_)
            << "Used video memory before CreateProvinceTrees(): " << _graphics.GetVideoMemoryReport() << std::endl;
        CStepMemory memory;
        CreateProvinceTrees();
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] CreateProvinceTrees() [" << memory.End()
                                                     << " KB]" << std::endl;
    }
    else
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Trees disabled. No trees created." << std::endl;
    {
        ShowLoadingText("CREATING_BORDERS", false);
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Used video memory before CreateBorders(): "
                                                     << _graphics.GetVideoMemoryReport() << std::endl;
        CStepMemory memory;
        const double fStart = Now();
        _pBorderManager = std::make_unique<CBorderManager>(_graphics, _map, _pMapCache.get());
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Creating borders <" << (Now() - fStart) << ">" << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] CreateBorders() [" << memory.End() << " KB]"
                                                     << std::endl;
    }
    {
        ShowLoadingText("CREATING_RIVERS", false);
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Used video memory before CreateRivers(): "
                                                     << _graphics.GetVideoMemoryReport() << std::endl;
        CStepMemory memory;
        const double fStart = Now();
        // Stands in for the river sources when there is no cache. It is static so that a reference
        // to it stays valid after CreateWorld returns.
        static const std::vector<CIntPoint> s_aNoSources;
        // Height and border texture are handed over as callbacks, so the renderer gets the values
        // of the moment it asks rather than copies made here. Both capture this manager, which
        // must therefore outlive the renderer.
        _pRiverRenderer = std::make_unique<CRiverRenderer>(
            _graphics, _map, _pMapCache ? _pMapCache->GetRiverSources() : s_aNoSources,
            [this](float fX, float fY) { return GetInterpolatedHeight(fX, fY); }, [this] { return BorderTexture(); });
        CLogStream(__FILE__, __LINE__, _LOG_TIMING_) << "Creating rivers <" << (Now() - fStart) << ">" << std::endl;
        CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "[RAM usage] CreateRivers() [" << memory.End() << " KB]"
                                                     << std::endl;
    }
    ShowLoadingText("MAP_PROPERLY_INIT", false);
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_) << "Used video memory after World is created: " << _graphics.GetVideoMemoryReport()
                                                 << std::endl;
    // The stamp is written anew only when the map changed; a map.bin made in this start is
    // written again after it, since the next start takes a map.bin older than the stamp for stale.
    if (_map.MustRebuildCaches())
    {
        _map.WriteCacheStamp();
        if (_pMapCache && !_pMapCache->WasRead())
            _pMapCache->Write();
    }
    // Comes last, after the borders and rivers have taken what they need from the cache and after
    // the possible Write above.
    ReleaseMapCacheData();
    total.End();
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_)
        << "Used RAM after World is created [" << static_cast<std::int64_t>(total.GetUsedKilobytes()) << " KB]\n"
        << std::endl;
}

CProvinceGfx* CProvinceManager::GetProvinceGfx(std::int32_t iId) const
{
    // The sign is tested before the cast, since -1 would otherwise turn into a huge index. With
    // records up to id 3 the list has 4 entries: id 4 answers null by the range test, id 0 by its
    // null entry.
    return iId >= 0 && iId < static_cast<std::int32_t>(_apRecords.size()) ? _apRecords[static_cast<std::size_t>(iId)]
                                                                            : nullptr;
}

// The record must not be null, must have a template and a province id that is not negative, and
// must not already be in the list. The manager owns it from here on and deletes it when it is
// replaced or the list is cleared.
void CProvinceManager::AddProvinceGfx(CProvinceGfx* pRecord)
{
    pRecord->SetColor1(pRecord->GetTemplate()->GetColor());
    const std::size_t iId = static_cast<std::size_t>(pRecord->GetProvinceId());
    // Ids may come in any order: adding id 5 to a fresh list of one entry grows it to 6 and leaves
    // 1 to 4 null. Loops over the records must therefore skip null entries.
    if (_apRecords.size() <= iId)
        _apRecords.resize(iId + 1, nullptr);
    // A second record for the same id replaces the first, so pointers to the first, such as those
    // from GetProvinceGfx, end here. Deleting a null entry does nothing.
    delete _apRecords[iId];
    _apRecords[iId] = pRecord;
}

void CProvinceManager::ClearProvinceGfx()
{
    for (CProvinceGfx* pRecord : _apRecords)
        delete pRecord;
    _apRecords.assign(1, nullptr);
    // The layers keep no pointer to a deleted record.
    if (_pColorLayers)
        _pColorLayers->SetProvinceRecords(_apRecords);
}

void CProvinceManager::UpdateProvinceMapObjects(std::int32_t)
{
    _pMapCamera = nullptr;
    for (CProvinceGfx* pRecord : _apRecords)
    {
        if (pRecord == nullptr)
            continue;
        CProvince* pProvince = CProvince::FindProvince(pRecord->GetProvinceId());
        if (pProvince == nullptr)
            continue;
        const CCountryTag& controller = pProvince->GetControllerTag();
        // A province whose controller is not a country is passed over and keeps whatever flag,
        // city models and harbour its record had before.
        if (!controller.NamesCountry())
            continue;
        // Until SetGraphicalMap has been called there is no map to build the objects for, so each
        // record is left as it is.
        if (_pGraphicalMap == nullptr)
            continue;
        pRecord->RebuildFlag(controller, *_pGraphicalMap);
        pRecord->UpdateCityModels(*pProvince, *_pGraphicalMap);
        pRecord->UpdateHarbour(*pProvince, *_pGraphicalMap);
    }
}

void CProvinceManager::OnLostDevice()
{
    ReleaseTextBuffers();
    ReleaseTreeBuffers();
}

void CProvinceManager::OnResetDevice()
{
    CreateTextBuffers();
    CreateTreeBuffers();
    // Back to the value from construction, so that the height of the last recomputation before the
    // loss no longer counts as current.
    _fLastHeight = 0.0f;
}

std::int32_t CProvinceManager::LoadMapTexture(const CString& sName)
{
    return _graphics.GetTextureHandler().LoadTexture(GetMapFilePath(sName), true);
}

void CProvinceManager::ReleaseMapCacheData()
{
    // Only the build data goes; the cache object itself stays until the destructor. Without a
    // cache the call does nothing.
    if (_pMapCache)
        _pMapCache->ReleaseBuildData();
}

bool CProvinceManager::IsOptionOn(std::uint32_t iOption)
{
    // With several bits in iOption the answer is true as soon as one of them is set: 0x81 asks for
    // trees or rivers, not for both.
    return (GetQevSettings().GetMapRenderingOptions().GetVisibleLayers() & iOption) != 0;
}

// The layers hold 256 provinces a row: the low 8 bits of the id are the column, the rest the row.
// Id 700 with 8 rows is column 188, row 2, so U = 188.5 / 256 = 0.736 and V = 2.5 / 8 = 0.3125.
// iRows must not be 0 and must be greater than iId >> 8 to keep V below 1.
void CProvinceManager::GetProvinceTexel(std::int32_t iId, std::uint32_t iRows, float& fU, float& fV)
{
    // 1/512 is half a texel. Aiming at the texel's centre keeps rounding or filtering from picking
    // up the colour of the neighbouring id.
    fU = static_cast<float>(iId & 255) / 256.0f + 1.0f / 512.0f;
    fV = (static_cast<float>(iId >> 8) + 0.5f) / static_cast<float>(iRows);
}
