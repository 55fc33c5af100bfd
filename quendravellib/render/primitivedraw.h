// Drawing the vertex records of primitivebuffer.h with the current device states: the map
// overlay objects draw a strip with a bound body texture, then a list with its own texture.
#pragma once

class CGraphicsObject;
class CGraphics;
class CRenderDevice;
class CTextureHandler;
struct CPrimitiveBuffer;
struct CVertexStrip;

namespace PrimitiveDraw
{
// The strip as vertex count - 2 triangles (nothing for fewer than three vertices).
void DrawStrip(CRenderDevice& device, const CVertexStrip& strip);
// The list as vertex count / 3 triangles: with alpha blending, its first texture as colour
// and the texture's alpha x the current alpha when it has a texture, untextured otherwise;
// then stage 0 back to texture x current, stage 1 off, no texture, no blending.
void DrawTexturedList(CRenderDevice& device, const CTextureHandler& textures, const CPrimitiveBuffer& list);
// Switches the graphics object's colour tint on for an object whose colour is not plain
// white; true when it did (the caller switches it off after the tinted drawing).
bool BeginTint(CGraphics& graphics, CGraphicsObject& object, bool bBlendWithTexture);
}
