// CDefines: the game's tuning constants, four numbered lists of fixed-point values
// (economy 26, military 32, diplomacy 3, country 13) with built-in defaults that
// defines.txt overrides by position. Read first of all game data, before the databases.
//
// Promises: each number of a list block goes text -> double -> float -> fixed point (so
// 0.0025 is stored as 0.002); a list restarts at position 0 each time its key appears;
// numbers past a list's length are consumed and ignored; positions the file leaves out keep
// their defaults; other keys are ignored silently. Never saved.
#pragma once

#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <vector>

class CDefines : public CPersistent
{
public:
    static constexpr int ECONOMY_COUNT = 26;
    static constexpr int MILITARY_COUNT = 32;
    static constexpr int DIPLOMACY_COUNT = 3;
    static constexpr int COUNTRY_COUNT = 13;

    // The built-in defaults.
    CDefines();
    ~CDefines() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Reads the file at the path (as the game writes paths); a file that cannot be opened
    // is logged and leaves the values as they are.
    void Load(const CString& sPath);

    // No bounds check: callers use the indices of the lists above.
    CFixedPoint GetEconomy(int iIndex) const { return _aEconomy[static_cast<std::size_t>(iIndex)]; }
    CFixedPoint GetMilitary(int iIndex) const { return _aMilitary[static_cast<std::size_t>(iIndex)]; }
    CFixedPoint GetDiplomacy(int iIndex) const { return _aDiplomacy[static_cast<std::size_t>(iIndex)]; }
    CFixedPoint GetCountry(int iIndex) const { return _aCountry[static_cast<std::size_t>(iIndex)]; }

    // A number's text as a list entry takes it.
    static CFixedPoint ConvertNumber(const CString& sText);

private:
    // The block just opened by the statement, position by position into the list.
    void ReadList(CPersistentReader& reader, std::vector<CFixedPoint>& aList);

    std::vector<CFixedPoint> _aEconomy;     // economy
    std::vector<CFixedPoint> _aMilitary;    // military
    std::vector<CFixedPoint> _aDiplomacy;   // diplomacy
    std::vector<CFixedPoint> _aCountry;     // country
};

// Made on first use with the defaults; deleted at program exit.
CDefines* GetDefines();
void ReleaseDefines();
