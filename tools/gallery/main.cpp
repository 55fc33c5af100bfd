// qevgallery <game folder> <output folder>: every bundled window and dialog drawn under SDL's
// offscreen driver and saved as one picture each (gallery.h). Exits 0 when every window drew
// something and logged no error, 1 otherwise, 2 when it could not start.
#include <stdlib.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/hostpath.h"
#include "foundation/languagesetting.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gallery.h"
#include "gui/qevgraphics.h"
#include "gui/qevguimanager.h"
#include "platform/glrendersystem.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace
{
// Used for both the SDL window and the resolution in the settings, which have to agree for the
// frame and the windows' rectangles to match.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// The real files under the game folder, nothing else of the platform.
class CFileFactory : public CNullSystemFactory
{
public:
    // A file exists here when its host path can be opened for reading; one that is present but
    // unreadable counts as missing.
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

// Every localisation file of the game folder, in English.
void LoadTexts()
{
    // The files are joined in listing order into one buffer, and the database is loaded once from
    // the whole.
    CByteBuffer buffer;
    for (const CString& sFile : CSystemFactory::ListFiles(CString("localisation"), CString(".csv")))
    {
        CDiscFile file(CString("localisation/") + sFile, CFile::_MODE_TEXT_, false, "");
        CByteBuffer content;
        file.ReadBuffer(content);
        buffer.Append(content);
    }
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
}
}

// The steps depend on each other: paths before the change of folder, the video driver before SDL
// starts, the factory and the log before the first game file is read. A failure of the interface
// files gives 2, like a failed start.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: qevgallery <game folder> <output folder>" << std::endl;
        return 2;
    }
    // Made absolute before the working folder changes; a relative output path would otherwise end
    // up inside the game folder.
    const std::string sOutput = std::filesystem::absolute(argv[2]).string();
    std::filesystem::create_directories(sOutput);
    std::filesystem::current_path(argv[1]);
    // The last argument 0 keeps a driver already set in the environment, so a caller can choose
    // another one. SDL reads the variable when video starts, so this has to come first.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps allocations until the process ends; they are not ours.
    __lsan_disable();
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::cerr << "no video: " << SDL_GetError() << std::endl;
        return 2;
    }
    SDL_Window* pWindow = SDL_CreateWindow("qevgallery", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (pWindow == nullptr)
    {
        std::cerr << "no window: " << SDL_GetError() << std::endl;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 2;
    }
    // LoadTexts lists and opens game files, so the factory is installed before it, and the log
    // target too.
    InstallSystemFactory(new CFileFactory());
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    LoadTexts();
    int iResult = 0;
    {
        // The gallery keeps references to the graphics object, the manager and the log, so it must
        // not be used once those are deleted at the end of this block.
        CGraphicsSettings settings;
        settings.SetResolution(CIntPair(WIDTH, HEIGHT));
        CQevGraphics* pGraphics = new CQevGraphics(pWindow, &settings, new CGlRenderSystem());
        CLanguageSetting language;
        CQevGuiManager* pManager = new CQevGuiManager(pGraphics, language);
        CGallery gallery(*pGraphics, *pManager, *pLog, sOutput);
        if (!gallery.ReadInterface())
            iResult = 2;
        else
        {
            const int iFailures = gallery.DrawAll();
            if (!gallery.DrawLoadingScreen())
            {
                std::cerr << "loadingscreen: nothing drawn" << std::endl;
                iResult = 1;
            }
            for (const std::string& sName : gallery.GetDrawn())
                std::cout << "drawn " << sName << std::endl;
            std::cout << gallery.GetDrawn().size() << " windows drawn, " << iFailures << " failures" << std::endl;
            // An empty list fails too: a game folder without window types would otherwise report 0
            // failures and pass.
            if (iFailures > 0 || gallery.GetDrawn().empty())
                iResult = 1;
        }
        // The manager was built on the graphics object, so it goes first, and the SDL window the
        // graphics object was given outlives both.
        delete pManager;
        delete pGraphics;
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
    SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return iResult;
}
