// What the pixel tests of the OpenGL back end share: a hidden window under SDL's offscreen
// driver, a platform factory whose files are the real ones, one clock for the whole test
// program that moves only when a test moves it, colour comparisons and the folder
// screenshots go to (QEV_SCREENSHOT_DIR when set, else the temporary folder), and a graphics
// object over the GL device that reads a bundled *.gfx file.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/languagesetting.h"
#include "foundation/memoryfile.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "foundation/textlexer.h"
#include "gui/guimanager.h"
#include "platform/glrendersystem.h"
#include "render/camera.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "shell/graphicssettings.h"
#include "shell/manualticksource.h"
#include "shell/nullsystemfactory.h"
#include "shell/ticksource.h"

namespace pixeltest
{
// The test program's clock. Every clock made in the process reads it (the factories' global
// clock, the widgets', the map's water and shores, the city view's flight, the animated
// objects), so a frame shows the time the test set, not how long a busy machine took to get
// there. It stands at 0 until a test moves it.
inline CManualTickSource& Ticks()
{
    static CManualTickSource s_ticks;
    return s_ticks;
}

class CManualClockEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { CTickSource::Install(&Ticks()); }
    void TearDown() override { CTickSource::Install(nullptr); }
};

inline ::testing::Environment* const g_pManualClock = ::testing::AddGlobalTestEnvironment(new CManualClockEnvironment());

class CFileFactory : public CNullSystemFactory
{
public:
    bool FileExists(const CString& sPath) override
    {
        std::ifstream stream(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        return static_cast<bool>(stream);
    }
    std::vector<CString> GetFiles(const CString& sFolder, CString sSuffix) override
    {
        return CSystemFactory::ListFiles(sFolder, sSuffix);
    }
};

// Opens a hidden GL window; null (with SDL's reason in the test's failure) when it cannot.
inline SDL_Window* OpenWindow(const char* pTitle, int iWidth, int iHeight)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps allocations until the process ends; they are not ours.
    __lsan_disable();
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        ADD_FAILURE() << SDL_GetError();
        return nullptr;
    }
    SDL_Window* pWindow = SDL_CreateWindow(pTitle, 0, 0, iWidth, iHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (pWindow == nullptr)
        ADD_FAILURE() << SDL_GetError();
    return pWindow;
}

