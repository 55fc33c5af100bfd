// What the tests of the game's graphics types share: a country database of the given tags
// (stub records, "---" at index 0), the game's graphics object over the null render system,
// and a flag atlas whose cells are flat colours known to the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "foundation/bytebuffer.h"
#include "foundation/mathhelpers.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "gui/qevgraphics.h"
#include "maprender/flagatlas.h"
#include "render/rendertest.h"
#include "render/textureimage.h"

namespace gametypestest
{
class CStubCountry : public CCountryEntry
{
public:
    CCountry* AsCountry() override { return nullptr; }
    void CreateRelations(int) override {}
    int GetLeaderNameCount() const override { return 1; }
    int GetShipNameCount() const override { return 1; }
    int GetMonarchNameCount() const override { return 1; }
    bool HasColor() const override { return true; }
    void SetCountryColor(int, const CDataColor&) override {}
};

inline std::vector<std::unique_ptr<CStubCountry>>& Stubs()
{
    static std::vector<std::unique_ptr<CStubCountry>> s_aStubs;
    return s_aStubs;
}

inline CCountryEntry* MakeStub(const CCountryTag&)
{
    Stubs().push_back(std::make_unique<CStubCountry>());
    return Stubs().back().get();
}

// The country database of the tags, in that order from index 1.
inline void LoadCountries(const std::vector<std::string>& asTags)
{
    ReleaseCountryDatabase();
    SetCountryFactory(&MakeStub);
    std::string sText;
    for (const std::string& sTag : asTags)
        sText += sTag + " = { }\n";
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "countries.txt");
    GetCountryDatabase()->Load(reader);
}

inline void ReleaseCountries()
{
    ReleaseCountryDatabase();
    SetCountryFactory(nullptr);
    Stubs().clear();
}

// Opaque colour of cell k of a test atlas: distinct in every channel.
inline std::uint32_t CellColor(int k)
{
    return 0xFF000000u | static_cast<std::uint32_t>(k * 40 % 256) << 16 | static_cast<std::uint32_t>(255 - k * 30 % 256) << 8
         | static_cast<std::uint32_t>(k * 70 % 256);
}

// Pictures of one flat colour each for the countries 1 to n - 1 (entry 0 has none).
inline std::vector<std::unique_ptr<CTextureImage>> FlatPictures(int n, std::uint32_t iSide = 4)
{
    std::vector<std::unique_ptr<CTextureImage>> apPictures(static_cast<std::size_t>(n));
    for (int k = 1; k < n; ++k)
    {
        apPictures[static_cast<std::size_t>(k)] = std::make_unique<CTextureImage>();
        apPictures[static_cast<std::size_t>(k)]->Allocate(iSide, iSide, 1, _FMT_A8R8G8B8_);
        for (std::uint32_t& iTexel : apPictures[static_cast<std::size_t>(k)]->Texels())
            iTexel = CellColor(k);
    }
    return apPictures;
}

inline void BuildFlatAtlas(CFlagAtlas& atlas, int n, CRenderDevice& device)
{
    const std::vector<std::unique_ptr<CTextureImage>> apOwned = FlatPictures(n);
    std::vector<const CTextureImage*> apPictures;
    for (const auto& pPicture : apOwned)
        apPictures.push_back(pPicture.get());
    atlas.Build(apPictures, device);
}

// The graphics fixture with the game's graphics object and the sine table filled.
class GameTypesFixture : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        FillSineTable();
    }

    void TearDown() override
    {
        rendertest::GraphicsFixture::TearDown();
        ReleaseCountries();
        if (!_cwd.empty())
            std::filesystem::current_path(_cwd);
    }

    // The bundled world's game folder becomes the working folder (its effects, textures).
    void UseGameFolder()
    {
        _cwd = std::filesystem::current_path();
        std::filesystem::current_path(QEV_GAME_DIR);
    }

    // Over the render system given (owned by the graphics object), a null one by default.
    CQevGraphics& MakeQevGraphics(CNullRenderSystem* pSystem = nullptr)
    {
        _pSystem = pSystem != nullptr ? pSystem : new CNullRenderSystem();
        _pGraphics = new CQevGraphics(nullptr, &_settings, _pSystem);
        return static_cast<CQevGraphics&>(*_pGraphics);
    }

    std::filesystem::path _cwd;
};
}
