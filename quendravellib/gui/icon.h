// CIcon: a clickable picture, a 2D sprite of the interface or a 3D object in a scene, with
// the engine button's input. Views place rows of icons and drive them: the picture follows
// SetState (state frame = state + 1) and SetFrame (the frame value) only, never the input,
// since the icon draws nothing per state. An idle colour, once set, tints the icon while the
// pointer is away (and the highlight is not forced). HideForGood keeps it hidden through
// every later Show. A 2D icon stands at its position moved by the orientation in its area;
// a 3D one at its 3D position, scaled, in a scene that must outlive it (the icon takes its
// object out of the scene when it is deleted). Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/enginebutton.h"
#include "render/color.h"

class CClock;
class CGraphics;
class CGraphicsObject;
class CScene;

class CIcon : public CEngineButton
{
public:
    // A sprite of the display type under the parent (2D), or an object of that type in the
    // scene, attached to the parent when one is given (3D).
    CIcon(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sDisplayType, CScene* pScene,
          const float af3dPosition[3], bool b2D, float fScale, std::int32_t iOrientation, std::int32_t iAreaWidth,
          std::int32_t iAreaHeight, CGraphicsObject* pParent);

    // The highlight, then the engine button's step.
    void Update(CMouse* pMouse) override;
    // Detaches and hides the display object, marks the icon.
    void Close() override;
    // Nothing once hidden for good; else the display object and the animation clock.
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    // The display object's frame value.
    void SetFrame(std::int32_t iFrame) override;
    std::int32_t GetFrame() const override;
    CPoint16 GetSize() const override;
    CPoint16 GetScreenPosition() const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    // The colour (the name is not used); the highlight turns on, a forced one off.
    void SetIdleColour(const CString& sName, float fRed, float fGreen, float fBlue, float fAlpha, bool bFlag) override;
    void BringToFront() override;
    void SendToBack() override;
    void SetModal(bool bModal) override;
    // The state, and the display object's state frame = state + 1.
    void SetState(std::uint32_t iState) override;
    void Set3dPosition(float fX, float fY, float fZ) override;
    // Stores the position and moves the display object there, with no orientation.
    void SetPosition(const CPoint16& position) override;
    // A sprite of the type in place of the display object, when the type exists.
    void SetSprite(const CString& sSpriteType) override;
    void GetSize(CPoint16& size) const override;
    // The highlight, an animation step by the clock, then the engine button's polling.
    void PollInput(CMouse* pMouse) override;
    void UpdateVisual(CMouse* pMouse) override;

    // The form views use.
    void SetPosition(const CIntPair& position);
    void SetScale(float fScale);
    void MultiplyScale(float fFactor);
    float GetScale() const { return _fScale; }
    bool IsHighlighted() const { return _bHighlighted; }
    void SetForceHighlight(bool bForce) { _bForceHighlight = bForce; }
    // Hidden now and through every later Show.
    void HideForGood();
    bool IsHiddenForGood() const { return _bHiddenForGood; }
    bool Is2d() const { return _b2D; }
    CGraphicsObject* GetSprite() const { return _pDisplay; }

protected:
    ~CIcon() override;

private:
    void Highlight();
    // Transform and scale of the display object from the 3D position.
    void ApplyTransform();
    void ReleaseDisplay();

    CGraphicsObject* _pDisplay;     // the graphics object's; null for an unknown type
    CGraphicsObject* _pParent;      // of a 2D icon: null for the screen root
    CGraphics* _pGraphics;          // not owned; may be null
    CScene* _pScene;                // of a 3D icon; not owned
    float _af3dPosition[3];
    CClock* _pClock;                // owned: started by Show
    double _fLastReading;           // the clock at the last animation step
    CPoint16 _Position;
    bool _b2D;
    float _fScale;
    std::int32_t _iOrientation;
    std::int32_t _iAreaWidth;
    std::int32_t _iAreaHeight;
    bool _bHighlightEnabled;
    CColor _IdleColour;
    bool _bIdleColourFlag;
    bool _bHighlighted;             // the pointer was over it at the last step
    bool _bForceHighlight;
    bool _bHiddenForGood;
};
