/*
 * Runs one particle list per object: Emit fills it, UpdateParticles moves it by the elapsed time
 * and applies the bounds of the last emitted kind, and Render draws it through the type. Parked
 * particles keep their place in the list while their indices gather in _deadParticles, until
 * RespawnDead or a new cycle rewrites those entries. The vertex buffer belongs to the type and is
 * shared by its objects, so an object uploads right before it draws.
 */
#include "render/flareobject.h"

#include <algorithm>
#include <cmath>

#include "render/flaretype.h"
#include "render/graphicsrandom.h"
#include "render/texturehandler.h"
#include "shell/systemfactory.h"

std::uint32_t CFlareObject::s_iInstanceCount = 0;

namespace
{
// A value of the presentation's generator with a sign of its own: an odd second value
// makes it negative.
float SignedRand(float fScale)
{
    // Two draws, size first and sign second; the local fixes that order.
    const float fValue = CGraphicsRandom::RandFloat() * fScale;
    return (CGraphicsRandom::Rand() & 1) != 0 ? -fValue : fValue;
}
}

CFlareObject::CFlareObject(CGraphics* pGraphics, CFlareType* pType, CTextureHandler* pTextureHandler)
    : C3DObject(pType),
      _fVisibleFraction(1.0f),
      _iTextureOffset(0),
      _iKind(0),
      _fRange(-10.0f),
      _fLastUpdate(0.0f),
      _pFlareType(pType),
      _pGraphics(pGraphics),
      _pTextureHandler(pTextureHandler),
      _pOverrideTexture(nullptr),
      _iOverrideTextureId(-1),
      _fStartTime(0.0f),
      _fLifetime(-1.6f),
      _iInstanceNumber(++s_iInstanceCount)
{
    // Without a start at the current time, the first update would move by the whole clock reading.
    _fLastUpdate = Now();
    _fStartTime = _fLastUpdate;
    // Seeded in the body because _random is declared, and so constructed, before _iInstanceNumber
    // has its value. The first object gets seed 1.
    _random.Seed(_iInstanceNumber);
}

// A shown object gives its references back here. A virtual call from a destructor runs this
// class's Hide, not an override.
CFlareObject::~CFlareObject() { Hide(); }

float CFlareObject::Now() const { return static_cast<float>(GetSystemFactory()->GetTime()); }

void CFlareObject::Show()
{
    // The guard keeps references paired: two calls of Show take one reference on the type, and one
    // Hide returns it.
    if (!_Visible)
    {
        if (_pFlareType != nullptr)
            _pFlareType->AddRef();
        if (!_sTextureName.IsEmpty() && _pTextureHandler != nullptr)
        {
            _iOverrideTextureId = _pTextureHandler->LoadTexture(_sTextureName, true);
            _pOverrideTexture = _pTextureHandler->GetTexture(_iOverrideTextureId);
        }
    }
    _Visible = true;
}

void CFlareObject::Hide()
{
    if (_Visible)
    {
        if (_pFlareType != nullptr)
            _pFlareType->Release();
        // Only the reference Show took goes back, whatever name was set since.
        if (_iOverrideTextureId >= 0 && _pTextureHandler != nullptr)
            _pTextureHandler->ReleaseTexture(_iOverrideTextureId);
        _iOverrideTextureId = -1;
        _pOverrideTexture = nullptr;
    }
    _Visible = false;
}

bool CFlareObject::SetName(const CString& sName)
{
    _sTextureName = sName;
    // No id is stored here: the next Show loads by the stored name, and an id already held stays
    // for Hide to release.
    _pOverrideTexture = _pTextureHandler != nullptr ? _pTextureHandler->FindTexture(sName) : nullptr;
    return _pOverrideTexture != nullptr;
}

