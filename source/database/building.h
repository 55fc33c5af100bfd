// CBuilding: a building type of buildings.txt: a modifier set for the province that has it,
// with its cost, construction time, the types it requires and those that exclude it, the
// capital-only and port-only placement flags, the manufactory flag (onmap) with the goods a
// manufactory is tied to, and whether ordering it asks for confirmation.
//
// References are read as names and resolved later: requirements by the building loader,
// manufactory goods by the trade goods loader (the goods file is read after this one).
// Names that resolve to nothing, and a type naming itself, are dropped.
#pragma once

#include "database/modifierholder.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CTradeGoods;

class CBuilding : public CModifierHolder
{
public:
    // Registers the tag as a script keyword.
    CBuilding(const CString& sTag, int iId);
    ~CBuilding() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    CString GetName() const override;
    // For a manufactory its income line first, then the modifiers' own text.
    CString GetEffectText() const override;
    // The localised text of the tag followed by "_short".
    virtual CString GetDesc() const;
    virtual bool IsValid() const;

    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    CFixedPoint GetCost() const { return _fCost; }
    int GetTime() const { return _iTime; }
    bool IsCapitalOnly() const { return _bCapitalOnly; }
    bool NeedsPort() const { return _bPortOnly; }
    bool IsOnMap() const { return _bManufactory; }
    bool IsManufactory() const { return _bManufactory; }
    bool NeedsConfirm() const { return _bNeedsConfirm; }
    const CList<CBuilding*>& GetPrerequisites() const { return _prerequisites; }
    const CList<CBuilding*>& GetExclusions() const { return _exclusions; }
    const CList<CTradeGoods*>& GetManufactoryGoods() const { return _manufactoryGoods; }
    bool ProducesGoods(const CTradeGoods* pGoods) const;
    // The fort_level modifier exceeds 0.02.
    bool IsFort() const;

    void ResetCount() { _iCount = 0; }
    void IncrementCount() { ++_iCount; }
    int GetCount() const { return _iCount; }

    // Caches the province valuation of the modifiers (for the local player's capital),
    // which the caller computes, as a float.
    void UpdateAiValue(CFixedPoint fProvinceValue);
    float GetAiValue() const { return _fAiValue; }

    // Prerequisites and exclusions from the building database; the names are freed.
    void ResolveRequirements();
    // Manufactory goods from the trade goods database; the names are freed.
    void ResolveManufactoryGoods();

private:
    std::uint32_t _iKeyword;                    // the tag as a keyword
    CString _sTag;
    int _iId;                                   // 0 for the null building
    CFixedPoint _fCost;
    int _iTime;                                 // months
    bool _bCapitalOnly;
    bool _bPortOnly;
    float _fAiValue;                            // cached province valuation
    bool _bManufactory;                         // onmap
    int _iCount;                                // provinces where it stands, this month
    CList<CBuilding*> _prerequisites;           // resolved; not owned
    std::vector<CString> _asPrerequisiteNames;  // as read, until resolved
    CList<CBuilding*> _exclusions;              // resolved; not owned
    std::vector<CString> _asExclusionNames;
    std::vector<CString> _asGoodsNames;
    CList<CTradeGoods*> _manufactoryGoods;      // resolved; not owned
    bool _bNeedsConfirm;
};

// The null building "nobuilding", id 0.
class CNullBuilding : public CBuilding
{
public:
    CNullBuilding();
    bool IsValid() const override;
};

CBuilding* GetNullBuilding();
