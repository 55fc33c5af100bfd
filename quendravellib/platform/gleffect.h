// CGlEffect: an effect of the GL render device: one program for every pass of every
// technique. A pass's vertex source writes its clip position in the device's conventions
// (as the fixed-function drawing does); the back end converts it for GL. Matrix
// parameters reach GLSL so that M * v is the engine's v x M; a texture parameter binds to
// the sampler uniform of its name.
#pragma once

#include <vector>

#include "platform/globject.h"
#include "render/effect.h"

class CGlEffect : public CEffect, public CGlObject
{
public:
    // Null with the driver's log in sErrors when a program does not build.
    static CGlEffect* Create(CGlRenderDevice* pDevice, const CEffectDescription& description,
                             CEffectParameters* pSharedParameters, CString& sErrors);

protected:
    ~CGlEffect() override;
    void BindPass(std::int32_t iTechnique, std::uint32_t iPass) override;
    void UnbindPasses() override;
    void FreeGl() override;

private:
    CGlEffect(CGlRenderDevice* pDevice, const CEffectDescription& description, CEffectParameters* pSharedParameters);

    std::vector<std::vector<unsigned int>> _aaPrograms;   // by technique and pass
};
