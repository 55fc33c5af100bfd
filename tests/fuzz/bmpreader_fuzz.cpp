// Fuzz target of the BMP texture reader (texture files come from mods).
#include "texturereader_fuzz.h"

#include "render/bmptexturereader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    return FuzzTextureReader(pData, iSize, &CBmpTextureReader::Read);
}
