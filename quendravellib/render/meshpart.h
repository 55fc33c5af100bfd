// CMeshPart: one loaded part of a mesh type (a subset of a mesh with its texture and
// effect), as the scene pass draws it. The mesh types of the 3D objects implement it and
// register their parts with the graphics object when they load; the pass batches the parts
// by texture and applies a part's technique only when the effect changes.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"

class CColor;
class CGraphics;
class CRenderDevice;
class CTextureHandler;
struct CMeshRenderParams;

class CMeshPart
{
public:
    CMeshPart();
    virtual ~CMeshPart();

    // The part's place in the graphics object's list of loaded parts.
    std::int32_t GetIndex() const;
    void SetIndex(std::int32_t iIndex);
    // The texture cache id, -1 for none.
    virtual std::int32_t GetTextureId() const = 0;
    // Negative for a part without an effect.
    virtual std::int32_t GetEffectKey() const = 0;
    // The part's own technique becomes current on its effect.
    virtual void ApplyTechnique(CRenderDevice& device, CTextureHandler& textures, CMeshRenderParams* pParams) = 0;
    // The technique of that name, or the first valid one when the effect has none of it.
    virtual void ApplyNamedTechnique(CRenderDevice& device, CTextureHandler& textures, CMeshRenderParams* pParams,
                                     const CString& sName) = 0;
    // Sets the effect's parameters and draws the part.
    virtual void Draw(CGraphics& graphics, CRenderDevice& device, CTextureHandler& textures,
                      CMeshRenderParams* pParams, const CColor* pColor, bool bColorEnabled) = 0;
    // The part's geometry alone.
    virtual void DrawSubset(CRenderDevice& device) = 0;
    virtual void SetMaterialTag(std::int32_t iTag);

private:
    std::int32_t _iIndex;   // in the loaded parts; -1 before registration
};

// The mesh parts of an object, in drawing order; not owned.
using CEffectList = std::vector<CMeshPart*>;

inline std::int32_t CMeshPart::GetIndex() const { return _iIndex; }
inline void CMeshPart::SetIndex(std::int32_t iIndex) { _iIndex = iIndex; }
