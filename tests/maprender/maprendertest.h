// What the map rendering tests share: the small map folder of tests/map in a temporary game
// folder, a graphics object over the null render system with the map's object and light types,
// and the graphical map built over both, its loading texts recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/mapcache.h"
#include "map/mapfixture.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapblock.h"
#include "maprender/mapcamera.h"
#include "maprender/provincegfx.h"
#include "maprender/provincetype.h"
#include "render/rendertest.h"
#include "shell/hardwareprobe.h"
#include "shell/qevsettings.h"

namespace maprendertest
{
// The map's types as the bundled map.gfx and objects.gfx give them.
inline const char* MAP_TYPES = "objectTypes = { provinceType = { name = \"Provinces\" } "
                               "provinceWaterType = { name = \"ProvinceWater\" } }\n"
                               "lightTypes = { lightType = { name = \"MapSetLight\" light = \"DirectionalLight\" "
                               "direction = { 0 -1 0 } } }\n";

// A machine whose device has the pixel shader version given (major << 8 | minor).
class CShaderProbe : public CHardwareProbe
{
public:
    explicit CShaderProbe(std::uint32_t iPixelShader) : _iPixelShader(iPixelShader) {}
    bool QueryVideoMemory(std::uint64_t& rBytes) override
    {
        rBytes = 256u << 20;
        return true;
    }
    bool Open() override { return true; }
    std::int32_t GetAdapterCount() override { return 1; }
    CString GetAdapterDescription(std::int32_t) override { return "test"; }
    bool CheckMultisample(std::int32_t, std::int32_t, bool, std::uint32_t&) override { return false; }
    bool CreateTestDevice(std::int32_t) override { return true; }
    SCaps GetCaps() override
    {
        SCaps caps;
        caps._bHardwareTnL = true;
        caps._iVertexShaderVersion = 0xFFFE0200;
        caps._iPixelShaderVersion = 0xFFFF0000 | _iPixelShader;
        return caps;
    }
    SIdentity GetAdapterIdentity(std::int32_t) override { return SIdentity(); }
    bool SupportsInstancingFormat() override { return false; }
    void Close() override {}

private:
    std::uint32_t _iPixelShader;
};

// A terrain file of two land terrains and the sea: a (colour 0) b (colour 2), sea (colour 1).
inline const char* TWO_LANDS = "a = { color = { 0 } movement_cost = 1.0 }\nsea = { color = { 1 } is_water = yes "
                               "movement_cost = 1.0 }\nb = { color = { 2 } movement_cost = 1.0 }\n";
}

class CMapRenderFixture : public CMapFixture
{
protected:
    void SetUp() override
    {
        CMapFixture::SetUp();
        InstallSystemFactory(new rendertest::CTestFactory());
        CTextureHandler::ResetAllocationCursor();
        _settings.SetResolution(CIntPair(1024, 768));
        MakeGraphics(0x200);
        _iSavedMask = GetQevSettings().GetMapRenderingOptions().GetLayerMask();
    }

    void TearDown() override
    {
        _pMap.reset();
        _pCamera.reset();
        delete _pGraphics;
        _pGraphics = nullptr;
        GetQevSettings().GetMapRenderingOptions().SetLayerMask(_iSavedMask);
        DeleteSystemFactory();
        CMapFixture::TearDown();
    }

    // A graphics object (again) over the null render system, on a device of that shader model.
    void MakeGraphics(std::uint32_t iPixelShader)
    {
        delete _pGraphics;
        maprendertest::CShaderProbe probe(iPixelShader);
        _settings.DetectHardware(probe);
        _pGraphics = new CGraphics(nullptr, &_settings, new CNullRenderSystem());
        AddProvinceTypeMakers(*_pGraphics);
        EXPECT_TRUE(rendertest::ReadGfxText(*_pGraphics, maprendertest::MAP_TYPES).IsEmpty());
    }

    // The map folder loaded and the world built on it.
    CGraphicalMap& Build()
    {
        Load();
        return BuildOnLoadedMap();
    }

    CGraphicalMap& BuildOnLoadedMap()
    {
        _asLoadingTexts.clear();
        _pMap = std::make_unique<CGraphicalMap>(*_pGraphics, [this](const CString& sText, bool bNextPicture) {
            _asLoadingTexts.push_back(sText.ToStdString() + (bNextPicture ? " +" : ""));
        });
        return *_pMap;
    }

    // After Load: the map cache as the map makes it, changed by the test, written where the
    // world's creation reads it.
    void ChangeMapCache(const std::function<void(std::vector<std::uint8_t>& aBytes)>& change)
    {
        CMapCache cache;
        _iGridWidth = cache.GetGridWidth();
        _iGridHeight = cache.GetGridHeight();
        std::vector<std::uint8_t> aBytes = cache.Serialise();
        change(aBytes);
        ASSERT_TRUE(cache.Deserialise(aBytes));
        ASSERT_TRUE(cache.Write());
    }

    // The corner flag byte of pixel (x, y) in map cache bytes: the last block of the file.
    std::uint8_t& CornerFlags(std::vector<std::uint8_t>& aBytes, std::int32_t iX, std::int32_t iY) const
    {
        const std::size_t iStart = aBytes.size() - static_cast<std::size_t>(_iGridWidth * _iGridHeight);
        return aBytes[iStart + static_cast<std::size_t>(iY * _iGridWidth + iX)];
    }

    // The height of corner point (i, j) in map cache bytes: the floats after the 24-byte head.
    void SetGridHeight(std::vector<std::uint8_t>& aBytes, std::int32_t iI, std::int32_t iJ, float fHeight) const
    {
        std::memcpy(&aBytes[24 + static_cast<std::size_t>(iJ * _iGridWidth + iI) * 4], &fHeight, 4);
    }

    CProvinceManager& Manager() { return _pMap->GetProvinceManager(); }
    CNullRenderDevice& Device() { return *static_cast<CNullRenderDevice*>(_pGraphics->GetDevice()); }

    // A map camera at a map position and height.
    CMapCamera& Camera(float fX, float fZ, float fHeight)
    {
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
        _pCamera->SetPosition(CMapCamera::SPosition{fX, fZ});
        _pCamera->SetHeight(fHeight);
        return *_pCamera;
    }

    // A view straight down from the height onto camera space's origin, so that the screen's
    // centre shows the map camera's position.
    CRenderView& TopView(float fHeight)
    {
        _view = CRenderView(CPoint16(0, 0), CPoint16(1024, 768), CVector3(0.0f, fHeight, 0.0f),
                            CVector3(0.0f, 0.0f, 0.0f), CVector3(0.0f, 0.0f, 1.0f), false, 0.785f, 1024.0f / 768.0f,
                            1.0f, 1000.0f, true);
        return _view;
    }

    // Where a map point (relative to the camera position) shows on the top view's screen.
    CVector2 ScreenPoint(float fDX, float fDZ) const
    {
        CRenderView view = _view;
        CCamera& camera = *view.GetCamera();
        const CVector3 clip = CVector3(fDX, 0.0f, fDZ).TransformCoord(*camera.GetViewMatrix() * *camera.GetProjectionMatrix());
        return CVector2((clip.x + 1.0f) * 0.5f * 1024.0f, (1.0f - clip.y) * 0.5f * 768.0f);
    }

    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    std::unique_ptr<CGraphicalMap> _pMap;
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _view;
    std::vector<std::string> _asLoadingTexts;
    std::uint32_t _iSavedMask = 0xFFFF;
    std::int32_t _iGridWidth = 0;        // of the last ChangeMapCache
    std::int32_t _iGridHeight = 0;
};
