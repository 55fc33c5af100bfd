// CScrollBar: the slider widget: a value between a minimum and a maximum on a grid of
// steps, shown as a track with a draggable slider between two arrow buttons. The four parts
// are widgets of the manager, made from the type's part types under the bar's own group
// object; the bar listens to them and turns what they report into value changes, and tells
// its own listeners of each (OnValueChanged, then OnChange), also when the value stays.
//
// Orientation: a vertical bar has its right button on top and grows downwards; a
// horizontal one has its left button on the left and grows to the right.
//
// Promises, beyond the layout and arithmetic of the type's definition:
// - the number of positions is at most 1,000,000 and at least 1 (a range outside is
//   logged) and snapping finds the nearest position directly, the lower one on a tie;
// - a range or travel of zero puts the slider at the start of its travel;
// - a track click before the bar has seen the mouse moves nothing;
// - a held arrow repeats after 0.5 s: the bar polls its arrows each frame (press held over
//   the arrow, or the pointer off it), as the engine buttons report a press only once;
// - stopping the repeat clock sets it back to 0, so a press after a long hold steps once
//   before it repeats again; a held step keeps the slider's cross coordinate.
// Starts hidden; Show shows the parts. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/fixedpoint.h"
#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "gui/guidelegate.h"
#include "gui/guielement.h"
#include "gui/guiownerdelegate.h"
#include "gui/scrollbarvalue.h"

class CButton;
class CClock;
class CGraphics;
class CGroupObject;
class CMultiSpriteButton;
class CPlainButton;
class CScrollbarType;

class CScrollBar : public CGuiElement, public CScrollBarValue, public CGuiDelegate
{
public:
    enum : std::int32_t
    {
        _REPEAT_IDLE_ = 10,
        _REPEAT_RIGHT_ = 2,
        _REPEAT_LEFT_ = 3
    };

    // The parts by their type names, at the position and size of the type.
    CScrollBar(CScrollbarType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sSlider,
               const CString& sTrack, const CString& sRightButton, const CString& sLeftButton,
               const CPoint16& position, const CPoint16& size, const CPoint16& border, float fMax, float fMin,
               float fStart, float fStep, const CString& sParent, bool bHorizontal, bool bLockable, bool bDrag);

    // The parts take the input.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // Keeps the mouse and polls the arrows.
    void Update(CMouse* pMouse) override;
    // The bar and its parts.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    CPoint16 GetSize() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void BringToFront() override;
    void SendToBack() override;
    // The bar's and its parts'.
    void SetOwnerName(const CString& sName) override;

    float GetValue() const override;
    void SetRange(const CScrollBarRange& range) override;
    CScrollBarRange GetRange() const override;
    void SetValue(CFixedPoint value, bool bUserChange) override;

    void SetValue(float fValue, bool bUserChange);
    float GetMinValue() const { return static_cast<float>(_Range._Min.ToDouble()); }
    float GetMaxValue() const { return static_cast<float>(_Range._Max.ToDouble()); }
    float GetStepSize() const { return static_cast<float>(_Range._Step.ToDouble()); }
    CMultiSpriteButton* GetRightButton() const { return _pRightButton; }
    CMultiSpriteButton* GetLeftButton() const { return _pLeftButton; }
    CButton* GetSlider() const { return _pSlider; }
    CPlainButton* GetTrack() const { return _pTrack; }
    // The flag, which is cleared.
    bool TakeUserChanged();
    void SetFineStepPercent(std::int32_t iPercent) { _iFineStepPercent = iPercent; }
    bool IsSliderLocked() const;
    void DisableSlider();
    // Locked by code: the player cannot unlock it.
    void LockSlider();
    void UnlockSlider();
    // The group object at (x + W/2, y + H/2) of the screen W by H.
    void SetPosition(const CPoint16& position);
    // -1 keeps a side, a negative one becomes 40; laid out anew at the group's origin.
    void SetSize(const CPoint16& size);
    void DetachGraphics();
    // The track no longer moves the slider.
    void StopTrackClicks();
    // Where the slider's leading edge stands for the value.
    CIntPair GetScreenPositionForValue(float fValue) const;
    bool IsHorizontal() const { return _iHorizontal != 0; }
    std::int32_t GetRepeatState() const { return _iRepeatState; }
    // The slider's distance along the axis from the start of its travel, and the cross
    // coordinate it keeps.
    float GetAxisOffset() const;
    CGroupObject* GetContainer() const { return _pContainer; }

