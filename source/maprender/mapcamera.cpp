/*
 * Steers the map camera from keys, screen edges, the wheel and zoom requests. The ground point
 * _position and the height _fHeight are the state; the eye and look-at handed to CCamera are
 * offsets from that ground point, so scrolling changes _position alone while a new height needs
 * RebuildEye. EnableWheelZoom or RequestZoom arms a zoom, which the next Update carries out.
 * Update scrolls first, then zooms, then wraps x into the map and rebuilds the eye.
 */
#include "maprender/mapcamera.h"

#include "map/intpoint.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr std::int32_t KEY_LEFT = 0x25;
    constexpr std::int32_t KEY_UP = 0x26;
    constexpr std::int32_t KEY_RIGHT = 0x27;
    constexpr std::int32_t KEY_DOWN = 0x28;

    // The size in view grows with the height from these sizes at no height.
    constexpr float VISIBLE_WIDTH_LOW = 105.0f;
    constexpr float VISIBLE_WIDTH_HIGH = 280.0f;
    constexpr float VISIBLE_HEIGHT_LOW = 130.0f;
    constexpr float VISIBLE_HEIGHT_HIGH = 220.0f;

    // The ratio falls back to 1 without a device or with a back buffer of no height, which also
    // avoids a division by zero.
    float AspectOf(CGraphics& graphics)
    {
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        if (graphics.GetDevice() != nullptr)
            graphics.GetDevice()->GetBackBufferSize(iWidth, iHeight);
        return iHeight > 0 ? static_cast<float>(iWidth) / static_cast<float>(iHeight) : 1.0f;
    }

    CIntPair BackBufferOf(CGraphics& graphics)
    {
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        if (graphics.GetDevice() != nullptr)
            graphics.GetDevice()->GetBackBufferSize(iWidth, iHeight);
        return CIntPair(static_cast<std::int32_t>(iWidth), static_cast<std::int32_t>(iHeight));
    }
}

CMapCamera::CMapCamera(CGraphics& graphics)
    : CCamera(false, _FIELD_OF_VIEW_, AspectOf(graphics), _NEAR_PLANE_, _FAR_PLANE_), _graphics(graphics),
      _eyeOffset(0.0f, 110.0f, 0.0f), _lookAtOffset(0.0f, -8.0f, 30.0f), _fLowestZ(0.0f), _fHighestZ(700.0f), _iLeft(0),
      _iTop(0), _iRight(BackBufferOf(graphics).x), _iBottom(BackBufferOf(graphics).y), _position{400.0f, 200.0f},
      _fHeight(110.0f), _iLowestHeight(20), _iHighestHeight(200), _bWheel(false), _fRequestedZoom(-1.0f),
      _bScrollLock(false)
{
    // The view looks mostly down the y axis, from (0, 110, 0) to (0, -8, 30), so z has to serve as
    // the up direction; y would lie nearly along the line of sight.
    SetUp(CVector3(0.0f, 0.0f, 1.0f));
    SetLookAt(_lookAtOffset);
    SetEye(_eyeOffset);
}

CMapCamera::~CMapCamera() = default;

// Must follow each change of _fHeight, or CCamera keeps the eye of the old height.
void CMapCamera::RebuildEye()
{
    _eyeOffset = CVector3(0.0f, _fHeight, 0.0f);
    SetLookAt(_lookAtOffset);
    SetEye(_eyeOffset);
}

void CMapCamera::CentreOn(const SPosition& position)
{
    // The look-at point lies 30 ahead of the ground point, so the camera stands back by 20:
    // centring on z 200 stores 180, and the view aims at 210, 10 beyond the target.
    _position = SPosition{position.x, position.z - _lookAtOffset.z + 10.0f};
}

// Takes the height as given; the lowest and highest heights are applied by the zoom steps, not
// here.
void CMapCamera::SetHeight(float fHeight)
{
    _fHeight = fHeight;
    RebuildEye();
}

void CMapCamera::ZoomIn()
{
    // The factors multiply to 0.2, so a step takes a fifth of the present height: 110 becomes 88.
    // A ZoomOut from there gives 105.6, not 110 again.
    _fHeight = _fHeight - _fHeight * 0.05f * 20.0f * 0.2f;
    if (_fHeight < static_cast<float>(_iLowestHeight))
        _fHeight = static_cast<float>(_iLowestHeight);
    RebuildEye();
}

void CMapCamera::ZoomOut()
{
    _fHeight = _fHeight + _fHeight * 0.05f * 20.0f * 0.2f;
    if (_fHeight > static_cast<float>(_iHighestHeight))
        _fHeight = static_cast<float>(_iHighestHeight);
    RebuildEye();
}

void CMapCamera::EnableWheelZoom()
{
    // A negative request means that none stands; only then does the wheel get its turn.
    if (_fRequestedZoom < 0.0f)
        _bWheel = true;
}

// The amount is in units of height and is subtracted, so a positive one moves the camera down: 30
// at height 110 leads to 80.
void CMapCamera::RequestZoom(float fAmount)
{
    _bWheel = true;
    _fRequestedZoom = fAmount;
}

std::int32_t CMapCamera::GetVisibleWidth() const
{
    // The divisor is the span between the height limits, 180 at first, not the highest height.
    // Height 110 gives 105 + 175 * 110 / 180, cut to 211, and height 200 gives 299.
    return static_cast<std::int32_t>(VISIBLE_WIDTH_LOW + (VISIBLE_WIDTH_HIGH - VISIBLE_WIDTH_LOW) * _fHeight
                                                             / static_cast<float>(_iHighestHeight - _iLowestHeight));
}

