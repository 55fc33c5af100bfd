/*
 * Turns each poll of the device into movement, wheel and button notifications. Update reads the
 * state through ReadDevice, scales the movement, clamps the new position and hands three buttons
 * to UpdateButton, which compares them with the poll before. The result of Update tells of
 * movement alone; button and wheel input sets _bInput, which HadInput reports until the next poll
 * or window message clears it.
 */
#include "platform/relativemouse.h"

#include "platform/relativemousesource.h"
#include "shell/clock.h"
#include "shell/mousebuttonpoints.h"

CRelativeMouseSource::~CRelativeMouseSource() = default;

CRelativeMouse::CRelativeMouse(CRelativeMouseSource& source) : _source(source)
{
    // Assigned here, since an inherited member cannot stand in the initializer list.
    _iWheelFactor = 100;
    _source.Acquire();
}

CRelativeMouse::~CRelativeMouse() { _source.Release(); }

bool CRelativeMouse::HandleMessage(std::uint32_t, std::uint32_t, std::int32_t)
{
    _bInput = false;
    return false;
}

bool CRelativeMouse::ReadDevice(SRelativeMouseState& state)
{
    for (;;)
    {
        const CRelativeMouseSource::EReadResult eResult = _source.Read(state);
        if (eResult == CRelativeMouseSource::_READ_OK_)
            return true;
        // A lost device is read again as long as Acquire succeeds; a failed read or a refusal ends
        // the poll.
        if (eResult != CRelativeMouseSource::_READ_LOST_ || !_source.Acquire())
            return false;
    }
}

bool CRelativeMouse::Update()
{
    _bInput = false;
    SRelativeMouseState state;
    // Leaves before anything but the input flag is touched, so position, remainders and button
    // states wait for the next good poll.
    if (!ReadDevice(state))
        return false;

    std::int32_t iMoveX = state._iX + _iRemainderX;
    std::int32_t iMoveY = state._iY + _iRemainderY;
    if (state._iWheel != _iWheelDelta)
    {
        NotifyWheel(_iWheelDelta);
        _bInput = true;
    }
    _iWheelDelta = state._iWheel;
    _iRemainderX = 0;
    _iRemainderY = 0;

    // Speed 3 is the device's own; below it the movement is divided and the rest carried.
    const std::int32_t iScale = _iSpeed - 3;
    if (iScale >= 1)
    {
        iMoveX *= iScale;
        iMoveY *= iScale;
    }
    else if (iScale < 0)
    {
        // Speed 1 divides by 2: a movement of 7 yields 3 and carries 1, and a following 3 becomes
        // 4 and yields 2. Division truncates toward zero, so -7 yields -3 and carries -1. The
        // remainder must be taken before the movement is divided.
        _iRemainderX = iMoveX % -iScale;
        _iRemainderY = iMoveY % -iScale;
        iMoveX /= -iScale;
        iMoveY /= -iScale;
    }
    _iMovementX = iMoveX;
    _iMovementY = iMoveY;

    _iWheelTotal += _iWheelDelta;
    bool bMoved = false;
    if (iMoveX != 0 || iMoveY != 0)
    {
        _iPositionX += iMoveX;
        _iPositionY += iMoveY;
        NotifyMoved(CIntPair(_iPositionX, _iPositionY));
        bMoved = true;
    }
    ClampPosition();

    // Comes after the clamp, so the button points carry the clamped position. The fourth button of
    // the state is not looked at.
    for (int iButton = 0; iButton < 3; ++iButton)
        UpdateButton(iButton, (state._aiButtons[iButton] & 0x80u) != 0);
    return bMoved;
}

void CRelativeMouse::UpdateButton(int iButton, bool bPressed)
{
    const CMouseButtonPoints points(iButton, CIntPair(_iPositionX, _iPositionY));
    if (!bPressed)
    {
        if (_abButtonDown[iButton])
        {
            NotifyReleased(points);
            _bInput = true;
        }
        _abButtonDown[iButton] = false;
        return;
    }
    NotifyPressed(points);
    _bInput = true;
    CClock* pClock = _apButtonClocks[iButton];
    // Only the change from up to down reaches the clock; otherwise a held button would count as a
    // second press at the next poll. A button without a clock gives no double clicks.
    if (!_abButtonDown[iButton] && pClock != nullptr)
    {
        // The first press starts the button's clock; the next one within the interval is a
        // double click, and either way the clock stops again.
        if (pClock->Now() == 0.0)
            pClock->Start();
        else
        {
            if (pClock->Now() <= _fDoubleClickInterval)
                NotifyDoubleClicked(points);
            pClock->Reset();
        }
    }
    _abButtonDown[iButton] = true;
}

CIntPair CRelativeMouse::GetPosition() { return CIntPair(_iPositionX, _iPositionY); }

bool CRelativeMouse::HadInput() { return _bInput; }
