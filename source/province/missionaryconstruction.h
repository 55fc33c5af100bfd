// CMissionaryConstruction: a missionary at work in a province of the country that sent it.
// On its end date one draw against the country's missionary placement chance converts the
// province to the state religion (and, where the present religion annexes, to the primary
// culture), or starts a revolt. No keys of its own.
#pragma once

#include "province/construction.h"

class CMissionaryConstruction : public CConstruction
{
public:
    CMissionaryConstruction();
    ~CMissionaryConstruction() override;

    std::uint32_t GetKindKeyword() const override;
    CString GetModelName() const override;
    bool Complete() override;
    // "MIS_CONST_TIP" with CHANCE (whole percent) and DATE.
    CTooltip GetTooltip(CProvince* pProvince) const override;
};