    // Every event of another widget is ignored: nothing listens to it as a widget.
    void OnClick() override {}
    void OnRadioClick() override {}
    void OnPress() override {}
    void OnRelease() override {}
    void OnFrameChange() override {}

protected:
    ~CScrollBar() override;

private:
    // The handlers of the parts' events.
    void OnTrackClick();
    void OnSliderDrag();
    void OnSliderReleased();
    void OnSliderToggleLock();
    void OnSliderRightClick(CGuiElement* pSender);
    void OnRightButtonClick();
    void OnRightButtonHeld();
    void OnRightButtonReleased();
    void OnLeftButtonClick();
    void OnLeftButtonHeld();
    void OnLeftButtonReleased();

    // The four parts, any of them null when its type is missing.
    std::array<CGuiElement*, 4> Parts() const;
    // The children at an origin.
    void LayOut(std::int32_t iX, std::int32_t iY);
    void PlaceParts();
    float GetTravel() const;
    float AxisOffsetOf(CFixedPoint value) const;
    void PlaceSlider();
    void RefreshSlider();
    CFixedPoint Snap(CFixedPoint value) const;
    void StepAndNotify(CFixedPoint delta, bool bMark);
    void SetValueFromOffset(float fOffset);
    // The pointer along the axis from the start button's inner edge.
    bool PointerAlongAxis(std::int32_t& iPosition) const;
    void MoveToPointer();
    void ClickArrow(CFixedPoint delta);
    void HoldArrow(CFixedPoint delta, std::int32_t iRepeat, bool bAtEnd);
    void ReleaseArrow(std::int32_t iRepeat);
    // Whether the pointer stands on the arrow's rectangle.
    bool IsOver(const CMultiSpriteButton* pArrow) const;

    std::int32_t _iRepeatState;
    bool _bDragging;
    bool _bHeldThisFrame;               // an arrow's press already stepped since the last poll
    CGraphics* _pGraphics;              // not owned; may be null
    CScrollbarType* _pScrollbarType;    // not owned
    float _fX;                          // the bar's position
    float _fY;
    CPoint16 _TrackPosition;            // where the layout put the parts, in the group
    CPoint16 _LeftPosition;
    CPoint16 _RightPosition;
    float _fSliderAlong;                // the slider's offset along the axis
    float _fSliderAcross;               // the coordinate it keeps across
    CIntPair _LayoutOrigin;             // the origin of the last layout
    CButton* _pSlider;                  // the manager's; null when its type is missing
    CGuiOwnerDelegate<CScrollBar> _TrackHandler;
    CGuiOwnerDelegate<CScrollBar> _SliderHandler;
    CGuiOwnerDelegate<CScrollBar> _RightHandler;
    CGuiOwnerDelegate<CScrollBar> _LeftHandler;
    CPlainButton* _pTrack;              // the manager's; may be null
    CMultiSpriteButton* _pLeftButton;   // the manager's; may be null
    CMultiSpriteButton* _pRightButton;  // the manager's; may be null
    CClock* _pClock;                    // owned: how long an arrow is held
    std::int32_t _iFineStepPercent;     // of the step, for clicks with Shift held
    CMouse* _pMouse;                    // the last frame's; not owned
    std::uint16_t _iHeight;
    std::uint16_t _iWidth;
    CPoint16 _Border;
    CFixedPoint _Value;
    float _fRepeatDelay;
    CScrollBarRange _Range;
    std::uint16_t _iHorizontal;         // 0 vertical
    bool _bLockable;
    bool _bDrag;
    bool _bUserChanged;
    bool _bLockedByCode;
    CGroupObject* _pContainer;          // owned; the parts' graphics hang under it
};