// The position stays at the struct's zeros, the origin. Kinds 2 and 4 draw from the shared
// generator, the others from the object's own; adding or reordering a draw changes the values that
// follow. For kind 1 a draw of 0.8 gives an x velocity of (0.8 - 0.3) * 2.2 = 1.1.
CFlareParticle CFlareObject::MakeParticle(std::uint32_t iKind)
{
    CFlareParticle particle;
    float* v = particle._afVelocity;
    switch (iKind)
    {
    case 1:
        v[0] = (_random.NextFloat() - 0.3f) * 2.2f;
        v[1] = (_random.NextFloat() - 0.3f) * 0.3f;
        v[2] = (_random.NextFloat() - 0.5f) * 0.3f;
        particle._fSize = 1.0f;
        break;
    case 2:
        v[0] = (CGraphicsRandom::RandFloat() - 0.2f) * 0.36f;
        v[1] = (CGraphicsRandom::RandFloat() - 0.5f) * 0.36f;
        v[2] = (CGraphicsRandom::RandFloat() - 0.5f) * 0.36f;
        particle._fSize = 2.0f;
        break;
    case 3:
        v[0] = (_random.NextFloat() - 0.5f) * 0.036f;
        v[1] = _random.NextFloat() * 0.36f;
        v[2] = (_random.NextFloat() - 0.5f) * 0.036f;
        particle._fSize = 2.0f;
        break;
    case 4:
        v[0] = SignedRand(0.006f);
        v[1] = CGraphicsRandom::RandFloat() * 0.06f;
        v[2] = SignedRand(0.006f);
        particle._fSize = 3.0f;
        break;
    case 5:
    case 6:
        v[0] = (_random.NextFloat() - 0.3f) * 2.2f;
        particle._fSize = 1.0f;
        break;
    default:
        break;
    }
    return particle;
}

void CFlareObject::Emit(std::uint32_t iKind, std::uint32_t iCount, const CMatrix4&)
{
    // Stored before the range test, so an unknown kind also stops the movement of particles
    // already in the list.
    _iKind = iKind;
    if (iKind < 1 || iKind > 6)
        return;
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        _aParticles.push_back(MakeParticle(iKind));
        // Kinds 1 to 3 darken, kind 4 adds light. The flag sits on the type, so it applies to the
        // type's other objects too.
        if (_pFlareType != nullptr && iKind <= 4)
            _pFlareType->SetDarkBlend(iKind != 4);
        if (iKind == 2)
            _fLifetime = 1.6f;
        else if (iKind == 3)
            _fRange = 1.0f;
        else if (iKind == 4)
            _fRange = 3.0f;
    }
    // Outside the loop, so these values are set even for a count of 0, unlike the range of kinds 3
    // and 4.
    switch (iKind)
    {
    case 1:
        _fRange = 1.5f;
        break;
    case 2:
        _fRange = 1.0f;
        break;
    case 5:
    case 6:
        if (_pFlareType != nullptr)
            _pFlareType->SetDarkBlend(false);
        _fRange = 1.5f;
        _fStartTime = _random.NextFloat();
        // A draw of 0.5 gives kind 5 a lifetime of 0.1 + 0.9 = 1.0 second and kind 6 one of 0.7.
        _fLifetime = _random.NextFloat() * 0.2f + (iKind == 5 ? 0.9f : 0.6f);
        break;
    default:
        break;
    }
}

// With no velocity the particle stays at y -1000, where the bounds test parks it again on later
// updates; the set absorbs the repeated index.
void CFlareObject::Park(std::size_t iIndex)
{
    CFlareParticle& particle = _aParticles[iIndex];
    particle._afPosition[0] = 0.0f;
    particle._afPosition[1] = -1000.0f;
    particle._afPosition[2] = 0.0f;
    std::fill(particle._afVelocity, particle._afVelocity + 3, 0.0f);
    _deadParticles.insert(static_cast<std::int32_t>(iIndex));
}

void CFlareObject::UpdateParticles()
{
    const float fNow = Now();
    const float fStep = fNow - _fLastUpdate;
    // Taken before the kind test, so time spent without a kind does not pile up into one large
    // first step.
    _fLastUpdate = fNow;
    if (_iKind < 1 || _iKind > 6)
        return;
    for (std::size_t i = 0; i < _aParticles.size(); ++i)
    {
        float* p = _aParticles[i]._afPosition;
        for (int k = 0; k < 3; ++k)
            p[k] += fStep * _aParticles[i]._afVelocity[k];
        const float x = std::fabs(p[0]);
        const float y = std::fabs(p[1]);
        const float z = std::fabs(p[2]);
        switch (_iKind)
        {
        case 1:
            if (x > 2.0f || y > 0.8f || z > 0.5f)
                Park(i);
            break;
        case 2:
            if (x > _fRange || y > _fRange || z > _fRange)
                Park(i);
            break;
        case 3:
            // The coordinates are signed here, so a particle drifting to negative x or z returns
            // only once its height passes the range. It keeps its velocity and rises again from
            // the origin, which makes the loop.
            if (_fRange > 0.0f && (p[0] > 0.05f * _fRange || p[1] > _fRange || p[2] > 0.05f * _fRange))
                std::fill(p, p + 3, 0.0f);
            break;
        case 4:
            if (_fRange > 0.0f && (x > 0.02f * _fRange || y > _fRange || z > 0.02f * _fRange))
                std::fill(p, p + 3, 0.0f);
            break;
        default:
            if (x > 0.3f || y > 0.3f || z > 0.3f)
                Park(i);
            break;
        }
    }
    if (_iKind == 4)
    {
        // With 10 particles and a fraction of 0.5, indices 6 to 9 are hidden. The next update's
        // bounds test sends them to the origin and this step hides them again.
        const float fShown = _fVisibleFraction * static_cast<float>(_aParticles.size());
        for (std::size_t i = 0; i < _aParticles.size(); ++i)
            if (static_cast<float>(i) > fShown)
                _aParticles[i]._afPosition[1] = -10000.0f;
    }
    if (_iKind == 3 || _iKind == 4)
    {
        // Ten steps a second, wrapping after 25: 3.27 seconds after the start is step 32, offset
        // 7. A negative, NaN or huge count becomes 0, since converting it to an integer could be
        // undefined.
        const double fSteps = std::trunc((static_cast<double>(fNow) - _fStartTime) * 10.0);
        const std::int64_t iSteps = fSteps > 0.0 && fSteps < 9e15 ? static_cast<std::int64_t>(fSteps) : 0;
        _iTextureOffset = static_cast<std::uint32_t>(iSteps % 25);
    }
}

