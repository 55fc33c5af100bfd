/*
 * Keeps each country's merchants in one trade centre and pays out what its provinces yield. Update
 * is the daily part: it hands each merchant who is due to Arrive, which places him, sets him
 * against a rival or loses him. DistributeIncome is the monthly part and books income for each
 * province and each country with merchants. Both rely on _apMerchants following the database
 * order, since a tag's index finds its entry. _iLevel and _fValue are stored sums that do not
 * follow a single change; RecalcLevel and RecalcValue build them anew.
 */
#include "province/centeroftrade.h"

#include "gamestate/savevalue.h"

#include "country/country.h"
#include "country/countryledger.h"
#include "country/datestatement.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/tradegoods.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "map/map.h"
#include "province/province.h"
#include "province/selection.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace
{
    constexpr int RANDOM_CENTERS_OF_TRADE = 4;
    // This and the next two are positions in the defines' economy values, so they have to match
    // the order there.
    constexpr int ARRIVAL_STAGNATION_DEFINE = 1;
    constexpr int MONOPOLY_DEFINE = 2;
    constexpr int PLACES_DEFINE = 3;
    constexpr int RIVAL_RELATION_LOSS = 5;

    // The country of a real tag (not the null tag, not "XXX"), or null.
    CCountry* RealCountry(const CCountryTag& tag)
    {
        return tag.NamesCountry() ? PeekCountry(tag) : nullptr;
    }

    CCountry* LocalPlayer()
    {
        const CGameState* pState = PeekGameState();
        return pState != nullptr ? RealCountry(pState->GetPlayerTag()) : nullptr;
    }

    bool IsLocalPlayer(const CCountry& country)
    {
        const CGameState* pState = PeekGameState();
        // The tag must name a country before the indices are compared, or a null player tag could
        // match a country without a real tag.
        return pState != nullptr && country.GetTag().NamesCountry() && pState->GetPlayerTag().GetIndex() == country.GetTag().GetIndex();
    }

    CString TwoDecimals(CFixedPoint fValue)
    {
        char acText[32];
        std::snprintf(acText, sizeof(acText), "%.2f", fValue.ToDouble());
        return acText;
    }
}

// Reads through GetDefines() unchecked; the HandleToken methods, which allow for missing defines,
// test the pointer before they call this.
int GetMonopolyLevel() { return GetDefines()->GetEconomy(MONOPOLY_DEFINE).ToInt(); }

int GetMerchantPlaces() { return GetDefines()->GetEconomy(PLACES_DEFINE).ToInt(); }

CFixedPoint GetMerchantPlacesDivisor()
{
    const CFixedPoint fPlaces = GetDefines()->GetEconomy(PLACES_DEFINE);
    // A define of 0 places becomes 1, as GetMerchantIncome divides by this.
    return fPlaces == CFixedPoint(0) ? CFixedPoint(1) : fPlaces;
}

// ---- a merchant on the way

void CCotEnRoute::WriteMembers(CPersistentWriter& writer) const { WriteDateStatement(writer, _KEYWORD_DATE_, _arrival); }

void CCotEnRoute::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_DATE_)
        ReadDateValue(reader, _arrival);
    else
        CPersistent::HandleToken(reader, iKey);
}

// ---- one country's merchants

CCotMerchants::CCotMerchants(const CCountryTag& tag, std::int64_t* piFirstArrival) : _tag(tag), _piFirstArrival(piFirstArrival) {}

// The list holds plain pointers that this entry owns; MoveEnRouteTo is the way to hand them on.
CCotMerchants::~CCotMerchants() { _enRoute.DeleteAll(); }

void CCotMerchants::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_LEVEL_, _iLevel);
    writer.WriteFixedPoint(_KEYWORD_VALUE_, _fShare);
    // One block for each merchant under the same key; HandleToken appends each block it meets, so
    // the order survives.
    for (const CCotEnRoute* pMerchant : _enRoute)
        writer.WriteObject(_KEYWORD_ENROUTE_, *pMerchant);
}

