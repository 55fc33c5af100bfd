// CThreeDGuiType: the `threeDguiType` child of a window type: a rectangle of a size, at a
// position placed by an orientation name, in which the window's owner draws and through
// which it hears the mouse. Only "LOWER_LEFT" and "CENTRE" (compared exactly) place it;
// any other name puts it at (0, 0). It inherits nothing.
#pragma once

#include "foundation/intpair.h"
#include "gui/guitype.h"

class CGraphicsObject;
class CThreeDGuiView;

class CThreeDGuiType : public CGuiType
{
public:
    CThreeDGuiType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CThreeDGuiType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // Where the view stands on a screen W by H: "LOWER_LEFT" (W/2 + x, H/2 - H + y),
    // "CENTRE" (x, 2H), else (0, 0); halves toward zero.
    static CIntPair Place(const CString& sOrientation, const CIntPair& position, const CIntPair& screen);
    // Whether Place anchors the view by that orientation; an unanchored view's graphic stands
    // at the type's own position within its parent, where its owner draws it.
    static bool IsAnchored(const CString& sOrientation);
    // The view under the parent graphics object (the screen root for none); not registered.
    CThreeDGuiView* Create(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent);

    const CIntPair& GetPosition() const { return _Position; }
    const CIntPair& GetSize() const { return _Size; }
    const CString& GetOrientation() const { return _sOrientation; }

private:
    CIntPair _Position;
    CString _sOrientation;
    CIntPair _Size;
};
