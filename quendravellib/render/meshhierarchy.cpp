/*
 * Turns the frame tree of a parsed model file into drawable meshes, poses the skinned ones on the
 * processor and answers ray and bounding-sphere queries. Build makes the frames first; a second
 * walk then binds bones to frames by name and keeps pointers to their combined matrices. For each
 * animation step the order is fixed: the frames' own matrices change, UpdateFrameMatrices
 * multiplies them down the tree, then Skin poses the vertices. Intersect and GetBoundingSphere
 * read what those two last left. Frames keep their heap addresses until Clear or the next Build,
 * which the bone pointers and registered outputs rely on.
 */
#include "render/meshhierarchy.h"

#include <algorithm>
#include <cmath>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/animationcontroller.h"
#include "render/devicetypes.h"

// A backslash wins even when a slash comes later: "a\b/c.x" gives "a\", not "a\b/". The separator
// stays on the end, so a texture name can be appended directly.
CString ModelDirectory(const CString& sPath)
{
    const std::string& sText = sPath.ToStdString();
    std::size_t iAt = sText.rfind('\\');
    if (iAt == std::string::npos)
        iAt = sText.rfind('/');
    return iAt == std::string::npos ? CString() : CString(sText.substr(0, iAt + 1));
}

CString NormalMapPath(const CString& sPath)
{
    const std::string& sText = sPath.ToStdString();
    // The size is checked first because the subtraction is unsigned and would wrap on a short
    // path. "a.dds" has five characters, so the head is empty and the tail is ".dds", which gives
    // "normal.dds".
    const std::string sHead = sText.size() > 9 ? sText.substr(0, sText.size() - 9) : std::string();
    const std::string sTail = sText.size() > 4 ? sText.substr(sText.size() - 4) : sText;
    return CString(sHead + "normal" + sTail);
}

bool ReadModelKey(CPersistentReader& reader, std::uint32_t iKey, CString& sXFile, CString& sEffectFile, CString& sEffect)
{
    switch (iKey)
    {
    case _KEYWORD_XFILE_:
        reader.ReadString(sXFile);
        return true;
    case _KEYWORD_EFFECTFILE_:
        reader.ReadString(sEffectFile);
        return true;
    case _KEYWORD_EFFECT_:
        reader.ReadString(sEffect);
        return true;
    default:
        return false;
    }
}

namespace
{
SColorValue ColorOf(float fR, float fG, float fB, float fA)
{
    SColorValue color;
    color.r = fR;
    color.g = fG;
    color.b = fB;
    color.a = fA;
    return color;
}
}

SMaterial ToDeviceMaterial(const SXMaterial& material)
{
    SMaterial result;
    result._diffuse = ColorOf(material._diffuse.x, material._diffuse.y, material._diffuse.z, material._diffuse.w);
    result._ambient = result._diffuse;
    result._specular = ColorOf(material._specular.x, material._specular.y, material._specular.z, 1.0f);
    result._emissive = ColorOf(material._emissive.x, material._emissive.y, material._emissive.z, 1.0f);
    result._fPower = material._fPower;
    return result;
}

// Stores the influences as one flat array with a start index per mesh vertex, so Update reads them
// in order. The old contents go first, so a refused mesh leaves the skin with no bones.
bool CMeshSkin::Build(const SXMesh& source, const CMesh& mesh, CString& sError)
{
    _asBones.clear();
    _aOffsets.clear();
    _aFirst.clear();
    _aInfluences.clear();
    // Exactly 256 bones pass. CMeshHierarchy::Skin writes one matrix per bone into a buffer of
    // that many, and this check keeps it in range.
    if (source._aSkinWeights.size() > CXFile::_MAX_BONES_)
    {
        sError = CString("the mesh has ") + CString(static_cast<unsigned int>(source._aSkinWeights.size())) +
                 " bones, at most 256 are skinned";
        return false;
    }
    // The file weights its own vertices; the mesh may have split one into several.
    std::vector<std::vector<SInfluence>> aBySource(source._aPositions.size());
    for (std::size_t iBone = 0; iBone < source._aSkinWeights.size(); ++iBone)
    {
        const SXSkinWeights& weights = source._aSkinWeights[iBone];
        _asBones.push_back(weights._sBone);
        _aOffsets.push_back(weights._offset);
        for (std::size_t i = 0; i < weights._aVertices.size(); ++i)
            aBySource[weights._aVertices[i]].push_back(SInfluence{static_cast<std::uint32_t>(iBone), weights._aWeights[i]});
    }
    // Split vertices repeat their source's influences. With two influences on source 0, one on
    // source 1 and source vertices {0, 1, 0}, _aFirst becomes {0, 2, 3, 5}, so vertex 1 owns entry
    // 2 alone.
    for (std::uint32_t iSource : mesh.GetSourceVertices())
    {
        _aFirst.push_back(static_cast<std::uint32_t>(_aInfluences.size()));
        _aInfluences.insert(_aInfluences.end(), aBySource[iSource].begin(), aBySource[iSource].end());
    }
    _aFirst.push_back(static_cast<std::uint32_t>(_aInfluences.size()));
    return true;
}