void CCotMerchants::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LEVEL_:
    {
        // A country keeps at most a monopoly's merchants in a centre.
        std::int32_t iValue = _iLevel;
        // The upper bound is the monopoly level, or the largest int while the defines are not
        // loaded.
        ReadSaveInt(reader, iValue, 0, GetDefines() != nullptr ? GetMonopolyLevel() : 2147483647);
        _iLevel = iValue;
        break;
    }
    case _KEYWORD_VALUE_: reader.ReadFixedPoint(_fShare); break;
    case _KEYWORD_ENROUTE_:
    {
        CCotEnRoute* pMerchant = new CCotEnRoute();
        reader.ReadObject(*pMerchant);
        _enRoute.AddTail(pMerchant);
        // Only after ReadObject, because the date is not known before.
        NoteArrival(pMerchant->GetArrival());
        break;
    }
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}

void CCotMerchants::AddEnRoute(const CDate& arrival)
{
    _enRoute.AddTail(new CCotEnRoute(arrival));
    NoteArrival(arrival);
}

// Lowers the centre's shared first arrival and never raises it: after days 120 and 95 it holds 95.
// It may therefore be too early once merchants are cleared or moved away, which costs Update one
// needless walk, but it must not be too late, or Update would pass over a merchant who is due.
void CCotMerchants::NoteArrival(const CDate& arrival)
{
    if (_piFirstArrival != nullptr)
        *_piFirstArrival = std::min(*_piFirstArrival, arrival.GetTotalDays());
}

void CCotMerchants::ClearEnRoute() { _enRoute.DeleteAll(); }

void CCotMerchants::MoveEnRouteTo(CCotMerchants& other)
{
    for (CCotEnRoute* pMerchant : _enRoute)
    {
        other._enRoute.AddTail(pMerchant);
        // The other entry may belong to another centre, whose first arrival has to learn of these
        // merchants.
        other.NoteArrival(pMerchant->GetArrival());
    }
    // Clear and not DeleteAll: the merchants now belong to the other entry.
    _enRoute.Clear();
}

// Decides what WriteMembers saves: a country with neither a placed merchant nor one on the way
// leaves no block.
bool CCotMerchants::IsActive() const { return _tag.NamesCountry() && (_iLevel > 0 || !_enRoute.IsEmpty()); }

bool CCotMerchants::IsBelowMonopoly() const { return _iLevel < GetMonopolyLevel(); }

// ---- the centre

CCenterOfTrade::CCenterOfTrade(CProvince* pSeat)
    : _pSeat(pSeat), _iLevel(0), _iFirstArrival(std::numeric_limits<std::int64_t>::max())
{
    if (const CCountryDatabase* pCountries = PeekCountryDatabase())
    {
        // One entry for each tag, in database order, which GetMerchants needs. Each entry points
        // at this object's _iFirstArrival, so the centre has to stay at its address while the
        // entries live.
        for (int i = 0; i < pCountries->GetCount(); ++i)
            _apMerchants.push_back(std::make_unique<CCotMerchants>(pCountries->GetTag(i), &_iFirstArrival));
    }
}

CCenterOfTrade::~CCenterOfTrade() = default;

void CCenterOfTrade::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_LOCATION_, _pSeat != nullptr ? _pSeat->GetId() : 0);
    writer.WriteFixedPoint(_KEYWORD_STAGNATION_, _fStagnation);
    writer.WriteFixedPoint(_KEYWORD_VALUE_, _fValue);
    writer.WriteInt(_KEYWORD_LEVEL_, _iLevel);
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
    {
        if (pMerchants->IsActive())
            writer.WriteNamedObject(pMerchants->GetTag().GetText(), *pMerchants);
    }
}

