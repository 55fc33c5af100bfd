#include "render/lighttype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/light.h"

CLightType::CLightType() = default;

CLightType::~CLightType() = default;

void CLightType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_Name);
    else
        CPersistent::HandleToken(reader, iKey);
}

CLight* CLightType::CreateLight() { return new CLight(); }
