/*
 * Turns a model file into a frame hierarchy with textures, buffers and an animation controller,
 * and draws the frames in their current pose. HandleToken collects the file names, so it has to
 * run before Load, which builds everything from them. Frames, text texture and effect are shared
 * by the objects of the type; an object therefore sets its pose and text texture directly before
 * its own Render. Load rewrites the materials' texture names to full paths, and drawing finds the
 * textures by those paths. The textures are given back in the destructor, not in Unload.
 */
#include "render/animatedmeshtype.h"

#include "mesh/animatedmeshobject.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/animationcontroller.h"
#include "render/animationhandler.h"
#include "render/animationloader.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"
#include "render/xfile.h"
#include "shell/systemfactory.h"

namespace
{
// Visits a parent before its children and finishes one branch before the next sibling: roots A
// (with children B and C) and D come as A, B, C, D. The same function object serves every level,
// so state it captures carries through the whole walk.
template <typename F>
void WalkFrames(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, F&& function)
{
    for (const std::unique_ptr<SMeshFrame>& pFrame : aFrames)
    {
        function(*pFrame);
        WalkFrames(pFrame->_aChildren, function);
    }
}

constexpr std::size_t _MAX_TEXTURE_PATH_ = 255;
}

CAnimatedMeshType::CAnimatedMeshType()
    : _pLastAdded(nullptr), _pTextTexture(nullptr), _iTextWidth(0), _iTextHeight(0), _pGraphics(nullptr),
      _iAddedFiles(0), _iCurrentTrack(0), _iInstances(0)
{
}

// The list holds one id for each counted load, repeats included, so releasing entry by entry
// balances the loads. A null _pGraphics means nothing was loaded; otherwise the graphics object
// must still be alive here.
CAnimatedMeshType::~CAnimatedMeshType()
{
    if (_pGraphics != nullptr)
        for (std::int32_t iId : _aTextureIds)
            _pGraphics->GetTextureHandler().ReleaseTexture(iId);
}

void CAnimatedMeshType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // True means the key was one of the model's own and its value is already consumed; passing it
    // on as well would read past it.
    if (ReadModelKey(reader, iKey, _sXFile, _sEffectFile, _sEffect))
        return;
    if (iKey == _KEYWORD_XANIMATIONFILE_)
        reader.ReadString(_sAnimationFile);
    else
        C3DObjectType::HandleToken(reader, iKey);
}

void CAnimatedMeshType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    _pTextTexture = nullptr;
    // A filled hierarchy marks an earlier successful load. Going on would load the textures again
    // and add their ids a second time.
    if (pGraphics == nullptr || !_hierarchy.IsEmpty())
        return;
    _pGraphics = pGraphics;
    CXFile file;
    CString sError;
    // Build runs only after the file has loaded, and sError carries the message of whichever step
    // failed.
    if (!file.Load(_sXFile, sError) || !_hierarchy.Build(file, sError))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Couldn't load animated mesh " << _Name << " from " << _sXFile << ": " << sError << std::endl;
        // Frames built before the failure are dropped, so that Render's IsEmpty test skips this
        // type and a later Load may try again.
        _hierarchy.Clear();
        return;
    }
    if (!_sEffectFile.IsEmpty())
        pGraphics->GetEffectHandler().LoadEffect(_sEffectFile, _sEffect, pGraphics->GetDevice());
    // Another type may have loaded the effect of that name.
    CEffect* pEffect = _sEffect.IsEmpty() ? nullptr : pGraphics->GetEffectHandler().GetEffectByKey(_sEffect);
    // The materials' textures, looked for beside the model file.
    const CString sDirectory = ModelDirectory(_sXFile);
    CTextureHandler& textures = pGraphics->GetTextureHandler();
    // The name in the material is replaced by its full path, or emptied when the file can't be
    // used; an emptied name makes DrawContainer draw that material without a texture.
    WalkFrames(_hierarchy.GetFrames(), [&](SMeshFrame& frame) {
        for (const std::unique_ptr<SMeshContainer>& pContainer : frame._aContainers)
            for (SXMaterial& material : pContainer->_aMaterials)
            {
                if (material._sTextureFile.IsEmpty())
                    continue;
                const CString sPath = sDirectory + material._sTextureFile;
                // The joined path may have up to 255 characters; one of 256 is skipped. Directory
                // and name are joined without a separator, so the directory has to bring its own.
                if (sPath.Length() > _MAX_TEXTURE_PATH_)
                {
                    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                        << "Texture path of animated mesh " << _Name << " too long, skipped: " << sPath << std::endl;
                    material._sTextureFile = CString();
                    continue;
                }
                if (!GetSystemFactory()->FileExists(sPath))
                {
                    material._sTextureFile = CString();
                    continue;
                }
                const std::int32_t iId = textures.LoadTexture(sPath, true);
                _aTextureIds.push_back(iId);
                material._sTextureFile = sPath;
                // Text materials stay out of the effect's textures, and their size is kept for
                // GetTextTextureSize. With several of them the last one's size remains. Width and
                // height are stored in 16 bits.
                if (CAnimationHandler::KeyOfPath(sPath) == "text.tga")
                {
                    const CIntPair size = textures.GetTextureSize(iId);
                    _iTextWidth = static_cast<std::uint16_t>(size.x);
                    _iTextHeight = static_cast<std::uint16_t>(size.y);
                }
                else if (pEffect != nullptr)
                {
                    // The effect ends with the textures of the last such material.
                    if (pEffect->HasParameter("tex1"))
                    {
                        const std::int32_t iNormal = textures.LoadTexture(NormalMapPath(sPath), true);
                        // The normal map is a load of its own and needs its own entry, or the
                        // destructor would not give it back.
                        _aTextureIds.push_back(iNormal);
                        pEffect->SetTexture("tex1", textures.GetTexture(iNormal));
                    }
                    if (pEffect->HasParameter("tex0"))
                        pEffect->SetTexture("tex0", textures.GetTexture(iId));
                }
            }
    });
    // Without a device only the buffers are left out; controller, bounds and animations are still
    // set up.
    if (pGraphics->GetDevice() != nullptr)
        _hierarchy.CreateBuffers(*pGraphics->GetDevice());
    _pController.reset(CXFileAnimationLoader::CreateController(file));
    _hierarchy.RegisterOutputs(*_pController);
    ComputeBoundingSphere();
    // Comes last because AddAnimationFile merges into the controller and gives up while there is
    // none.
    if (!_sAnimationFile.IsEmpty())
        AddAnimationFile(_sAnimationFile);
}

