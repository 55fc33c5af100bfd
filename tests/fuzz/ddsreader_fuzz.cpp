// Fuzz target of the DDS texture reader (texture files come from mods).
#include "texturereader_fuzz.h"

#include "render/ddsreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    return FuzzTextureReader(pData, iSize, &CDdsReader::Read);
}
