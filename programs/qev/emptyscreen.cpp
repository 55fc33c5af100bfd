#include "emptyscreen.h"

#include <cstdlib>
#include <vector>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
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
    if (g_pGraphicalMap != nullptr)
    {
        g_pGraphicalMap->SetView(nullptr);
        g_pGraphicalMap->SetCamera(nullptr);
    }
}

bool CQevEmptyScreen::ParseMapView(const char* pText, SMapView& view)
{
    if (pText == nullptr)
        return false;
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
    const unsigned long iMask = std::strtoul(pStart, &pAt, 0);
    if (pAt == pStart || iMask > 0xFFFFFFFFul || !comma())
        return false;
    parsed._iLayerMask = static_cast<std::uint32_t>(iMask);
    float* apValues[3] = {&parsed._fX, &parsed._fZ, &parsed._fHeight};
    for (int i = 0; i < 3; ++i)
    {
        pStart = pAt;
        *apValues[i] = std::strtof(pStart, &pAt);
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
    _view.SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
    _view.SetCamera(*_pCamera);
    _view.UpdateViewFrustum();
    pMap->SetView(&_view);
    pMap->SetCamera(_pCamera.get());
    pMap->UpdateProvinceMapObjects(0);
    pMap->UpdateOwnerColors();
    pMap->RebuildColorLayer();
    _fLastFrame = GetSystemFactory()->GetTime();
}

void CQevEmptyScreen::Update()
{
    if (_pMouse != nullptr)
        _pMouse->Update();
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
    _application.UpdateSession();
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
        _fLastFrame = fNow;
        _view.SetCamera(*_pCamera);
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
            pFont->DrawScreenText("QEV 1453", 0, 0, CIntPair(32, 32), CIntPair(600, 0), 0, 0, area);
        }
        pGraphics->RenderOverlay(false);
        pGraphics->EndFrame();
        pGraphics->Present();
    }
    pGraphics->UpdateTimedObjects();
}

void CQevEmptyScreen::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

void CQevEmptyScreen::Init() {}

void CQevEmptyScreen::Exit() {}
