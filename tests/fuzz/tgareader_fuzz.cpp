// Fuzz target of the TGA texture reader (texture files come from mods).
#include "texturereader_fuzz.h"

#include "render/tgareader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    return FuzzTextureReader(pData, iSize, &CTgaReader::Read);
}
