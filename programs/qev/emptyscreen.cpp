/*
 * Runs one frame of the start screen per Update call: it polls the attached devices, advances the
 * session, starts a game if one was asked for, then moves the camera, refreshes the map and draws.
 * Input handling just raises a flag, which the next frame consumes. The map is set up lazily on
 * the first frame that has a graphics object, and a null camera afterwards means there is no map
 * to draw. The map holds plain pointers to this screen's view and camera, so the destructor has to
 * withdraw them.
 */
#include "emptyscreen.h"

#include <cstdlib>
#include <vector>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "ingame/newgamestart.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "qevapplication.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
#include "render/renderdevice.h"
#include "shell/inputevent.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
// The front end's change flags for the map every frame: borders and the provinces' visibility.
constexpr std::uint32_t FRONT_END_REFRESH = 3;
}

CQevEmptyScreen::CQevEmptyScreen(CQevApplication& application)
    : _application(application), _pMouse(nullptr), _pKeyboard(nullptr), _bMapEntered(false), _fLastFrame(0.0)
{
}

CQevEmptyScreen::~CQevEmptyScreen()
{
    // The next screen may have given the map its own view and camera already.
    if (g_pGraphicalMap != nullptr)
    {
        // Both members die with this object, so a pointer left in the map would dangle.
        if (g_pGraphicalMap->GetView() == &_view)
            g_pGraphicalMap->SetView(nullptr);
        if (_pCamera && g_pGraphicalMap->GetCamera() == _pCamera.get())
            g_pGraphicalMap->SetCamera(nullptr);
    }
}

bool CQevEmptyScreen::ParseMapView(const char* pText, SMapView& view)
{
    if (pText == nullptr)
        return false;
    // Parsing goes into a local copy, so a failure in the last field still changes nothing for the
    // caller. Example: 0,0xffbe,1000,600,187 gives colouring 0, mask 65470, position (1000, 600)
    // and height 187.
    SMapView parsed;
    char* pAt = const_cast<char*>(pText);
    const auto comma = [&pAt]() {
        if (*pAt != ',')
            return false;
        ++pAt;
        return true;
    };
    const char* pStart = pAt;
    parsed._iColoring = static_cast<std::int32_t>(std::strtol(pStart, &pAt, 10));
    if (pAt == pStart || !comma())
        return false;
    pStart = pAt;
    // Base 0 takes 0x41, 0101 and 65 as the same mask; a value beyond 32 bits is refused, not cut
    // down.
    const unsigned long iMask = std::strtoul(pStart, &pAt, 0);
    if (pAt == pStart || iMask > 0xFFFFFFFFul || !comma())
        return false;
    parsed._iLayerMask = static_cast<std::uint32_t>(iMask);
    float* apValues[3] = {&parsed._fX, &parsed._fZ, &parsed._fHeight};
    for (int i = 0; i < 3; ++i)
    {
        pStart = pAt;
        *apValues[i] = std::strtof(pStart, &pAt);
        // Commas are required after the first two numbers; the third must run to the end of the
        // text, which is checked below.
        if (pAt == pStart || (i < 2 && !comma()))
            return false;
    }
    if (*pAt != 0 || parsed._fHeight <= 0.0f)
        return false;
    view = parsed;
    return true;
}

void CQevEmptyScreen::EnterMap()
{
    // Set before the checks, so the set-up is tried once; when it fails, _pCamera stays null and
    // Update draws without a map.
    _bMapEntered = true;
    _application.InitGraphicalMap();
    CGraphicalMap* pMap = g_pGraphicalMap;
    if (pMap == nullptr || g_pGraphics == nullptr)
        return;
    SMapView view;
    if (const char* pText = std::getenv("QEV_MAP_VIEW"))
        if (!ParseMapView(pText, view))
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "QEV_MAP_VIEW is not <colouring>,<mask>,<x>,<z>,<height>: "
                                                        << pText << std::endl;
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetMapMode(view._iColoring);
    options.SetLayerMask(view._iLayerMask);

    _pCamera = std::make_unique<CMapCamera>(*g_pGraphics);
    _pCamera->SetPosition(CMapCamera::SPosition{view._fX, view._fZ});
    _pCamera->SetHeight(view._fHeight);
    _pCamera->SetScrollLock(true);
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    if (CRenderDevice* pDevice = g_pGraphics->GetDevice())
        pDevice->GetBackBufferSize(iWidth, iHeight);
    // Without a device both sizes are still 0 and the viewport is empty.
    _view.SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
    _view.SetCamera(*_pCamera);
    _view.UpdateViewFrustum();
    pMap->SetView(&_view);
    pMap->SetCamera(_pCamera.get());
    pMap->UpdateProvinceMapObjects(0);
    pMap->UpdateOwnerColors();
    pMap->RebuildColorLayer();
    // Without this the first camera step would span the time since zero, as _fLastFrame starts at
    // 0.0.
    _fLastFrame = GetSystemFactory()->GetTime();
}

