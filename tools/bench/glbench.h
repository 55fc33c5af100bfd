// What the benchmarks drawn on OpenGL share: a graphics object over a hidden 1024 x 768
// window under SDL's offscreen driver, run in the game folder with one bundled *.gfx file read.
#pragma once

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "platform/glrendersystem.h"
#include "render/graphics.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace glbench
{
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

// Runs the body with the graphics object once the file is read (and, when asked, its types
// loaded); a window that cannot be made skips the benchmark with SDL's reason.
template <typename FBody>
void WithGraphics(benchmark::State& state, const char* pTitle, const char* pGfxFile, bool bLoadAllTypes, FBody body)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* pWindow = SDL_CreateWindow(pTitle, 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::filesystem::current_path(QEV_GAME_DIR);
    InstallSystemFactory(new CFileFactory());
    SetLogTarget(new CNullLogTarget());
    CGraphicsSettings settings;
    settings.SetResolution(CIntPair(1024, 768));
    {
        CGraphics graphics(pWindow, &settings, new CGlRenderSystem());
        {
            CPersistentReader reader(new CTextLexer(CString(pGfxFile)), pGfxFile);
            reader.ReadObject(graphics);
        }
        if (bLoadAllTypes)
            graphics.LoadAllTypes();
        body(graphics);
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
    SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}
