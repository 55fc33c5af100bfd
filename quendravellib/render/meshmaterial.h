// CMeshMaterial: the draw record of one subset of a mesh: the material colours the model
// file gives it, up to four textures (stages 0 to 3) and, for a mesh type with an effect
// file, the type's shared effect with the parameters this material feeds. As a mesh part
// the scene pass batches it by its stage 0 texture, selects the effect's technique and lets
// it draw, tinted by the object's colour; without an effect it draws with the fixed-function
// pipeline.
//
// A material's texture is looked for as the file names it, else beside the model file;
// with an effect it also loads the normal map ("_color" becomes "_normal") into stage 1.
// The material holds one reference of every stage texture (ReleaseTextures gives them back;
// the destructor does too) and owns neither the mesh, nor the effect, nor the cache.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/devicetypes.h"
#include "render/meshpart.h"

class CDeviceTexture;
class CEffect;
class CEffectParameters;
class CMesh;

class CMeshMaterial : public CMeshPart
{
public:
    static constexpr std::uint32_t _STAGE_COUNT_ = 4;

    // The parameters Draw sets, in the order it sets them; "tex2" and "tex3" are only
    // looked up.
    enum EParameter
    {
        _CAMERA_POSITION_ = 0,
        _FOG_START_,
        _FOG_END_,
        _LIGHT_DIRECTION_,
        _LIGHT_COLOR_,
        _LIGHT_AMBIENT_,
        _HIGH_AMBIENT_,
        _AMBIENT_,
        _SPECULAR_,
        _DIFFUSE_,
        _EMISSIVE_,
        _POWER_,
        _WORLD_MATRIX_,
        _VIEW_MATRIX_,
        _PROJECTION_MATRIX_,
        _WORLD_VIEW_PROJECTION_MATRIX_,
        _WORLD_VIEW_MATRIX_,
        _TEX0_,
        _TEX1_,
        _TEX2_,
        _TEX3_,
        _PARAMETER_COUNT_
    };

    // The material of a mesh type without an effect file; the device and the shared
    // parameters are not used.
    CMeshMaterial(CRenderDevice* pDevice, const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material,
                  const CString& sTextureFile, CTextureHandler* pTextures, CEffectParameters* pSharedParameters,
                  const CString& sDirectory);
    // The material of a mesh type with an effect file: the type's effect and its id in the
    // effect cache. The device is not used.
    CMeshMaterial(CRenderDevice* pDevice, const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material,
                  const CString& sTextureFile, CTextureHandler* pTextures, CEffect* pEffect, std::int32_t iEffectId,
                  const CString& sDirectory);
    ~CMeshMaterial() override;
    CMeshMaterial(const CMeshMaterial&) = delete;
    CMeshMaterial& operator=(const CMeshMaterial&) = delete;

    void ReleaseTextures();
    // The stage takes over one reference of the id; the id it held is given back.
    void SetStageTexture(std::uint32_t iStage, std::int32_t iTexture);
    std::int32_t GetStageTexture(std::uint32_t iStage) const;
    std::int32_t GetStageTexture0() const;
    // The packed colour of "HighAmbient".
    void SetHighAmbient(std::uint32_t iColor);
    std::uint32_t GetId() const;
    const CMesh* GetMesh() const;
    std::uint32_t GetSubset() const;
    std::int32_t GetEffectId() const;
    CEffect* GetEffect() const;
    const SMaterial& GetMaterial() const;
    // The effect's technique the material chose at construction; -1 without.
    std::int32_t GetStoredTechnique() const;
    bool HasParameter(EParameter eParameter) const;
    static const char* GetParameterName(EParameter eParameter);

    // The four stage textures bound, then the subset drawn.
    void DrawFixedFunction(CGraphics* pGraphics, CRenderDevice& device, CTextureHandler* pTextures);

    // The mesh part.
    std::int32_t GetTextureId() const override;
    // The effect's id, -1 without an effect.
    std::int32_t GetEffectKey() const override;
    void ApplyTechnique(CRenderDevice& device, CTextureHandler& textures, CMeshRenderParams* pParams) override;
    // The technique of that name, else the first valid one; the stored one stays.
    void ApplyNamedTechnique(CRenderDevice& device, CTextureHandler& textures, CMeshRenderParams* pParams,
                             const CString& sName) override;
    // Sets the effect's parameters and draws the subset in every pass (once without an
    // effect), tinted when the colour is not white.
    void Draw(CGraphics& graphics, CRenderDevice& device, CTextureHandler& textures, CMeshRenderParams* pParams,
              const CColor* pColor, bool bColorEnabled) override;
    void DrawSubset(CRenderDevice& device) override;

    // Materials made in this run (each takes the next id).
    static std::uint32_t GetCreatedCount();

private:
    void Construct(const CMesh* pMesh, std::uint32_t iSubset, const SMaterial& material, CTextureHandler* pTextures);
    void CacheParameters();
    CDeviceTexture* StageTexture(std::uint32_t iStage) const;

    std::uint32_t _iId;
    const CMesh* _pMesh;               // not owned
    std::uint32_t _iSubset;
    SMaterial _material;
    CTextureHandler* _pTextures;       // not owned
    CEffect* _pEffect;                 // not owned; null without an effect file
    std::uint32_t _iHighAmbient;
    std::int32_t _iEffectId;
    std::int32_t _aiStageTextures[_STAGE_COUNT_];   // a reference each; -1 for none
    std::int32_t _iTechnique;          // -1 for none
    bool _abParameters[_PARAMETER_COUNT_];
};

inline std::int32_t CMeshMaterial::GetStageTexture0() const { return _aiStageTextures[0]; }
inline void CMeshMaterial::SetHighAmbient(std::uint32_t iColor) { _iHighAmbient = iColor; }
inline std::uint32_t CMeshMaterial::GetId() const { return _iId; }
inline const CMesh* CMeshMaterial::GetMesh() const { return _pMesh; }
inline std::uint32_t CMeshMaterial::GetSubset() const { return _iSubset; }
inline std::int32_t CMeshMaterial::GetEffectId() const { return _iEffectId; }
inline CEffect* CMeshMaterial::GetEffect() const { return _pEffect; }
inline const SMaterial& CMeshMaterial::GetMaterial() const { return _material; }
inline std::int32_t CMeshMaterial::GetStoredTechnique() const { return _iTechnique; }
inline bool CMeshMaterial::HasParameter(EParameter eParameter) const { return _abParameters[eParameter]; }
