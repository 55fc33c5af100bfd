// CUnion: a personal union; first is the senior partner. Never runs out by time; activating it links it into both countries'
// relation records.
#pragma once

#include "country/diplomaticagreement.h"

class CUnion : public CDiplomaticAgreement
{
public:
    bool IsExpired(const CDate& today) const override;
    std::uint32_t GetType() const override;
    void Activate() override;
    void Deactivate() override;
};
