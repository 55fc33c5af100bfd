/*
 * Holds the colours, textures and effect of one mesh subset and draws it, through the effect or
 * the fixed-function pipeline. Both constructors reset the state through Construct, load textures,
 * take an id and cache which parameters the effect has. ApplyTechnique or ApplyNamedTechnique
 * selects the technique before Draw, which writes the parameters the effect knows and draws the
 * subset once per pass. The effect is shared with other materials, so Draw writes its values
 * afresh every time.
 */
#include "render/meshmaterial.h"

#include "render/camera.h"
#include "render/color.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/mesh.h"
#include "render/meshhierarchy.h"
#include "render/meshrenderparams.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"
#include "shell/systemfactory.h"

namespace
{
// Not reduced when a material is destroyed, so it serves both as the next id and as the number
// made so far.
std::uint32_t s_iNextId = 0;

// Indexed by EParameter, so the order must match the enum: _POWER_ is 11 and "Power" is entry 11
// counting from 0. A new parameter goes into both at the same place.
const char* const PARAMETER_NAMES[CMeshMaterial::_PARAMETER_COUNT_] = {
    "CameraPosition", "FogStart", "FogEnd", "LightDirection", "LightColor", "LightAmbient", "HighAmbient",
    "Ambient", "Specular", "Diffuse", "Emissive", "Power", "WorldMatrix", "ViewMatrix", "ProjectionMatrix",
    "WorldViewProjectionMatrix", "WorldViewMatrix", "tex0", "tex1", "tex2", "tex3"};

CVector4 VectorOf(const SColorValue& color) { return CVector4(color.r, color.g, color.b, color.a); }

CVector4 VectorOf(const float afValues[3]) { return CVector4(afValues[0], afValues[1], afValues[2], 1.0f); }

bool FileExists(const CString& sPath) { return !sPath.IsEmpty() && GetSystemFactory()->FileExists(sPath); }
}

CMeshMaterial::CMeshMaterial(CRenderDevice*, const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material,
                             const CString& sTextureFile, CTextureHandler* pTextures, CEffectParameters*,
                             const CString& sDirectory)
    : _pEffect(nullptr), _iEffectId(-1)
{
    Construct(pMesh, iSubset, material, pTextures);
    // Without a texture name or a cache, stage 0 stays -1. The path beside the model is not tested
    // for existence; LoadTexture gets it as it is.
    if (!sTextureFile.IsEmpty() && _pTextures != nullptr)
        _aiStageTextures[0] =
            _pTextures->LoadTexture(FileExists(sTextureFile) ? sTextureFile : sDirectory + sTextureFile, true);
    _iId = s_iNextId++;
    CacheParameters();
}

CMeshMaterial::CMeshMaterial(CRenderDevice*, const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material,
                             const CString& sTextureFile, CTextureHandler* pTextures, CEffect* pEffect,
                             std::int32_t iEffectId, const CString& sDirectory)
    : _pEffect(pEffect), _iEffectId(pEffect != nullptr ? iEffectId : -1)
{
    // Must come first, as the lambdas below read the _pTextures and stage ids it sets. The
    // parameter flags are not cached yet, so has asks the effect by name.
    Construct(pMesh, iSubset, material, pTextures);
    const auto has = [&](const char* pName) { return _pEffect != nullptr && _pEffect->HasParameter(pName); };
    const auto texture = [&](std::uint32_t iStage) {
        return _pTextures != nullptr ? _pTextures->GetTexture(_aiStageTextures[iStage]) : nullptr;
    };
    if (!sTextureFile.IsEmpty() && _pTextures != nullptr)
    {
        if (FileExists(sTextureFile))
        {
            // Found as written: both textures load, whatever the effect reads.
            _aiStageTextures[1] = _pTextures->LoadTexture(NormalMapPath(sTextureFile), true);
            if (has("tex1"))
                _pEffect->SetTexture("tex1", texture(1));
            _aiStageTextures[0] = _pTextures->LoadTexture(sTextureFile, true);
            if (has("tex0"))
                _pEffect->SetTexture("tex0", texture(0));
        }
        else
        {
            // Beside the model file: only what the effect reads.
            const CString sPath = sDirectory + sTextureFile;
            if (has("tex1"))
            {
                _aiStageTextures[1] = _pTextures->LoadTexture(NormalMapPath(sPath), true);
                _pEffect->SetTexture("tex1", texture(1));
            }
            if (has("tex0"))
            {
                _aiStageTextures[0] = _pTextures->LoadTexture(sPath, true);
                _pEffect->SetTexture("tex0", texture(0));
            }
        }
    }
    // The next material built on this effect overwrites these values, which is why Draw sets them
    // again.
    if (has("Ambient"))
        _pEffect->SetVector("Ambient", VectorOf(_material._ambient));
    if (has("Specular"))
        _pEffect->SetVector("Specular", VectorOf(_material._specular));
    if (has("Diffuse"))
        _pEffect->SetVector("Diffuse", VectorOf(_material._diffuse));
    if (has("Emissive"))
        _pEffect->SetVector("Emissive", VectorOf(_material._emissive));
    _iId = s_iNextId++;
    CacheParameters();
}

