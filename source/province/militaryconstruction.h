// CMilitaryConstruction: one regiment or ship raised in a province. On completion the
// ordering country gets a new army (land type) or navy of that one regiment or ship, under
// the ids the ordering command chose, so every machine creates the same objects; a hired
// mercenary company is the same object completed at once by the command.
//
// Save keys after the base's: type (the unit type's name), unit, regiment (the two ids),
// mercenary (the home province's id, only for a mercenary company).
//
// Promises: nothing is raised for a country that no longer exists (unless it is the rebels,
// the pirates or the natives), nor under an id another object already holds (logged on the
// Error channel): a saved or sent id never takes over another object's.
#pragma once

#include "foundation/id.h"
#include "province/construction.h"

class CUnit;
class CUnitType;

class CMilitaryConstruction : public CConstruction
{
public:
    CMilitaryConstruction();
    ~CMilitaryConstruction() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetKindKeyword() const override;
    CString GetModelName() const override;
    bool IsMilitary() const override { return true; }
    // Always true; see the class comment for what is raised.
    bool Complete() override;
    // "MIL_CONST_TIP" for a land type, "SMIL_CONST_TIP" otherwise, with TYPE and DATE.
    CTooltip GetTooltip(CProvince* pProvince) const override;
    // The base's test, and a unit type of the game.
    bool IsSoundAfterReading(CPersistentReader& reader) override;
    // Two ids apart that no object holds: completing it makes them.
    bool IsSoundInLoadedGame() const override;

    void SetUnitType(const CUnitType* pType) { _pType = pType; }
    const CUnitType* GetUnitType() const { return _pType; }
    void SetIds(const CId& idUnit, const CId& idRegiment);
    const CId& GetUnitId() const { return _idUnit; }
    const CId& GetRegimentId() const { return _idRegiment; }
    void SetMercenaryHome(CProvince* pHome) { _pMercenaryHome = pHome; }
    CProvince* GetMercenaryHome() const { return _pMercenaryHome; }
    // The unit the last completion raised; null when it raised nothing.
    CUnit* GetRaisedUnit() const { return _pRaised; }

private:
    // The pirates warn the local player whose province borders the place they appear.
    void WarnOfPirates() const;

    const CUnitType* _pType;        // type; not owned
    CId _idUnit;                    // unit: the new army's or navy's id
    CId _idRegiment;                // regiment: the new regiment's or ship's id
    CProvince* _pMercenaryHome;     // mercenary; null for ordinary recruitment
    CUnit* _pRaised;                // not owned (the country's list owns it)
};
