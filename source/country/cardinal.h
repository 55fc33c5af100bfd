// CCardinal: one cardinal of the curia, seated in a province and controlled by a country.
// Cardinals made at run time carry ids of type 42 numbered by the cardinal counter. The
// change count (saved as "badboy") counts how often the cardinal passed from one real
// country to another; it raises the price of the next bribe and lowers its chance.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"

#include <cstdint>

class CCountry;
class CProvince;

class CCardinal : public CIdObject
{
public:
    CCardinal();
    ~CCardinal() override;

    // name, location, the change count when not 0, controller, the id block.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    const CCountryTag& GetController() const { return _controller; }
    // The change count grows when a real country held him before.
    void SetController(const CCountryTag& tag);
    // The same controller under another tag (a tag change): no change is counted.
    void RenameController(const CCountryTag& tag) { _controller = tag; }
    int GetLocationId() const { return _iLocation; }
    // Null for a location outside the game state's province list.
    CProvince* GetLocation() const;
    void SetLocation(int iProvinceId) { _iLocation = iProvinceId; }
    std::int32_t GetChangeCount() const { return _iChanges; }
    // Id {42, cardinal counter}; the counter moves on.
    void AssignNewId();

    CFixedPoint GetBribeCost(const CCountryTag& country) const;
    // 1 to 95.
    int GetBribeChance(const CCountryTag& country) const;
    // What the country's chances with every cardinal share (its own standing), asked of it
    // once for many cardinals; null country for one that does not exist.
    struct SSuitor
    {
        const CCountry* _pCountry = nullptr;
        int _iStanding = 0;
    };
    static SSuitor GetSuitor(const CCountryTag& country);
    // The chance with the country's shared part asked before.
    int GetBribeChance(const CCountryTag& country, const SSuitor& suitor) const;
    // Not the controller already, and a treasury of at least the cost.
    bool CanBribe(const CCountryTag& country) const;

private:
    // The religion of his controller has the papacy.
    bool IsControlledByPapist() const;
    bool IsInProvinceOf(const CCountryTag& country) const;

    CString _sName;
    std::int32_t _iLocation;        // province id; 0 when none
    CCountryTag _controller;
    std::int32_t _iChanges;
};
