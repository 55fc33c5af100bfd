#include "render/containerobject.h"

#include "render/spritetypebase.h"

CContainerObject::CContainerObject(const CPoint16Value& referenceSize) : CGroupObject(referenceSize), _FloatValue(0.0f) {}

CContainerObject::~CContainerObject() = default;

float CContainerObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    CSpriteTypeBase* pType = GetType();
    if (pType == nullptr)
        return 0.0f;
    const CVector2 position = GetPosition();
    const CVector2 origin(static_cast<float>(static_cast<std::int16_t>(position.x)),
                          static_cast<float>(static_cast<std::int16_t>(position.y)));
    const CVector2 point(static_cast<float>(static_cast<std::int16_t>(fX)),
                         static_cast<float>(static_cast<std::int16_t>(fY)));
    const CVector2 relative(static_cast<float>(static_cast<std::int16_t>(fX - position.x)),
                            static_cast<float>(static_cast<std::int16_t>(fY - position.y)));
    if (pType->IsInside(point, origin, _Scale) && !pType->IsTransparentAt(relative, GetFrame()))
        return 1.0f;
    return 0.0f;
}

void CContainerObject::SetFloatValue(float fValue) { _FloatValue = fValue; }

float CContainerObject::GetFloatValue() { return _FloatValue; }

CPoint16Value CContainerObject::GetSize()
{
    CSpriteTypeBase* pType = GetType();
    return pType != nullptr ? pType->GetSize() : CPoint16Value{};
}
