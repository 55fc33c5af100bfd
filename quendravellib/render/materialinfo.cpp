#include "render/materialinfo.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CMaterialInfo::CMaterialInfo() = default;

CMaterialInfo::~CMaterialInfo() = default;

void CMaterialInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_Name);
    else
        CPersistent::HandleToken(reader, iKey);
}

void CMaterialInfo::OnLostDevice() {}

void CMaterialInfo::OnResetDevice() {}
