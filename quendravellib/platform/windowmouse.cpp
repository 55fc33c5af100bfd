/*
 * Combines two sources of mouse input: HandleMessage takes buttons and the wheel from window
 * messages, while Update polls the cursor host for movement. Listeners are notified from both
 * paths. Since Update clears the input flag, HadInput has to be asked after the messages and
 * before the next poll.
 */
#include "platform/windowmouse.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "platform/windowmessage.h"

CWindowMouse::CWindowMouse(CCursorHost& host, void* pWindow, bool bFullScreen)
    : _host(host), _bWheelInput(false), _bInput(false), _pWindow(pWindow), _bFullScreen(bFullScreen), _apCursors{}
{
}

CWindowMouse::~CWindowMouse() = default;

void CWindowMouse::SetCursor(std::int32_t iCursor)
{
    if (iCursor < 0 || iCursor >= _CURSOR_COUNT_)
        return;
    // Cursor 0 is passed to the host even when it is already current; the others are skipped when
    // unchanged.
    if (iCursor == _iCurrentCursor && iCursor != 0)
        return;
    _iCurrentCursor = iCursor;
    void* pCursor = _apCursors[iCursor];
    // The slots are null until LoadCursors has run, and the arrow stands in for them.
    _host.ShowCursor(pCursor != nullptr ? pCursor : _host.GetArrowCursor());
}

void CWindowMouse::LoadCursors(const std::vector<CString>& asFileNames)
{
    for (int i = 0; i < _CURSOR_COUNT_; ++i)
    {
        _apCursors[i] = nullptr;
        // A list shorter than the table is allowed; the remaining slots get the arrow.
        const bool bNamed = static_cast<std::size_t>(i) < asFileNames.size() && !asFileNames[i].IsEmpty();
        if (!bNamed)
        {
            _apCursors[i] = _host.GetArrowCursor();
            continue;
        }
        _apCursors[i] = _host.LoadCursorFile(asFileNames[i]);
        if (_apCursors[i] == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Error loading cursor: " << asFileNames[i] << "\n";
            _apCursors[i] = _host.GetArrowCursor();
        }
    }
}

bool CWindowMouse::HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam)
{
    // Plain movement, 0x200, falls outside the range and is refused, because Update finds movement
    // by polling.
    if (iMessage < CWindowMessage::_MESSAGE_LBUTTON_DOWN_ || iMessage > CWindowMessage::_MESSAGE_MOUSE_WHEEL_)
        return false;

    const std::uint32_t iPoint = static_cast<std::uint32_t>(iLongParam);
    const CIntPair point(static_cast<std::int32_t>(iPoint & 0xFFFFu), static_cast<std::int32_t>(iPoint >> 16));
    if (iMessage == CWindowMessage::_MESSAGE_MOUSE_WHEEL_)
    {
        // The cast brings back the sign of the high word: 0xFF88 becomes -120, and the division
        // truncates it to -1.
        const std::int32_t iAmount = static_cast<std::int16_t>(iWordParam >> 16);
        const std::int32_t iNewDelta = iAmount / 100;
        NotifyWheel(_iWheelDelta);
        _iWheelDelta = iNewDelta;
        _iWheelTotal += iNewDelta;
        _bWheelInput = true;
    }
    else
    {
        // Down, up and double-click follow each other per button.
        const int iButton = static_cast<int>(iMessage - CWindowMessage::_MESSAGE_LBUTTON_DOWN_) / 3;
        // For 0x207 the offset is 6, so 6 / 3 = 2 is the middle button and 6 % 3 = 0 a press.
        const int iAction = static_cast<int>(iMessage - CWindowMessage::_MESSAGE_LBUTTON_DOWN_) % 3;
        const CMouseButtonPoints points(iButton, point, point);
        if (iAction == 0)
        {
            _abButtonDown[iButton] = true;
            NotifyPressed(points);
        }
        else if (iAction == 1)
        {
            _abButtonDown[iButton] = false;
            NotifyReleased(points);
        }
        else
            NotifyDoubleClicked(points);
    }
    _bInput = true;
    return true;
}

bool CWindowMouse::Update()
{
    _bInput = false;
    const CIntPair cursor = _host.GetCursorPosition(_pWindow);
    _iMovementX = cursor.x - _iPositionX;
    _iMovementY = cursor.y - _iPositionY;
    bool bMoved = false;
    if (_iMovementX != 0 || _iMovementY != 0)
    {
        NotifyMoved(cursor);
        bMoved = true;
    }
    _iPositionX += _iMovementX;
    _iPositionY += _iMovementY;
    // Clamping comes after the notification, so listeners receive the host's position as it was
    // reported.
    ClampPosition();
    // The first poll after a wheel message only drops the flag; the next one without a new message
    // sets the delta to zero.
    if (_bWheelInput)
        _bWheelInput = false;
    else
        _iWheelDelta = 0;
    return bMoved;
}

CIntPair CWindowMouse::GetPosition()
{
    // The host answers in client coordinates in a window and in full screen alike.
    return _host.GetCursorPosition(_pWindow);
}

bool CWindowMouse::HadInput() { return _bInput; }
