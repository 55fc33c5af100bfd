#include "render/lighttype.h"

#include "foundation/persistentreader.h"
#include "render/light.h"

namespace
{
constexpr std::uint32_t KEYWORD_NAME = 26;   // "name"
}

CLightType::CLightType() = default;

CLightType::~CLightType() = default;

void CLightType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == KEYWORD_NAME)
        reader.ReadString(_Name);
    else
        CPersistent::HandleToken(reader, iKey);
}

CLight* CLightType::CreateLight() { return new CLight(); }
