// CIconType: the `iconType` element type, a picture or mesh shown as an icon (also the type
// of the country shields): its sprite (`spriteType` or `buttonMesh`, one field), a 2D
// position or a 3D position (of the two keys, the one read last decides the dimension; 2D
// when neither is read), scale, orientation and frame. It inherits nothing.
#pragma once

#include "foundation/intpair.h"
#include "gui/guitype.h"
#include "gui/icon.h"

#include <cstdint>

class CGraphicsObject;
class CScene;

class CIconType : public CGuiType
{
public:
    CIconType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CIconType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Nothing to resolve.
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // The icon: a 3D one in the scene at the 3D position, else a 2D one at the position in
    // an area of the size, showing the type's frame; under the parent object; not
    // registered.
    CIcon* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene, CGraphicsObject* pParent,
                        std::int32_t iAreaWidth, std::int32_t iAreaHeight);
    // The same for an icon class of the game's that takes the icon's constructor arguments.
    template <class TIcon>
    TIcon* CreateWidgetAs(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene, CGraphicsObject* pParent,
                          std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    const CString& GetSprite() const { return _sSprite; }
    const CIntPair& GetPosition() const { return _Position; }
    bool Is3d() const { return _b3d; }
    // x, y, z.
    const float* Get3dPosition() const { return _af3dPosition; }
    float GetScale() const { return _fScale; }
    std::int32_t GetOrientation() const { return _iOrientation; }
    std::int32_t GetFrame() const { return _iFrame; }

private:
    CString _sSprite;               // sprite or mesh type name
    CIntPair _Position;             // the widget takes it as 16-bit
    bool _b3d;                      // the last of position and 3dposition
    float _af3dPosition[3];         // 0, 0, 0 unless read
    float _fScale;                  // 1 unless read
    std::int32_t _iOrientation;     // converted when read
    std::int32_t _iFrame;           // 1 unless read
};

template <class TIcon>
TIcon* CIconType::CreateWidgetAs(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene, CGraphicsObject* pParent,
                                 std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    if (_b3d)
        return new TIcon(this, pGraphics, pManager, _sSprite, pScene, _af3dPosition, false, _fScale, _iOrientation,
                         iAreaWidth, iAreaHeight, pParent);
    const float afPosition[3] = {static_cast<float>(_Position.x), static_cast<float>(_Position.y), 0.0f};
    TIcon* pIcon = new TIcon(this, pGraphics, pManager, _sSprite, pScene, afPosition, true, _fScale, _iOrientation,
                             iAreaWidth, iAreaHeight, pParent);
    pIcon->SetFrame(_iFrame);
    return pIcon;
}
