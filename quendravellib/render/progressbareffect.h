// CProgressBarEffect: the effect both progress bar types draw their quads through: technique
// "tec0", the two colours "vFirstColor" and "vSecondColor", "WorldViewProjectionMatrix" and
// "CurrentState", the fill as a fraction. The effect file decides how the colours split the
// bar. An effect that cannot be loaded draws nothing; the type says so once.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/matrix4.h"

class CColor;
class CEffect;
class CGraphics;
class CRenderDevice;
struct CSpriteVertex;

class CProgressBarEffect
{
public:
    // The effect of the file, loaded under the file's own name.
    void Load(CGraphics& graphics, const CString& sFile);
    CEffect* GetEffect() const;
    // The technique, the parameters and the first pass; false (and logged once, with the
    // type's name) when there is no effect.
    bool Begin(const CMatrix4& worldViewProjection, const CColor& first, const CColor& second, std::int32_t iValue,
               const CString& sTypeName);
    // Both colours for the next quad.
    void SetColours(const CColor& first, const CColor& second);
    // One quad of four vertices as a strip of two triangles.
    void DrawQuad(CRenderDevice& device, const CSpriteVertex aVertices[4]);
    void End();

private:
    CEffect* _pEffect = nullptr;   // owned by the effect cache
    bool _bMissingTold = false;
};

inline CEffect* CProgressBarEffect::GetEffect() const { return _pEffect; }