void CMeshSkin::Update(const CMatrix4* pBoneMatrices, const std::vector<SMeshVertex>& aBindPose,
                       std::vector<SMeshVertex>& aPosed) const
{
    // _aFirst holds one entry more than there are vertices, hence the minus one; a skin that was
    // never built counts zero vertices.
    const std::size_t iVertices = std::min(aBindPose.size(), _aFirst.empty() ? 0 : _aFirst.size() - 1);
    aPosed.resize(aBindPose.size());
    for (std::size_t i = 0; i < iVertices; ++i)
    {
        const SMeshVertex& bind = aBindPose[i];
        SMeshVertex& posed = aPosed[i];
        posed._texCoord = bind._texCoord;
        // Without this case the blended matrix would be all zeros and the vertex would fall onto
        // the origin.
        if (_aFirst[i] == _aFirst[i + 1])
        {
            posed = bind;
            continue;
        }
        // The bones' matrices blended by the weights, then applied once: frames only move,
        // turn and scale, so the fourth column plays no part.
        float m[4][3] = {};
        for (std::uint32_t j = _aFirst[i]; j < _aFirst[i + 1]; ++j)
        {
            // Weights are used as given, without dividing by their sum, so a vertex's weights
            // should add up to 1. Two bones weighted 0.75 and 0.25 whose x translations are 4 and
            // 0 give m[3][0] = 3.
            const CMatrix4& matrix = pBoneMatrices[_aInfluences[j]._iBone];
            const float fWeight = _aInfluences[j]._fWeight;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c)
                    m[r][c] += matrix.m[r][c] * fWeight;
        }
        const CVector3& p = bind._position;
        const CVector3& n = bind._normal;
        posed._position = CVector3(p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                                   p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                                   p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]);
        // Normals skip the translation row. They are rescaled below because blending and frame
        // scaling change their length; a zero normal is kept as it is to avoid dividing by zero.
        const CVector3 normal(n.x * m[0][0] + n.y * m[1][0] + n.z * m[2][0], n.x * m[0][1] + n.y * m[1][1] + n.z * m[2][1],
                              n.x * m[0][2] + n.y * m[1][2] + n.z * m[2][2]);
        const float fLength = normal.Length();
        // One division a vertex: skinning is most of a skinned figure's frame.
        posed._normal = fLength > 0.0f ? normal * (1.0f / fLength) : normal;
    }
}

