// CWavingFlag: a country's flag on a thin black pole in a 3D scene: the cloth of its
// CFlagType, bent by the ripple effect "gfx\FX\Rippleflag.fx" (technique "tec0"), showing
// the country's cell of the flag atlas.
//
// The ripple advances irregularly: each step takes the next of 50 periods drawn once from
// the presentation's own generator (they repeat after 50 steps) and adds (sin g + 1) x d to
// the animation state, g = d x 360 / period in whole degrees reduced into 0..359, the sine
// from the engine's table. The degrees are worked out in double and reduced before they
// become an integer, so a long pause (or a period near 0) cannot overflow the conversion.
//
// The flag keeps its pole and its effect for its life; the atlas and the type are not
// owned. Only the first pass of the effect is drawn. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "database/countrytag.h"
#include "maprender/geometrybuffer.h"
#include "render/3dobject.h"
#include "render/vector4.h"

class CEffect;
class CFlagAtlas;
class CFlagType;

class CWavingFlag : public C3DObject
{
public:
    static constexpr std::size_t _PERIOD_COUNT_ = 50;
    static constexpr const char* _EFFECT_FILE_ = "gfx\\FX\\Rippleflag.fx";

    CWavingFlag(CGraphics* pGraphics, const CCountryTag& country, CFlagType* pType, const CFlagAtlas* pAtlas);
    ~CWavingFlag() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // Draws nothing in the passes of other effects (the shadow map).
    void Prepare(CGraphics* pGraphics, std::int32_t iValue) override;
    // The ripple by the elapsed seconds.
    void Advance(float fSeconds) override;

    // The whole degrees of d x 360 / p, reduced into 0..359 (0 for a value that is no number).
    static std::int32_t ReduceDegrees(double fElapsed, double fPeriod);

    const CCountryTag& GetCountry() const;
    float GetAnimationState() const;
    const std::array<float, _PERIOD_COUNT_>& GetPeriods() const;
    std::int32_t GetPeriodIndex() const;
    // (columns, rows, u, v) of the country's cell.
    const CVector4& GetFlagCoords() const;
    CEffect* GetEffect() const;

private:
    CCountryTag _Country;
    CFlagType* _pFlagType;                            // not owned
    CGeometryBuffer _Pole;                            // four vertices, six indices
    CEffect* _pEffect;                                // owned by the effect cache; may be null
    std::int32_t _iTechnique;                         // "tec0"
    const CFlagAtlas* _pAtlas;                        // not owned
    float _fAnimationState;
    std::array<float, _PERIOD_COUNT_> _aPeriods;
    std::int32_t _iPeriodIndex;
    CVector4 _FlagCoords;
};

inline const CCountryTag& CWavingFlag::GetCountry() const { return _Country; }
inline float CWavingFlag::GetAnimationState() const { return _fAnimationState; }
inline const std::array<float, CWavingFlag::_PERIOD_COUNT_>& CWavingFlag::GetPeriods() const { return _aPeriods; }
inline std::int32_t CWavingFlag::GetPeriodIndex() const { return _iPeriodIndex; }
inline const CVector4& CWavingFlag::GetFlagCoords() const { return _FlagCoords; }
inline CEffect* CWavingFlag::GetEffect() const { return _pEffect; }
