// The value side of a scroll bar: its range, the listener interface that hears of every
// change, the value interface with its listener list, and the ready-made listener that
// forwards to an owner's operations.
//
// Promises:
// - listeners are told in the order they were added; a listener may remove itself or any
//   other while it is told (the walk skips what was removed), and the list owns none;
// - the range is passed by value; its count is what the caller gives, not recomputed.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/fixedpoint.h"
#include "foundation/list.h"

// Minimum, maximum, step, and the number of positions on the grid.
struct CScrollBarRange
{
    CFixedPoint _Min;
    CFixedPoint _Max;
    CFixedPoint _Step;
    std::uint32_t _nCount = 1;

    // The count of a range: the integer part of (max - min) / step, plus 1, computed in 64
    // bits and held to 1..1,000,000 (a range whose count lies outside is logged).
    static std::uint32_t CountOf(CFixedPoint min, CFixedPoint max, CFixedPoint step);
    // A range with its count computed.
    static CScrollBarRange Make(CFixedPoint min, CFixedPoint max, CFixedPoint step);
};

class CScrollBarValue;

class CScrollBarListener
{
public:
    virtual ~CScrollBarListener();
    // After every change, once OnValueChanged has gone to every listener.
    virtual void OnChange() = 0;
    // Every change, with the bar and its new value.
    virtual void OnValueChanged(CScrollBarValue* pSender, CFixedPoint value);
    // Answered by the scroll bar group; the bar never sends them.
    virtual void OnIncrease(CScrollBarValue* pSender, CFixedPoint amount);
    virtual void OnDecrease(CScrollBarValue* pSender, CFixedPoint amount);
};

class CScrollBarValue
{
public:
    CScrollBarValue();
    virtual ~CScrollBarValue();
    CScrollBarValue(const CScrollBarValue&) = delete;
    CScrollBarValue& operator=(const CScrollBarValue&) = delete;

    // Appended; no duplicate check.
    virtual void AddListener(CScrollBarListener* pListener);
    // The first registration of exactly this listener; false when there is none.
    virtual bool RemoveListener(CScrollBarListener* pListener);
    // No shared source: null.
    virtual CScrollBarValue* GetSharedSource() const;
    virtual float GetValue() const = 0;
    // Stored as given; the value held inside it, not snapped; nobody told.
    virtual void SetRange(const CScrollBarRange& range) = 0;
    virtual CScrollBarRange GetRange() const = 0;
    // Snapped to the grid; the listeners told.
    virtual void SetValue(CFixedPoint value, bool bUserChange) = 0;
    // A number the owner keeps on the bar.
    virtual void SetUserValue(std::int32_t iValue);
    virtual std::int32_t GetUserValue() const;

    const CList<CScrollBarListener*>& GetListeners() const { return _Listeners; }

protected:
    // OnValueChanged at every listener, then OnChange at every listener.
    void Notify(CFixedPoint value);

private:
    CList<CScrollBarListener*> _Listeners;  // not owned; insertion order
    std::int32_t _iUserValue;
};

// A listener of an owner: one operation of the owner per event, or none.
template <typename TOwner>
class CScrollBarDelegate : public CScrollBarListener
{
public:
    using FChange = void (TOwner::*)();
    using FValue = void (TOwner::*)(CScrollBarValue*, CFixedPoint);

    explicit CScrollBarDelegate(TOwner* pOwner, FChange pChange = nullptr, FValue pValueChanged = nullptr,
                                FValue pIncrease = nullptr, FValue pDecrease = nullptr)
        : _pOwner(pOwner), _pChange(pChange), _pValueChanged(pValueChanged), _pIncrease(pIncrease),
          _pDecrease(pDecrease)
    {
    }

    void OnChange() override
    {
        if (_pChange != nullptr && _pOwner != nullptr)
            (_pOwner->*_pChange)();
    }
    void OnValueChanged(CScrollBarValue* pSender, CFixedPoint value) override { Call(_pValueChanged, pSender, value); }
    void OnIncrease(CScrollBarValue* pSender, CFixedPoint amount) override { Call(_pIncrease, pSender, amount); }
    void OnDecrease(CScrollBarValue* pSender, CFixedPoint amount) override { Call(_pDecrease, pSender, amount); }

private:
    void Call(FValue pEvent, CScrollBarValue* pSender, CFixedPoint value)
    {
        if (pEvent != nullptr && _pOwner != nullptr)
            (_pOwner->*pEvent)(pSender, value);
    }

    TOwner* _pOwner;                // not owned
    FChange _pChange;
    FValue _pValueChanged;
    FValue _pIncrease;
    FValue _pDecrease;
};
