#include "database/tradegoods.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/databasekey.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/keywordindex.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <ostream>

CTradeGoods::CTradeGoods(const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _iId(iId), _fBasePrice(1), _fMinDemand(CFixedPoint::FromRaw(10)),
      _fMaxDemand(1), _bGold(false), _bPlantation(false), _fWarDemand(0), _fDemand(1), _fSupply(1), _fProduction(0)
{
}

CTradeGoods::~CTradeGoods() = default;

void CTradeGoods::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    if (IsDatabaseKey(reader, "base_price"))
        reader.ReadFixedPoint(_fBasePrice);
    else if (IsDatabaseKey(reader, "min_demand"))
        reader.ReadFixedPoint(_fMinDemand);
    else if (IsDatabaseKey(reader, "max_demand"))
        reader.ReadFixedPoint(_fMaxDemand);
    else if (IsDatabaseKey(reader, "war"))
        reader.ReadFixedPoint(_fWarDemand);
    else if (IsDatabaseKey(reader, "goldtype"))
        _bGold = IsYesValue(reader);
    else if (IsDatabaseKey(reader, "plantation"))
        _bPlantation = IsYesValue(reader);
    else if (IsDatabaseKey(reader, "color"))
        _color.Read(reader);
    else if (const CBuilding* pBuilding = GetBuildingDatabase()->Find(reader.GetKey().GetText()))
    {
        CFixedPoint fDemand;
        reader.ReadFixedPoint(fDemand);
        _aBuildingDemands.push_back({pBuilding, fDemand});
    }
    else
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "unknown trade-goods command '" << reader.GetKey().GetText()
                                                    << "' in file " << reader.GetFileName() << std::endl;
        reader.SkipValue();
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

CFixedPoint CTradeGoods::GetPrice() const
{
    const CFixedPoint fFactor = _fBasePrice * (CFixedPoint(2) - _fSupply);
    return fFactor * _fDemand;
}

void CTradeGoods::UpdateMarket(int iActiveWars)
{
    _fSupply = _fProduction * CFixedPoint::FromRaw(10);
    if (_fSupply > CFixedPoint::FromRaw(1750))
        _fSupply = CFixedPoint::FromRaw(1750);
    if (_fSupply < CFixedPoint::FromRaw(10))
        _fSupply = CFixedPoint::FromRaw(10);

    _fDemand = _fMinDemand;
    for (const SBuildingDemand& entry : _aBuildingDemands)
        _fDemand = _fDemand + entry._fDemand * CFixedPoint(entry._pBuilding->GetCount());
    _fDemand = _fDemand + _fWarDemand * CFixedPoint(iActiveWars);

    if (_fDemand > _fMaxDemand)
        _fDemand = _fMaxDemand;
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
    static CNullTradeGoods* s_pNull = new CNullTradeGoods;
    return s_pNull;
}