void CAnimatedMeshType::Unload(CGraphics* pGraphics) { C3DObjectType::Unload(pGraphics); }

// The hierarchy writes the radius straight into the member, while the centre goes through a
// three-part vector and gets w = 1, as a point.
std::int32_t CAnimatedMeshType::ComputeBoundingSphere()
{
    CVector3 centre;
    _hierarchy.GetBoundingSphere(centre, _SphereRadius);
    _SphereCentre = CVector4(centre.x, centre.y, centre.z, 1.0f);
    return 0;
}

CGraphicsObject* CAnimatedMeshType::CreateInstance() { return new CAnimatedMeshObject(this); }

float CAnimatedMeshType::Pick(float, float, float, float, float, float, CVector3*, std::int32_t) { return 0.0f; }

bool CAnimatedMeshType::HasFrameHierarchy() { return true; }

void CAnimatedMeshType::UpdateFrameMatrices(const CMatrix4& world) { _hierarchy.UpdateFrameMatrices(world); }

// The texture stays set for all later draws of the type until it is replaced or Load clears it, so
// an object that leaves it alone shows the text of the one before.
void CAnimatedMeshType::SetTextTexture(CDeviceTexture* pTexture) { _pTextTexture = pTexture; }

void CAnimatedMeshType::GetTextTextureSize(std::uint16_t& iWidth, std::uint16_t& iHeight) const
{
    iWidth = _iTextWidth;
    iHeight = _iTextHeight;
}

CAnimationController* CAnimatedMeshType::CloneAnimationController() const
{
    if (_pController == nullptr)
        return nullptr;
    return _pController->Clone(_pController->GetMaxNumAnimationOutputs(), _pController->GetMaxNumAnimationSets(),
                               _pController->GetMaxNumTracks(), _pController->GetMaxNumEvents());
}

void CAnimatedMeshType::AddInstance() { ++_iInstances; }

void CAnimatedMeshType::ReleaseInstance()
{
    // A surplus release at 0 leaves the count at 0 instead of turning it negative.
    if (_iInstances > 0)
        --_iInstances;
}

void CAnimatedMeshType::PlayAnimationSet(std::uint32_t iIndex)
{
    if (_pController != nullptr)
        _pController->PlayAnimationSet(iIndex, _iCurrentTrack);
}

bool CAnimatedMeshType::AddAnimationSets(const CAnimationController& other)
{
    if (_pController == nullptr)
        return false;
    ++_iAddedFiles;
    if (!CAnimationController::AddAnimationSets(_pController, other))
        return false;
    _pLastAdded = &other;
    return true;
}

// The result tells whether the cache knew the file, not whether the sets were merged: after a
// failed merge nothing is played and the answer is still true.
bool CAnimatedMeshType::AddAnimationFile(const CString& sName)
{
    if (_pController == nullptr || _pGraphics == nullptr)
        return false;
    CAnimationController* pOther = _pGraphics->GetAnimationHandler().GetAnimationByKey(sName);
    if (pOther == nullptr)
        return false;
    if (AddAnimationSets(*pOther))
        PlayAnimationSet(static_cast<std::uint32_t>(_iAddedFiles));
    return true;
}

