// CCotManager: every centre of trade of the world, in the order they were founded; its block
// is the save's trade (one cot block per centre, then one stagnated line per province whose
// centre stagnated away). It owns the centres: removing a centre deletes it.
//
// The day lands each centre's merchants; the month removes the centres that stagnated (their
// seats may not found another for a while), founds one while the world has fewer centres
// than its owned provinces ask for, assigns every owned province to the centre that suits it
// best, pays the merchants and moves every centre's stagnation.
//
// A province trades through one centre at most: CreateCenter makes the seat its own
// centre's member, RemoveCenter hands the members to the best remaining centres. Called with
// the history flag both also record a cot entry (yes or no) in the province's history, dated
// today. The links are not saved: a loaded game assigns the provinces afresh.
#pragma once

#include "database/countrytag.h"
#include "database/datacolor.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"

#include <utility>
#include <vector>

class CCenterOfTrade;
class CCulture;
class CProvince;
class CReligion;

class CCotManager : public CPersistent
{
public:
    CCotManager();
    ~CCotManager() override;
    CCotManager(const CCotManager&) = delete;
    CCotManager& operator=(const CCotManager&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    // A centre whose location names no province is dropped; so is a stagnated id outside
    // the province list.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game: every centre deleted (no province keeps a link to one),
    // no stagnated province.
    void Reset();
    void Clear() { Reset(); }
    // Each centre's daily step; the month's step.
    void DailyUpdate();
    void MonthlyUpdate();
    // Reads the centres' map colours (cot_colors.txt of the common folder), once at set-up;
    // without the file the centres stay white.
    void Load();
    // What a loaded game needs once its blocks are read: the colours. The provinces are
    // assigned when the loaded game starts, once its countries stand.
    void PostLoad();
    // The i-th colour of the file to the i-th centre; centres beyond the file keep theirs.
    void ApplyColors();
    const CList<CDataColor>& GetColors() const { return _colors; }

    // A new centre seated in the province, appended to the list; the seat leaves its old
    // centre for the new one. Raises COTGAIN.
    CCenterOfTrade* CreateCenter(CProvince& province, bool bHistory);
    // Deletes the first centre seated in the province after handing its members to the best
    // remaining centres; nothing (but the history entry) when there is none.
    void RemoveCenter(CProvince& province, bool bHistory);
    // The first centre seated in the province, or null.
    CCenterOfTrade* FindCenter(const CProvince& province) const;
    const CList<CCenterOfTrade*>& GetCenters() const { return _centers; }
    const CList<CProvince*>& GetStagnated() const { return _stagnated; }

    // A province with a real owner (neither the null tag nor "XXX").
    static bool IsEligible(const CProvince& province);
    // The eligible provinces / the whole part of economy define 5 (taken as 1 below 1).
    int GetTargetCount() const;
    // The province joins the centre that scores best for it; an unowned province and a
    // seat keep theirs.
    void AssignProvince(CProvince& province);
    // Provinces 1 to the count - 1, in id order.
    void AssignAllProvinces();

private:
    // A centre as every province weighs it: its seat's score doubled and its stagnation
    // tripled, the parts that do not depend on the province.
    struct SWeighedCenter
    {
        CCenterOfTrade* _pCenter = nullptr;
        const CProvince* _pSeat = nullptr;
        CFixedPoint _fSeatScore;
        CFixedPoint _fStagnation;
        // The three parts of the ties last worked out in the pass, for an owner, a culture
        // and a religion: the provinces come in id order, and neighbours mostly share them.
        // Nothing the ties are made of changes while provinces move between centres.
        mutable bool _bOwnerTiesKept = false;
        mutable bool _bCultureTiesKept = false;
        mutable bool _bReligionTiesKept = false;
        mutable CCountryTag _tiesOwner;
        mutable const CCulture* _pTiesCulture = nullptr;
        mutable const CReligion* _pTiesReligion = nullptr;
        mutable int _iOwnerTies = 0;
        mutable int _iCultureTies = 0;
        mutable int _iReligionTies = 0;
    };

    // The centres weighed as they stand now.
    std::vector<SWeighedCenter> WeighCenters() const;
    void AssignProvince(CProvince& province, const std::vector<SWeighedCenter>& aCenters);
    // The best candidate seat (real owner, not stagnated, no seat yet) founds a centre with
    // one merchant of its owner.
    void FoundCenter();
    void RaiseCenterMessage(const char* pType, CProvince& province) const;

    CList<CDataColor> _colors;                                  // cot_colors.txt in file order
    CList<CCenterOfTrade*> _centers;                            // owned, in founding order
    std::vector<std::pair<CProvince*, CFixedPoint>> _candidates;    // the last founding's; not saved
    CList<CProvince*> _stagnated;                               // oldest first; a month drops one above 5
};
