// CPanelType: the "panelType" entry of the objectTypes block: a textured square in a 3D
// scene that turns its face to the camera (a camera-facing panel object). The type holds
// its texture in the cache by name from Load to Unload.
#pragma once

#include "foundation/string.h"
#include "render/3dobjecttype.h"
#include "render/namedtexture.h"

class CGraphics;

class CPanelType : public C3DObjectType
{
public:
    explicit CPanelType(CGraphics* pGraphics);
    ~CPanelType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    CGraphicsObject* CreateInstance() override;

    const CString& GetTextureFile() const;

private:
    CString _TextureFile;
    CGraphics* _pGraphics;   // owner
    CNamedTexture _Texture;  // held from Load to Unload
};

inline const CString& CPanelType::GetTextureFile() const { return _TextureFile; }