float CAnimatedMeshType::IntersectHierarchy(const CMatrix4& projection, float fX, float fY, float fZ, bool bFromPoint) const
{
    // Invert works in place, hence the copy. A projection without an inverse gives no ray and
    // counts as no hit.
    CMatrix4 inverseProjection = projection;
    if (!inverseProjection.Invert())
        return -1.0f;
    const CVector3 value(fX, fY, fZ);
    return _hierarchy.Intersect([&](const CMatrix4& inverse, CVector3& origin, CVector3& direction) {
        // inverse(combined x P) = inverse(P) x inverse(combined).
        const CMatrix4 toLocal = inverseProjection * inverse;
        if (bFromPoint)
        {
            // Only the point's local x and y are used. The ray starts at z = -10 with a direction
            // of length 1, so a surface at local z = 2 lies at distance 12.
            const CVector3 point = value.TransformCoord(toLocal);
            origin = CVector3(point.x, point.y, -10.0f);
            direction = CVector3(0.0f, 0.0f, 1.0f);
        }
        else
        {
            // The translation is where (0, 0, 0) lands in the frame's space. The direction is
            // turned without the translation and not normalised here, so a scaling matrix changes
            // its length.
            origin = toLocal.GetTranslation();
            direction = value.TransformNormal(toLocal);
        }
    });
}

// Draws one container's subsets. Skinned ones take the plain device path even when the type has an
// effect; for the others the choice is made material by material.
void CAnimatedMeshType::DrawContainer(CRenderDevice& device, const SMeshFrame& frame, SMeshContainer& container,
                                      CEffect* pEffect)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // A text material shows the texture handed in, or the one from its own file while none is set.
    // Other materials are found under the full path Load stored.
    const auto textureOf = [&](const SXMaterial& material) -> CDeviceTexture* {
        if (material._sTextureFile.IsEmpty())
            return nullptr;
        if (_pTextTexture != nullptr && CAnimationHandler::KeyOfPath(material._sTextureFile) == "text.tga")
            return _pTextTexture;
        return textures.FindTexture(material._sTextureFile);
    };
    if (container._bSkinned)
    {
        // Posed in world space already: the combined matrices hold the object's world matrix.
        device.SetTransform(_TS_WORLD_, CMatrix4());
        for (const SAttributeRange& range : container._mesh.GetAttributeTable())
        {
            // An attribute beyond the material list takes the last material: attribute 5 with 3
            // materials uses index 2.
            const SXMaterial& material = container._aMaterials[std::min<std::size_t>(range._iAttribute, container._aMaterials.size() - 1)];
            device.SetMaterial(ToDeviceMaterial(material));
            device.SetTexture(0, textureOf(material));
            container._mesh.DrawSubset(device, range._iAttribute);
        }
        return;
    }
    device.SetTransform(_TS_WORLD_, frame._combined);
    // The material's index is also the subset's number, so material 2 is drawn with subset 2.
    for (std::size_t i = 0; i < container._aMaterials.size(); ++i)
    {
        const SXMaterial& material = container._aMaterials[i];
        const bool bText = CAnimationHandler::KeyOfPath(material._sTextureFile) == "text.tga";
        device.SetMaterial(ToDeviceMaterial(material));
        const std::uint32_t iSubset = static_cast<std::uint32_t>(i);
        if (pEffect != nullptr && !bText)
        {
            if (pEffect->HasParameter("LightDirection"))
                pEffect->SetVector("LightDirection", CVector4(0.0f, 0.0f, 1.0f, 1.0f));
            // The effect's programs cannot read the device's world transform.
            if (pEffect->HasParameter("WorldMatrix"))
                pEffect->SetMatrix("WorldMatrix", frame._combined);
            std::uint32_t iPasses = 0;
            // A failed Begin opens nothing, so neither Pass nor End may follow; this subset is
            // left out and the next material goes on.
            if (pEffect->Begin(&iPasses, 0) != _DEVICE_OK_)
                continue;
            // The whole subset is drawn once for each pass, so an effect with 2 passes draws it
            // twice.
            for (std::uint32_t iPass = 0; iPass < iPasses; ++iPass)
            {
                pEffect->Pass(iPass);
                container._mesh.DrawSubset(device, iSubset);
            }
            pEffect->End();
            continue;
        }
        device.SetTexture(0, textureOf(material));
        container._mesh.DrawSubset(device, iSubset);
    }
}

// The world matrix passed in is ignored: the frames carry the one last given to
// UpdateFrameMatrices.
void CAnimatedMeshType::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (pGraphics == nullptr || pDevice == nullptr || _hierarchy.IsEmpty())
        return;
    CEffect* pEffect = _sEffect.IsEmpty() ? nullptr : pGraphics->GetEffectHandler().GetEffectByKey(_sEffect);
    if (pEffect != nullptr)
    {
        // The search starts from -1, before the first technique. A negative answer means none is
        // valid, and the effect keeps the technique it has.
        const std::int32_t iTechnique = pEffect->FindNextValidTechnique(-1);
        if (iTechnique >= 0)
            pEffect->SetTechnique(iTechnique);
    }
    // Skinning uses the current pose, so it has to come after UpdateFrameMatrices and before the
    // walk that draws the skinned meshes.
    _hierarchy.Skin();
    WalkFrames(_hierarchy.GetFrames(), [&](SMeshFrame& frame) {
        for (const std::unique_ptr<SMeshContainer>& pContainer : frame._aContainers)
            DrawContainer(*pDevice, frame, *pContainer, pEffect);
    });
}
