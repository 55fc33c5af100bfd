// C3dButtonType: the `3dButtonType` element type, a button drawn as a mesh: the mesh type,
// texture, position on the screen and in 3D, the caption and its font, and the tooltip box
// type with its two texts (all texts are localisation keys until a widget is made).
//
// Resolve inherits every unset key from the `parent` chain (position and 3D position always
// count as set); when the chain ends with keys still unset, an empty tooltip becomes
// "NOTOOLTIP" and empty tooltip texts "Please add Text" and "Please add Text To the
// delayTooltip". A type without a parent keeps its own values.
#pragma once

#include "foundation/point16.h"
#include "gui/guitype.h"

#include <cstdint>

class C3dButton;
class CScene;

class C3dButtonType : public CGuiType
{
public:
    C3dButtonType(CGraphics* pGraphics, CGuiManager* pManager);
    ~C3dButtonType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // Whether an inheritable key counts as set, and its value copied from another type.
    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const C3dButtonType& from);
    // The button in the scene, its caption localised now; not registered.
    C3dButton* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene);

    const CString& GetTextureFile() const { return _sTextureFile; }
    const CPoint16& GetPosition() const { return _Position; }
    const CString& GetTooltip() const { return _sTooltip; }
    const CString& GetTooltipText() const { return _sTooltipText; }
    const CString& GetDelayedTooltipText() const { return _sDelayedTooltipText; }
    const CString& GetButtonMesh() const { return _sButtonMesh; }
    const CString& GetButtonText() const { return _sButtonText; }
    const CString& GetButtonFont() const { return _sButtonFont; }
    // x, y, z.
    const float* Get3dPosition() const { return _af3dPosition; }

private:
    CString _sTextureFile;
    CPoint16 _Position;
    CString _sParent;
    CString _sTooltip;
    CString _sTooltipText;          // a localisation key
    CString _sDelayedTooltipText;   // a localisation key
    CString _sButtonMesh;           // mesh type name
    CString _sButtonText;           // a localisation key
    CString _sButtonFont;
    float _af3dPosition[3];         // 0, 0, 0 unless read
};
