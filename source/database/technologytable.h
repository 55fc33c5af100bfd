// CTechnologyTable: one ladder of technology levels, numbered from 0, and the two modifier
// kinds that belong to it (money invested in it each month, and its research cost). It
// reads its levels from a block of technology statements, inline in technology.txt or from
// its own file.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CTechnologyLevel;

class CTechnologyTable : public CPersistent
{
public:
    CTechnologyTable(const CString& sTag, int iId);
    ~CTechnologyTable() override;

    // technology: a new level with the next id; every other key is skipped silently.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The localised text of the tag.
    virtual CString GetName() const;
    // The localised text of the tag followed by "_short".
    CString GetShortName() const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    // No bounds check.
    CTechnologyLevel* GetLevel(int iLevel) const { return _apLevels[static_cast<std::size_t>(iLevel)]; }
    int GetLevelCount() const { return static_cast<int>(_apLevels.size()); }
    // iLevel within 0 .. the level count - 1 (0 for a table without levels).
    int ClampLevel(int iLevel) const;
    int GetInvestmentModifierKind() const { return _iInvestmentKind; }
    int GetCostModifierKind() const { return _iCostModifierKind; }
    void SetModifierKinds(int iInvestmentKind, int iCostModifierKind);
    // Sizes every level's building and government flags to the databases.
    void SizeLevelFlags();

private:
    std::vector<CTechnologyLevel*> _apLevels;   // owned; index = level id
    CString _sTag;                              // key in technology.txt
    int _iId;                                   // from 0; indexes a country's per-table values
    std::uint32_t _iKeyword;                    // the tag as a keyword
    int _iInvestmentKind;                       // tag + "_investment"
    int _iCostModifierKind;                     // tag + "_cost_modifier"
};
