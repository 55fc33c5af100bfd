// CRevolts: unrest in a country's provinces turning into rebel armies, provinces defecting,
// and independence risings. No state of its own; one instance (GetRevolts). Everything runs
// inside the synchronised monthly update or the command that calls it: every draw comes from
// the shared generator in a fixed order; only messages and sounds depend on the local player.
//
// Rebel and native armies and their regiments take ids of type 40 numbered by one counter
// that starts at 1; the save game carries it under "rebel" (the counter lives in CPersonIds
// with the person counters it is saved and reset with). Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/id.h"

#include <cstdint>
#include <vector>

class CCountry;
class CProvince;

class CRevolts
{
public:
    static constexpr std::uint16_t _UNIT_ID_TYPE_ = 40;

    // {40, counter}; the counter then grows by one.
    static CId NewUnitId();
    static std::int32_t GetUnitIdCounter();
    static void SetUnitIdCounter(std::int32_t iValue);

    // The month of one country: its revolt draws, then the break-up of a country whose
    // rebels hold more of its provinces than it holds cities. Not for REB, NAT and PIR.
    void MonthlyCountry(CCountry& country);
    // One draw (caller id 27) per controlled province in list order, whatever its risk; a
    // draw modulo 1500 (400 for a country no human leads) below risk + bonus starts a
    // revolt as large as the province's manpower, at least 1.
    void UpdateCountry(CCountry& country, int iBonus);
    // A rebel army of that many regiments in the province, of the strongest infantry (else
    // cavalry) type of the countries holding cores on it, the first regiments cavalry. A
    // province without such a type raises none.
    void StartRevolt(CProvince& province, int iSize);
    // The three-year rules of the rebel-held cities the country owns: a core country that no
    // longer exists rises strictly after the three years with every rebel-held province it
    // holds a core on; then each such city may defect. Always false.
    bool CheckRebels(CCountry& country);
    // From the day the rebels' three years are complete (not while besieged, never the
    // owner's capital): the province defects to the neighbour that scores best, else to the
    // first core country that no longer exists and may take it.
    void OnRebelProvince(CProvince& province);
    // The province passes to the country, with the rebels standing in it; nothing for the
    // null tag, "XXX" or a country without provinces.
    void Defect(CCountry& country, CProvince& province);
    // Every listed province passes to the country of the tag, which gets a new ruler.
    void IndependenceRevolt(const CCountryTag& tag, const std::vector<CProvince*>& apProvinces);

private:
    // The rebels' hold date (the first controller entry naming REB in the province's history,
    // year 1 when there is none) plus three years.
    static CDate RebelYearsEnd(const CProvince& province);
    // The rebels' units in the province become the tag's.
    static void HandOverRebelUnits(CProvince& province, const CCountryTag& tag);
};

CRevolts& GetRevolts();
