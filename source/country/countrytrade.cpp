// The country's side of the centres of trade: what a merchant costs and how long it travels,
// its chances of a place or of pushing a rival out, the rival it would push, whether the
// country may trade in a centre and send a merchant there, the reason text of the centre
// panel, and the merchants a new game places.
#include "country/country.h"

#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/defines.h"
#include "database/technologystate.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "map/provincetemplate.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <cstdio>

namespace
{
    // Answers whether, at what price and with what chance a country's merchant can go to a centre
    // of trade, and sets the merchants a country starts with. CanTradeInCenter holds the standing
    // rules, and CanSendMerchant adds those of the moment: money, envoys and merchants on the way.
    // GetSendMerchantText walks through similar conditions in an order of its own to find one
    // reason to show. Most tests compare the country's own level in the centre with its monopoly
    // level, and without the monopoly technology the country stops one level short of that.
    constexpr int RANDOM_CENTERS_OF_TRADE = 4;
    constexpr int MERCHANT_COST_DEFINE = 13;
    constexpr int TRAVEL_DAYS_DEFINE = 14;
    constexpr int PLACEMENT_CHANCE_DEFINE = 15;
    constexpr int COMPETE_CHANCE_DEFINE = 16;
    constexpr int ENVOY_MERCHANT = 1;
    constexpr int LEAST_TRAVEL_DAYS = 14;
    constexpr int MOST_TRAVEL_DAYS = 90;
    constexpr int OWNER_STARTING_MERCHANTS = 3;
    constexpr int LARGE_COUNTRY_CITIES = 3;

    // A chance of 0..1 as the percent of 1..99 that the draws compare with.
    CFixedPoint Percent(CFixedPoint fChance)
    {
        // Raw values are thousandths, so 10 is 0.01 and 990 is 0.99. A chance of 1.2 becomes 99
        // and one of -0.3 becomes 1: modifiers never make a draw certain or hopeless.
        return std::clamp(fChance, CFixedPoint::FromRaw(10), CFixedPoint::FromRaw(990)) * CFixedPoint(100);
    }

    // Without a capital the comparison is with no continent at all, so a province that has a
    // continent counts as lying on another one.
    bool OnOtherContinent(const CProvince& province, const CProvince* pCapital)
    {
        return province.GetContinent() != (pCapital != nullptr ? pCapital->GetContinent() : nullptr);
    }

    const CCultureGroup* GroupOf(const CCulture* pCulture) { return pCulture != nullptr ? pCulture->GetGroup() : nullptr; }
}

// The factors multiply, so their effects build on each other. With a base of 10, no modifiers and
// a foreign centre on another continent the cost is 10 * 1.25 * 2.25 = 28.125, and twice that if
// the seat is tropical. A centre without a province costs the bare base.
CFixedPoint CCountry::GetMerchantCost(const CCenterOfTrade& center) const
{
    CFixedPoint fCost = GetDefines()->GetEconomy(MERCHANT_COST_DEFINE);
    const CProvince* pSeat = center.GetProvince();
    if (pSeat == nullptr)
        return fCost;
    if (pSeat->GetTemplate() != nullptr && pSeat->GetTemplate()->_bTropical)
        fCost *= CFixedPoint(2);
    // The modifier can lower the price to a tenth at most. One of -0.95 would leave 0.05 and is
    // raised to 0.1, so the cost cannot reach zero or turn negative.
    fCost *= std::max(CFixedPoint(1) + GetModifier(_KEYWORD_MERCHANT_COST_), CFixedPoint::FromRaw(100));
    // War is judged by who controls the seat and the foreign surcharge by who owns it, so an
    // occupied centre can differ in the two.
    if (IsAtWarWith(pSeat->GetControllerTag()))
        fCost *= CFixedPoint::FromRaw(1330);
    if (pSeat->GetOwnerTag().GetIndex() != _tag.GetIndex())
        fCost *= CFixedPoint::FromRaw(1250);
    if (OnOtherContinent(*pSeat, GetCapitalProvince()))
        fCost *= CFixedPoint::FromRaw(2250);
    return fCost;
}

// One day is added and the result is held between 14 and 90: a product of 5 gives 6 and so 14
// days, one of 120 gives 121 and so 90. A centre without a province counts as distance 0.
int CCountry::GetMerchantTravelTime(const CCenterOfTrade& center) const
{
    const CProvince* pSeat = center.GetProvince();
    const CFixedPoint fDistance = pSeat != nullptr ? GetDistanceToProvince(*pSeat) : CFixedPoint(0);
    const int iDays = (fDistance * GetDefines()->GetEconomy(TRAVEL_DAYS_DEFINE)).ToInt() + 1;
    return std::clamp(iDays, LEAST_TRAVEL_DAYS, MOST_TRAVEL_DAYS);
}

