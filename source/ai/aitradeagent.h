// CAITradeAgent: the King's standing agent for trade. Every 2 to 4 days, while it has no
// merchant plan, it draws one centre of trade by weight: first among the centres with room
// (a level more than one below economy define 3), then among all, and failing both the
// capital's own centre. Rich centres, cheap ones, ones of its faith group where it trades
// already and its own count most; every candidate weighs 1 to 10000.
#pragma once

#include "ai/aienvoyagent.h"

class CAITradeAgent : public CAIEnvoyAgent
{
public:
    // Merchant plans, a think every 2 to 4 days.
    explicit CAITradeAgent(CAIKing* pKing);

    CString GetName() const override { return "TradeAgent"; }

    void ChooseTradeTarget() { ChooseTarget(); }
    void CollectTradeTargets();
    // -1 for a seat that is no trade target of the country (or, for a technology group below
    // 0.8, one on another continent); else the centre's worth, held to 1..10000.
    float GetTradeTargetValue(CProvince& seat) const;
    void StartMerchantPlan(CProvince* pProvince) { StartPlan(pProvince); }

    // The country may send merchants at all.
    static bool MayTrade(const CCountry& country);

protected:
    bool MayLookForTargets(const CCountry& country) const override { return MayTrade(country); }
    void CollectTargets() override { CollectTradeTargets(); }
    CAISendEnvoyPlan* MakePlan() override;

private:
    // The first two passes: every centre's seat (below the level limit only with bRoomOnly).
    void CollectPass(bool bRoomOnly);
};
