// What the tests of the animations, the animated types and their objects share: a graphics
// object over the null device whose game folder and user folder are scratch folders of the
// test, the map's light type, text animations made to measure and read from text.
#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/animationdata.h"

#include "render/animatedtype.h"
#include "render/devicebuffer.h"
#include "rendertest.h"

namespace animatedtest
{
// A seed of the animation fuzz target, read from the tests' folder.
inline std::string ReadSeed(const char* pName)
{
    std::ifstream stream(std::string("../fuzz/corpus/zyva/") + pName, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The text's first statement read into the animation, as from a file "unit.zyva".
inline void ReadAnimation(CAnimationData& data, const std::string& sText)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "unit.zyva");
    ASSERT_TRUE(reader.ReadStatement());
    reader.ReadObject(data);
}

// Frames of a triangle list over the vertices (three a triangle); vertex i of frame f lies
// at (i + f, 2i, 0), normal (0, 0, -1), texture coordinates (i / n, 0.5). The locator text
// stands in every frame.
inline std::string ZyvaText(int iFrames, int iVertices, float fSpeed, int iEffectStartFrame,
                            const std::string& sLocators = "", const std::string& sTexture = "gfx/skin.tga")
{
    std::string sText = "zyva = {\n speed = " + std::to_string(fSpeed) + "\n EffectStartFrame = "
                      + std::to_string(iEffectStartFrame) + "\n textureFile = \"" + sTexture + "\"\n";
    for (int f = 0; f < iFrames; ++f)
    {
        sText += " frame = {\n  noOfTriangles = " + std::to_string(iVertices / 3) + "\n  indices = {";
        for (int i = 0; i < iVertices / 3 * 3; ++i)
            sText += " " + std::to_string(i);
        sText += " }\n  vertices = {";
        for (int i = 0; i < iVertices; ++i)
            sText += " " + std::to_string(i + f) + " " + std::to_string(2 * i) + " 0 1 0 0 -1 "
                   + std::to_string(static_cast<float>(i) / static_cast<float>(iVertices)) + " 0.5";
        sText += " }\n" + sLocators + " }\n";
    }
    return sText + "}\n";
}

class AnimatedFixture : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        _pGame = std::make_unique<rendertest::CScratchFolder>();
        _sUser = _pGame->Path("user");
        std::filesystem::create_directories(_sUser);
        const char* pUser = std::getenv("QEV_USER_DIR");
        _bHadUser = pUser != nullptr;
        if (_bHadUser)
            _sOldUser = pUser;
        setenv("QEV_USER_DIR", _sUser.c_str(), 1);
        _sOldGame = CHostPath::GetGameFolder();
        CHostPath::SetGameFolder(CString(_pGame->Path("game")));
        CHostPath::ClearCache();
        MakeGraphics();
        rendertest::ReadGfxText(*_pGraphics, "lightTypes = { lightType = { name = \"MapSetLight\" light = \"DirectionalLight\" "
                                             "diffuse = { 1 0.5 0.25 1 } ambient = { 0.1 0.2 0.3 1 } direction = { 0 -2 0 } } }");
    }

    void TearDown() override
    {
        GraphicsFixture::TearDown();
        CHostPath::SetGameFolder(_sOldGame);
        if (_bHadUser)
            setenv("QEV_USER_DIR", _sOldUser.c_str(), 1);
        else
            unsetenv("QEV_USER_DIR");
        CHostPath::ClearCache();
        _pGame.reset();
    }

    // A file of the game folder.
    std::string WriteGame(const std::string& sName, const std::string& sText)
    {
        CHostPath::ClearCache();
        return _pGame->Write("game/" + sName, std::vector<std::uint8_t>(sText.begin(), sText.end()));
    }

    std::string UserPath(const std::string& sName) const { return _sUser + "/" + sName; }

    // An animated type of that name read from a *.gfx entry (and so loaded).
    CAnimatedType* MakeType(const std::string& sName, const std::string& sXFile)
    {
        CHostPath::ClearCache();
        rendertest::ReadGfxText(*_pGraphics, "objectTypes = { animatedType = { name = \"" + sName + "\" xFile = \""
                                             + sXFile + "\" } }");
        return dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType(CString(sName)));
    }

    std::unique_ptr<rendertest::CScratchFolder> _pGame;
    std::string _sUser;
    std::string _sOldUser;
    bool _bHadUser = false;
    CString _sOldGame;
};

// The drawable vertices of a vertex buffer, eight floats each.
inline std::vector<float> BufferFloats(const CDeviceBuffer& buffer)
{
    std::vector<float> afValues(buffer.GetSize() / 4);
    std::memcpy(afValues.data(), buffer.GetBytes(), afValues.size() * 4);
    return afValues;
}
}
