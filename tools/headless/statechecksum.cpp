#include "statechecksum.h"

#include "foundation/file.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

#include <cstdio>

CByteBuffer WriteSaveText(const CGameState& state)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(state);
    }
    return buffer;
}

std::uint64_t HashBytes(const std::uint8_t* pData, std::uint32_t iSize)
{
    std::uint64_t iHash = 0xcbf29ce484222325ull;
    for (std::uint32_t i = 0; i < iSize; ++i)
    {
        iHash ^= pData[i];
        iHash *= 0x100000001b3ull;
    }
    return iHash;
}

CString ComputeStateChecksum(const CGameState& state)
{
    const CByteBuffer buffer = WriteSaveText(state);
    char aText[17];
    std::snprintf(aText, sizeof(aText), "%016llx",
                  static_cast<unsigned long long>(HashBytes(buffer.GetData(), buffer.GetSize())));
    return CString(aText);
}
