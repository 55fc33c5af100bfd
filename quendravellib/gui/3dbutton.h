// C3dButton: a button drawn as an object in a scene, with an optional caption on it, and the
// engine button's input (picked through the object's ray hit). The object's state frame is
// 1 normal, 2 pressed, 3 hover, 4 disabled, set only when the state changes. SetPosition
// (x, y) puts it at the 3D position (x, y, 0). It makes no tooltip box: it would never show
// one. Its priority stays 0. Its scene must outlive it: the button takes its object out of
// the scene when it is deleted. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "foundation/string.h"
#include "gui/enginebutton.h"

class CGraphics;
class CGraphicsObject;
class CMaterialInfo;
class CScene;

class C3dButton : public CEngineButton
{
public:
    // The object of the mesh type in the scene at the 3D position; a caption with a font
    // goes on the object centred.
    C3dButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const CString& sMesh, CScene* pScene,
              const CPoint16& position, const float af3dPosition[3], const CString& sCaption, const CString& sFont);

    void SetPriority(float fPriority) override;
    // Hides and detaches the object and takes it out of the 3D picking; marks the button.
    void Close() override;
    void Show() override;
    void Hide() override;
    CPoint16 GetPosition() const override;
    void Set3dPosition(float fX, float fY, float fZ) override;
    void SetPosition(const CPoint16& position) override;
    CString GetFont() const override;
    void UpdateVisual(CMouse* pMouse) override;

    const CPoint16& GetTypePosition() const { return _TypePosition; }
    void SetTypePosition(const CPoint16& position) { _TypePosition = position; }
    const float* Get3dPosition() const { return _af3dPosition; }
    const CString& GetCaption() const { return _sCaption; }
    CGraphicsObject* GetMesh() const { return _pMesh; }

protected:
    ~C3dButton() override;

private:
    void ApplyTransform();

    CGraphics* _pGraphics;          // not owned; may be null
    CScene* _pScene;                // not owned
    CPoint16 _Position;
    CPoint16 _TypePosition;
    float _af3dPosition[3];
    CGraphicsObject* _pMesh;        // in the scene; null for an unknown type
    CMaterialInfo* _pFont;          // the caption's; not owned, may be null
    CString _sFont;
    CString _sCaption;
    bool _bPicked;                  // the object is in the 3D picking
};
