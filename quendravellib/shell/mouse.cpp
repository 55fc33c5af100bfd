/*
 * Keeps the button, position, movement, wheel and speed state that concrete mice share. After
 * construction nothing here writes the button, movement or wheel fields, and nothing here calls
 * the Notify methods: both are left to derived classes. The screen size starts at 0 by 0, so
 * SetScreenSize has to come before SetPosition, or each position is clamped to (0, 0).
 */
#include "shell/mouse.h"

#include "shell/clock.h"
#include "shell/systemfactory.h"

CMouse::CMouse()
    : _iCurrentCursor(0),
      _iMovementX(0),
      _iMovementY(0),
      _iWheelDelta(0),
      _iPositionX(0),
      _iPositionY(0),
      _iWheelTotal(0),
      _abButtonDown{false, false, false},
      _apButtonClocks{nullptr, nullptr, nullptr},
      _iSpeed(5),
      _iWheelFactor(1),
      _iScreenWidth(0),
      _iScreenHeight(0),
      _fDoubleClickInterval(0.2)
{
    // Without a factory the clocks stay null, and CreateClock may itself answer null, so code
    // using a clock has to check it.
    CSystemFactory* pFactory = GetSystemFactory();
    if (pFactory != nullptr)
    {
        for (CClock*& pClock : _apButtonClocks)
            pClock = pFactory->CreateClock();
    }
}

CMouse::~CMouse()
{
    for (CClock* pClock : _apButtonClocks)
        delete pClock;
}

std::int32_t CMouse::GetCursor() { return _iCurrentCursor; }

void CMouse::SetSpeed(std::int32_t iSpeed)
{
    // A value outside the range is ignored and the old one stays: 3 followed by 7 leaves 3. The
    // initial 5 cannot be set again.
    if (iSpeed >= 1 && iSpeed <= 4)
        _iSpeed = iSpeed;
}

void CMouse::SetWheelFactor(std::int32_t iFactor) { _iWheelFactor = iFactor; }

// Right is index 1 and middle 2, the same order as in CMouseButtonPoints.
bool CMouse::IsRightDown() { return _abButtonDown[1]; }
bool CMouse::IsLeftDown() { return _abButtonDown[0]; }
bool CMouse::IsMiddleDown() { return _abButtonDown[2]; }

void CMouse::SetPosition(const CIntPair& position)
{
    _iPositionX = position.x;
    _iPositionY = position.y;
    ClampPosition();
}

void CMouse::SetScreenSize(const CIntPair& size)
{
    // The position is not clamped here: x 700 stays 700 when the width drops to 640, until
    // ClampPosition runs.
    _iScreenWidth = size.x;
    _iScreenHeight = size.y;
}

CIntPair CMouse::GetScreenSize() const { return CIntPair(_iScreenWidth, _iScreenHeight); }

CIntPair CMouse::GetMovement() { return CIntPair(_iMovementX, _iMovementY); }

// The factor is applied on reading, so changing it rescales the whole total: 3 steps read 3 with
// factor 1 and 6 with factor 2.
std::int32_t CMouse::GetWheel() { return _iWheelFactor * _iWheelTotal; }

std::int32_t CMouse::GetWheelDelta() { return _iWheelFactor * _iWheelDelta; }

void CMouse::ClampPosition()
{
    // Both bounds are inclusive: at width 800, x 800 stays and 801 becomes 800.
    if (_iPositionX < 0)
        _iPositionX = 0;
    if (_iPositionX > _iScreenWidth)
        _iPositionX = _iScreenWidth;
    if (_iPositionY < 0)
        _iPositionY = 0;
    if (_iPositionY > _iScreenHeight)
        _iPositionY = _iScreenHeight;
}

void CMouse::NotifyPressed(const CMouseButtonPoints& points)
{
    // The base must be named, because Notify alone would be ambiguous among the five event
    // sources.
    CEventSource<CMousePressedListener>::Notify(&CMousePressedListener::OnMousePressed, points);
}

void CMouse::NotifyReleased(const CMouseButtonPoints& points)
{
    CEventSource<CMouseReleasedListener>::Notify(&CMouseReleasedListener::OnMouseReleased, points);
}

void CMouse::NotifyDoubleClicked(const CMouseButtonPoints& points)
{
    CEventSource<CMouseDoubleClickedListener>::Notify(&CMouseDoubleClickedListener::OnMouseDoubleClicked, points);
}

void CMouse::NotifyMoved(const CIntPair& position)
{
    CEventSource<CMouseMovedListener>::Notify(&CMouseMovedListener::OnMouseMoved, position);
}

void CMouse::NotifyWheel(std::int32_t iWheel)
{
    CEventSource<CMouseWheelListener>::Notify(&CMouseWheelListener::OnMouseWheel, iWheel);
}
