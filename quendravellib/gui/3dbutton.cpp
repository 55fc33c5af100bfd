/*
 * Puts a button's object into a scene, ties it to the 3D picking and turns the button's state into
 * the object's frame. The methods share _pMesh, which stays null when there are no graphics or no
 * object could be made; the button then still keeps its position and shown flag but draws nothing.
 */
#include "gui/3dbutton.h"

#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/vector3.h"

C3dButton::C3dButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sMesh,
                     CScene* pScene, const CPoint16& position, const float af3dPosition[3], const CString& sCaption,
                     const CString& sFont)
    : CEngineButton(pType, pManager),
      _pGraphics(pGraphics),
      _pScene(pScene),
      _Position(position),
      _TypePosition(position),
      _af3dPosition{af3dPosition[0], af3dPosition[1], af3dPosition[2]},
      _pMesh(nullptr),
      _pFont(nullptr),
      _sFont(sFont),
      _sCaption(sCaption),
      _bPicked(false)
{
    if (_pGraphics == nullptr)
        return;
    _pMesh = _pGraphics->CreateObject(sMesh, pScene);
    if (_pMesh == nullptr)
        return;
    _pGraphics->AddWorldPickable(_pMesh, this);
    _bPicked = true;
    ApplyTransform();
    if (!sFont.IsEmpty())
        _pFont = _pGraphics->GetFont(sFont);
    if (!_sCaption.IsEmpty() && _pFont != nullptr)
        _pMesh->SetText(_pGraphics, _sCaption, _pFont, 2);
    _pMesh->SetFrame(1);
}

C3dButton::~C3dButton()
{
    if (_pMesh == nullptr)
        return;
    // The picking entry goes before the object is destroyed, since it names both the object and
    // this button.
    if (_bPicked)
        _pGraphics->RemoveWorldPickable(_pMesh, this);
    _pGraphics->DestroyObject(_pMesh, _pScene);
}

void C3dButton::SetPriority(float) {}

// The object itself lives on until the destructor destroys it. Clearing _bPicked keeps a second
// Close or the destructor from removing the picking entry again.
void C3dButton::Close()
{
    if (_pMesh != nullptr)
    {
        _pMesh->Hide();
        _pMesh->DetachFromParent();
        if (_bPicked)
            _pGraphics->RemoveWorldPickable(_pMesh, this);
        _bPicked = false;
    }
    CGuiElement::Close();
}

void C3dButton::Show()
{
    SetShown(true);
    if (_pMesh != nullptr)
        _pMesh->Show();
}

void C3dButton::Hide()
{
    SetShown(false);
    if (_pMesh != nullptr)
        _pMesh->Hide();
}

CPoint16 C3dButton::GetPosition() const { return _Position; }

void C3dButton::ApplyTransform()
{
    if (_pMesh != nullptr)
        _pMesh->ResetTransform(0.0f, 0.0f, 0.0f, CVector3(_af3dPosition[0], _af3dPosition[1], _af3dPosition[2]));
}

// _Position is left alone, so GetPosition goes on answering the last screen position.
void C3dButton::Set3dPosition(float fX, float fY, float fZ)
{
    _af3dPosition[0] = fX;
    _af3dPosition[1] = fY;
    _af3dPosition[2] = fZ;
    ApplyTransform();
}

// Each coordinate passes through a signed 16-bit value, so the bits 0xFFF6 place the object at
// -10, not 65526. Any height set earlier is lost, as z becomes 0.
void C3dButton::SetPosition(const CPoint16& position)
{
    _Position = position;
    Set3dPosition(static_cast<float>(static_cast<std::int16_t>(position.x)),
                  static_cast<float>(static_cast<std::int16_t>(position.y)), 0.0f);
}

// The name comes back only when the font was really found; a button whose object could not be made
// never looks it up and answers an empty name.
CString C3dButton::GetFont() const { return _pFont != nullptr ? _sFont : CString(); }

void C3dButton::UpdateVisual(CMouse*)
{
    const std::uint32_t iState = GetState();
    // A state numbered above _STATE_DISABLED_ has no frame here: the object keeps its last one,
    // and _iShownState still names the state that frame belongs to.
    if (iState > _STATE_DISABLED_ || iState == _iShownState)
        return;
    _iShownState = iState;
    if (_pMesh != nullptr)
        _pMesh->SetFrame(static_cast<std::uint16_t>(iState + 1));
}