namespace
{
// Containers and children keep the order of the source lists; WalkSkins pairs the two trees by
// index and depends on it.
std::unique_ptr<SMeshFrame> BuildFrame(const SXFrame& source)
{
    auto pFrame = std::make_unique<SMeshFrame>();
    pFrame->_sName = source._sName;
    pFrame->_transform = source._transform;
    pFrame->_combined = source._transform;
    for (const SXMesh& mesh : source._aMeshes)
    {
        auto pContainer = std::make_unique<SMeshContainer>();
        pContainer->_sName = mesh._sName;
        pContainer->_mesh.Build(mesh);
        pContainer->_aMaterials = mesh._aMaterials;
        // A mesh without materials draws with one plain white one.
        if (pContainer->_aMaterials.empty())
        {
            SXMaterial material;
            material._diffuse = CVector4(1.0f, 1.0f, 1.0f, 1.0f);
            pContainer->_aMaterials.push_back(material);
        }
        pFrame->_aContainers.push_back(std::move(pContainer));
    }
    for (const std::unique_ptr<SXFrame>& pChild : source._aChildren)
        pFrame->_aChildren.push_back(BuildFrame(*pChild));
    return pFrame;
}

// Tests a frame before its subtree, and the subtree before the next sibling. With duplicate names
// the first in that order wins; null when no frame matches.
SMeshFrame* FindIn(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, const CString& sName)
{
    for (const std::unique_ptr<SMeshFrame>& pFrame : aFrames)
    {
        if (pFrame->_sName == sName)
            return pFrame.get();
        if (SMeshFrame* pFound = FindIn(pFrame->_aChildren, sName))
            return pFound;
    }
    return nullptr;
}

// Calls the function on every frame, depth first in file order.
template <typename F>
void Walk(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, F&& function)
{
    for (const std::unique_ptr<SMeshFrame>& pFrame : aFrames)
    {
        function(*pFrame);
        Walk(pFrame->_aChildren, function);
    }
}

// Needs the whole tree to exist, because a bone may name a frame that comes after the mesh or lies
// in another branch. aFrames and aSources descend together while aRoots stays at the top for the
// name search. A failure stops the walk part way, and Build then clears the tree.
bool WalkSkins(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, const std::vector<std::unique_ptr<SXFrame>>& aSources,
               const std::vector<std::unique_ptr<SMeshFrame>>& aRoots, CString& sError)
{
    for (std::size_t iFrame = 0; iFrame < aFrames.size(); ++iFrame)
    {
        SMeshFrame& frame = *aFrames[iFrame];
        const SXFrame& source = *aSources[iFrame];
        for (std::size_t i = 0; i < frame._aContainers.size(); ++i)
        {
            SMeshContainer& container = *frame._aContainers[i];
            const SXMesh& mesh = source._aMeshes[i];
            if (mesh._aSkinWeights.empty())
                continue;
            if (!container._skin.Build(mesh, container._mesh, sError))
                return false;
            for (std::uint32_t iBone = 0; iBone < container._skin.GetBoneCount(); ++iBone)
            {
                const SMeshFrame* pBone = FindIn(aRoots, container._skin.GetBoneName(iBone));
                if (pBone == nullptr)
                {
                    sError = "the bone " + container._skin.GetBoneName(iBone) + " names no frame";
                    return false;
                }
                // The address is kept, not the value, so later UpdateFrameMatrices calls show
                // through it without another search by name.
                container._apBoneMatrices.push_back(&pBone->_combined);
            }
            container._bSkinned = true;
            // Copied before Skin overwrites the mesh's vertices. Each pose starts from this copy,
            // so rounding errors do not pile up from one pose to the next.
            container._aBindPose = container._mesh.GetVertices();
        }
        if (!WalkSkins(frame._aChildren, source._aChildren, aRoots, sError))
            return false;
    }
    return true;
}

// The frame's own matrix stands on the left, so a point goes through it before the parent's. A
// parent is finished before its children, which read its fresh _combined.
void UpdateFrames(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, const CMatrix4& parent)
{
    for (const std::unique_ptr<SMeshFrame>& pFrame : aFrames)
    {
        pFrame->_combined = pFrame->_transform * parent;
        UpdateFrames(pFrame->_aChildren, pFrame->_combined);
    }
}

bool IntersectFrames(const std::vector<std::unique_ptr<SMeshFrame>>& aFrames, const CMeshHierarchy::FLocalRay& makeRay,
                     float& fDistance)
{
    // Each frame of the list with its first mesh, then the children of the last frame up to
    // those of the first: a frame's siblings come before its children.
    for (const std::unique_ptr<SMeshFrame>& pFrame : aFrames)
    {
        if (pFrame->_aContainers.empty())
            continue;
        const SMeshContainer& container = *pFrame->_aContainers.front();
        // A skinned mesh's vertices are posed in the model's space already.
        CMatrix4 inverse = container._bSkinned ? CMatrix4() : pFrame->_combined;
        // A frame whose matrix has no inverse, such as one scaled to zero, cannot take the ray
        // into its space and counts as not hit.
        if (!inverse.Invert())
            continue;
        CVector3 origin;
        CVector3 direction;
        makeRay(inverse, origin, direction);
        SRayHit hit;
        std::uint32_t iFace = 0;
        if (container._mesh.Intersect(origin, direction, hit, iFace))
        {
            fDistance = hit._fDistance;
            return true;
        }
    }
    // For frames A and B with children A1 and B1 the order is A, B, B1, A1, and anything below B1
    // also comes before A1.
    for (auto it = aFrames.rbegin(); it != aFrames.rend(); ++it)
        if (IntersectFrames((*it)->_aChildren, makeRay, fDistance))
            return true;
    return false;
}
}