std::int32_t CMapCamera::GetVisibleHeight() const
{
    return static_cast<std::int32_t>(VISIBLE_HEIGHT_LOW + (VISIBLE_HEIGHT_HIGH - VISIBLE_HEIGHT_LOW) * _fHeight
                                                              / static_cast<float>(_iHighestHeight - _iLowestHeight));
}

bool CMapCamera::AtTop(CMouse& mouse) const { return mouse.GetPosition().y < _iTop + _EDGE_PIXELS_; }
bool CMapCamera::AtBottom(CMouse& mouse) const { return mouse.GetPosition().y > _iBottom - _EDGE_PIXELS_; }
bool CMapCamera::AtLeft(CMouse& mouse) const { return mouse.GetPosition().x < _iLeft + _EDGE_PIXELS_; }
bool CMapCamera::AtRight(CMouse& mouse) const { return mouse.GetPosition().x > _iRight - _EDGE_PIXELS_; }

void CMapCamera::Update(CKeyboard& keyboard, CMouse& mouse, std::int32_t iMapWidth, std::vector<CInputEvent>& aEvents,
                        float fFrameSeconds)
{
    const CQevSettings& settings = GetQevSettings();
    const float fZoomStep = settings.GetZoomSpeed() * 0.01f * 0.8f;
    float fScrollFactor = settings.GetScrollSpeed() * 0.01f * fFrameSeconds;
    // Caps the factor so that a long frame scrolls by a quarter of the height at most. At speed
    // 100, 0.02 seconds and height 110 the step is 0.55.
    if (fScrollFactor > 1.0f)
        fScrollFactor = 1.0f;
    const float fStep = fScrollFactor * _fHeight * 0.25f;
    bool bMoved = false;
    bool bZoomed = false;

    if (!_bScrollLock)
    {
        // Keys scroll only through the frame marker, which the GUI takes when a widget has
        // the keyboard.
        for (CInputEvent& event : aEvents)
        {
            // The marker is the key event whose code and message are both 0. Directions come from
            // the keyboard's state, so a held key scrolls on with each marker.
            if (event.GetKind() != CInputEvent::_KIND_KEY_ || event.GetKey().GetCode() != 0 || event.GetKey().GetMessage() != 0)
                continue;
            if (keyboard.IsDown(KEY_UP) || AtTop(mouse))
            {
                // A step that would reach the limit is dropped, not shortened; the event still
                // counts as handled.
                if (_position.z + fStep < _fHighestZ)
                {
                    _position.z += fStep;
                    bMoved = true;
                }
                event.SetHandled();
            }
            if (keyboard.IsDown(KEY_DOWN) || AtBottom(mouse))
            {
                if (_position.z - fStep > _fLowestZ)
                {
                    _position.z -= fStep;
                    bMoved = true;
                }
                event.SetHandled();
            }
            if (keyboard.IsDown(KEY_LEFT) || AtLeft(mouse))
            {
                _position.x -= fStep;
                bMoved = true;
                event.SetHandled();
            }
            if (keyboard.IsDown(KEY_RIGHT) || AtRight(mouse))
            {
                _position.x += fStep;
                bMoved = true;
                event.SetHandled();
            }
        }
        // The edges scroll here without the marker, so they work while a widget has the keyboard;
        // with a marker this comes on top of the step above.
        const float fEdgeStep = static_cast<float>(_EDGE_STEPS_) * fStep;
        if (AtTop(mouse) && _position.z + fStep < _fHighestZ)
        {
            _position.z += fEdgeStep;
            bMoved = true;
        }
        if (AtBottom(mouse) && _position.z - fStep > _fLowestZ)
        {
            _position.z -= fEdgeStep;
            bMoved = true;
        }
        if (AtLeft(mouse))
        {
            _position.x -= fEdgeStep;
            bMoved = true;
        }
        if (AtRight(mouse))
        {
            _position.x += fEdgeStep;
            bMoved = true;
        }
    }

    if (_bWheel)
    {
        // A request of zero or more shuts out the wheel. Otherwise only the sign of the delta
        // counts: at zoom speed 100 a turn changes the height by 16, however large the delta.
        const std::int32_t iWheel = _fRequestedZoom < 0.0f ? mouse.GetWheelDelta() : 0;
        if (iWheel > 0)
        {
            _fHeight -= 20.0f * fZoomStep;
            if (_fHeight < static_cast<float>(_iLowestHeight))
                _fHeight = static_cast<float>(_iLowestHeight);
            bZoomed = true;
        }
        else if (iWheel < 0)
        {
            _fHeight += 20.0f * fZoomStep;
            if (_fHeight > static_cast<float>(_iHighestHeight))
                _fHeight = static_cast<float>(_iHighestHeight);
            bZoomed = true;
        }
        else if (_fRequestedZoom >= 0.0f)
        {
            _fHeight -= _fRequestedZoom;
            if (_fHeight < static_cast<float>(_iLowestHeight))
                _fHeight = static_cast<float>(_iLowestHeight);
            bZoomed = true;
        }
        // One arming serves one Update.
        _bWheel = false;
    }

    // East and west have no limit, so x wraps and keeps its fraction: with a width of 1000, -5.25
    // becomes 994.75. The remainder of a negative number is negative in C++, hence the added
    // width; the test for a positive width prevents a division by zero.
    if (bMoved && iMapWidth > 0)
    {
        const std::int32_t iWhole = CIntPoint::TruncateToInt(_position.x);
        std::int32_t iWrapped = iWhole % iMapWidth;
        if (iWrapped < 0)
            iWrapped += iMapWidth;
        _position.x = static_cast<float>(iWrapped) + (_position.x - static_cast<float>(iWhole));
    }
    if (bZoomed)
        RebuildEye();
}
