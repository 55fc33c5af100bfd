/*
 * Draws the cloth with the ripple effect and the pole with the fixed-function pipeline. The
 * constructor does the device work once: it fetches the effect, fills the pole's buffers and looks
 * up the atlas cell. Advance moves the animation state, and Render only hands that state to the
 * effect, so the ripple stands still unless Advance is called. Without a device at construction
 * there is no effect, and the cloth is skipped.
 */
#include "maprender/wavingflag.h"

#include <cmath>
#include <cstring>

#include "foundation/mathhelpers.h"
#include "maprender/flagatlas.h"
#include "maprender/flagtype.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/graphicsrandom.h"
#include "render/renderdevice.h"

namespace
{
// The layout must match POLE_FORMAT: position first, then the packed colour.
struct SPoleVertex
{
    float x, y, z;
    std::uint32_t iColor;
};

constexpr std::uint32_t POLE_FORMAT = _FVF_XYZ_ | _FVF_DIFFUSE_;
constexpr std::uint32_t BLACK = 0xFF000000u;
}

CWavingFlag::CWavingFlag(CGraphics* pGraphics, const CCountryTag& country, CFlagType* pType, const CFlagAtlas* pAtlas)
    : C3DObject(pType), _Country(country), _pFlagType(pType), _Pole(1, 0), _pEffect(nullptr),
      _iTechnique(-1), _pAtlas(pAtlas), _fAnimationState(0.0f), _aPeriods{}, _iPeriodIndex(0)
{
    // A random value of 0 gives -0.01 and 32767 gives 9.98, so a period can be slightly negative
    // or almost zero. ReduceDegrees has to cope with both.
    for (float& fPeriod : _aPeriods)
        fPeriod = static_cast<float>(CGraphicsRandom::Rand()) / 32767.0f * 9.99f - 0.01f;
    CRenderDevice* pDevice = pGraphics != nullptr ? pGraphics->GetDevice() : nullptr;
    if (pDevice != nullptr)
    {
        CEffectHandler& effects = pGraphics->GetEffectHandler();
        _pEffect = effects.GetEffect(effects.LoadEffect(_EFFECT_FILE_, "FlagEffect", pDevice));
        // The technique stays -1 if the effect is missing, and Render tests for that.
        if (_pEffect != nullptr)
            _iTechnique = _pEffect->GetTechniqueByName("tec0");
        // A flat strip 0.1 wide and 3 high in the x-y plane, starting at the local origin.
        const SPoleVertex aPole[4] = {{0.0f, 0.0f, 0.0f, BLACK}, {0.0f, 3.0f, 0.0f, BLACK}, {0.1f, 3.0f, 0.0f, BLACK},
                                      {0.1f, 0.0f, 0.0f, BLACK}};
        const std::uint16_t aiPole[6] = {0, 1, 2, 2, 3, 0};
        _Pole.CreateVertexBuffer(*pDevice, 4, sizeof(SPoleVertex), POLE_FORMAT, 0, 0);
        _Pole.CreateIndexBuffer(*pDevice, 6, 1);
        if (void* pVertices = _Pole.LockVertices())
        {
            std::memcpy(pVertices, aPole, sizeof(aPole));
            _Pole.UnlockVertices();
        }
        if (void* pIndices = _Pole.LockIndices())
        {
            std::memcpy(pIndices, aiPole, sizeof(aiPole));
            _Pole.UnlockIndices();
        }
    }
    if (_pAtlas != nullptr)
    {
        const CIntPair grid = _pAtlas->GetGridSize();
        const CVector2 cell = _pAtlas->GetFlagUV(_Country.GetIndex());
        _FlagCoords = CVector4(static_cast<float>(grid.x), static_cast<float>(grid.y), cell.x, cell.y);
    }
}

CWavingFlag::~CWavingFlag() { _Pole.Release(); }

std::int32_t CWavingFlag::ReduceDegrees(double fElapsed, double fPeriod)
{
    // Truncating before the reduction keeps the value whole, so adding 360 to a negative remainder
    // gives 359 at most. A tiny negative fraction could otherwise round up to 360. For example,
    // 2.5 s at period 2 is 450 degrees and gives 90; 0.5 s at period -2 is -90 and gives 270.
    const double fDegrees = std::trunc(fElapsed * 360.0 / fPeriod);
    // A period of zero yields infinity or no number, neither of which may reach the integer
    // conversion.
    if (!std::isfinite(fDegrees))
        return 0;
    double fReduced = std::fmod(fDegrees, 360.0);
    if (fReduced < 0.0)
        fReduced += 360.0;
    return static_cast<std::int32_t>(fReduced);
}

void CWavingFlag::Advance(float fSeconds)
{
    const float fPeriod = _aPeriods[static_cast<std::size_t>(_iPeriodIndex)];
    // Each call uses up one period, even for zero seconds; after index 49 it starts again at 0.
    _iPeriodIndex = (_iPeriodIndex + 1) % static_cast<std::int32_t>(_PERIOD_COUNT_);
    const std::int32_t g = ReduceDegrees(fSeconds, fPeriod);
    // The factor lies between 0 and 2, so the state never runs backwards for positive time. A step
    // of 0.5 s at period 2 is 90 degrees and adds (1 + 1) x 0.5 = 1.0.
    _fAnimationState += (SineTable[g] + 1.0f) * fSeconds;
}

void CWavingFlag::Prepare(CGraphics*, std::int32_t) {}

void CWavingFlag::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4* pWorld, float, std::uint16_t,
                         std::int32_t)
{
    if (pDevice == nullptr)
        return;
    if (_pEffect != nullptr && _pFlagType != nullptr && _iTechnique >= 0)
    {
        _pEffect->SetTechnique(_iTechnique);
        _pEffect->SetFloat("AnimationState", _fAnimationState);
        _pEffect->SetMatrix("WorldMatrix", pWorld != nullptr ? *pWorld : _WorldMatrix);
        _pEffect->SetTexture("tex0", _pAtlas != nullptr ? _pAtlas->GetTexture() : nullptr);
        _pEffect->SetVector("FlagCoords", _FlagCoords);
        std::uint32_t iPasses = 0;
        // End is called only after a successful Begin, and also when the pass itself fails.
        if (_pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
        {
            if (iPasses > 0 && _pEffect->Pass(0) == _DEVICE_OK_)
                _pFlagType->RenderFlagGeometry(*pDevice);
            _pEffect->End();
        }
        // The parameter table outlives the atlas.
        _pEffect->SetTexture("tex0", nullptr);
    }
    // The pole is drawn even without an effect. With the texture unbound and stage 0 taking the
    // diffuse colour, it comes out black. Its matrix is not set here: pWorld goes to the effect
    // only, so the device's world transform must already place the pole.
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    pDevice->SetTexture(0, nullptr);
    pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG2_);
    pDevice->SetTextureStageState(0, _TSS_COLORARG2_, _TA_DIFFUSE_);
    _Pole.Draw(*pDevice);
    pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    pDevice->SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
}
