// CMapCamera: the camera through which a screen looks at the 3D map. It keeps a map position
// (x east along the map's columns, z along its rows, in map pixels) and a height above the
// map, and once per frame turns the arrow keys, the mouse at the screen edges and the wheel
// into scrolling and zooming. The eye never moves sideways: it stands above the origin of
// camera space and the map renderers move the map by the camera's position.
//
// Promises: x wraps around the map width keeping its fraction, z never wraps and is held
// inside its bounds by a one-step test (edge scrolling moves ten steps, so z can pass a bound
// by less than that); the scroll lock stops all scrolling but no zoom; a requested zoom of 0
// or more stays in force, frame after frame, until a negative one is requested; the view
// matrix changes only when the eye is rebuilt. Nothing is reported: inputs are clamped or
// wrapped. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/camera.h"
#include "render/vector3.h"
#include "shell/inputevent.h"

class CGraphics;
class CKeyboard;
class CMouse;

class CMapCamera : public CCamera
{
public:
    struct SPosition
    {
        float x;
        float z;
    };

    static constexpr float _FIELD_OF_VIEW_ = 0.785f;
    static constexpr float _NEAR_PLANE_ = 8.0f;
    static constexpr float _FAR_PLANE_ = 250.0f;
    static constexpr std::int32_t _EDGE_PIXELS_ = 6;
    static constexpr std::int32_t _EDGE_STEPS_ = 10;

    // The aspect ratio and the screen rectangle come from the back buffer, once.
    explicit CMapCamera(CGraphics& graphics);
    ~CMapCamera() override;

    // One frame of scrolling and zooming. iMapWidth (the wrap modulus) must be positive.
    void Update(CKeyboard& keyboard, CMouse& mouse, std::int32_t iMapWidth, std::vector<CInputEvent>& aEvents,
                float fFrameSeconds);

    CCamera& GetCamera();
    const SPosition& GetPosition() const;
    // Stored as given: no bound, no wrap.
    void SetPosition(const SPosition& position);
    // The point comes to the middle of the view: z moves back by the look-at distance.
    void CentreOn(const SPosition& position);
    float GetHeight() const;
    // Stored without clamping; rebuilds the eye.
    void SetHeight(float fHeight);
    std::int32_t GetMinHeight() const;
    std::int32_t GetMaxHeight() const;
    // A fifth of the height in or out, within the limits.
    void ZoomIn();
    void ZoomOut();
    // The next Update reads the wheel, unless a requested zoom is in force.
    void EnableWheelZoom();
    // The next Update and every one after it lower the height by the amount, until a
    // negative amount is requested.
    void RequestZoom(float fAmount);
    void SetScrollLock(bool bLocked);
    bool IsScrollLocked() const;
    // The map area in view, in map pixels.
    std::int32_t GetVisibleWidth() const;
    std::int32_t GetVisibleHeight() const;

private:
    void RebuildEye();
    // Whether the mouse is at that edge of the screen rectangle.
    bool AtTop(CMouse& mouse) const;
    bool AtBottom(CMouse& mouse) const;
    bool AtLeft(CMouse& mouse) const;
    bool AtRight(CMouse& mouse) const;

    CGraphics& _graphics;
    CVector3 _eyeOffset;        // y is always the height
    CVector3 _lookAtOffset;     // never changes
    float _fLowestZ;
    float _fHighestZ;
    std::int32_t _iLeft;        // the back buffer, for edge scrolling
    std::int32_t _iTop;
    std::int32_t _iRight;
    std::int32_t _iBottom;
    SPosition _position;
    float _fHeight;
    std::int32_t _iLowestHeight;
    std::int32_t _iHighestHeight;
    bool _bWheel;               // read the wheel or apply the requested zoom in the next Update
    float _fRequestedZoom;      // negative: none
    bool _bScrollLock;
};

inline CCamera& CMapCamera::GetCamera() { return *this; }
inline const CMapCamera::SPosition& CMapCamera::GetPosition() const { return _position; }
inline void CMapCamera::SetPosition(const SPosition& position) { _position = position; }
inline float CMapCamera::GetHeight() const { return _fHeight; }
inline std::int32_t CMapCamera::GetMinHeight() const { return _iLowestHeight; }
inline std::int32_t CMapCamera::GetMaxHeight() const { return _iHighestHeight; }
inline void CMapCamera::SetScrollLock(bool bLocked) { _bScrollLock = bLocked; }
inline bool CMapCamera::IsScrollLocked() const { return _bScrollLock; }
