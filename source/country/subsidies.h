// CSubsidies: war subsidies, first pays second an amount every month for a number of months;
// runs out once the game date is strictly after the start date plus the duration.
#pragma once

#include "country/diplomaticagreement.h"

class CSubsidies : public CDiplomaticAgreement
{
public:
    CSubsidies();

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsExpired(const CDate& today) const override;
    std::uint32_t GetType() const override;
    void Activate() override;
    void Deactivate() override;

    std::int32_t GetAmount() const { return _iAmount; }
    void SetAmount(std::int32_t iAmount) { _iAmount = iAmount; }
    std::int32_t GetDuration() const { return _iDuration; }
    void SetDuration(std::int32_t iMonths) { _iDuration = iMonths; }

private:
    std::int32_t _iAmount;
    std::int32_t _iDuration;    // months
};
