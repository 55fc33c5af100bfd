// CColonyConstruction: a colonist under way to the province it is to settle. It set out from
// its origin (the country's capital when sent); on its end date one draw against the
// country's colonist placement chance founds or grows the colony, or fails, which may
// provoke the natives. The country lists its colonists under way while they exist.
//
// Save key after the base's: from (the origin's province id); an id that names no province
// leaves the target as the origin. The walking figure is the screen's: it follows the
// progress and the route, which the simulation does not keep.
#pragma once

#include "province/construction.h"

class CCountry;

class CColonyConstruction : public CConstruction
{
public:
    CColonyConstruction();
    // Leaves the country's list.
    ~CColonyConstruction() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetKindKeyword() const override;
    CString GetModelName() const override;
    bool Complete() override;
    // Over another province "COL_CONST_TIP_FROM_SHIP" (DATE, LOCATION), over the target
    // "COL_CONST_TIP" (CHANCE in percent with two decimals, DATE); then a line with
    // "COL_ORIG" (COUNTRY).
    CTooltip GetTooltip(CProvince* pProvince) const override;
    // The target; without an origin it is the origin too. The country lists the colonist.
    void SetProvince(CProvince* pProvince) override;
    // The colonist moves to the new country's list.
    void SetCountry(const CCountryTag& tag) override;

    void SetOrigin(CProvince* pOrigin) { _pOrigin = pOrigin; }
    CProvince* GetOrigin() const { return _pOrigin; }

private:
    void Succeed(CCountry& country, CProvince& target);
    void Fail(CCountry& country, CProvince& target);
    // Leaves the list of the country it is listed with.
    void LeaveCountryList();

    CProvince* _pOrigin;        // from; not owned
    CCountryTag _listedWith;    // the country whose list holds it; the null tag for none
};
