// CTradeGoods: a good of tradegoods.txt that provinces produce, and its place in the world
// market: a base price, the demand bounds, the demand that standing buildings and wars add,
// and the market state of the running game (demand, supply, the month's production), which
// the monthly market run recomputes and no save game keeps.
//
// Promises: the price is base x (2 - supply) x demand in fixed point, left to right; after a
// market run supply lies in 0.01 .. 1.75 and demand is clamped to the maximum first and then
// to the minimum, so the minimum wins when a file sets it above the maximum.
#pragma once

#include "database/datacolor.h"
#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CBuilding;

class CTradeGoods : public CPersistent
{
public:
    // Registers the tag as a script keyword.
    CTradeGoods(const CString& sTag, int iId);
    ~CTradeGoods() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const;

    // The localised texts of the tag and of the tag followed by "DESC".
    CString GetName() const;
    CString GetDesc() const;
    const CString& GetTag() const { return _sTag; }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    int GetId() const { return _iId; }
    CFixedPoint GetBasePrice() const { return _fBasePrice; }
    CFixedPoint GetMinDemand() const { return _fMinDemand; }
    CFixedPoint GetMaxDemand() const { return _fMaxDemand; }
    CFixedPoint GetWarDemand() const { return _fWarDemand; }
    bool IsGold() const { return _bGold; }
    bool IsPlantation() const { return _bPlantation; }
    const CDataColor& GetColor() const { return _color; }
    int GetBuildingDemandCount() const { return static_cast<int>(_aBuildingDemands.size()); }

    CFixedPoint GetPrice() const;
    CFixedPoint GetDemand() const { return _fDemand; }
    CFixedPoint GetSupply() const { return _fSupply; }
    CFixedPoint GetProduction() const { return _fProduction; }

    // The monthly market: production to 0; each province's output added; then supply and
    // demand recomputed from the month's production, the standing buildings and the number
    // of active wars.
    void ResetProduction() { _fProduction = 0; }
    void AddProduction(CFixedPoint fOutput) { _fProduction += fOutput; }
    void UpdateMarket(int iActiveWars);

private:
    struct SBuildingDemand
    {
        const CBuilding* _pBuilding;    // not owned
        CFixedPoint _fDemand;           // per standing building
    };

    std::uint32_t _iKeyword;                        // the tag as a keyword
    CString _sTag;
    int _iId;                                       // 0 for the null good
    CFixedPoint _fBasePrice;                        // default 1.0
    CFixedPoint _fMinDemand;                        // default 0.01
    CFixedPoint _fMaxDemand;                        // default 1.0
    bool _bGold;
    bool _bPlantation;                              // kept; no rule reads it
    std::vector<SBuildingDemand> _aBuildingDemands; // file order; a type named twice counts twice
    CFixedPoint _fWarDemand;                        // per active war
    CFixedPoint _fDemand;                           // market state: 1.0 until the first run
    CFixedPoint _fSupply;
    CFixedPoint _fProduction;
    CDataColor _color;
};

// The null good "nogoods", id 0: provinces without a good hold it; it takes part in the
// market like any other good.
class CNullTradeGoods : public CTradeGoods
{
public:
    CNullTradeGoods();
    bool IsValid() const override;
};

CTradeGoods* GetNullTradeGoods();
