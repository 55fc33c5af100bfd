// CTechnologyLevel: one rung of a technology table: what a country has once it stands on it
// (idea slots, efficiencies, morale, fire and shock per unit category, the unit sprite
// level, four permissions) and which buildings, governments and unit types it makes
// available. CTechnologyState derives from it to hold a country's combined values.
//
// Promises: the building and government flags are sized from their databases when the level
// is made and resized by SizeFlags; reading a flag beyond them answers false, so a level
// made before those databases were loaded is never indexed past its end.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CBuilding;
class CTechnologyGroup;
class CUnitType;

class CTechnologyLevel : public CPersistent
{
public:
    // The seven unit categories, in the order of the fire and shock values.
    static constexpr int CATEGORY_COUNT = 7;

    explicit CTechnologyLevel(int iId);
    ~CTechnologyLevel() override;

    // A level writes nothing of its own; the state writes its table lines.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Sizes the building and government flags to the databases' counts (new flags false).
    void SizeFlags();

    int GetId() const { return _iId; }
    int GetAverageYear() const { return _iAverageYear; }
    int GetAllowedIdeas() const { return _iAllowedIdeas; }
    CFixedPoint GetTradeEfficiency() const { return _fTradeEfficiency; }
    CFixedPoint GetProductionEfficiency() const { return _fProductionEfficiency; }
    CFixedPoint GetLandMorale() const { return _fLandMorale; }
    CFixedPoint GetNavalMorale() const { return _fNavalMorale; }
    bool HasMonopoly() const { return _bMonopoly; }
    bool AllowsMerchants() const { return _bMerchants; }
    int GetSpriteLevel() const { return _iSpriteLevel; }
    bool HasBlockade() const { return _bBlockade; }
    bool HasReducedNavalAttrition() const { return _bReducedNavalAttrition; }
    // Category 0 infantry .. 6 transport; no bounds check.
    CFixedPoint GetFire(int iCategory) const { return _afFire[iCategory]; }
    CFixedPoint GetShock(int iCategory) const { return _afShock[iCategory]; }
    CFixedPoint GetInfantryFire() const { return _afFire[0]; }
    CFixedPoint GetCavalryFire() const { return _afFire[1]; }
    CFixedPoint GetArtilleryFire() const { return _afFire[2]; }
    CFixedPoint GetBigShipFire() const { return _afFire[3]; }
    CFixedPoint GetLightShipFire() const { return _afFire[4]; }
    CFixedPoint GetGalleyFire() const { return _afFire[5]; }
    CFixedPoint GetTransportFire() const { return _afFire[6]; }
    CFixedPoint GetInfantryShock() const { return _afShock[0]; }
    CFixedPoint GetCavalryShock() const { return _afShock[1]; }
    CFixedPoint GetArtilleryShock() const { return _afShock[2]; }
    CFixedPoint GetBigShipShock() const { return _afShock[3]; }
    CFixedPoint GetLightShipShock() const { return _afShock[4]; }
    CFixedPoint GetGalleyShock() const { return _afShock[5]; }
    CFixedPoint GetTransportShock() const { return _afShock[6]; }
    const CList<CUnitType*>& GetUnitTypes() const { return _unitTypes; }

    // The flag at the building's id; false beyond the flags.
    bool EnablesBuilding(const CBuilding* pBuilding) const;
    bool EnablesBuildingId(int iId) const;
    // The flag at the government's id; false beyond the flags.
    bool EnablesGovernmentId(int iId) const;

    // What reaching this level brings a country whose combined values are the given ones
    // and whose technology group is the given one: localised texts, joined.
    CString GetDescription(const CTechnologyLevel& current, const CTechnologyGroup* pCountryGroup) const;

    // The fire and shock keys of the categories.
    static const char* GetFireKey(int iCategory);
    static const char* GetShockKey(int iCategory);

protected:
    // The state's combined values are written through these.
    void ResetValues();
    void MergeLevel(const CTechnologyLevel& level);

private:
    void ReadUnitType(CPersistentReader& reader);
    // A fire or shock value by category, else a building or government the level enables.
    void ReadOtherKey(CPersistentReader& reader, std::uint32_t iKey);

    int _iId;                                   // position in the table
    int _iAverageYear;                          // default 1
    int _iAllowedIdeas;
    CFixedPoint _fTradeEfficiency;
    CFixedPoint _fProductionEfficiency;
    CFixedPoint _fLandMorale;
    CFixedPoint _fNavalMorale;
    bool _bMonopoly;
    bool _bMerchants;
    int _iSpriteLevel;                          // default 1
    bool _bBlockade;
    bool _bReducedNavalAttrition;
    CFixedPoint _afFire[CATEGORY_COUNT];        // by unit category
    CFixedPoint _afShock[CATEGORY_COUNT];
    CList<CUnitType*> _unitTypes;               // enabled here; the unit type database keeps them
    std::vector<bool> _abBuildings;             // by building id
    std::vector<bool> _abGovernments;           // by government id
};