inline void CloseWindow(SDL_Window* pWindow)
{
    if (pWindow != nullptr)
        SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

inline std::filesystem::path ScreenshotPath(const std::string& sName)
{
    const char* pFolder = getenv("QEV_SCREENSHOT_DIR");
    const std::filesystem::path folder =
        pFolder != nullptr ? std::filesystem::path(pFolder) : std::filesystem::temp_directory_path();
    return folder / ("qev-" + sName + ".bmp");
}

// Each of red, green, blue within the tolerance.
inline ::testing::AssertionResult Near(std::uint32_t iActual, std::uint32_t iExpected, int iTolerance = 3)
{
    for (int iShift = 0; iShift <= 16; iShift += 8)
    {
        const int a = static_cast<int>((iActual >> iShift) & 0xFF);
        const int e = static_cast<int>((iExpected >> iShift) & 0xFF);
        if (a - e > iTolerance || e - a > iTolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << iActual << " is not near 0x" << iExpected;
    }
    return ::testing::AssertionSuccess();
}

inline std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// The whole file as text; empty when it cannot be read.
inline std::string ReadText(const char* pPath)
{
    std::ifstream file(pPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The localisation files, in order, as the English text database. A file's last line may lack
// its line end.
inline void LoadEnglishTexts(std::initializer_list<const char*> apFiles)
{
    std::string sCsv;
    for (const char* pFile : apFiles)
        sCsv += ReadText(pFile) + "\n";
    CByteBuffer buffer;
    buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
}

// Interface description text read into the manager as one file of the name.
inline void ReadGuiText(CGuiManager& manager, const std::string& sText, const char* pFileName)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), pFileName);
    manager.ReadFile(reader);
}

// Aims the view's camera from the eye at the point.
inline void LookFrom(CRenderView& view, const CVector3& eye, const CVector3& lookAt, const CVector3& up)
{
    CCamera* pCamera = view.GetCamera();
    pCamera->SetEye(eye);
    pCamera->SetLookAt(lookAt);
    pCamera->SetUp(up);
    pCamera->UpdateViewMatrix();
}

// The pixel (from the top left) a world point lands on in the view of the size.
inline CIntPair ToScreen(CRenderView& view, const CVector3& point, int iWidth, int iHeight)
{
    CCamera* pCamera = view.GetCamera();
    const CVector3 clip = point.TransformCoord(*pCamera->GetViewMatrix() * *pCamera->GetProjectionMatrix());
    return CIntPair(static_cast<int>((clip.x + 1.0f) * 0.5f * static_cast<float>(iWidth)),
                    static_cast<int>((1.0f - clip.y) * 0.5f * static_cast<float>(iHeight)));
}

// A graphics object over the GL device in a hidden window, run in the game folder with one
// bundled *.gfx file read and its types loaded.
class GlGraphicsTest : public ::testing::Test
{
protected:
    // Makes the graphics object over the window (the game's, say); the engine's by default.
    using FGraphicsMaker = CGraphics* (*)(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pSystem);

    void Open(const char* pTitle, int iWidth, int iHeight, const char* pGfxFile, FGraphicsMaker pMaker = nullptr)
    {
        _pWindow = OpenWindow(pTitle, iWidth, iHeight);
        ASSERT_NE(_pWindow, nullptr);
        _sCwd = std::filesystem::current_path();
        std::filesystem::current_path(QEV_GAME_DIR);
        InstallSystemFactory(new CFileFactory());
        _pLog = new CMemoryLogTarget();
        SetLogTarget(_pLog);
        _settings.SetResolution(CIntPair(iWidth, iHeight));
        _pGraphics = pMaker != nullptr ? pMaker(_pWindow, &_settings, new CGlRenderSystem())
                                       : new CGraphics(_pWindow, &_settings, new CGlRenderSystem());
        CPersistentReader reader(new CTextLexer(CString(pGfxFile)), pGfxFile);
        reader.ReadObject(*_pGraphics);
        _sReadErrors = reader.GetErrors();
        _pGraphics->LoadAllTypes();
    }

    // One more bundled *.gfx file read into the graphics object and its types loaded; the
    // reader's errors.
    CString ReadGfx(const char* pGfxFile)
    {
        CPersistentReader reader(new CTextLexer(CString(pGfxFile)), pGfxFile);
        reader.ReadObject(*_pGraphics);
        _pGraphics->LoadAllTypes();
        return reader.GetErrors();
    }

    // A GUI manager over the graphics object with the bundled core.gfx and core.gui read,
    // then the interface text under the file name, every type resolved; the errors of
    // reading core.gfx.
    CString OpenCoreGui(CGuiManager*& pManager, const CLanguageSetting& language, const char* pText,
                        const char* pFileName)
    {
        const CString sErrors = ReadGfx("interface/core.gfx");
        pManager = new CGuiManager(_pGraphics, language);
        CPersistentReader core(new CTextLexer(CString("interface/core.gui")), "interface/core.gui");
        pManager->ReadFile(core);
        ReadGuiText(*pManager, pText, pFileName);
        pManager->ResolveTypes();
        return sErrors;
    }

    void Close()
    {
        delete _pGraphics;
        _pGraphics = nullptr;
        SetLogTarget(nullptr);
        DeleteSystemFactory();
        if (!_sCwd.empty())
            std::filesystem::current_path(_sCwd);
        CloseWindow(_pWindow);
    }

    // One frame of the screen tree on black, read back and saved under the name.
    void DrawScreen(const std::string& sName)
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pGraphics->RenderScreen(false);
        _pGraphics->EndFrame();
        SaveFrame(sName.c_str());
    }

    // The frame drawn is read back into the pixels, saved under the name and presented.
    void SaveFrame(const char* pName)
    {
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(_aPixels, iWidth, iHeight));
        _iWidth = static_cast<int>(iWidth);
        ASSERT_EQ(_iWidth, _settings.GetResolution().x);
        _pGraphics->SaveScreenshot(CString(ScreenshotPath(pName).string()));
        _pGraphics->Present();
    }

    std::uint32_t At(int x, int y) const { return _aPixels[static_cast<std::size_t>(y) * _iWidth + x]; }
    int Height() const { return _iWidth > 0 ? static_cast<int>(_aPixels.size()) / _iWidth : 0; }
    static bool Lit(std::uint32_t iPixel) { return (iPixel & 0x00FFFFFFu) != 0; }

    // Lit pixels of the last frame saved inside the rectangle [x0, x1) x [y0, y1) and in a
    // margin around it (within the frame).
    void CountLit(int x0, int y0, int x1, int y1, int iMargin, int& iInside, int& iOutside) const
    {
        const int iHeight = _iWidth > 0 ? static_cast<int>(_aPixels.size()) / _iWidth : 0;
        iInside = iOutside = 0;
        for (int y = std::max(0, y0 - iMargin); y < std::min(iHeight, y1 + iMargin); ++y)
            for (int x = std::max(0, x0 - iMargin); x < std::min(_iWidth, x1 + iMargin); ++x)
                if (Lit(At(x, y)))
                    ++((x >= x0 && x < x1 && y >= y0 && y < y1) ? iInside : iOutside);
    }

    SDL_Window* _pWindow = nullptr;
    std::vector<std::uint32_t> _aPixels;   // of the last frame saved, rows from the top
    int _iWidth = 0;
    std::filesystem::path _sCwd;
    CMemoryLogTarget* _pLog = nullptr;
    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    CString _sReadErrors;
};
}