// The texture cache must still exist here, since the ids are given back to it.
CMeshMaterial::~CMeshMaterial() { ReleaseTextures(); }

// Overwrites the stage ids without releasing them, so it suits only a material under construction.
// The effect and its id are left alone because the initialiser lists have already set them.
void CMeshMaterial::Construct(const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material,
                              CTextureHandler* pTextures)
{
    _iId = 0;
    _pMesh = pMesh;
    _iSubset = iSubset;
    _material = material;
    _pTextures = pTextures;
    _iHighAmbient = 0;
    for (std::int32_t& iTexture : _aiStageTextures)
        iTexture = -1;
    _iTechnique = -1;
    for (bool& bHas : _abParameters)
        bHas = false;
}

void CMeshMaterial::CacheParameters()
{
    _iTechnique = -1;
    for (bool& bHas : _abParameters)
        bHas = false;
    if (_pEffect == nullptr)
        return;
    // The results are kept for the material's life, since the effect pointer is set only at
    // construction. The flags spare Draw a lookup by name for every parameter on each call.
    _iTechnique = _pEffect->FindNextValidTechnique(-1);
    for (std::uint32_t i = 0; i < _PARAMETER_COUNT_; ++i)
        _abParameters[i] = _pEffect->HasParameter(PARAMETER_NAMES[i]);
}

const char* CMeshMaterial::GetParameterName(EParameter eParameter) { return PARAMETER_NAMES[eParameter]; }

std::uint32_t CMeshMaterial::GetCreatedCount() { return s_iNextId; }

void CMeshMaterial::ReleaseTextures()
{
    for (std::int32_t& iTexture : _aiStageTextures)
    {
        if (iTexture >= 0 && _pTextures != nullptr)
            _pTextures->ReleaseTexture(iTexture);
        // Marks the stage empty, so a second call, or the destructor after an explicit call,
        // releases nothing twice.
        iTexture = -1;
    }
}

// An out-of-range stage takes nothing over, and the caller keeps its reference. Setting the id the
// stage already holds still gives one reference back, so the caller must bring a new one. A
// negative id just empties the stage.
void CMeshMaterial::SetStageTexture(std::uint32_t iStage, std::int32_t iTexture)
{
    if (iStage >= _STAGE_COUNT_)
        return;
    if (_aiStageTextures[iStage] >= 0 && _pTextures != nullptr)
        _pTextures->ReleaseTexture(_aiStageTextures[iStage]);
    _aiStageTextures[iStage] = iTexture;
}

std::int32_t CMeshMaterial::GetStageTexture(std::uint32_t iStage) const
{
    return iStage < _STAGE_COUNT_ ? _aiStageTextures[iStage] : -1;
}

CDeviceTexture* CMeshMaterial::StageTexture(std::uint32_t iStage) const
{
    if (_pTextures == nullptr || _aiStageTextures[iStage] < 0)
        return nullptr;
    return _pTextures->GetTexture(_aiStageTextures[iStage]);
}

std::int32_t CMeshMaterial::GetTextureId() const { return _aiStageTextures[0]; }

std::int32_t CMeshMaterial::GetEffectKey() const { return _iEffectId; }

void CMeshMaterial::DrawFixedFunction(CGraphics*, CRenderDevice& device, CTextureHandler*)
{
    // Empty stages are set to null as well, rather than left with what an earlier draw bound.
    for (std::uint32_t i = 0; i < _STAGE_COUNT_; ++i)
        device.SetTexture(i, StageTexture(i));
    DrawSubset(device);
}

void CMeshMaterial::DrawSubset(CRenderDevice& device)
{
    if (_pMesh != nullptr)
        _pMesh->DrawSubset(device, _iSubset);
}

void CMeshMaterial::ApplyTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*)
{
    if (_pEffect != nullptr && _iTechnique >= 0)
        _pEffect->SetTechnique(_iTechnique);
}

void CMeshMaterial::ApplyNamedTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CString& sName)
{
    if (_pEffect == nullptr)
        return;
    std::int32_t iTechnique = _pEffect->GetTechniqueByName(sName);
    if (iTechnique < 0)
        iTechnique = _pEffect->FindNextValidTechnique(-1);
    if (iTechnique >= 0)
        _pEffect->SetTechnique(iTechnique);
}

