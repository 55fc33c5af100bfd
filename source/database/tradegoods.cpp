/*
 * Reads a trade good's definition and works out its price from supply and demand. UpdateMarket
 * turns production, building counts and active wars into the two stored factors, and GetPrice only
 * multiplies them, so a price is as fresh as the last update. Before the first update both factors
 * are 1 and the price equals the base price.
 */
#include "database/tradegoods.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <ostream>

CTradeGoods::CTradeGoods(const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _iId(iId), _fBasePrice(1), _fMinDemand(CFixedPoint::FromRaw(10)),
      _fMaxDemand(1), _bGold(false), _bPlantation(false), _fWarDemand(0), _fDemand(1), _fSupply(1), _fProduction(0)
{
}

CTradeGoods::~CTradeGoods() = default;

void CTradeGoods::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_BASE_PRICE_:
        reader.ReadFixedPoint(_fBasePrice);
        break;
    case _KEYWORD_MIN_DEMAND_:
        reader.ReadFixedPoint(_fMinDemand);
        break;
    case _KEYWORD_MAX_DEMAND_:
        reader.ReadFixedPoint(_fMaxDemand);
        break;
    case _KEYWORD_WAR_:
        reader.ReadFixedPoint(_fWarDemand);
        break;
    case _KEYWORD_GOLDTYPE_:
        _bGold = IsYesValue(reader);
        break;
    case _KEYWORD_PLANTATION_:
        _bPlantation = IsYesValue(reader);
        break;
    case _KEYWORD_COLOR_:
        _color.Read(reader);
        break;
    default:
        // A key that is no fixed keyword is tried as a building tag, so the building database must
        // be loaded before the goods are read.
        if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(reader.GetKey().GetText()))
        {
            CFixedPoint fDemand;
            reader.ReadFixedPoint(fDemand);
            // Entries are appended without a search, so a building named twice counts twice in the
            // demand.
            _aBuildingDemands.push_back({pBuilding, fDemand});
        }
        else
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "unknown trade-goods command '" << reader.GetKey().GetText()
                                                        << "' in file " << reader.GetFileName() << std::endl;
            reader.SkipValue();
        }
        break;
    }
}

bool CTradeGoods::IsValid() const
{
    return true;
}

CString CTradeGoods::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CTradeGoods::GetDesc() const
{
    return GetDatabaseText(_sTag + "DESC", __FILE__, __LINE__);
}

// Supply lowers the price and demand raises it: base price 10, supply 1.5 and demand 1.2 give 10 *
// 0.5 * 1.2 = 6. After an update supply is at most 1.75, so the supply part never falls below a
// quarter of the base price.
CFixedPoint CTradeGoods::GetPrice() const
{
    const CFixedPoint fFactor = _fBasePrice * (CFixedPoint(2) - _fSupply);
    return fFactor * _fDemand;
}

void CTradeGoods::UpdateMarket(int iActiveWars)
{
    // Each unit of production adds 0.01: 150 units give a supply of 1.5, and from 175 on it stays
    // at 1.75.
    _fSupply = _fProduction * CFixedPoint::FromRaw(10);
    if (_fSupply > CFixedPoint::FromRaw(1750))
        _fSupply = CFixedPoint::FromRaw(1750);
    if (_fSupply < CFixedPoint::FromRaw(10))
        _fSupply = CFixedPoint::FromRaw(10);

    // Demand is rebuilt from its minimum on each update, so nothing carries over from the one
    // before.
    _fDemand = _fMinDemand;
    for (const SBuildingDemand& entry : _aBuildingDemands)
        _fDemand = _fDemand + entry._fDemand * CFixedPoint(entry._pBuilding->GetCount());
    _fDemand = _fDemand + _fWarDemand * CFixedPoint(iActiveWars);

    if (_fDemand > _fMaxDemand)
        _fDemand = _fMaxDemand;
    // Tested last, so the minimum wins if the data sets it above the maximum.
    if (_fDemand < _fMinDemand)
        _fDemand = _fMinDemand;
}

CNullTradeGoods::CNullTradeGoods() : CTradeGoods("nogoods", 0) {}

bool CNullTradeGoods::IsValid() const
{
    return false;
}

CTradeGoods* GetNullTradeGoods()
{
    // Made on the first call and never deleted, so pointers to it stay good until the program
    // ends.
    static CNullTradeGoods* s_pNull = new CNullTradeGoods;
    return s_pNull;
}
