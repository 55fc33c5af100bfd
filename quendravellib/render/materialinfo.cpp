#include "render/materialinfo.h"

#include "foundation/persistentreader.h"

namespace
{
constexpr std::uint32_t KEYWORD_NAME = 26;   // "name"
}

CMaterialInfo::CMaterialInfo() = default;

CMaterialInfo::~CMaterialInfo() = default;

void CMaterialInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == KEYWORD_NAME)
        reader.ReadString(_Name);
    else
        CPersistent::HandleToken(reader, iKey);
}

void CMaterialInfo::OnLostDevice() {}

void CMaterialInfo::OnResetDevice() {}
