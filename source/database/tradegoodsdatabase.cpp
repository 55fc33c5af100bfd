/*
 * Builds the list of goods from their script file and passes the monthly market run on to each of
 * them. Load fills one list and one tag map with the same pointers, the shared null good first,
 * and ends by letting the building types look up their goods. The single database is made on first
 * request and deleted by ReleaseTradeGoodsDatabase, called directly or from the exit handler.
 */
#include "database/tradegoodsdatabase.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/tradegoods.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CTradeGoodsDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseTradeGoodsDatabase();
    }
}

CTradeGoodsDatabase::CTradeGoodsDatabase() = default;

CTradeGoodsDatabase::~CTradeGoodsDatabase()
{
    // Index 0 is the shared null good, which is not owned here, so deletion starts at 1.
    for (std::size_t i = 1; i < _aList.size(); ++i)
        delete _aList[i];
    for (CTradeGoods* pGoods : _aRetired)
        delete pGoods;
}

void CTradeGoodsDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    // The null good stays out of the retired goods, or the destructor would delete it; begin() + 1
    // needs a list that is not empty.
    if (!_aList.empty())
        _aRetired.insert(_aRetired.end(), _aList.begin() + 1, _aList.end());
    _aList.clear();
    CTradeGoods* pNull = GetNullTradeGoods();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        // The count is taken before the push, so id and index agree: with just the null good
        // listed, the first good gets id 1.
        CTradeGoods* pGoods = new CTradeGoods(reader.GetKey().GetText(), GetCount());
        _map.Insert(pGoods);
        _aList.push_back(pGoods);
        ReadDatabaseBlock(reader, *pGoods);
    }
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "TradeGoods #" << i << " tag = " << _aList[i]->GetTag() << " name = " << _aList[i]->GetName()
            << " base_price = " << CString(_aList[i]->GetBasePrice()) << std::endl;
    }
    // This waits until the whole file is read, since a building may name a good from any place in
    // it.
    for (CBuilding* pBuilding : GetBuildingDatabase()->GetList())
        pBuilding->ResolveManufactoryGoods();
}

CTradeGoods* CTradeGoodsDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

void CTradeGoodsDatabase::ResetProductions()
{
    for (CTradeGoods* pGoods : _aList)
        pGoods->ResetProduction();
}

void CTradeGoodsDatabase::UpdateMarkets(int iActiveWars)
{
    for (CTradeGoods* pGoods : _aList)
        pGoods->UpdateMarket(iActiveWars);
}

CTradeGoodsDatabase* GetTradeGoodsDatabase()
{
    if (!s_pDatabase)
    {
        static bool s_bRegistered = false;
        if (!s_bRegistered)
        {
            std::atexit(ReleaseAtExit);
            s_bRegistered = true;
        }
        s_pDatabase = new CTradeGoodsDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseTradeGoodsDatabase()
{
    // With the flag cleared, the exit handler has nothing left to release.
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