void CQevEmptyScreen::HandleInput(CInputEvent& event)
{
    const bool bEnter = event.GetKind() == CInputEvent::_KIND_KEY_ && event.GetKey().GetCode() == '\r';
    // The click counts on the release of the left button, not on the press.
    const bool bClick = event.GetKind() == CInputEvent::_KIND_DEVICE_
                        && event.GetCode() == CInputEvent::_CODE_BUTTON_RELEASED_
                        && event.GetValue() == CInputEvent::_BUTTON_LEFT_;
    if (bEnter || bClick)
        _bStartRequested = true;
}

void CQevEmptyScreen::StartGameIfAsked()
{
    const char* pSeam = std::getenv("QEV_START_TAG");
    // The tag triggers a start by itself once; after a refusal Enter or a click tries again, with
    // the same tag while it is set.
    const bool bSeam = pSeam != nullptr && *pSeam != 0 && !_bSeamTried;
    if (!bSeam && !_bStartRequested)
        return;
    _bSeamTried = true;
    // Consumed before the check below, so a request made after the game started is dropped.
    _bStartRequested = false;
    if (_bGameStarted)
        return;
    const CString sTag = pSeam != nullptr && *pSeam != 0 ? CString(pSeam) : CNewGameStart::GetDefaultTag();
    _bGameStarted = CNewGameStart::Start(_application, sTag) != nullptr;
}

void CQevEmptyScreen::Update()
{
    if (_pMouse != nullptr)
        _pMouse->Update();
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
    _application.UpdateSession();
    // Runs ahead of the graphics check, so a requested start does not wait for a graphics object.
    StartGameIfAsked();
    CGraphics* pGraphics = g_pGraphics;
    if (pGraphics == nullptr)
        return;
    if (!_bMapEntered)
        EnterMap();
    CGraphicalMap* pMap = _pCamera ? g_pGraphicalMap : nullptr;
    if (pMap != nullptr)
    {
        const double fNow = GetSystemFactory()->GetTime();
        if (_pKeyboard != nullptr && _pMouse != nullptr)
        {
            std::vector<CInputEvent> aEvents;
            _pCamera->Update(*_pKeyboard, *_pMouse, pMap->GetMapWidth(), aEvents, static_cast<float>(fNow - _fLastFrame));
        }
        // Moves on even without devices, so the first step after they are attached covers one
        // frame, not the whole gap.
        _fLastFrame = fNow;
        _view.SetCamera(*_pCamera);
        // The frustum is taken again after the camera moved, since the map's update and the
        // drawing below use this view.
        _view.UpdateViewFrustum();
        pMap->RefreshMap(FRONT_END_REFRESH, {});
        pMap->Update(*_pCamera, _view);
    }
    // A lost device skips the frame until it can be drawn again.
    if (pGraphics->CheckDevice())
    {
        if (pMap != nullptr)
            pMap->RenderShadowMap(*_pCamera, _view);
        pGraphics->BeginFrame(false);
        pGraphics->Clear();
        if (pMap != nullptr)
        {
            pMap->Render(*_pCamera, _view);
            // The interface lies over the map, whatever depth the map left.
            pGraphics->ClearDepth();
        }
        pGraphics->RenderScreen(false);
        // One line until the front end draws its own screens.
        if (CMaterialInfo* pFont = pGraphics->GetFont("Main_14"))
        {
            CIntPair area;
            pFont->DrawScreenText("QEV 1453 - Enter to play", 0, 0, CIntPair(32, 32), CIntPair(600, 0), 0, 0, area);
        }
        pGraphics->RenderOverlay(false);
        pGraphics->EndFrame();
        pGraphics->Present();
    }
    // Outside the device check, so timed objects go on while a lost device keeps frames from being
    // drawn.
    pGraphics->UpdateTimedObjects();
}

void CQevEmptyScreen::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

void CQevEmptyScreen::Init() {}

void CQevEmptyScreen::Exit() {}
