/*
 * Answers hit tests in two steps, first the type's rectangle and then its texture's transparency,
 * with coordinates cut to whole 16-bit pixels; the result is 1 or 0, not a distance, and pHit is
 * not written.
 */
#include "render/containerobject.h"

#include "render/spritetypebase.h"

namespace
{
// Whole pixels as 16 bits; far positions are held at the ends of the range.
float Whole16(float fValue)
{
    // The negated test also sends NaN to the lower end.
    if (!(fValue > -32768.0f))
        return -32768.0f;
    if (fValue > 32767.0f)
        return 32767.0f;
    return static_cast<float>(static_cast<std::int16_t>(fValue));
}
}

CContainerObject::CContainerObject(const CPoint16Value& referenceSize) : CGroupObject(referenceSize), _FloatValue(0.0f) {}

CContainerObject::~CContainerObject() = default;

float CContainerObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    CSpriteTypeBase* pType = GetType();
    if (pType == nullptr)
        return 0.0f;
    const CVector2 position = GetPosition();
    const CVector2 origin(Whole16(position.x), Whole16(position.y));
    const CVector2 point(Whole16(fX), Whole16(fY));
    // The offset is cut after the subtraction: point 10.2 and position 5.9 give 4, not 10 - 5.
    const CVector2 relative(Whole16(fX - position.x), Whole16(fY - position.y));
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