void CMeshMaterial::Draw(CGraphics& graphics, CRenderDevice& device, CTextureHandler&, CMeshRenderParams* pParams,
                         const CColor* pColor, bool bColorEnabled)
{
    // With a null or white colour the texture stages are neither set up for a tint nor reset
    // afterwards.
    const bool bTinted = pColor != nullptr && !pColor->IsWhite();
    const std::uint32_t iTint = bTinted ? pColor->ToARGB() : 0xFFFFFFFFu;
    const auto startTint = [&]() {
        if (bTinted)
            graphics.SetTextureFactorBlend(iTint, bColorEnabled, StageTexture(0) != nullptr, false);
    };
    if (_pEffect == nullptr)
    {
        // No texture is bound on this path, unlike in DrawFixedFunction; the caller binds it
        // beforehand.
        startTint();
        DrawSubset(device);
    }
    else
    {
        const auto has = [&](EParameter eParameter) { return _abParameters[eParameter]; };
        const auto name = [](EParameter eParameter) { return CString(PARAMETER_NAMES[eParameter]); };
        // Without a current view the parameter is not written, and the effect keeps the value it
        // last had.
        if (has(_CAMERA_POSITION_) && graphics.GetCurrentView() != nullptr)
        {
            const CVector3& eye = graphics.GetCurrentView()->GetCamera()->GetEye();
            _pEffect->SetVector(name(_CAMERA_POSITION_), CVector4(eye.x, eye.y, eye.z, 1.0f));
        }
        if (pParams != nullptr)
        {
            if (has(_FOG_START_))
                _pEffect->SetFloat(name(_FOG_START_), pParams->fogStart);
            if (has(_FOG_END_))
                _pEffect->SetFloat(name(_FOG_END_), pParams->fogEnd);
            if (has(_LIGHT_DIRECTION_))
                _pEffect->SetVector(name(_LIGHT_DIRECTION_), VectorOf(pParams->lightDirection));
            if (has(_LIGHT_COLOR_))
                _pEffect->SetVector(name(_LIGHT_COLOR_), VectorOf(pParams->lightDiffuse));
            if (has(_LIGHT_AMBIENT_))
                _pEffect->SetVector(name(_LIGHT_AMBIENT_), VectorOf(pParams->lightAmbient));
        }
        if (has(_HIGH_AMBIENT_))
        {
            // Alpha sits in the top byte, then red, green and blue: 0x80FF4000 gives about (1,
            // 0.25, 0, 0.5).
            const auto channel = [&](int iShift) { return static_cast<float>((_iHighAmbient >> iShift) & 0xFF) / 255.0f; };
            _pEffect->SetVector(name(_HIGH_AMBIENT_), CVector4(channel(16), channel(8), channel(0), channel(24)));
        }
        if (has(_AMBIENT_))
            _pEffect->SetVector(name(_AMBIENT_), VectorOf(_material._ambient));
        if (has(_SPECULAR_))
            _pEffect->SetVector(name(_SPECULAR_), VectorOf(_material._specular));
        if (has(_DIFFUSE_))
            _pEffect->SetVector(name(_DIFFUSE_), VectorOf(_material._diffuse));
        if (has(_EMISSIVE_))
            _pEffect->SetVector(name(_EMISSIVE_), VectorOf(_material._emissive));
        if (has(_POWER_))
            _pEffect->SetFloat(name(_POWER_), _material._fPower);
        if (pParams != nullptr)
        {
            if (has(_WORLD_MATRIX_))
                _pEffect->SetMatrix(name(_WORLD_MATRIX_), pParams->world);
            if (has(_VIEW_MATRIX_))
                _pEffect->SetMatrix(name(_VIEW_MATRIX_), pParams->view);
            if (has(_PROJECTION_MATRIX_))
                _pEffect->SetMatrix(name(_PROJECTION_MATRIX_), pParams->projection);
            // The order matters: vectors multiply from the left, so a point goes through world
            // first, then view, then projection.
            if (has(_WORLD_VIEW_PROJECTION_MATRIX_))
                _pEffect->SetMatrix(name(_WORLD_VIEW_PROJECTION_MATRIX_),
                                    pParams->world * pParams->view * pParams->projection);
            if (has(_WORLD_VIEW_MATRIX_))
                _pEffect->SetMatrix(name(_WORLD_VIEW_MATRIX_), pParams->world * pParams->view);
        }
        // An empty stage passes null, so the texture of the last material drawn with this effect
        // does not linger.
        if (has(_TEX0_))
            _pEffect->SetTexture(name(_TEX0_), StageTexture(0));
        if (has(_TEX1_))
            _pEffect->SetTexture(name(_TEX1_), StageTexture(1));
        std::uint32_t iPasses = 0;
        // Parameters are written before Begin so that the passes pick them up. When Begin fails
        // nothing is drawn and End is not called, as the two belong together.
        if (_pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
        {
            for (std::uint32_t i = 0; i < iPasses; ++i)
            {
                _pEffect->Pass(i);
                // Comes after Pass, because a pass may set texture stage states of its own that
                // would replace the tint; hence it is repeated for each pass.
                startTint();
                DrawSubset(device);
            }
            _pEffect->End();
        }
    }
    // Clears the tint once after the last pass, so that it does not colour the next draw.
    if (bTinted)
        graphics.ResetTextureStages();
}
