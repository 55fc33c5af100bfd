// CTradeGoodsDatabase: the goods of tradegoods.txt, by tag and in file order, the null good
// at index 0 and ids from 1. Loading also completes the buildings' manufactory goods, which
// the buildings file (read before this one) can only name.
//
// Load empties the database first; goods of an earlier load stay alive until release.
#pragma once

#include "database/tagmap.h"

#include <vector>

class CPersistentReader;
class CTradeGoods;

class CTradeGoodsDatabase
{
public:
    CTradeGoodsDatabase();
    ~CTradeGoodsDatabase();
    CTradeGoodsDatabase(const CTradeGoodsDatabase&) = delete;
    CTradeGoodsDatabase& operator=(const CTradeGoodsDatabase&) = delete;

    // Reads the whole file, dumps on the "Setup" channel, resolves the manufactory goods of
    // every building type.
    void Load(CPersistentReader& reader);
    // Exact tag; null when none has it. Of two with one tag, the later.
    CTradeGoods* Find(const CString& sTag) const;
    // No bounds check.
    CTradeGoods* Get(int iIndex) const { return _aList[static_cast<std::size_t>(iIndex)]; }
    int GetCount() const { return static_cast<int>(_aList.size()); }
    const std::vector<CTradeGoods*>& GetList() const { return _aList; }

    // The two ends of the monthly market, over every good (the null good included).
    void ResetProductions();
    void UpdateMarkets(int iActiveWars);

private:
    CTagMap<CTradeGoods> _map;              // by tag
    std::vector<CTradeGoods*> _aList;       // index = id; owned from index 1
    std::vector<CTradeGoods*> _aRetired;    // of earlier loads; owned
};

CTradeGoodsDatabase* GetTradeGoodsDatabase();
void ReleaseTradeGoodsDatabase();
