// Fuzz target of the X file reader (models and animations come from mods): a file that reads
// keeps only indices below what they index and at most 256 bones a mesh; one that does not
// says on which line and keeps nothing.
#include "render/xfile.h"

#include <cstdint>
#include <cstdlib>

namespace
{
void CheckFrame(const SXFrame& frame)
{
    for (const SXMesh& mesh : frame._aMeshes)
    {
        for (const std::vector<std::uint32_t>& aFace : mesh._aFaces)
            for (std::uint32_t iIndex : aFace)
                if (aFace.size() < 3 || iIndex >= mesh._aPositions.size())
                    std::abort();
        for (const std::vector<std::uint32_t>& aFace : mesh._aNormalFaces)
            for (std::uint32_t iIndex : aFace)
                if (iIndex >= mesh._aNormals.size())
                    std::abort();
        for (std::uint32_t iMaterial : mesh._aFaceMaterials)
            if (iMaterial >= mesh._aMaterials.size())
                std::abort();
        if (mesh._aSkinWeights.size() > CXFile::_MAX_BONES_)
            std::abort();
        for (const SXSkinWeights& weights : mesh._aSkinWeights)
        {
            if (weights._aWeights.size() != weights._aVertices.size())
                std::abort();
            for (std::uint32_t iVertex : weights._aVertices)
                if (iVertex >= mesh._aPositions.size())
                    std::abort();
        }
    }
    for (const auto& pChild : frame._aChildren)
        CheckFrame(*pChild);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    CXFile file;
    CString sError;
    if (file.Parse(reinterpret_cast<const char*>(pData), iSize, sError))
    {
        for (const auto& pFrame : file.GetFrames())
            CheckFrame(*pFrame);
        for (const SXAnimationSet& set : file.GetAnimationSets())
            for (const SXAnimation& animation : set._aAnimations)
                for (const SXAnimationKeys& keys : animation._aKeys)
                    if (keys._aValues.size() != keys._aTimes.size() * SXAnimationKeys::ValueCount(keys._eType))
                        std::abort();
    }
    else if (sError.Find(CString("line ")) != 0 && sError != CString("the file is too large"))
        std::abort();
    return 0;
}