CFixedPoint CCountry::GetMerchantPlacementChance(const CCenterOfTrade& center) const
{
    const CCotMerchants* pOwn = center.GetMerchants(_tag);
    // This plain zero goes around the lower limit of one percent in Percent, since the last step
    // to a monopoly is closed without the technology. At a monopoly level of 6 that is from level
    // 5 on.
    if (!_pTechnology->HasMonopoly() && pOwn != nullptr && pOwn->GetLevel() >= GetMonopolyLevel() - 1)
        return CFixedPoint(0);
    return Percent(GetDefines()->GetEconomy(PLACEMENT_CHANCE_DEFINE) + GetModifier(_KEYWORD_MERCHANT_PLACEMENT_CHANCE_));
}

// Scores each rival with a merchant in place and returns the highest, or null. The method is const
// but has an effect: it takes one random draw for each rival that passes the first tests, so an
// extra call shifts the draws that follow.
CCountry* CCountry::ChooseMerchantRival(const CCenterOfTrade& center) const
{
    // Starting from 0 means that a rival with a score of 0 or less is never chosen, even if it is
    // the only one.
    int iBest = 0;
    CCountry* pChosen = nullptr;
    for (const std::unique_ptr<CCotMerchants>& pMerchants : center.GetMerchantList())
    {
        if (pMerchants->GetLevel() < 1)
            continue;
        CCountry* pOther = PeekCountry(pMerchants->GetTag());
        if (pOther == nullptr)
            continue;
        const CRelation* pTheirs = pOther->GetRelation(_tag);
        if (pOther == this || (pTheirs != nullptr && pTheirs->HasTradeAgreement()))
            continue;
        // The draw adds 5 to 24. With a draw of 12 and a compete chance of 40 a rival has 17 + 40
        // = 57; a war makes it 67, and a prestige of 1 takes it down to 47.
        int iScore = GetRandom(RANDOM_CENTERS_OF_TRADE) % 20 + 5;
        iScore += GetMerchantCompeteChance(center, *pOther).ToInt();
        if (pMerchants->GetLevel() >= GetMonopolyLevel())
            iScore += 50;
        if (pTheirs != nullptr)
        {
            if (pTheirs->HasCasusBelli())
                iScore += 5;
            if (pTheirs->IsAtWar())
                iScore += 10;
            if (pTheirs->HasSubjectAgreement())
                iScore -= 2;
            if (pTheirs->HasAlliance())
                iScore -= 2;
            if (pTheirs->HasRoyalMarriage())
                iScore -= 2;
            if (pTheirs->IsTradeRefused())
                iScore += 50;
        }
        const CRelation* pOurs = GetRelation(pOther->GetTag());
        // A refusal to trade counts 50 on each side, so a pair that refuse each other add 100 and
        // outweigh most other reasons.
        if (pOurs != nullptr && pOurs->IsTradeRefused())
            iScore += 50;
        iScore -= 20 * pOther->GetPrestige().ToInt();
        if (iScore > iBest)
        {
            iBest = iScore;
            pChosen = pOther;
        }
    }
    return pChosen;
}

// The rival's general modifier is set against this country's own, so equal ones cancel out. This
// country's modifier for foreign centres counts only where it does not own the seat.
CFixedPoint CCountry::GetMerchantCompeteChance(const CCenterOfTrade& center, const CCountry& rival) const
{
    CFixedPoint fChance = GetDefines()->GetEconomy(COMPETE_CHANCE_DEFINE) + GetModifier(_KEYWORD_MERCHANT_COMPETE_CHANCE_)
                          - rival.GetModifier(_KEYWORD_MERCHANT_COMPETE_CHANCE_);
    const CProvince* pSeat = center.GetProvince();
    if (pSeat == nullptr || pSeat->GetOwnerTag().GetIndex() != _tag.GetIndex())
        fChance += GetModifier(_KEYWORD_FOREIGN_MERCHANT_COMPETE_CHANCE_);
    if (&rival != this)
        fChance -= rival.GetModifier(_KEYWORD_FOREIGN_MERCHANT_COMPETE_CHANCE_);
    return Percent(fChance);
}

// A centre is full when all its places are taken, or when its level is above this country's
// monopoly level and a monopoly is held there.
bool CCountry::IsCenterOfTradeFull(const CCenterOfTrade& center) const
{
    if (center.GetLevel() == GetMerchantPlaces())
        return true;
    if (center.GetLevel() > GetMonopolyLevel())
        return center.HasMonopoly();
    return false;
}