void CCenterOfTrade::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    std::int32_t iValue = 0;
    switch (iKey)
    {
    case _KEYWORD_LOCATION_:
    {
        const std::vector<CProvince*>& apProvinces = GetProvinceList();
        // The saved id is a position in the province list; one outside it leaves the seat as it
        // was.
        if (reader.ReadInt(iValue) && iValue >= 0 && static_cast<std::size_t>(iValue) < apProvinces.size())
            _pSeat = apProvinces[static_cast<std::size_t>(iValue)];
        break;
    }
    case _KEYWORD_STAGNATION_: reader.ReadFixedPoint(_fStagnation); break;
    case _KEYWORD_VALUE_: reader.ReadFixedPoint(_fValue); break;
    case _KEYWORD_LEVEL_:
        // The merchants' levels summed: never below none, never past the places there are.
        ReadSaveInt(reader, _iLevel, 0, GetDefines() != nullptr ? GetMerchantPlaces() : std::numeric_limits<std::int32_t>::max());
        break;
    default:
    {
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        // Any other key is taken as a country's tag. An unknown tag, or a value that is no block,
        // is skipped so that reading goes on with the next key.
        const CCountryTag tag = pCountries != nullptr ? pCountries->FindTag(reader.GetKey().GetText()) : CCountryTag();
        CCotMerchants* pMerchants = tag.NamesCountry() ? GetMerchants(tag) : nullptr;
        if (pMerchants != nullptr && reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(*pMerchants);
        else
            reader.SkipValue();
        break;
    }
    }
}

CCotMerchants* CCenterOfTrade::GetMerchants(const CCountryTag& tag) const
{
    const int iIndex = tag.GetIndex();
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= _apMerchants.size())
        return nullptr;
    return _apMerchants[static_cast<std::size_t>(iIndex)].get();
}

// Measures each province once for a seat and keeps the raw fixed-point number under the province's
// id. The kept numbers belong to _pDistancesSeat: when the seat has changed, as a load can do, the
// first measurement for the new one empties the list, so no distance to the old seat is returned.
CFixedPoint CCenterOfTrade::GetSeatDistance(const CProvince& province) const
{
    // A negative id turns into a huge index, which fails the size test; the check on the id below
    // then keeps it out of the list.
    const std::size_t iIndex = static_cast<std::size_t>(province.GetId());
    if (_pDistancesSeat == _pSeat && iIndex < _aiSeatDistances.size() && _aiSeatDistances[iIndex] != DISTANCE_UNKNOWN)
        return CFixedPoint::FromRaw(static_cast<std::int32_t>(_aiSeatDistances[iIndex]));
    // Without a map (or a seat) there is no measurement to keep.
    if (_pSeat == nullptr || GetMapLogic() == nullptr || province.GetId() < 0)
        return _pSeat != nullptr ? province.GetDistanceTo(*_pSeat) : CFixedPoint(0);
    if (_pDistancesSeat != _pSeat)
    {
        _aiSeatDistances.clear();
        _pDistancesSeat = _pSeat;
    }
    // Grown to the whole province list at once; iIndex + 1 covers an id that lies past that list.
    if (iIndex >= _aiSeatDistances.size())
        _aiSeatDistances.resize(std::max(iIndex + 1, GetProvinceList().size()), DISTANCE_UNKNOWN);
    const CFixedPoint fDistance = province.GetDistanceTo(*_pSeat);
    _aiSeatDistances[iIndex] = fDistance.GetRaw();
    return fDistance;
}

void CCenterOfTrade::RecalcLevel()
{
    _iLevel = 0;
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
        _iLevel += pMerchants->GetLevel();
}

void CCenterOfTrade::RecalcValue()
{
    // Summed from the provinces held now; RemoveProvince does not touch the value, so it stays as
    // it was until the next call.
    _fValue = CFixedPoint(0);
    for (const CProvince* pProvince : _provinces)
        _fValue += pProvince->GetTradeValue();
}

bool CCenterOfTrade::HasMonopoly() const
{
    const int iMonopoly = GetMonopolyLevel();
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
    {
        if (pMerchants->GetLevel() >= iMonopoly)
            return true;
    }
    return false;
}

bool CCenterOfTrade::HasMonopolyOf(const CCountryTag& tag) const
{
    const CCotMerchants* pMerchants = GetMerchants(tag);
    return pMerchants != nullptr && pMerchants->GetLevel() >= GetMonopolyLevel();
}

void CCenterOfTrade::ResetShares()
{
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
        pMerchants->ResetShare();
}

void CCenterOfTrade::RemoveProvince(CProvince* pProvince)
{
    // A province that is not in the list is ignored.
    if (CList<CProvince*>::CNode* pNode = _provinces.Find(pProvince))
        _provinces.Remove(pNode);
}

// ---- the day: arrivals

