// CCenterOfTrade: one centre of trade, seated in a province: the provinces that trade
// through it, their summed trade value, its stagnation, its map colour and one merchant
// entry per country (CCotMerchants, by tag index; entry 0 is the null tag's). The manager
// owns the centres; a centre owns its entries, an entry its merchants en route.
//
// The daily step lands the merchants whose day has come (a place, a place won from a rival,
// or a failure, each with its message); the month's DistributeIncome pays every merchant's
// share of every member province's trade. Every draw is the game's synchronised one.
//
// The null centre (GetNullCenterOfTrade) has no seat and belongs to no manager; it answers
// IsValid false, and so does a province without any centre.
#pragma once

#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "database/countrytag.h"
#include "province/selectable.h"
#include "database/datacolor.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class CCountry;
class CProvince;

// A merchant on the way to a centre, with the day it arrives.
class CCotEnRoute : public CPersistent
{
public:
    explicit CCotEnRoute(const CDate& arrival = DATE_NEVER) : _arrival(arrival) {}

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CDate& GetArrival() const { return _arrival; }

private:
    CDate _arrival;
};

// One country's merchants in one centre: those it keeps there (level), those on the way,
// and its yearly income from the centre as last month paid it (share).
class CCotMerchants : public CPersistent
{
public:
    // piFirstArrival, when given, is the centre's earliest day of arrival, lowered by every
    // merchant set on the way here (see CCenterOfTrade::Update).
    explicit CCotMerchants(const CCountryTag& tag, std::int64_t* piFirstArrival = nullptr);
    ~CCotMerchants() override;
    CCotMerchants(const CCotMerchants&) = delete;
    CCotMerchants& operator=(const CCotMerchants&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CCountryTag& GetTag() const { return _tag; }
    int GetLevel() const { return _iLevel; }
    void SetLevel(int iLevel) { _iLevel = iLevel; }
    CFixedPoint GetShare() const { return _fShare; }
    void AddShare(CFixedPoint fAmount) { _fShare += fAmount; }
    void ResetShare() { _fShare = CFixedPoint(0); }
    const CList<CCotEnRoute*>& GetEnRoute() const { return _enRoute; }
    int GetEnRouteCount() const { return _enRoute.GetCount(); }
    void AddEnRoute(const CDate& arrival);
    // Deletes every merchant on the way.
    void ClearEnRoute();
    // Every merchant on the way goes to the other entry of the same centre, after its own.
    void MoveEnRouteTo(CCotMerchants& other);
    // A real country's entry with merchants there or on the way: the only ones saved.
    bool IsActive() const;
    // The level is below the monopoly count (economy define 2).
    bool IsBelowMonopoly() const;

private:
    friend class CCenterOfTrade;
    void NoteArrival(const CDate& arrival);

    CCountryTag _tag;               // fixed
    CList<CCotEnRoute*> _enRoute;   // owned, in the order they were sent
    std::int64_t* _piFirstArrival;  // the centre's; null outside a centre
    CFixedPoint _fShare;            // save key "value"
    int _iLevel = 0;
};

class CCenterOfTrade : public CPersistent, public CSelectable
{
public:
    // Null seat for a centre about to be read; one entry per country of the database.
    explicit CCenterOfTrade(CProvince* pSeat = nullptr);
    ~CCenterOfTrade() override;
    CCenterOfTrade(const CCenterOfTrade&) = delete;
    CCenterOfTrade& operator=(const CCenterOfTrade&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    // A location outside the province list leaves the seat as it was; a block under a key
    // that names no real country is skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const { return true; }

    // The arrivals of the day.
    void Update();
    // Pays the month's trade to the merchants; the number of payments made.
    int DistributeIncome();
    // The yearly income of one entry's merchants from one member province.
    CFixedPoint GetMerchantIncome(const CProvince& province, const CCotMerchants& merchants) const;

    CProvince* GetProvince() const { return _pSeat; }
    // The province's distance to the seat, as CProvince::GetDistanceTo gives it: the map's
    // province centres stay as they are, so each is worked out once for the seat.
    CFixedPoint GetSeatDistance(const CProvince& province) const;
    int GetLevel() const { return _iLevel; }
    void RecalcLevel();
    CFixedPoint GetValue() const { return _fValue; }
    void RecalcValue();
    CFixedPoint GetStagnation() const { return _fStagnation; }
    void SetStagnation(CFixedPoint fValue) { _fStagnation = fValue; }
    // Null for a tag outside the database.
    CCotMerchants* GetMerchants(const CCountryTag& tag) const;
    const std::vector<std::unique_ptr<CCotMerchants>>& GetMerchantList() const { return _apMerchants; }
    bool HasMonopoly() const;
    bool HasMonopolyOf(const CCountryTag& tag) const;
    void ResetShares();
    void AddProvince(CProvince* pProvince) { _provinces.AddTail(pProvince); }
    void RemoveProvince(CProvince* pProvince);
    const CList<CProvince*>& GetProvinces() const { return _provinces; }
    const CDataColor& GetColor() const { return _color; }
    void SetColor(const CDataColor& color) { _color = color; }

    // The map object: kind 4, always selectable; selecting it selects its seat.
    int GetKind() const override { return _KIND_CENTER_OF_TRADE_; }
    bool IsSelectable() const override { return true; }
    CTooltip GetTooltip(CProvince* pProvince) const override;
    void OnSelected(CSelection& selection) override;
    void OnDeselected() override {}
    void OnOrder(CProvince*, bool) override {}
    CString GetName() const override { return "cot"; }

private:
    // One arrived merchant of the sender.
    void Arrive(CCountry& sender);

    CDataColor _color;                                          // white until the manager colours it
    CProvince* _pSeat;                                      // not owned
    std::vector<std::unique_ptr<CCotMerchants>> _apMerchants;   // by tag index
    CList<CProvince*> _provinces;                           // members, the seat among them; not owned
    CFixedPoint _fStagnation;
    int _iLevel;                                            // merchants present
    CFixedPoint _fValue;                                    // the member provinces' trade
    // No merchant on the way arrives before this day (a bound, exact after each day's
    // walk): the day's step looks at the entries only once it has come. Every merchant set
    // on the way lowers it; a merchant taken away leaves it as it was.
    std::int64_t _iFirstArrival;
    // The seat's distances by province id (DISTANCE_UNKNOWN where not yet asked), and the
    // seat they were measured from.
    static constexpr std::int64_t DISTANCE_UNKNOWN = std::numeric_limits<std::int64_t>::min();
    mutable std::vector<std::int64_t> _aiSeatDistances;
    mutable const CProvince* _pDistancesSeat = nullptr;
};

class CNullCenterOfTrade final : public CCenterOfTrade
{
public:
    bool IsValid() const override { return false; }
};

// The one null centre, made at first use and kept for the program's life.
CCenterOfTrade* GetNullCenterOfTrade();

// The economy defines of the trade rules by their integer parts: the merchants that make a
// monopoly (define 2) and the places of a centre (define 3).
int GetMonopolyLevel();
int GetMerchantPlaces();
// The places in full (the income's divisor); 1 when the define is 0, as a division by 0
// would pay every merchant -0.001.
CFixedPoint GetMerchantPlacesDivisor();