bool CCountry::MustCompeteForPlace(const CCenterOfTrade& center) const
{
    // The rival is chosen first, so its draws are spent whether the centre is full or not.
    const bool bRival = ChooseMerchantRival(center) != nullptr;
    return bRival && IsCenterOfTradeFull(center);
}

bool CCountry::CanTradeInCenter(const CProvince& province) const
{
    const CCenterOfTrade* pCenter = province.GetCenterOfTrade();
    if (pCenter == nullptr || !pCenter->IsValid())
        return false;
    if (!province.IsDiscoveredBy(_tag))
        return false;
    if (OnOtherContinent(province, GetCapitalProvince()) && GetConnectedPortCount() < 1)
        return false;
    // The controller decides on access, not the owner. A seat without a controller, or a
    // controller without a relation record, refuses nobody.
    const CCountry* pController = province.GetControllerTag().NamesCountry() ? PeekCountry(province.GetControllerTag()) : nullptr;
    const CRelation* pRelation = pController != nullptr ? pController->GetRelation(_tag) : nullptr;
    if (pRelation != nullptr && pRelation->IsTradeRefused())
        return false;
    const int iLevel = pCenter->GetMerchants(_tag) != nullptr ? pCenter->GetMerchants(_tag)->GetLevel() : 0;
    const int iMonopoly = GetMonopolyLevel();
    if (!_pTechnology->HasMonopoly() && iLevel >= iMonopoly - 1)
        return false;
    // The country holds its monopoly and the centre's level is no higher than its own, so there is
    // nothing left to win.
    if (pCenter->GetLevel() <= iLevel && iLevel >= iMonopoly)
        return false;
    // A full centre is still open to trade, because a merchant can push a rival out. Otherwise the
    // country may go on only below its monopoly level: at 6, a level of 5 passes and 6 does not.
    if (IsCenterOfTradeFull(*pCenter))
        return true;
    return iLevel < iMonopoly;
}

bool CCountry::CanSendMerchant(const CCenterOfTrade& center) const
{
    if (!_pTechnology->AllowsMerchants() || center.GetProvince() == nullptr || !CanTradeInCenter(*center.GetProvince()))
        return false;
    const CCotMerchants* pOwn = center.GetMerchants(_tag);
    const int iEnRoute = pOwn != nullptr ? pOwn->GetEnRouteCount() : 0;
    const int iLevel = pOwn != nullptr ? pOwn->GetLevel() : 0;
    const int iMonopoly = GetMonopolyLevel();
    // Merchants on the way are limited too, so a country cannot send more than a monopoly's worth
    // before the first arrive. A treasury equal to the cost is enough, but part of an envoy is
    // not.
    if (iEnRoute >= iMonopoly || GetMerchantCost(center) > _fTreasury || GetEnvoys(ENVOY_MERCHANT) < CFixedPoint(1))
        return false;
    if (IsCenterOfTradeFull(center) || !center.HasMonopoly())
        return true;
    if (center.GetLevel() == GetMerchantPlaces())
        return false;
    // Where a monopoly stands, those on the way count with those in place. At a monopoly level of
    // 6, two placed and two on the way give 4 < 5 and allow another; after that the sum is 5 and
    // the answer is no.
    return iEnRoute + iLevel < iMonopoly - 1;
}