void CCenterOfTrade::Update()
{
    if (IsRandomLogEnabled())
        CLogStream("centeroftrade", __LINE__, _LOG_RANDOM_) << "Update in COT " << _pSeat->GetName() << std::endl;
    const CDate today = GetGameDate();
    // Most days no merchant arrives: the entries (one per country) are not walked. The log
    // of random draws names every merchant looked at, so it has the walk.
    if (today.GetTotalDays() < _iFirstArrival && !IsRandomLogEnabled())
        return;
    // The entries are walked in database order, so merchants due on the same day draw their random
    // numbers in that order.
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
    {
        CList<CCotEnRoute*>& enRoute = pMerchants->_enRoute;
        if (enRoute.IsEmpty())
            continue;
        CCountry* pSender = PeekCountry(pMerchants->GetTag());
        for (CList<CCotEnRoute*>::CNode* pNode = enRoute.GetHead(); pNode != nullptr;)
        {
            // Taken before the node can be removed below.
            CList<CCotEnRoute*>::CNode* pNext = pNode->GetNext();
            CCotEnRoute* pMerchant = pNode->GetValue();
            if (IsRandomLogEnabled())
                CLogStream("centeroftrade", __LINE__, _LOG_RANDOM_)
                    << "Checking merchant from " << (pSender != nullptr ? pSender->GetName() : CString()) << " for date "
                    << pMerchant->GetArrival().ToString() << std::endl;
            // Earlier dates count as well, so a merchant whose day was passed over still arrives.
            if (pMerchant->GetArrival().GetTotalDays() <= today.GetTotalDays())
            {
                if (IsRandomLogEnabled())
                    CLogStream("centeroftrade", __LINE__, _LOG_RANDOM_) << "Arrived on " << today.ToString() << std::endl;
                // Without its country the merchant is removed and nothing else happens.
                if (pSender != nullptr)
                    Arrive(*pSender);
                enRoute.Remove(pNode);
                delete pMerchant;
            }
            pNode = pNext;
        }
    }
    // Exact again: those still on the way, whatever the arrivals set on the way meanwhile.
    _iFirstArrival = std::numeric_limits<std::int64_t>::max();
    for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
    {
        for (const CCotEnRoute* pMerchant : pMerchants->_enRoute)
            _iFirstArrival = std::min(_iFirstArrival, pMerchant->GetArrival().GetTotalDays());
    }
}