void CFlareObject::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    Update();
    UpdateParticles();
    if (!_aParticles.empty() && _pFlareType != nullptr)
    {
        _pFlareType->UploadParticles(_aParticles);
        _pFlareType->DrawParticles(pDevice, _aParticles, _iTextureOffset);
    }
    if ((_iKind == 5 || _iKind == 6) && _fLifetime > 0.0f)
    {
        const float fNow = Now();
        const float fElapsed = fNow - _fStartTime;
        // With a lifetime of 1 second the particles are parked from 0.6 seconds on. This runs
        // after the draw, so it shows in the next one.
        if (fElapsed > 0.6f * _fLifetime)
            for (std::size_t i = 0; i < _aParticles.size(); ++i)
                Park(i);
        if (fElapsed > _fLifetime)
        {
            // A start in the future makes the elapsed time negative, so neither test fires until
            // the pause is over.
            _fStartTime = fNow + _random.NextFloat() * 1.5f;
            // Passing the lifetime implies passing 60 percent of it, so the loop above has just
            // parked the whole list and all of it is made anew.
            for (std::int32_t iIndex : _deadParticles)
                _aParticles[static_cast<std::size_t>(iIndex)] = MakeParticle(_iKind);
            _deadParticles.clear();
        }
    }
}

void CFlareObject::RespawnDead()
{
    if (_iKind == 2)
    {
        for (std::int32_t iIndex : _deadParticles)
        {
            CFlareParticle& particle = _aParticles[static_cast<std::size_t>(iIndex)];
            // The value is dropped, but the draw advances the shared generator; removing it would
            // change the values that follow.
            CGraphicsRandom::Rand();
            particle = MakeParticle(2);
            // Scattered around the origin, z drawn first: a draw of 0.75 gives 0.1.
            for (int k = 2; k >= 0; --k)
                particle._afPosition[k] = (CGraphicsRandom::RandFloat() - 0.5f) * 0.4f;
        }
        _deadParticles.clear();
    }
    else if (_iKind == 1)
    {
        for (std::int32_t iIndex : _deadParticles)
            _aParticles[static_cast<std::size_t>(iIndex)] = MakeParticle(1);
        _deadParticles.clear();
    }
}

void CFlareObject::SetVisibleFraction(float fFraction)
{
    // Written as a negation so that NaN, which fails the comparison, becomes 1 as well.
    if (!(fFraction <= 1.0f))
        fFraction = 1.0f;
    const float fCount = static_cast<float>(_aParticles.size());
    // Only the newly shown span is reset: with 20 particles, going from 0.25 to 0.5 resets indices
    // 5 to 9. A smaller fraction resets nothing here and leaves the hiding to UpdateParticles. The
    // max keeps a negative old fraction from becoming a huge index.
    const std::size_t iFirst = static_cast<std::size_t>(std::max(0.0f, std::trunc(_fVisibleFraction * fCount)));
    for (std::size_t i = iFirst; i < _aParticles.size() && static_cast<float>(i) < fFraction * fCount; ++i)
        std::fill(_aParticles[i]._afPosition, _aParticles[i]._afPosition + 3, 0.0f);
    _fVisibleFraction = fFraction;
    // The bounds grow with the share: 0.5 gives a range of 2.4, 1 gives 4.4.
    _fRange = 4.0f * fFraction + 0.4f;
}
