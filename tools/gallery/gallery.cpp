/*
 * Reads the interface definitions through the game's own graphics object and GUI manager, then
 * draws the window types one at a time and judges each picture. ReadInterface has to succeed
 * before DrawAll, which walks the types the manager then holds. For each type, Save copies the
 * frame into the pixel buffer, CountLit examines the window's rectangle in that copy, and
 * ErrorsSince picks out what was logged since the window was begun. The pixel buffer and its size
 * are shared state, and the latest read replaces the one before.
 */
#include "gallery.h"

#include <algorithm>
#include <iostream>

#include "foundation/list.h"
#include "foundation/logchannel.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "gui/dialogtype.h"
#include "gui/dialogwindow.h"
#include "gui/fixedwindow.h"
#include "gui/guitypemap.h"
#include "gui/qevgraphics.h"
#include "gui/qevguimanager.h"
#include "gui/windowtype.h"
#include "render/renderdevice.h"
#include "shell/inputevent.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
// The mask drops the top byte, so only the three lower bytes decide: 0xFF000000 counts as dark and
// 0x00000100 as lit.
bool IsLit(std::uint32_t iPixel) { return (iPixel & 0x00FFFFFFu) != 0; }

// Carries the collected types through the untyped argument of the walk.
struct SWalk
{
    std::vector<CWindowType*> apTypes;
};

// The argument has to be the SWalk that DrawAll passes, since the static_cast checks nothing.
// Types that are no CWindowType are left out.
void CollectWindowType(CGuiType* pType, void* pArgument)
{
    if (CWindowType* pWindowType = dynamic_cast<CWindowType*>(pType))
        static_cast<SWalk*>(pArgument)->apTypes.push_back(pWindowType);
}
}

CGallery::CGallery(CGraphics& graphics, CGuiManager& manager, CMemoryLogTarget& log, std::string sOutput)
    : _Graphics(graphics), _Manager(manager), _Log(log), _sOutput(std::move(sOutput))
{
}

bool CGallery::ReadInterface()
{
    for (const CString& sFile : CSystemFactory::ListFiles(CString("interface"), CString(".gfx")))
    {
        const CString sPath = CString("interface/") + sFile;
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        reader.ReadObject(_Graphics);
        if (!reader.GetErrors().IsEmpty())
        {
            std::cerr << sPath.CStr() << ": " << reader.GetErrors().CStr() << std::endl;
            return false;
        }
    }
    _Graphics.LoadAllTypes();
    for (const CString& sFile : CSystemFactory::ListFiles(CString("interface"), CString(".gui")))
    {
        const CString sPath = CString("interface/") + sFile;
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        _Manager.ReadFile(reader, sPath);
        if (!reader.GetErrors().IsEmpty())
        {
            std::cerr << sPath.CStr() << ": " << reader.GetErrors().CStr() << std::endl;
            return false;
        }
    }
    _Manager.ResolveTypes();
    // The windows' sounds are looked up by name as they are made.
    CPersistentReader sounds(new CTextLexer(CString("interface/sound.sfx")), CString("interface/sound.sfx"));
    GetSoundSystem()->LoadSounds(sounds);
    return true;
}

// Reads the pixels while the drawn frame is still in the back buffer; after the buffers are
// swapped OpenGL no longer defines its contents, so Present comes last. When the read fails,
// nothing is saved or presented and the stored size keeps its earlier value.
bool CGallery::Save(const std::string& sName)
{
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (!_Graphics.GetDevice()->ReadPixels(_aPixels, iWidth, iHeight))
        return false;
    _iWidth = static_cast<int>(iWidth);
    _iHeight = static_cast<int>(iHeight);
    _Graphics.SaveScreenshot(CString((_sOutput + "/gallery-" + sName + ".bmp").c_str()));
    _Graphics.Present();
    return true;
}

// The rectangle is clipped to the frame first, so a window partly off the screen is safe to ask
// about: x -10 with width 50 covers columns 0 to 39. A zero or negative width or height gives 0.
int CGallery::CountLit(int iX, int iY, int iWidth, int iHeight) const
{
    int iLit = 0;
    for (int y = std::max(0, iY); y < std::min(_iHeight, iY + iHeight); ++y)
        for (int x = std::max(0, iX); x < std::min(_iWidth, iX + iWidth); ++x)
            iLit += IsLit(_aPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_iWidth) + x]) ? 1 : 0;
    return iLit;
}