void CCenterOfTrade::Arrive(CCountry& sender)
{
    // Each arrival sets the stagnation to the define's value, whether or not the merchant then
    // finds a place.
    _fStagnation = GetDefines()->GetEconomy(ARRIVAL_STAGNATION_DEFINE);
    // Counts the places taken by earlier arrivals of the same day, before the test for a full
    // centre.
    RecalcLevel();
    CList<CMessageValue> values;
    if (const CCountry* pPlayer = LocalPlayer())
        values = pPlayer->GetMessageValues();
    values.AddTail(CMessageValue::Plain("PROV", _pSeat->GetName()));
    const bool bLocal = IsLocalPlayer(sender);
    const auto Raise = [&](const char* pType, const CCountryTag& target, const CList<CMessageValue>& extras) {
        // A copy for each message, so the extras of one do not stay in the shared values.
        CList<CMessageValue> all = values;
        for (const CMessageValue& value : extras)
            all.AddTail(value);
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        pTypes->Dispatch(CMessage(pTypes->Find(pType), all, sender.GetTag(), _pSeat, target, CString(), CId()), pTypes,
                         &CMessageTypeDatabase::JumpToMessage);
    };
    const auto Info = [](const char* pKey) {
        CList<CMessageValue> extras;
        extras.AddTail(CMessageValue("INFO", pKey));
        return extras;
    };
    CCotMerchants& own = *GetMerchants(sender.GetTag());

    // Without competition the order of tests is a full centre, then a country already at its
    // monopoly level, and last the draw; the first two end without using a random number here.
    if (!sender.MustCompeteForPlace(*this))
    {
        if (_iLevel >= GetMerchantPlaces())
            Raise("MERCHANTFAIL", CCountryTag(), Info("MERCHANT_FAIL_REGULAR"));
        else if (own.GetLevel() >= GetMonopolyLevel())
        {
            if (bLocal)
                Raise("MERCHANTFAIL", CCountryTag(), Info("MERCHANT_FAIL_MONOPOLY"));
        }
        else
        {
            const int iChance = sender.GetMerchantPlacementChance(*this).ToInt();
            // The remainder is compared with a percentage: at a chance of 30, a remainder of 29
            // succeeds and 30 fails.
            if (GetRandom(RANDOM_CENTERS_OF_TRADE) % 100 < iChance)
            {
                if (bLocal)
                    Raise("MERCHANTSUCCESS", CCountryTag(), CList<CMessageValue>());
                // _iLevel is not raised along with it; the next RecalcLevel, by an arrival or by
                // the month's income, counts the new place.
                own.SetLevel(own.GetLevel() + 1);
                // Refreshed only on the step that reaches the monopoly: with a level of 5 for it,
                // 4 to 5 refreshes and 3 to 4 does not.
                if (own.GetLevel() == GetMonopolyLevel())
                {
                    sender.UpdateStatistics();
                    sender.UpdateModifiers();
                }
            }
            else if (bLocal)
                Raise("MERCHANTFAIL", CCountryTag(), Info("MERCHANT_FAIL_REGULAR"));
        }
        return;
    }

    // The second choice draws afresh and may find nobody: the merchant is then spent.
    CCountry* pRival = sender.ChooseMerchantRival(*this);
    if (pRival == nullptr)
        return;
    const int iChance = sender.GetMerchantCompeteChance(*this, *pRival).ToInt();
    CList<CMessageValue> others;
    if (GetRandom(RANDOM_CENTERS_OF_TRADE) % 100 < iChance)
    {
        CCotMerchants& theirs = *GetMerchants(pRival->GetTag());
        theirs.SetLevel(theirs.GetLevel() - 1);
        // The same edge from above: with a monopoly at 5, the rival is refreshed when he falls
        // from 5 to 4, but not from 4 to 3.
        if (theirs.GetLevel() == GetMonopolyLevel() - 1)
        {
            pRival->UpdateStatistics();
            pRival->UpdateModifiers();
        }
        sender.ChangeRelation(pRival->GetTag(), CFixedPoint(-RIVAL_RELATION_LOSS));
        if (bLocal)
        {
            others.AddTail(CMessageValue("OTHER", pRival->GetTag().GetText()));
            Raise("MERCTHEYLOOSE", pRival->GetTag(), others);
        }
        else if (IsLocalPlayer(*pRival))
        {
            others.AddTail(CMessageValue("OTHER", sender.GetTag().GetText()));
            // Read after the loss, so the message shows the merchants the player has left.
            others.AddTail(CMessageValue::Plain("NUMBER", CString(theirs.GetLevel())));
            Raise("MERCWELOOSE", pRival->GetTag(), others);
        }
    }
    else if (bLocal)
    {
        others.AddTail(CMessageValue("OTHER", pRival->GetTag().GetText()));
        Raise("MERCCOMPETEFAIL", pRival->GetTag(), others);
    }
}

// ---- the month: income

CFixedPoint CCenterOfTrade::GetMerchantIncome(const CProvince& province, const CCotMerchants& merchants) const
{
    // A negative trade value counts as 0, so merchants never cost their country anything through
    // it.
    const CFixedPoint fValue = std::max(province.GetTradeValue(), CFixedPoint(0));
    // The result is a year's income. A country at the monopoly level also earns for the empty
    // places: with 20 places, 18 of them taken and 5 its own, it counts 5 + 2 = 7, or 7/20 of the
    // value. This needs a current _iLevel, which is why DistributeIncome calls RecalcLevel first.
    int iPlaces = merchants.GetLevel();
    if (iPlaces >= GetMonopolyLevel())
        iPlaces += GetMerchantPlaces() - _iLevel;
    CFixedPoint fIncome = CFixedPoint(iPlaces) / GetMerchantPlacesDivisor() * fValue;
    const CCountry* pSender = PeekCountry(merchants.GetTag());
    if (pSender == nullptr)
        return CFixedPoint(0);
    fIncome *= pSender->GetTradeEfficiency();
    const CProvince* pCapital = pSender->GetCapitalProvince();
    // Without a capital the comparison is with null, so a province that has a continent then
    // counts as overseas.
    if (province.GetContinent() != (pCapital != nullptr ? pCapital->GetContinent() : nullptr))
        fIncome *= pSender->GetOverseasTradeFactor();
    return fIncome;
}

