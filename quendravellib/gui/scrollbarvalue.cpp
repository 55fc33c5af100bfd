/*
 * Counts the positions of a scroll bar's range and passes value changes on to the bar's listeners.
 * Make fills in a range with the count from CountOf; a derived bar holds the value itself and
 * calls Notify when it changes. Apart from OnChange, the listener events default to doing nothing.
 */
#include "gui/scrollbarvalue.h"

#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"

namespace
{
// More positions than a bar can show; a mod's tiny step or reversed range would otherwise
// give billions.
constexpr std::int64_t MAX_POSITIONS = 1000000;
}

std::uint32_t CScrollBarRange::CountOf(CFixedPoint min, CFixedPoint max, CFixedPoint step)
{
    // Widened to 64 bits before the subtraction and the multiplication by 1000, either of which
    // could overflow in 32 bits.
    const std::int64_t iSpan = static_cast<std::int64_t>(max.GetRaw()) - min.GetRaw();
    // The quotient as the fixed-point division forms it, a zero step giving raw -1.
    const std::int64_t iQuotient = step.GetRaw() == 0 ? -1 : iSpan * 1000 / step.GetRaw();
    // Division drops the fraction: raw 0 to 10000 by 3000 gives 3333, so 3 whole steps and 4
    // positions. A zero step gives -1 / 1000 = 0, so 1 position.
    const std::int64_t iCount = iQuotient / 1000 + 1;
    if (iCount >= 1 && iCount <= MAX_POSITIONS)
        return static_cast<std::uint32_t>(iCount);
    // A reversed range lands here: raw 10000 to 0 by 1000 gives a count of -9, held to 1.
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Scroll bar range " << min.ToDouble() << " to " << max.ToDouble() << " by " << step.ToDouble() << " gives "
        << iCount << " positions; held to " << (iCount < 1 ? 1 : MAX_POSITIONS) << "." << std::endl;
    return static_cast<std::uint32_t>(iCount < 1 ? 1 : MAX_POSITIONS);
}

CScrollBarRange CScrollBarRange::Make(CFixedPoint min, CFixedPoint max, CFixedPoint step)
{
    CScrollBarRange range;
    range._Min = min;
    range._Max = max;
    range._Step = step;
    range._nCount = CountOf(min, max, step);
    return range;
}

CScrollBarListener::~CScrollBarListener() = default;
void CScrollBarListener::OnValueChanged(CScrollBarValue*, CFixedPoint) {}
void CScrollBarListener::OnIncrease(CScrollBarValue*, CFixedPoint) {}
void CScrollBarListener::OnDecrease(CScrollBarValue*, CFixedPoint) {}

CScrollBarValue::CScrollBarValue() : _iUserValue(0) {}

CScrollBarValue::~CScrollBarValue() = default;

void CScrollBarValue::AddListener(CScrollBarListener* pListener) { _Listeners.AddTail(pListener); }

bool CScrollBarValue::RemoveListener(CScrollBarListener* pListener)
{
    return _Listeners.Remove(_Listeners.Find(pListener));
}

CScrollBarValue* CScrollBarValue::GetSharedSource() const { return nullptr; }

void CScrollBarValue::SetUserValue(std::int32_t iValue) { _iUserValue = iValue; }

std::int32_t CScrollBarValue::GetUserValue() const { return _iUserValue; }

void CScrollBarValue::Notify(CFixedPoint value)
{
    _Listeners.Walk([&](CList<CScrollBarListener*>::CNode* pNode) { pNode->GetValue()->OnValueChanged(this, value); });
    _Listeners.Walk([](CList<CScrollBarListener*>::CNode* pNode) { pNode->GetValue()->OnChange(); });
}