bool CMeshHierarchy::Build(const CXFile& file, CString& sError)
{
    Clear();
    for (const std::unique_ptr<SXFrame>& pFrame : file.GetFrames())
        _aFrames.push_back(BuildFrame(*pFrame));
    if (!WalkSkins(_aFrames, file.GetFrames(), _aFrames, sError))
    {
        Clear();
        return false;
    }
    _aBoneBuffer.assign(_MAX_BONES_, CMatrix4());
    // An identity world makes the combined matrices usable at once. Skinned meshes show the bind
    // pose until Skin is called.
    UpdateFrameMatrices(CMatrix4());
    return true;
}

// Frame pointers from FindFrame and the matrix addresses passed on by RegisterOutputs are invalid
// after this.
void CMeshHierarchy::Clear() { _aFrames.clear(); }

SMeshFrame* CMeshHierarchy::FindFrame(const CString& sName) const { return FindIn(_aFrames, sName); }

void CMeshHierarchy::RegisterOutputs(CAnimationController& controller) const
{
    Walk(_aFrames, [&controller](SMeshFrame& frame) { controller.RegisterAnimationOutput(frame._sName, &frame._transform); });
}

void CMeshHierarchy::UpdateFrameMatrices(const CMatrix4& world) { UpdateFrames(_aFrames, world); }

void CMeshHierarchy::Skin()
{
    Walk(_aFrames, [this](SMeshFrame& frame) {
        for (const std::unique_ptr<SMeshContainer>& pContainer : frame._aContainers)
        {
            if (!pContainer->_bSkinned)
                continue;
            // The offset comes first: it takes a bind-pose vertex into the bone's space, and the
            // combined matrix takes it out to where the bone is now. Entries past this container's
            // bone count keep older values, but no influence refers to them.
            for (std::size_t i = 0; i < pContainer->_apBoneMatrices.size(); ++i)
                _aBoneBuffer[i] = pContainer->_skin.GetBoneOffset(static_cast<std::uint32_t>(i)) * *pContainer->_apBoneMatrices[i];
            pContainer->_skin.Update(_aBoneBuffer.data(), pContainer->_aBindPose, pContainer->_mesh.GetVertices());
            pContainer->_mesh.UpdateVertexBuffer();
        }
    });
}

bool CMeshHierarchy::CreateBuffers(CRenderDevice& device)
{
    bool bMade = true;
    Walk(_aFrames, [&device, &bMade](SMeshFrame& frame) {
        // The call stands before the &&, so one failure does not stop the remaining meshes from
        // getting their buffers.
        for (const std::unique_ptr<SMeshContainer>& pContainer : frame._aContainers)
            bMade = pContainer->_mesh.CreateBuffers(device) && bMade;
    });
    return bMade;
}

float CMeshHierarchy::Intersect(const CVector3& origin, const CVector3& direction) const
{
    return Intersect([&origin, &direction](const CMatrix4& inverse, CVector3& localOrigin, CVector3& localDirection) {
        localOrigin = origin.TransformCoord(inverse);
        localDirection = direction.TransformNormal(inverse);
    });
}

float CMeshHierarchy::Intersect(const FLocalRay& makeRay) const
{
    float fDistance = -1.0f;
    return IntersectFrames(_aFrames, makeRay, fDistance) ? fDistance : -1.0f;
}

// Skinned vertices are already in the space that the combined matrices lead to; the others are
// brought there by their frame's matrix, so both kinds can share one sphere.
void CMeshHierarchy::GetBoundingSphere(CVector3& centre, float& fRadius) const
{
    std::vector<CVector3> aPoints;
    Walk(_aFrames, [&aPoints](SMeshFrame& frame) {
        for (const std::unique_ptr<SMeshContainer>& pContainer : frame._aContainers)
            for (const SMeshVertex& vertex : pContainer->_mesh.GetVertices())
                aPoints.push_back(pContainer->_bSkinned ? vertex._position : vertex._position.TransformCoord(frame._combined));
    });
    ComputeBoundingSphere(aPoints.data(), aPoints.size(), centre, fRadius);
}
