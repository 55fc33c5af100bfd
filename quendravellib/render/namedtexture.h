// CNamedTexture: one reference on a texture of the cache held under its file name, as the
// scene types hold theirs from Load to Unload: taking it twice takes one reference, and
// giving it back twice gives back one, so that another holder's reference is never taken.
#pragma once

#include "foundation/string.h"

class CTextureHandler;

class CNamedTexture
{
public:
    // Nothing for an empty name.
    void Take(CTextureHandler& textures, const CString& sName);
    void Give(CTextureHandler& textures, const CString& sName);
    bool IsHeld() const;

private:
    bool _Held = false;
};

inline bool CNamedTexture::IsHeld() const { return _Held; }