int CCenterOfTrade::DistributeIncome()
{
    // AddShare adds up over the provinces, so the last month's shares have to go first.
    ResetShares();
    RecalcLevel();
    int iCount = 0;
    const CFixedPoint fMonths(12);
    for (const CProvince* pProvince : _provinces)
    {
        const bool bGold = pProvince->GetTradeGoods() != nullptr && pProvince->GetTradeGoods()->IsGold();
        const int iCategory = bGold ? CCountryLedger::_INCOME_GOLD_ : CCountryLedger::_INCOME_TRADE_;
        CCountry* pController = RealCountry(pProvince->GetControllerTag());
        for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
        {
            if (pMerchants->GetLevel() <= 0)
                continue;
            CCountry* pMerchant = PeekCountry(pMerchants->GetTag());
            if (pMerchant == nullptr)
                continue;
            // Counts pairs of province and country, not merchants: 3 provinces and 2 countries
            // with merchants give 6. Pairs under an embargo are included.
            ++iCount;
            // A twelfth is paid each month: a year's 3.00 books 0.25.
            CFixedPoint fIncome = GetMerchantIncome(*pProvince, *pMerchants) / fMonths;
            // With no controller or no relation there is no embargo, and the merchant's country is
            // paid.
            const CRelation* pRelation = pController != nullptr ? pController->GetRelation(pMerchants->GetTag()) : nullptr;
            if (pRelation != nullptr && pRelation->IsTradeRefused())
            {
                // The controller keeps the trade the embargo holds back.
                fIncome *= pController->GetTradeEfficiency();
                pController->AddIncome(iCategory, fIncome);
            }
            else
            {
                // The share is kept as a year's figure, hence times twelve again. Trade held back
                // by an embargo does not enter it.
                pMerchants->AddShare(fIncome * fMonths);
                pMerchant->AddIncome(iCategory, fIncome);
            }
        }
    }
    // May come last, because the payments above read each province's trade value and not _fValue.
    RecalcValue();
    return iCount;
}

// ---- the map object

CTooltip CCenterOfTrade::GetTooltip(CProvince*) const
{
    const CTextForm& form = GetQevSettings().GetLanguage();
    CText text = CTextRequest(__FILE__, __LINE__).GetText("COT_TOOLTIP");
    text.SetArgument("CASH", TwoDecimals(_fValue));
    // Stays 0 when there is no local player, as before a game has been set up.
    CFixedPoint fShare(0);
    if (const CCountry* pPlayer = LocalPlayer())
        fShare = GetMerchants(pPlayer->GetTag())->GetShare();
    CText share = CTextRequest(__FILE__, __LINE__).GetText("COT_TOOLTIPSHARE");
    share.SetArgument("SHARE", TwoDecimals(fShare));
    CString sDelayed = share.GetString(form);
    if (HasMonopoly())
    {
        for (const std::unique_ptr<CCotMerchants>& pMerchants : _apMerchants)
        {
            if (pMerchants->GetLevel() != GetMonopolyLevel())
                continue;
            CText monopoly = CTextRequest(__FILE__, __LINE__).GetText("COT_TOOLTIP_MONOPOLY");
            monopoly.SetArgument("COUNTRY", pMerchants->GetTag().GetName());
            sDelayed += "\n" + monopoly.GetString(form);
            // One country is named at most: the first in database order that stands at the
            // monopoly level.
            break;
        }
    }
    return CTooltip(text.GetString(form), sDelayed);
}

void CCenterOfTrade::OnSelected(CSelection& selection)
{
    // The centre stands for its seat: the province panel shows it.
    selection.Remove(this);
    SetSelected(false);
    // A centre without a seat just leaves the selection, and nothing takes its place.
    if (_pSeat != nullptr)
        selection.Add(_pSeat);
}

CCenterOfTrade* GetNullCenterOfTrade()
{
    // Made on the first call and never deleted, so the pointer stays good until the program ends.
    // Every caller gets the same object.
    static CNullCenterOfTrade* s_pNull = new CNullCenterOfTrade();
    return s_pNull;
}
