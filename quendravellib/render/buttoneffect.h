// CButtonEffect: what the interface types that draw through a button effect keep of it: the
// effect loaded once under the key "ButtonEffect" (whatever file later types name), its four
// state techniques "up", "over", "down", "disable", and whether it reads "vAlpha". Button
// states are 1 up, 2 down, 3 over, 4 disable; any other state draws "up".
//
// Also the reading of "noOfFrames" that these types share: 0 frames would divide by zero
// when a frame is picked, so it reads as 1 and is logged with the file and line.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/matrix4.h"

class CEffect;
class CGraphics;
class CPersistentReader;

class CButtonEffect
{
public:
    static constexpr const char* _KEY_ = "ButtonEffect";

    // The effect of the file through the graphics object's effect cache; false (and no
    // effect) when it cannot be loaded.
    bool Load(CGraphics& graphics, const CString& sFile);
    // The effect the cache holds under the id (a type loaded it); false for none.
    bool Use(CGraphics& graphics, std::int32_t iId);
    CEffect* GetEffect() const;
    std::int32_t GetId() const;
    bool HasAlpha() const;
    // The technique of a button state; -1 when the effect has none of that name.
    std::int32_t GetTechnique(std::uint16_t iState) const;
    // Technique, Begin and the first pass, with the world x the screen's orthographic
    // projection and the texture; the alpha only when the effect reads it.
    void Begin(CGraphics& graphics, const CMatrix4& world, std::uint16_t iState, class CDeviceTexture* pTexture,
               float fAlpha);
    void End(bool bResetAlpha);

    static void ReadFrameCount(CPersistentReader& reader, std::uint32_t& iFrameCount);

private:
    CEffect* _pEffect = nullptr;   // owned by the effect cache
    std::int32_t _iId = 0;         // 0 none
    bool _bHasAlpha = false;
    std::int32_t _aiTechniques[4] = {-1, -1, -1, -1};   // up, down, over, disable
};

inline CEffect* CButtonEffect::GetEffect() const { return _pEffect; }
inline std::int32_t CButtonEffect::GetId() const { return _iId; }
inline bool CButtonEffect::HasAlpha() const { return _bHasAlpha; }
