// CBuildingConstruction: one building under way in a province. On completion the province
// adds it with a history entry, and the local player hears of it when the province is theirs.
// Save key after the base's: building (the building's index in the building database); an
// index outside the database reads as no building, and such a construction adds nothing.
#pragma once

#include "province/construction.h"

class CBuilding;

class CBuildingConstruction : public CConstruction
{
public:
    CBuildingConstruction();
    ~CBuildingConstruction() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetKindKeyword() const override;
    CString GetModelName() const override;
    bool IsBuilding() const override { return true; }
    bool Complete() override;
    // "BUILD_CONST_TIP" with BUILDING and DATE.
    CTooltip GetTooltip(CProvince* pProvince) const override;

    void SetBuilding(const CBuilding* pBuilding) { _pBuilding = pBuilding; }
    const CBuilding* GetBuilding() const { return _pBuilding; }

private:
    const CBuilding* _pBuilding;    // building; the database's; null for none
};