// iFirst is the number of entries the log held before the window was made, which is also the index
// of the first new one. The text is searched too, so an error line on another channel is still
// found.
std::vector<std::string> CGallery::ErrorsSince(std::size_t iFirst) const
{
    std::vector<std::string> asErrors;
    const std::vector<CMemoryLogTarget::SEntry> aEntries = _Log.GetEntries();
    for (std::size_t i = iFirst; i < aEntries.size(); ++i)
    {
        const CString& sText = aEntries[i]._sText;
        if (aEntries[i]._iChannel == _LOG_QUENDRAVEL_ERROR_ || sText.Find(CString("Error")) != CString::npos
            || sText.Find(CString("Illegal object boundaries")) != CString::npos)
            asErrors.push_back(sText.CStr());
    }
    return asErrors;
}

// One window can add several failures, since a dark rectangle and each logged error count
// separately. A window is closed before the next is made.
int CGallery::DrawAll()
{
    SWalk walk;
    _Manager.GetTypes().Walk(&CollectWindowType, &walk);
    CQevGuiManager* pGameManager = dynamic_cast<CQevGuiManager*>(&_Manager);
    int iFailures = 0;
    for (CWindowType* pType : walk.apTypes)
    {
        const std::string sName = pType->GetName().CStr();
        // Taken before the window is created, so that errors logged while making it count against
        // it as well as those from drawing.
        const std::size_t iFirst = _Log.GetEntries().size();
        CWindow* pWindow = nullptr;
        // Dialogs are made by the game's manager only. With another kind of manager the cast gives
        // null and a dialog type goes through CreateWindow like the rest.
        if (dynamic_cast<CDialogType*>(pType) != nullptr && pGameManager != nullptr)
        {
            CDialogWindow* pDialog = pGameManager->CreateDialogWindow(pType->GetName(), nullptr);
            pWindow = pDialog;
        }
        else
            pWindow = _Manager.CreateWindow(pType->GetName(), nullptr);
        // Counts as one failure; the name does not enter the drawn list, and there is no window to
        // show or close.
        if (pWindow == nullptr)
        {
            std::cerr << sName << ": not made" << std::endl;
            ++iFailures;
            continue;
        }
        pWindow->Show();
        _Graphics.BeginFrame(false);
        // Black is what IsLit takes for nothing drawn. With another clear colour an empty window
        // would pass.
        _Graphics.ClearToColor(0, 0, 0);
        _Graphics.RenderScreen(false);
        _Graphics.EndFrame();
        if (!Save(sName))
        {
            std::cerr << sName << ": the frame could not be read" << std::endl;
            ++iFailures;
        }
        else
        {
            // The group stands in pixels from the screen's centre.
            const CIntPair screen = _Graphics.GetScreenSize();
            // The subtraction turns the position into a screen corner: on a 1024 by 768 screen,
            // (612, 434) becomes (100, 50).
            CIntPair corner = pWindow->GetGraphicsPosition();
            corner.x -= screen.x / 2;
            corner.y -= screen.y / 2;
            const CPoint16 size = pWindow->GetWindowSize();
            // Read as signed 16-bit values, a size component of 0xFFFF is -1, for which CountLit
            // finds an empty range.
            const int iLit = CountLit(corner.x, corner.y, static_cast<std::int16_t>(size.x),
                                      static_cast<std::int16_t>(size.y));
            // A window without a background or children (a container the screen fills as it
            // runs) has nothing to show.
            const bool bEmpty = pWindow->GetBackground() == nullptr && pWindow->GetChildren().IsEmpty();
            if (iLit == 0 && !bEmpty)
            {
                std::cerr << sName << ": nothing drawn inside (" << corner.x << ", " << corner.y << ") + ("
                          << static_cast<std::int16_t>(size.x) << ", " << static_cast<std::int16_t>(size.y) << ")"
                          << std::endl;
                ++iFailures;
            }
        }
        for (const std::string& sError : ErrorsSince(iFirst))
        {
            std::cerr << sName << ": " << sError;
            ++iFailures;
        }
        _asDrawn.push_back(sName);
        pWindow->Close();
        CList<CInputEvent> events;
        _Manager.Update(nullptr, nullptr, events);
    }
    return iFailures;
}

// Needs the game's own graphics class and returns false with any other. The whole frame is
// searched, so a single lit pixel is enough.
bool CGallery::DrawLoadingScreen()
{
    CQevGraphics* pGraphics = dynamic_cast<CQevGraphics*>(&_Graphics);
    if (pGraphics == nullptr)
        return false;
    pGraphics->ShowLoadingScreen(CString("Loading the interface..."), true, false);
    // The loading screen presents its frame: draw it again without presenting to read it.
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (!_Graphics.GetDevice()->ReadPixels(_aPixels, iWidth, iHeight))
        return false;
    _iWidth = static_cast<int>(iWidth);
    _iHeight = static_cast<int>(iHeight);
    _Graphics.SaveScreenshot(CString((_sOutput + "/gallery-loadingscreen.bmp").c_str()));
    return CountLit(0, 0, _iWidth, _iHeight) > 0;
}
