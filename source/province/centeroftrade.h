// CCenterOfTrade: one centre of trade, seated in a province, with its stagnation, its value
// and its merchant level. The manager owns it; its block in a save holds the seat's id, the
// stagnation, the value and the level (the merchants and the trade between the provinces come
// with the trade rules).
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"

class CProvince;

class CCenterOfTrade : public CPersistent
{
public:
    // Null seat for a centre about to be read.
    explicit CCenterOfTrade(CProvince* pSeat = nullptr);
    ~CCenterOfTrade() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // A location outside the province list leaves the seat as it was; unknown keys (the
    // merchants' blocks among them) are skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    CProvince* GetProvince() const { return _pSeat; }
    CFixedPoint GetStagnation() const { return _fStagnation; }
    void SetStagnation(CFixedPoint fValue) { _fStagnation = fValue; }
    CFixedPoint GetValue() const { return _fValue; }
    int GetLevel() const { return _iLevel; }

private:
    CProvince* _pSeat;          // not owned
    CFixedPoint _fStagnation;
    CFixedPoint _fValue;        // the member provinces' trade
    int _iLevel;                // merchants present
};
