// CMouse: the mouse interface the application owns and the current screen polls once per
// frame. It is an event source of five kinds, in this order: button pressed, released,
// double-clicked, moved and wheel.
//
// Promises of the common part:
// - the speed takes only values 1 to 4 (5 until the main loop first sets it);
// - the position stays within 0..width and 0..height of the screen size once clamped;
// - GetWheel and GetWheelDelta are the wheel factor times the total and the last delta.
// Each mouse owns three clocks, one per button, made by the platform factory when the
// mouse is made. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "shell/eventsource.h"
#include "shell/mouselisteners.h"

class CClock;

class CMouse : public CEventSource<CMousePressedListener>,
               public CEventSource<CMouseReleasedListener>,
               public CEventSource<CMouseDoubleClickedListener>,
               public CEventSource<CMouseMovedListener>,
               public CEventSource<CMouseWheelListener>
{
public:
    CMouse();
    ~CMouse() override;

    using CEventSource<CMousePressedListener>::AddListener;
    using CEventSource<CMousePressedListener>::RemoveListener;
    using CEventSource<CMouseReleasedListener>::AddListener;
    using CEventSource<CMouseReleasedListener>::RemoveListener;
    using CEventSource<CMouseDoubleClickedListener>::AddListener;
    using CEventSource<CMouseDoubleClickedListener>::RemoveListener;
    using CEventSource<CMouseMovedListener>::AddListener;
    using CEventSource<CMouseMovedListener>::RemoveListener;
    using CEventSource<CMouseWheelListener>::AddListener;
    using CEventSource<CMouseWheelListener>::RemoveListener;

    // Shows cursor 0 to 15 of the loaded table.
    virtual void SetCursor(std::int32_t iCursor) = 0;
    virtual std::int32_t GetCursor();
    // Up to 16 cursor files by index; a missing or empty name gives the arrow.
    virtual void LoadCursors(const std::vector<CString>& asFileNames) = 0;
    // One window message (message, word parameter, long parameter).
    virtual bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) = 0;
    // The per-frame poll; true when the position changed.
    virtual bool Update() = 0;
    // Stored only for 1 to 4.
    virtual void SetSpeed(std::int32_t iSpeed);
    virtual void SetWheelFactor(std::int32_t iFactor);
    virtual bool IsRightDown();
    virtual bool IsLeftDown();
    virtual bool IsMiddleDown();
    // Stored, then clamped to the screen size.
    virtual void SetPosition(const CIntPair& position);
    virtual void SetScreenSize(const CIntPair& size);
    virtual CIntPair GetMovement();
    virtual CIntPair GetPosition() = 0;
    virtual std::int32_t GetWheel();
    virtual std::int32_t GetWheelDelta();
    // Button or wheel input since the flag was last cleared.
    virtual bool HadInput() = 0;
    // x to 0..width, y to 0..height, the lower bound first.
    virtual void ClampPosition();

    std::int32_t GetSpeed() const;
    std::int32_t GetWheelFactor() const;
    CIntPair GetScreenSize() const;
    double GetDoubleClickInterval() const;

protected:
    void NotifyPressed(const CMouseButtonPoints& points);
    void NotifyReleased(const CMouseButtonPoints& points);
    void NotifyDoubleClicked(const CMouseButtonPoints& points);
    void NotifyMoved(const CIntPair& position);
    void NotifyWheel(std::int32_t iWheel);

    std::int32_t _iCurrentCursor;       // index 0 to 15
    std::int32_t _iMovementX;           // change of position in the last poll
    std::int32_t _iMovementY;
    std::int32_t _iWheelDelta;          // wheel steps of the last wheel input
    std::int32_t _iPositionX;
    std::int32_t _iPositionY;
    std::int32_t _iWheelTotal;          // sum of all wheel deltas
    bool _abButtonDown[3];              // left, right, middle
    CClock* _apButtonClocks[3];         // one per button, owned; may be null
    std::int32_t _iSpeed;               // 1 to 4, 5 at construction
    std::int32_t _iWheelFactor;         // the window mouse's is 1
    std::int32_t _iScreenWidth;         // bounds of the position
    std::int32_t _iScreenHeight;
    double _fDoubleClickInterval;       // seconds
};

inline std::int32_t CMouse::GetSpeed() const { return _iSpeed; }
inline std::int32_t CMouse::GetWheelFactor() const { return _iWheelFactor; }
inline double CMouse::GetDoubleClickInterval() const { return _fDoubleClickInterval; }