// Returns the first reason that applies, so the order of the tests decides what the player reads.
// An empty string means that none was found.
CString CCountry::GetSendMerchantText(const CCenterOfTrade& center) const
{
    const CProvince* pSeat = center.GetProvince();
    const CCotMerchants* pOwn = center.GetMerchants(_tag);
    const int iEnRoute = pOwn != nullptr ? pOwn->GetEnRouteCount() : 0;
    const int iLevel = pOwn != nullptr ? pOwn->GetLevel() : 0;
    const int iMonopoly = GetMonopolyLevel();
    if (!_pTechnology->AllowsMerchants())
        return GetMessageText("COTNOTECH");
    if (!center.IsValid() || pSeat == nullptr)
        return GetMessageText("COTINVALID");
    if (!pSeat->IsDiscoveredBy(_tag))
        return GetMessageText("COTDISCOVER");
    if (!_pTechnology->HasMonopoly() && iLevel >= iMonopoly - 1)
        return GetMessageText("COTNOMONOPOLY");
    if (center.GetLevel() <= iLevel && iLevel >= iMonopoly)
        return GetMessageText("COTMONOPOLY");
    // This text is not a refusal, as CanSendMerchant lets merchants into a full centre. It comes
    // before the tests of cost and envoys, which are then not reported.
    if (IsCenterOfTradeFull(center))
        return GetMessageText("COTCOMPETE");
    if (iEnRoute >= iMonopoly)
        return GetMessageText("COTENROUTE");
    const CFixedPoint fCost = GetMerchantCost(center);
    if (fCost > _fTreasury)
    {
        char acCost[32];
        std::snprintf(acCost, sizeof(acCost), "%.2f", fCost.ToDouble());
        CText text = CTextRequest(__FILE__, __LINE__).GetText("COTMONEY");
        text.SetArgument("VALUE", CString(acCost));
        return text.GetString(GetQevSettings().GetLanguage());
    }
    if (GetEnvoys(ENVOY_MERCHANT) < CFixedPoint(1))
        return GetMessageText("COTNOMERCHANT");
    if (center.HasMonopoly() && (center.GetLevel() == GetMerchantPlaces() || iEnRoute + iLevel >= iMonopoly - 1))
        return GetMessageText("COTMONOPOLY");
    if (OnOtherContinent(*pSeat, GetCapitalProvince()) && GetConnectedPortCount() < 1)
        return GetMessageText("NOPORTOTHERCONTINENT");
    return CString();
}

void CCountry::PlaceStartingMerchants()
{
    CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    // A negative modifier counts as no merchants, so the limits taken from it below cannot fall
    // under zero.
    const int iYearly = std::max(GetModifier(_KEYWORD_MERCHANTS_).ToInt(), 0);
    const bool bLarge = GetCityCount() > LARGE_COUNTRY_CITIES;
    const bool bOwnsCenter = GetCenterOfTradeCount() > 0;
    const CCultureGroup* pOwnGroup = GroupOf(_pPrimaryCulture);
    const int iMonopoly = GetMonopolyLevel();
    const int iCap = _pTechnology->HasMonopoly() ? iMonopoly : iMonopoly - 1;
    for (CCenterOfTrade* pCenter : pState->GetCotManager().GetCenters())
    {
        const CProvince* pSeat = pCenter->GetProvince();
        if (!pSeat->IsDiscoveredBy(_tag))
            continue;
        const bool bSameGroup = pOwnGroup != nullptr && GroupOf(pSeat->GetCulture()) == pOwnGroup;
        int iCount = 0;
        // The owner of the seat starts with at least 3 merchants. Elsewhere the yearly number is
        // an upper limit: a large country gets up to 2 in its own culture group if it owns a
        // centre, or 1 with a neighbour, and a small one up to 1 in its group if it owns none.
        if (pSeat->GetOwnerTag().GetIndex() == _tag.GetIndex())
            iCount = std::max(iYearly, OWNER_STARTING_MERCHANTS);
        else if (bLarge)
        {
            if (bSameGroup)
                iCount = bOwnsCenter ? 2 : 0;
            else
            {
                const CCountry* pOwner = pSeat->GetOwnerTag().NamesCountry() ? PeekCountry(pSeat->GetOwnerTag()) : nullptr;
                iCount = pOwner != nullptr && pOwner->IsNeighbour(_tag) ? 1 : 0;
            }
            iCount = std::min(iCount, iYearly);
        }
        else
            iCount = bSameGroup && !bOwnsCenter ? std::min(iYearly, 1) : 0;
        // The same limit as in play: without the monopoly technology a country starts at most one
        // level below its monopoly.
        iCount = std::min(iCount, iCap);
        if (iCount <= 0)
            continue;
        // Cuts the number to the places left. With 20 places and a level of 18, a count of 3
        // becomes 2; at a level of 20 it becomes 0 and the centre is passed over.
        if (pCenter->GetLevel() + iCount >= GetMerchantPlaces())
            iCount = GetMerchantPlaces() - pCenter->GetLevel();
        if (iCount <= 0)
            continue;
        pCenter->GetMerchants(_tag)->SetLevel(iCount);
        // The level is worked out again at once, because the next country to be placed reads it to
        // see how many places are left.
        pCenter->RecalcLevel();
    }
}

void CCountry::LeaveCentersOfTrade()
{
    CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    for (CCenterOfTrade* pCenter : pState->GetCotManager().GetCenters())
    {
        // Both the merchants in place and those on the way are cleared, or one sent earlier would
        // still be counted as travelling for a country that has left.
        if (CCotMerchants* pOwn = pCenter->GetMerchants(_tag))
        {
            pOwn->SetLevel(0);
            pOwn->ClearEnRoute();
        }
    }
}
