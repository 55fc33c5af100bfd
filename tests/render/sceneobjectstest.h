// What the tests of the scene objects share (lights, map arrows, water, panels): the
// graphics fixture over the null device, run inside a scratch game folder that holds the
// scene textures as small TGA files, and a reader of *.gfx text.
#pragma once

#include <filesystem>
#include <string>

#include "rendertest.h"

namespace rendertest
{
class SceneObjectsFixture : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        _pFolder = new CScratchFolder();
        const std::vector<std::uint32_t> aWhite(4, 0xFFFFFFFFu);
        const std::vector<std::uint32_t> aBlue(4, 0xFF2040A0u);
        _pFolder->Write("gfx/white.tga", MakeTga32(2, 2, aWhite));
        _pFolder->Write("gfx/striped.tga", MakeTga32(2, 2, aWhite));
        _pFolder->Write("gfx/oceanBump.tga", MakeTga32(2, 2, aBlue));
        _pFolder->Write("gfx/water.tga", MakeTga32(2, 2, aBlue));
        _pFolder->Write("gfx/bar.tga", MakeTga32(2, 2, aBlue));
        _sCwd = std::filesystem::current_path();
        std::filesystem::current_path(_pFolder->Path(""));
    }

    void TearDown() override
    {
        GraphicsFixture::TearDown();
        std::filesystem::current_path(_sCwd);
        delete _pFolder;
    }

    // Reads the text as one *.gfx file into the graphics object; the reader's errors.
    CString Read(const std::string& sText) { return ReadGfxText(*_pGraphics, sText); }

    // The references the cache holds on a file, 0 when it holds none.
    std::int32_t RefsOf(const char* pName)
    {
        const std::int32_t iId = _pGraphics->GetTextureHandler().GetTextureId(pName);
        return iId < 0 ? 0 : _pGraphics->GetTextureHandler().GetRefCount(iId);
    }

    CScratchFolder* _pFolder = nullptr;
    std::filesystem::path _sCwd;
};
}
