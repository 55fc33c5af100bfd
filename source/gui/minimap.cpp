/*
 * Turns the camera's place on the map into a rectangle over the picture, and a click on the
 * picture back into a camera position. Both directions scale by the ratio of picture size to map
 * size and flip the vertical axis. Update remembers the values it last drew from and rebuilds the
 * outline only when one differs. HandleInput moves just the camera, so the outline follows at the
 * next Update.
 */
#include "gui/minimap.h"

#include <array>
#include <cmath>
#include <limits>

#include "gui/guimanager.h"
#include "gui/icontype.h"
#include "map/map.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "render/graphics.h"
#include "render/linegraphobject.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"

// pType and pManager are read while the base icon is built, so neither may be null. Without a
// graphical map there is no camera, and Update and HandleInput return early.
CMinimap::CMinimap(CIconType* pType, CGraphics* pGraphics, CGuiManager* pManager, CWindow* pParent)
    : CIcon(pType, pGraphics, pManager, pType->GetSprite(), nullptr,
            std::array<float, 3>{static_cast<float>(pType->GetPosition().x), static_cast<float>(pType->GetPosition().y),
                                 0.0f}
                .data(),
            true, 1.0f, pType->GetOrientation(), pManager->GetScreenSize().x, pManager->GetScreenSize().y, nullptr),
      _pGraphicsObject(pGraphics),
      _pGui(pManager),
      _pParentWindow(pParent),
      _pMapView(g_pGraphicalMap),
      _pCamera(g_pGraphicalMap != nullptr ? g_pGraphicalMap->GetCamera() : nullptr),
      // Nothing a camera holds, so the first update draws the frame.
      _fLastCameraX(std::numeric_limits<float>::quiet_NaN()),
      _fLastCameraY(std::numeric_limits<float>::quiet_NaN()),
      _fLastCameraHeight(std::numeric_limits<float>::quiet_NaN()),
      _fMapWidth(0.0f),
      _fMapHeight(0.0f),
      _pFrame(nullptr),
      _bHasLastPosition(false),
      _fLastX(0.0f),
      _fLastY(0.0f)
{
    // Without map logic both sizes stay 0, and Update draws nothing until SetMapView supplies
    // them.
    if (const CMapLogic* pMap = GetMapLogic())
    {
        _fMapWidth = static_cast<float>(pMap->GetWidth());
        _fMapHeight = static_cast<float>(pMap->GetHeight());
    }
    if (_pGraphicsObject != nullptr)
        _pFrame = static_cast<CLineGraphObject*>(_pGraphicsObject->CreateLineObject(nullptr));
    if (_pFrame != nullptr)
    {
        _pFrame->SetWidth(1.0f);
        _pFrame->Show();
    }
}

CMinimap::~CMinimap()
{
    if (_pFrame != nullptr && _pGraphicsObject != nullptr)
    {
        // Taken out of the graphics object before the delete, which would otherwise leave it with
        // a dangling pointer.
        _pGraphicsObject->RemoveGuiObject(_pFrame);
        delete _pFrame;
    }
    _pFrame = nullptr;
}

void CMinimap::SetMapView(CMapCamera* pCamera, float fMapWidth, float fMapHeight)
{
    _pCamera = pCamera;
    _fMapWidth = fMapWidth;
    _fMapHeight = fMapHeight;
    // NaN equals nothing, itself included, so the next Update redraws even if the new camera
    // stands exactly where the old one did.
    _fLastCameraX = _fLastCameraY = _fLastCameraHeight = std::numeric_limits<float>::quiet_NaN();
}

void CMinimap::Update(CMouse*)
{
    const CPoint16 position = GetPosition();
    const float fX = static_cast<float>(position.x);
    const float fY = static_cast<float>(position.y);
    if (!_bHasLastPosition)
    {
        _bHasLastPosition = true;
        _fLastX = fX;
        _fLastY = fY;
    }
    if (_pCamera == nullptr || _pFrame == nullptr || _fMapWidth <= 0.0f || _fMapHeight <= 0.0f)
        return;
    const CMapCamera::SPosition& camera = _pCamera->GetPosition();
    if (camera.x == _fLastCameraX && camera.z == _fLastCameraY && _pCamera->GetHeight() == _fLastCameraHeight
        && fX == _fLastX && fY == _fLastY)
        return;
    _fLastCameraX = camera.x;
    _fLastCameraY = camera.z;
    _fLastCameraHeight = _pCamera->GetHeight();
    _fLastX = fX;
    _fLastY = fY;
    _pFrame->ClearPoints();

    const CPoint16 size = GetSize();
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    // A picture 200 wide at x 10, a map 5000 wide and a camera at 2500 give 200 * 0.5 + 10 = 110.
    const float fCentreX = w * (camera.x / _fMapWidth) + fX;
    // Screen y grows downwards and map z upwards, hence the subtraction: height 100 at y 20, map
    // height 2000 and z 500 give 100 - 25 + 20 = 95.
    const float fCentreY = h - h * (camera.z / _fMapHeight) + fY;
    // Half the frame is 0.04 of the visible extent: 1000 visible gives 40 on either side of the
    // centre.
    const float fHalfWidth = static_cast<float>(_pCamera->GetVisibleWidth()) * 0.1f * 0.4f;
    const float fHalfHeight = static_cast<float>(_pCamera->GetVisibleHeight()) * 0.1f * 0.4f;
    const std::int32_t x0 = static_cast<std::int32_t>(fCentreX - fHalfWidth);
    const std::int32_t y0 = static_cast<std::int32_t>(fCentreY - fHalfHeight);
    const std::int32_t x1 = static_cast<std::int32_t>(fCentreX + fHalfWidth);
    const std::int32_t y1 = static_cast<std::int32_t>(fCentreY + fHalfHeight);
    _pFrame->AddPoint(x0, y0);
    _pFrame->AddPoint(x0, y1);
    _pFrame->AddPoint(x1, y1);
    _pFrame->AddPoint(x1, y0);
    _pFrame->AddPoint(x0, y0);
}

void CMinimap::HandleInput(CInputEvent& event, CMouse* pMouse)
{
    if (event.GetKind() != CInputEvent::_KIND_DEVICE_ || event.GetCode() != CInputEvent::_CODE_BUTTON_PRESSED_
        || event.GetValue() != CInputEvent::_BUTTON_LEFT_ || !IsMouseOver() || _pCamera == nullptr)
        return;
    CMouse* pSource = static_cast<CMouse*>(event.GetSource());
    if (pSource == nullptr)
        pSource = pMouse;
    if (pSource == nullptr)
        return;
    const CIntPair cursor = pSource->GetPosition();
    const CPoint16 position = GetPosition();
    const CPoint16 size = GetSize();
    const std::int32_t lx = cursor.x - position.x;
    const std::int32_t ly = cursor.y - position.y;
    const std::int32_t w = size.x;
    const std::int32_t h = size.y;
    // Past this point w and h are at least 2, so the divisions below are never by zero.
    if (lx <= 0 || lx >= w || ly <= 0 || ly >= h)
        return;
    // The inverse of the frame's scaling: with w 200 and a map 5000 wide, lx 101 gives 100 * 25 =
    // 2500. With h 100 and a map 2000 high, ly 1 at the top gives 100 * 20 = 2000, the far end of
    // the map.
    const float fTargetX = static_cast<float>(lx - 1) * (_fMapWidth / static_cast<float>(w));
    const float fTargetY = static_cast<float>(h - ly + 1) * (_fMapHeight / static_cast<float>(h));
    _pCamera->SetPosition(CMapCamera::SPosition{fTargetX, fTargetY});
    event.SetHandled();
}
