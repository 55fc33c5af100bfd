/*
 * A flag, not a count, pairs one load with one release; Give needs the same name that Take got.
 */
#include "render/namedtexture.h"

#include "render/texturehandler.h"

void CNamedTexture::Take(CTextureHandler& textures, const CString& sName)
{
    if (_Held || sName.IsEmpty())
        return;
    textures.LoadTexture(sName, true);
    _Held = true;
}

void CNamedTexture::Give(CTextureHandler& textures, const CString& sName)
{
    if (_Held)
        textures.ReleaseTexture(sName);
    _Held = false;
}
