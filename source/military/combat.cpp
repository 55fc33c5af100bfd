// The combat and its sides: joining and leaving, the side records and their saved form, the
// start and end of a combat, validity and names.
#include "military/combat.h"

#include "country/country.h"
#include "country/relation.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/savevalue.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "military/combatmanager.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

// Looks a roll up in a table of raw fixed point rates, shifted by 2 so that rolls from -2 have a
// place. Roll 5 reads index 7 and gives raw 200. Rolls below -2 take the first rate, raw 10, and
// rolls above 12 the last, raw 600.
CFixedPoint GetCasualtyRate(int iRoll)
{
    static const std::int32_t aiRates[15] = {10, 20, 30, 50, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600};
    int iIndex = iRoll + 2;
    if (iIndex < 0)
        iIndex = 0;
    if (iIndex > 14)
        iIndex = 14;
    return CFixedPoint::FromRaw(aiRates[iIndex]);
}

namespace
{
    // A null id is answered without a lookup. The callers treat a null result as an entry that
    // names no unit.
    CUnit* UnitOfId(const CId& id)
    {
        return id.IsNull() ? nullptr : AsUnit(FindIdObject(id));
    }

    // The cast also gives null when the id belongs to an object of another kind, so a save that
    // names the wrong object is caught by the same null test.
    CSubUnit* SubUnitOfId(const CId& id)
    {
        return id.IsNull() ? nullptr : dynamic_cast<CSubUnit*>(FindIdObject(id));
    }

    // Asks the first country alone; if that country cannot be found, the two count as not at war.
    bool IsAtWar(const CCountryTag& a, const CCountryTag& b)
    {
        const CCountry* pCountry = PeekCountry(a);
        return pCountry != nullptr && pCountry->IsAtWarWith(b);
    }


    // The engaged keys in their written order, with their categories.
    struct SEngagedKey
    {
        std::uint32_t _iKey;
        int _iCategory;
    };
    // Writing and reading both go through this table. A category without a row here would be
    // neither saved nor recognised on loading.
    const SEngagedKey ENGAGED_KEYS[] = {
        {_KEYWORD_CAVALRY_, CUnitType::_TYPE_CAVALRY_},       {_KEYWORD_GALLEY_, CUnitType::_TYPE_GALLEY_},
        {_KEYWORD_LIGHT_SHIP_, CUnitType::_TYPE_LIGHT_SHIP_}, {_KEYWORD_BIG_SHIP_, CUnitType::_TYPE_BIG_SHIP_},
        {_KEYWORD_ARTILLERY_, CUnitType::_TYPE_ARTILLERY_},   {_KEYWORD_INFANTRY_, CUnitType::_TYPE_INFANTRY_},
        {_KEYWORD_TRANSPORT_, CUnitType::_TYPE_TRANSPORT_},
    };
}

// ---- the side

CCombatSide::CCombatSide(bool bAttacker, std::weak_ptr<CCombat> combat)
    : _bAttacker(bAttacker), _combat(std::move(combat)), _iDice(0), _afEngaged{}, _fLosses(0), _bWithdrawn(false)
{
}

CCombatSide::~CCombatSide() = default;

void CCombatSide::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_DICE_, _iDice);
    for (const CUnit* pUnit : _units)
        writer.WriteId(_KEYWORD_UNIT_, pUnit->GetId());
    writer.WriteFixedPoint(_KEYWORD_LOSSES_, _fLosses);
    for (const SEngagedKey& key : ENGAGED_KEYS)
    {
        // Empty categories are left out of the save; on loading they keep the zero set by the
        // constructor.
        if (_afEngaged[static_cast<std::size_t>(key._iCategory)] > CFixedPoint(0))
            writer.WriteFixedPoint(key._iKey, _afEngaged[static_cast<std::size_t>(key._iCategory)]);
    }
}

// Gives -1 for a key that is no engaged amount, which tells HandleToken to go on to the other
// members.
int CCombatSide::EngagedCategoryOf(std::uint32_t iKey)
{
    for (const SEngagedKey& key : ENGAGED_KEYS)
    {
        if (key._iKey == iKey)
            return key._iCategory;
    }
    return -1;
}

void CCombatSide::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const int iCategory = EngagedCategoryOf(iKey);
    if (iCategory >= 0)
    {
        ReadSaveFixedPoint(reader, _afEngaged[static_cast<std::size_t>(iCategory)], CFixedPoint(0), HighestSaveFixedPoint());
        return;
    }
    switch (iKey)
    {
    case _KEYWORD_DICE_:
        // The bounds are those of RollDice, whose remainder lies between 0 and DICE_SIDES - 1.
        ReadSaveInt(reader, _iDice, 0, DICE_SIDES - 1);
        break;
    case _KEYWORD_UNIT_:
    {
        CId id;
        reader.ReadId(id);
        CUnit* pUnit = UnitOfId(id);
        // An id without a unit is passed over, and so is a unit already listed, which would
        // otherwise count twice in the side's strength.
        if (pUnit == nullptr || _units.Find(pUnit) != nullptr)
            break;
        // What may fight depends on the kind of side: a land side takes armies standing in a land
        // province and nothing else.
        if (!MayFight(*pUnit))
        {
            LogSaveEntrySkipped(reader, CString("unit ") + SaveIdText(id) + " cannot fight here");
            break;
        }
        // The engaged amounts are the save's own, not today's strengths.
        const std::array<CFixedPoint, CATEGORIES> afEngaged = _afEngaged;
        AddUnit(pUnit);
        // CLandCombatSide::AddUnit adds the regiments' present strength to the engaged amounts.
        // Putting the copy back undoes that, whether the unit entries come before or after the
        // engaged ones.
        _afEngaged = afEngaged;
        break;
    }
    case _KEYWORD_LOSSES_:
        // What a side lost: never below nothing.
        ReadSaveFixedPoint(reader, _fLosses, CFixedPoint(0), HighestSaveFixedPoint());
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

bool CCombatSide::HasCountry(const CCountryTag& tag) const
{
    for (const CCountryTag& own : _countries)
    {
        if (own.GetIndex() == tag.GetIndex())
            return true;
    }
    return false;
}

// Countries are listed once, in the order their first units joined, so the first unit's owner
// becomes the side's first country. The unit itself is not checked for being listed already; that
// is left to the caller.
void CCombatSide::AddUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    _units.AddTail(pUnit);
    if (!HasCountry(pUnit->GetOwnerTag()))
        _countries.AddTail(pUnit->GetOwnerTag());
}

void CCombatSide::RemoveUnit(CUnit* pUnit, bool)
{
    if (auto* pNode = _units.Find(pUnit))
        _units.Remove(pNode);
    // The countries are built anew from the units that remain, since another unit of the same
    // owner may still be on the side. A unit that was not listed changes nothing in the unit list.
    _countries.Clear();
    for (const CUnit* pOwn : _units)
    {
        if (!HasCountry(pOwn->GetOwnerTag()))
            _countries.AddTail(pOwn->GetOwnerTag());
    }
}

// A side is beaten when it was overrun, when hardly any strength is left, or when average morale
// falls under its threshold. One of the three is enough.
bool CCombatSide::IsBeaten() const
{
    return _bWithdrawn || _units.GetTotalStrength() < CFixedPoint::FromRaw(10) ||
           _units.GetAverageMorale() < CFixedPoint::FromRaw(250);
}

bool CCombatSide::CanAllEngage(const CUnit* pUnit) const
{
    // An empty side can be engaged by nobody, so CCombat::JoinUnit finds no enemy in it.
    return pUnit != nullptr && !_units.IsEmpty() && _units.CanAllEngage(pUnit);
}

// Applies the losses pending on the units and adds them to the side's running total, which
// BattleResult later records.
CFixedPoint CCombatSide::ApplyDayLosses()
{
    const CFixedPoint fLost = _units.ApplyPendingLosses();
    _fLosses += fLost;
    return fLost;
}

void CCombatSide::RollDice() { _iDice = GetRandom(5) % DICE_SIDES; }

CFixedPoint CCombatSide::GetEngaged(int iCategory) const
{
    return iCategory >= 0 && iCategory < CATEGORIES ? _afEngaged[static_cast<std::size_t>(iCategory)] : CFixedPoint(0);
}

// Takes the first leader in joining order, without comparing skills; a better leader in a later
// unit has no effect.
CLeader* CCombatSide::GetLeader() const
{
    for (const CUnit* pUnit : _units)
    {
        if (pUnit->HasLeader())
            return pUnit->GetLeader();
    }
    return nullptr;
}

// The side holds its combat weakly, so it does not keep it alive. Once the combat is gone there is
// no location.
CProvince* CCombatSide::GetLocation() const
{
    const std::shared_ptr<CCombat> pCombat = _combat.lock();
    return pCombat != nullptr ? pCombat->GetLocation() : nullptr;
}

// Unlinks the units and empties the side without deleting or moving them. The countries stay
// listed.
void CCombatSide::ReleaseUnits()
{
    // The raw pointer serves for comparison and is not followed, so it does not matter that the
    // shared pointer ends with this line.
    const CCombat* pCombat = _combat.lock().get();
    for (CUnit* pUnit : _units)
    {
        // A unit may already be linked to another combat, and that link must survive the end of
        // this one.
        if (pUnit->GetBattle().get() == pCombat && pCombat != nullptr)
            pUnit->ClearBattle();   // the battle pose ends with the models
        if (pUnit->GetSiege().get() == pCombat && pCombat != nullptr)
            pUnit->ClearSiege();
    }
    _units.Clear();
}

// The countries on the side receive the full value, not a share of it. Kinds other than naval go
// to the army's tradition.
void CCombatSide::AddTradition(CFixedPoint fValue, int iKind)
{
    for (const CCountryTag& tag : _countries)
    {
        if (CCountry* pCountry = PeekCountry(tag))
        {
            if (iKind == CCombat::_KIND_NAVAL_)
                pCountry->AddNavyTradition(fValue);
            else
                pCountry->AddArmyTradition(fValue);
        }
    }
}

void CCombatSide::AddPrestige(CFixedPoint fValue, int iKind)
{
    // The modifier's index is looked up once for all countries. If the kind is unknown the index
    // is negative and the factor stays 0, so the value passes unchanged.
    const int iModifier =
        FindModifierKindIndex(iKind == CCombat::_KIND_NAVAL_ ? _KEYWORD_PRESTIGE_FROM_NAVAL_ : _KEYWORD_PRESTIGE_FROM_LAND_);
    for (const CCountryTag& tag : _countries)
    {
        if (CCountry* pCountry = PeekCountry(tag))
        {
            const CFixedPoint fFactor = iModifier >= 0 ? pCountry->GetModifiers().GetModifier(iModifier) : CFixedPoint(0);
            // The modifier scales the value: 0.4 with a modifier of 0.25 becomes 0.4 * 1.25 = 0.5.
            pCountry->AddPrestige(fValue * (CFixedPoint(1) + fFactor));
        }
    }
}

void CCombatSide::ShowLossText(CFixedPoint fLoss) const
{
    // A loss under 1 would be shown as -0, so it is left out.
    if (fLoss < CFixedPoint(1))
        return;
    // Each side's number beside the other's, never over it.
    CGameIdler* pScreen = PeekGameState() != nullptr ? GetGameState().GetScreen() : nullptr;
    if (pScreen != nullptr && GetLocation() != nullptr)
        pScreen->AddMapText(GetLocation(), CString("-") + CString(fLoss.ToInt()), "CombatLoss", _bAttacker ? -0.8f : 0.8f,
                            3.0f);
}

// Marks the side as withdrawn, which makes IsBeaten true and lets BattleResult count the remaining
// units as lost. Units owned by NAT also have their subunits set to no strength at once.
void CCombatSide::Overrun()
{
    _bWithdrawn = true;
    for (CUnit* pUnit : _units)
    {
        if (std::strcmp(pUnit->GetOwnerTag().GetLetters(), "NAT") != 0)
            continue;
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
            pSubUnit->SetStrength(CFixedPoint(0));
    }
}

void CCombatSide::DestroyAllUnits()
{
    CGameState& state = GetGameState();
    // The head is taken anew on each pass, because DeleteUnit may itself take the unit off this
    // list. After the deletion pUnit is merely searched for by its address, never followed; the
    // removal ensures that the list shrinks and the loop ends.
    while (!_units.IsEmpty())
    {
        CUnit* pUnit = *_units.begin();
        state.DeleteUnit(pUnit);
        // A unit the deletion did not take off this side (its link named another combat).
        if (auto* pNode = _units.Find(pUnit))
            _units.Remove(pNode);
    }
    _countries.Clear();
}

void CCombatSide::Retreat()
{
    // Holding the shared pointer keeps the combat alive through the loop, even if a deletion drops
    // other references to it.
    const std::shared_ptr<CCombat> pCombat = _combat.lock();
    // RemoveUnit changes the side's list, so the loop walks a copy.
    std::vector<CUnit*> apUnits(_units.begin(), _units.end());
    CGameState& state = GetGameState();
    for (CUnit* pUnit : apUnits)
    {
        // Rebels, natives and pirates have none.
        CProvince* pRetreat = pUnit->GetRetreatProvince();
        if (pCombat != nullptr && pUnit->GetBattle() == pCombat)
            pUnit->ClearBattle();
        else if (pCombat != nullptr && pUnit->GetSiege() == pCombat)
            pUnit->ClearSiege();
        // The unit is unlinked and taken off the side before it is ordered away or deleted, so the
        // move order goes to a unit no longer bound to this combat.
        RemoveUnit(pUnit, false);
        // A fleet whose every ship was captured has nothing left to sail home.
        if (pRetreat != nullptr && pUnit->GetNumSubUnits() > 0)
        {
            // The move is ordered where the game state has authority; the retreat flag below is
            // set in either case.
            if (state.HasAuthority())
            {
                // The former flag is put back afterwards, so a caller that had already set it does
                // not find it cleared.
                const bool bSynced = GetSyncedUpdateFlag();
                SetSyncedUpdateFlag(true);
                pUnit->OrderMove(pRetreat, false);
                SetSyncedUpdateFlag(bSynced);
            }
            pUnit->SetRetreat(true);
        }
        else
            state.DeleteUnit(pUnit);
    }
}

namespace
{
    // The day's modifiers, at most one of each kind, gathered before they are listed.
    struct SDayEntries
    {
        // Four places suffice for the dice, one of shock or fire, the terrain and the crossing.
        // Add does not check the count, so a further kind of entry needs a larger array.
        std::array<std::pair<const char*, int>, 4> _aEntries{};
        std::size_t _iCount = 0;

        void Add(const char* pszKey, int iValue) { _aEntries[_iCount++] = {pszKey, iValue}; }
    };

    const CString& DiceKey()
    {
        // Built once and kept, so GetModifierTotal does not create a string for each comparison.
        static const CString s_sDice("dice");
        return s_sDice;
    }

    // -2 when a unit came from the sea or from nowhere (rebels, natives and pirates excepted),
    // else -1 when one crossed a river, else 0.
    int CrossingPenalty(const CUnitList& units, const CProvince* pLocation)
    {
        int iCrossing = 0;
        for (const CUnit* pUnit : units)
        {
            const CProvince* pPrevious = pUnit->GetPrevious();
            if (pPrevious == nullptr)
            {
                const char* pLetters = pUnit->GetOwnerTag().GetLetters();
                if (std::strcmp(pLetters, "REB") == 0 || std::strcmp(pLetters, "NAT") == 0
                    || std::strcmp(pLetters, "PIR") == 0)
                    continue;
                // Nothing is worse than -2, so the remaining units need no look.
                return -2;
            }
            const CProvinceTemplate* pTemplate = pPrevious->GetTemplate();
            const int iNeighbour =
                pTemplate != nullptr && pLocation != nullptr ? pTemplate->FindNeighbour(pLocation->GetId()) : -1;
            // A unit that came from a province not adjacent to this one brings no penalty.
            if (iNeighbour < 0)
                continue;
            // A river is noted while the search goes on, since a later unit may have come by sea.
            // Penalties do not add up: two units over rivers give -1, one over a river and one
            // from the sea give -2.
            const int iKind = pTemplate->GetAdjacency(iNeighbour)._iKind;
            if (iKind == CAdjacency::_KIND_RIVER_)
                iCrossing = -1;
            else if (iKind == CAdjacency::_KIND_SEA_)
                return -2;
        }
        return iCrossing;
    }

    // A battle's sides list much the same modifiers every day: the last day's nodes take the
    // new values, so that a day allocates nothing. A list being walked is made anew, as its
    // nodes go only at the walk's end.
    void ListDayEntries(const SDayEntries& entries, CList<SDayModifier>& modifiers)
    {
        if (modifiers.IsWalking())
            modifiers.Clear();
        CList<SDayModifier>::CNode* pNode = modifiers.GetHead();
        for (std::size_t i = 0; i < entries._iCount; ++i)
        {
            const auto& [pszKey, iValue] = entries._aEntries[i];
            // After a Clear during a walk, removed nodes may still hang in the list. They must not
            // be reused, so new ones are appended instead.
            if (pNode != nullptr && !pNode->IsRemoved())
            {
                pNode->GetValue()._sKey = CString(pszKey);
                pNode->GetValue()._iValue = iValue;
                pNode = pNode->GetNext();
            }
            else
                modifiers.AddTail(SDayModifier{CString(pszKey), iValue});
        }
        // Nodes left over from a longer day are dropped: with four entries yesterday and two
        // today, two are rewritten and two removed. The next node is read before its predecessor
        // goes.
        while (pNode != nullptr && !pNode->IsRemoved())
        {
            CList<SDayModifier>::CNode* pNext = pNode->GetNext();
            modifiers.Remove(pNode);
            pNode = pNext;
        }
    }
}

// Gathers the day's dice, leader, terrain and crossing values and lists them in that order. Phase
// 1 compares the leaders' shock, any other phase their fire.
void CCombatSide::CalcDayResult(int iPhase, const CCombatSide& enemy)
{
    SDayEntries entries;
    entries.Add("dice", _iDice);
    if (const CLeader* pLeader = GetLeader())
    {
        // Just the side with the better leader gets an entry. Shock 4 against 2 lists 2 here,
        // while the other side's -2 is dropped. An enemy without a leader leaves the full 4, and a
        // side without a leader has no entry at all.
        int iValue = iPhase == 1 ? pLeader->GetShock() : pLeader->GetFire();
        if (const CLeader* pEnemy = enemy.GetLeader())
            iValue -= iPhase == 1 ? pEnemy->GetShock() : pEnemy->GetFire();
        if (iValue > 0)
            entries.Add(iPhase == 1 ? "shock" : "fire", iValue);
    }
    if (const std::shared_ptr<CCombat> pCombat = _combat.lock())
    {
        // Terrain weighs on the attacker in a land battle, not in a siege: a defence of 2 is
        // listed as -2 on the attacker's side and is absent from the defender's.
        if (pCombat->GetKind() == CCombat::_KIND_LAND_ && _bAttacker && pCombat->GetTerrainDefence() != 0)
            entries.Add("terrain", -pCombat->GetTerrainDefence());
        if (const int iCrossing = CrossingPenalty(_units, pCombat->GetLocation()); iCrossing != 0)
            entries.Add("crossing", iCrossing);
    }
    ListDayEntries(entries, _dayModifiers);
}

// Sums the listed values without the dice. Dice 6, shock 2 and terrain -1 give a total of 1.
int CCombatSide::GetModifierTotal() const
{
    int iTotal = 0;
    for (const SDayModifier& modifier : _dayModifiers)
    {
        if (modifier._sKey != DiceKey())
            iTotal += modifier._iValue;
    }
    return iTotal;
}

// ---- the naval side

void CNavalCombatSide::WriteMembers(CPersistentWriter& writer) const
{
    CCombatSide::WriteMembers(writer);
    writer.WriteFixedPoint(_KEYWORD_POSITIONING_, _fPositioning);
}

void CNavalCombatSide::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_POSITIONING_)
        reader.ReadFixedPoint(_fPositioning);
    else
        CCombatSide::HandleToken(reader, iKey);
}

// ---- the land side

int CLandCombatSide::GetLinePosition(int i) { return i % 2 == 0 ? 15 + i / 2 : 15 - (i + 1) / 2; }

CSubUnit* CLandCombatSide::GetFront(int iPosition) const
{
    // A position outside the line is answered with null, so a caller may look past either end
    // without testing the range first.
    return iPosition >= 0 && iPosition < LINE ? _apFront[static_cast<std::size_t>(iPosition)] : nullptr;
}

CSubUnit* CLandCombatSide::GetBack(int iPosition) const
{
    return iPosition >= 0 && iPosition < LINE ? _apBack[static_cast<std::size_t>(iPosition)] : nullptr;
}

// A side whose combat is gone counts as not in a siege.
bool CLandCombatSide::IsInSiege() const
{
    const std::shared_ptr<CCombat> pCombat = _combat.lock();
    return pCombat != nullptr && pCombat->IsSiege();
}

// Writes the occupied places as pairs of position and regiment id. The position must be saved with
// the id, because empty places are left out and the gaps would otherwise close up on loading.
void CLandCombatSide::WriteLine(CPersistentWriter& writer, std::uint32_t iKey, const std::array<CSubUnit*, 32>& apLine) const
{
    writer.WriteKey(iKey);
    writer.BeginBlock();
    for (int i = 0; i < LINE; ++i)
    {
        const CSubUnit* pSubUnit = apLine[static_cast<std::size_t>(i)];
        if (pSubUnit == nullptr)
            continue;
        writer.Indent();
        writer.WriteToken(CToken(static_cast<std::int32_t>(i)));
        writer.WriteTokenKind(_TOKEN_EQUALS_);
        writer.WriteId(pSubUnit->GetId());
    }
    writer.EndBlock();
}

void CLandCombatSide::WriteMembers(CPersistentWriter& writer) const
{
    CCombatSide::WriteMembers(writer);
    WriteLine(writer, _KEYWORD_FRONT_, _apFront);
    WriteLine(writer, _KEYWORD_BACK_, _apBack);
    // The reserves have no positions; they are written one by one in list order, and HandleToken
    // appends them in the same order.
    for (const CSubUnit* pSubUnit : _reserves)
        writer.WriteId(_KEYWORD_RESERVES_, pSubUnit->GetId());
}

// Expects the reader on the opening brace and leaves it past the closing one. A faulty entry is
// passed over alone, so the rest of the line is still read.
void CLandCombatSide::ReadLine(CPersistentReader& reader, std::array<CSubUnit*, 32>& apLine)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    while (!reader.AtBlockEnd())
    {
        const bool bStatement = reader.ReadStatement();
        // A failed statement with no key text ends the reading of the block; one that has a key is
        // dropped and the next is tried.
        if (!bStatement)
        {
            if (reader.GetKey().GetText().IsEmpty())
                break;
            continue;
        }
        if (!reader.GetKey().Is(_TOKEN_NUMBER_))
        {
            reader.ReportUnexpected();
            continue;
        }
        const CString sPlace = reader.GetKey().GetText();
        const long iPosition = std::strtol(sPlace.CStr(), nullptr, 10);
        CId id;
        // The id is read before the position is judged, so a rejected entry has already been
        // consumed and the loop goes on with the next one.
        reader.ReadId(id);
        // A position outside the line, or an id that names no regiment, is no place of it.
        if (iPosition < 0 || iPosition >= LINE)
        {
            LogSaveEntrySkipped(reader, CString("line position ") + sPlace + " of regiment " +
                                            SaveIdText(id) + ", outside the line of " + CString(LINE));
            continue;
        }
        CSubUnit* pSubUnit = SubUnitOfId(id);
        if (pSubUnit == nullptr)
        {
            LogSaveEntrySkipped(reader, CString("regiment ") + SaveIdText(id) + " at line position " +
                                            CString(static_cast<int>(iPosition)) + ", which names no regiment");
            continue;
        }
        // A regiment stands in one place; a second one would fight and be struck twice.
        if (IsPlaced(pSubUnit))
        {
            LogSaveEntrySkipped(reader, CString("regiment ") + SaveIdText(id) + " placed twice");
            continue;
        }
        apLine[static_cast<std::size_t>(iPosition)] = pSubUnit;
    }
    reader.NextToken();
}

void CLandCombatSide::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Reading a member marks the side as deployed, so units that join after loading send their
    // regiments to the reserves. AddUnit also asks whether the game is in play, so the units read
    // from the save do not do so.
    _bDeployed = true;
    switch (iKey)
    {
    case _KEYWORD_FRONT_:
        ReadLine(reader, _apFront);
        break;
    case _KEYWORD_BACK_:
        ReadLine(reader, _apBack);
        break;
    case _KEYWORD_RESERVES_:
    {
        CId id;
        reader.ReadId(id);
        CSubUnit* pSubUnit = SubUnitOfId(id);
        // The same rule as in the line: a regiment already in front, back or reserves is not
        // listed again. An id that names no regiment is dropped without a log entry.
        if (pSubUnit != nullptr && IsPlaced(pSubUnit))
            LogSaveEntrySkipped(reader, CString("regiment ") + SaveIdText(id) + " placed twice");
        else if (pSubUnit != nullptr)
            _reserves.AddTail(pSubUnit);
        break;
    }
    default:
        CCombatSide::HandleToken(reader, iKey);
        break;
    }
}

bool CLandCombatSide::MayFight(const CUnit& unit) const
{
    return unit.IsArmy() && unit.GetLocation() != nullptr && unit.GetLocation()->IsLand();
}

// Searches the front, the back and the reserves. The regiment must not be null, since an empty
// place in either row would match it; the callers test this first.
bool CLandCombatSide::IsPlaced(CSubUnit* pSubUnit) const
{
    return std::find(_apFront.begin(), _apFront.end(), pSubUnit) != _apFront.end() ||
           std::find(_apBack.begin(), _apBack.end(), pSubUnit) != _apBack.end() ||
           _reserves.Find(pSubUnit) != nullptr;
}

// The save lists regiments and units separately, so a place could name a regiment whose unit is
// not on this side. That regiment would stay in the line when its unit left. Empty places pass the
// test. It makes sense only after the whole side is read, which is why CheckLoaded calls it.
bool CLandCombatSide::HoldsOnlyOwnRegiments() const
{
    const auto Own = [this](const CSubUnit* pSubUnit) {
        return pSubUnit == nullptr || (pSubUnit->GetUnit() != nullptr && _units.Find(pSubUnit->GetUnit()) != nullptr);
    };
    for (int i = 0; i < LINE; ++i)
    {
        if (!Own(_apFront[static_cast<std::size_t>(i)]) || !Own(_apBack[static_cast<std::size_t>(i)]))
            return false;
    }
    for (const CSubUnit* pSubUnit : _reserves)
    {
        if (!Own(pSubUnit))
            return false;
    }
    return true;
}

void CLandCombatSide::AddUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    CProvince* pLocation = GetLocation();
    // The controller is read before the unit is added, because OnEffectiveControllerChanged is
    // told the former one and the unit may change it.
    const CCountryTag before = pLocation != nullptr ? pLocation->GetEffectiveController() : CCountryTag();
    CCombatSide::AddUnit(pUnit);
    // In a siege the unit is listed, but nothing is added to the engaged amounts and no regiment
    // goes to the reserves.
    if (IsInSiege())
    {
        if (pLocation != nullptr)
            pLocation->OnEffectiveControllerChanged(before);
        return;
    }
    for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
    {
        const int iCategory = pSubUnit->GetUnitType()->GetCategory();
        // The amounts add up as units join, and RemoveUnit does not take them off again. A unit
        // that has left therefore still counts among those engaged in the battle's record.
        if (iCategory >= 0 && iCategory < CATEGORIES)
            _afEngaged[static_cast<std::size_t>(iCategory)] += pSubUnit->GetStrength() * pSubUnit->GetSizeModifier();
        // A late joiner's regiments wait in the reserves; not while a save is read.
        if (_bDeployed && GetGameState().IsInPlay() && _reserves.Find(pSubUnit) == nullptr)
            _reserves.AddTail(pSubUnit);
    }
}

// Takes the unit off the side and empties the places its regiments held. CCombat::RemoveUnit calls
// it on both sides; where the unit does not belong, no place matches. The unit must not be null,
// as its regiments are asked for.
void CLandCombatSide::RemoveUnit(CUnit* pUnit, bool bDeleting)
{
    CProvince* pLocation = GetLocation();
    const CCountryTag before = pLocation != nullptr ? pLocation->GetEffectiveController() : CCountryTag();
    CCombatSide::RemoveUnit(pUnit, bDeleting);
    for (int i = 0; i < LINE; ++i)
    {
        CSubUnit*& pFront = _apFront[static_cast<std::size_t>(i)];
        if (pFront != nullptr && pUnit->Contains(pFront))
            pFront = nullptr;
        CSubUnit*& pBack = _apBack[static_cast<std::size_t>(i)];
        if (pBack != nullptr && pUnit->Contains(pBack))
            pBack = nullptr;
    }
    for (auto* pNode = _reserves.GetHead(); pNode != nullptr;)
    {
        // The next node is read first, because the current one may be removed. Nodes already
        // marked as removed are skipped.
        auto* pNext = pNode->GetNext();
        if (!pNode->IsRemoved() && pUnit->Contains(pNode->GetValue()))
            _reserves.Remove(pNode);
        pNode = pNext;
    }
    // The province is told last, when the besieging side no longer lists the unit.
    if (IsInSiege() && pLocation != nullptr)
        pLocation->OnEffectiveControllerChanged(before);
}

// For a single regiment that goes while its unit stays on the side. Its pointers must leave the
// reserves and both rows, or the line would keep a regiment that is no longer there.
void CLandCombatSide::RemoveSubUnit(CSubUnit* pSubUnit)
{
    if (auto* pNode = _reserves.Find(pSubUnit))
        _reserves.Remove(pNode);
    for (int i = 0; i < LINE; ++i)
    {
        if (_apFront[static_cast<std::size_t>(i)] == pSubUnit)
            _apFront[static_cast<std::size_t>(i)] = nullptr;
        if (_apBack[static_cast<std::size_t>(i)] == pSubUnit)
            _apBack[static_cast<std::size_t>(i)] = nullptr;
    }
}

// A siege is judged by the province's controller, not by the units on the side, so this works even
// when no units stand there.
bool CSiegeCombatSide::CanAllEngage(const CUnit* pUnit) const
{
    const CProvince* pLocation = GetLocation();
    return pUnit != nullptr && pLocation != nullptr && IsAtWar(pLocation->GetControllerTag(), pUnit->GetOwnerTag());
}

// ---- the combat

CCombat::CCombat() : _pLocation(nullptr), _iDay(-1), _iPhase(1), _pTerrain(nullptr), _bResolved(false) {}

CCombat::~CCombat() = default;

// The shared pointer is looked up in the combat manager by address. CreateSides, LinkUnits and
// Start rely on it, so the manager must hold the combat before they run.
std::weak_ptr<CCombat> CCombat::GetWeakSelf() { return GetGameState().GetCombatManager().GetShared(this); }

void CCombat::WriteMembers(CPersistentWriter& writer) const
{
    // The location is written ahead of the sides, so on loading a siege side already has its
    // province when units are added. 0 stands for no province, and the reader turns it back into
    // null.
    writer.WriteInt(_KEYWORD_LOCATION_, _pLocation != nullptr ? _pLocation->GetId() : 0);
    writer.WriteInt(_KEYWORD_PHASE_, _iPhase);
    writer.WriteInt(_KEYWORD_DAY_, _iDay);
    writer.WriteObject(_KEYWORD_ATTACKER_, *_pAttacker);
    writer.WriteObject(_KEYWORD_DEFENDER_, *_pDefender);
    if (_pTerrain != nullptr)
        writer.WriteString(_KEYWORD_TERRAIN_, _pTerrain->GetTag());
}

void CCombat::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LOCATION_:
    {
        std::int32_t iId = 0;
        reader.ReadInt(iId);
        _pLocation = iId > 0 ? CProvince::FindProvince(iId) : nullptr;
        // No land battle or siege in a sea zone: without its province the combat is refused.
        if (_pLocation != nullptr && GetKind() != _KIND_NAVAL_ && !_pLocation->IsLand())
        {
            LogSaveEntrySkipped(reader, CString("land combat in sea zone ") + CString(iId));
            _pLocation = nullptr;
        }
        break;
    }
    case _KEYWORD_PHASE_:
        // 1 the shock phase, 0 the fire phase.
        ReadSaveInt(reader, _iPhase, 0, 1);
        break;
    case _KEYWORD_DAY_:
        // The days fought since the start; -1 before the first.
        ReadSaveInt(reader, _iDay, -1, std::numeric_limits<std::int32_t>::max());
        break;
    case _KEYWORD_ATTACKER_:
        // The sides are read into existing objects, so CreateSides must have run before loading.
        reader.ReadObject(*_pAttacker);
        break;
    case _KEYWORD_DEFENDER_:
        reader.ReadObject(*_pDefender);
        break;
    case _KEYWORD_TERRAIN_:
    {
        CString sName;
        reader.ReadString(sName);
        const CMapLogic* pMap = GetMapLogic();
        // Without a map, or with a name the map does not find, the combat goes on without terrain
        // and GetTerrainDefence gives 0.
        _pTerrain = pMap != nullptr ? pMap->FindTerrain(sName) : nullptr;
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// Refuses a combat without a province and one whose line holds a foreign regiment. The cast gives
// null for naval sides, which have no line to check.
bool CCombat::CheckLoaded() const
{
    if (_pLocation == nullptr)
        return false;
    for (const CCombatSide* pSide : {_pAttacker.get(), _pDefender.get()})
    {
        if (const auto* pLand = dynamic_cast<const CLandCombatSide*>(pSide))
        {
            if (!pLand->HoldsOnlyOwnRegiments())
                return false;
        }
    }
    return true;
}

// While a save is read, units are put on their sides without a link back. This sets it, as a siege
// or a battle according to the kind; in play AddAttackerUnit and AddDefenderUnit do so themselves.
void CCombat::LinkUnits(CCombatSide& side)
{
    const std::shared_ptr<CCombat> pSelf = GetWeakSelf().lock();
    for (CUnit* pUnit : side.GetUnits())
    {
        if (IsSiege())
            pUnit->SetSiege(pSelf);
        else
            pUnit->SetBattle(pSelf);
    }
}

void CCombat::PostLoad()
{
    LinkUnits(*_pAttacker);
    LinkUnits(*_pDefender);
    const std::shared_ptr<CCombat> pSelf = GetWeakSelf().lock();
    // The units are linked above in any case; the province gets its link only if it exists and the
    // manager knows this combat.
    if (_pLocation == nullptr || pSelf == nullptr)
        return;
    if (IsSiege())
        _pLocation->SetSiege(pSelf);
    else
        _pLocation->SetBattle(pSelf);
}

int CCombat::GetTerrainDefence() const { return _pTerrain != nullptr ? _pTerrain->GetDefender() : 0; }

// Sets the province and draws the terrain from a random pixel of it, so a terrain that covers more
// of the province is likelier. The old terrain is dropped first and stays empty if there is no map
// or no template.
void CCombat::SetLocation(CProvince* pProvince)
{
    _pLocation = pProvince;
    _pTerrain = nullptr;
    const CMapLogic* pMap = GetMapLogic();
    const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
    if (pMap == nullptr || pTemplate == nullptr)
        return;
    const CIntPair& origin = pTemplate->GetBoundingBoxPosition();
    const CIntPair& size = pTemplate->GetBoundingBoxSize();
    // At least 1, as the size is the divisor of the remainder below and must not be 0.
    const int iWidth = size.x > 0 ? size.x : 1;
    const int iHeight = size.y > 0 ? size.y : 1;
    // Bounded: a province with no pixel of its own in its box is fought without terrain.
    for (int iTry = 0; iTry < TERRAIN_TRIES; ++iTry)
    {
        // With an origin at 100 and a width of 20 the column lies between 100 and 119. The box
        // also covers pixels of neighbouring provinces, hence the test of the province id.
        const int iX = origin.x + GetRandom(7) % iWidth;
        const int iY = origin.y + GetRandom(7) % iHeight;
        if (pMap->GetProvinceIdAtPixel(iX, iY) == pProvince->GetId())
        {
            _pTerrain = pMap->GetTerrainAt(CIntPoint(iX, iY));
            return;
        }
    }
}

void CCombat::AddAttackerUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    // The unit is listed on the side first and linked afterwards, so a link to this combat goes
    // with a place on one of its sides.
    _pAttacker->AddUnit(pUnit);
    if (IsSiege())
        pUnit->SetSiege(GetWeakSelf().lock());
    else
        pUnit->SetBattle(GetWeakSelf().lock());   // its model on the map takes the battle pose from it
}

void CCombat::AddDefenderUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    _pDefender->AddUnit(pUnit);
    if (IsSiege())
        pUnit->SetSiege(GetWeakSelf().lock());
    else
        pUnit->SetBattle(GetWeakSelf().lock());
}

// The unit joins the side opposite the one it can engage: able to fight the defenders alone, it
// becomes an attacker. If it can fight both sides or neither, it stays out and the result is
// false.
bool CCombat::JoinUnit(CUnit* pUnit)
{
    const bool bAttackers = _pAttacker->CanAllEngage(pUnit);
    const bool bDefenders = _pDefender->CanAllEngage(pUnit);
    if (bDefenders && !bAttackers)
    {
        AddAttackerUnit(pUnit);
        return true;
    }
    if (bAttackers && !bDefenders)
    {
        AddDefenderUnit(pUnit);
        return true;
    }
    return false;
}

void CCombat::RemoveUnit(CUnit* pUnit, bool bDeleting)
{
    if (pUnit == nullptr)
        return;
    if (IsSiege())
        pUnit->ClearSiege();
    else
    {
        const auto IsOnlyUnit = [pUnit](const CCombatSide& side) {
            return side.GetUnits().GetCount() == 1 && *side.GetUnits().begin() == pUnit;
        };
        // When a side loses its only unit the battle is decided against it. This must come before
        // the unit is taken off, because BattleResult still needs the side's countries, strength
        // and ships. If the battle was resolved earlier the call does nothing.
        if (IsOnlyUnit(*_pAttacker))
            BattleResult(true);
        else if (IsOnlyUnit(*_pDefender))
            BattleResult(false);
        pUnit->ClearBattle();
    }
    // Unless it is deleted the unit leaves the battle; its model's pose follows on the map.
    _pAttacker->RemoveUnit(pUnit, bDeleting);
    // The caller does not say which side the unit is on, so both are asked; the one without it
    // keeps its units.
    _pDefender->RemoveUnit(pUnit, bDeleting);
}

// A combat holds as long as both sides have countries, nobody is at war with a partner on the same
// side, and everyone is at war with at least one opponent.
bool CCombat::IsValid() const
{
    const CList<CCountryTag>& attackers = _pAttacker->GetCountries();
    const CList<CCountryTag>& defenders = _pDefender->GetCountries();
    if (attackers.IsEmpty() || defenders.IsEmpty())
        return false;
    const auto SideHolds = [](const CList<CCountryTag>& own, const CList<CCountryTag>& enemies) {
        for (const CCountryTag& tag : own)
        {
            // If A and B attack C, and B makes peace with C, B has no enemy left and the combat is
            // no longer valid, even though A still fights.
            if (IsAtWarWithAnyOf(own, tag) || !IsAtWarWithAnyOf(enemies, tag))
                return false;
        }
        return true;
    };
    return SideHolds(attackers, defenders) && SideHolds(defenders, attackers);
}

// Goes through the pairs of attacker and defender, since the sides may be joined by more than one
// war. Pairs at peace are skipped, and a war shared by several pairs just gets the same date
// again.
void CCombat::UpdateWarDates() const
{
    const CDate today = GetGameState().GetDate();
    for (const CCountryTag& attacker : _pAttacker->GetCountries())
    {
        const CCountry* pCountry = PeekCountry(attacker);
        if (pCountry == nullptr)
            continue;
        for (const CCountryTag& defender : _pDefender->GetCountries())
        {
            const CRelation* pRelation = pCountry->GetRelation(defender.GetIndex());
            if (pRelation != nullptr && pRelation->IsAtWar())
                pRelation->GetWar()->SetLastActionDate(today);
        }
    }
}

// Looks the message type up by name and dispatches it with the values. Without a message type
// database the report is dropped.
void CCombat::Report(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                     CProvince* pProvince, const CCountryTag& target)
{
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    if (pTypes == nullptr)
        return;
    pTypes->Dispatch<CMessageTypeDatabase>(CMessage(pTypes->Find(pType), values, actor, pProvince, target, CString(), CId()),
                                           nullptr, nullptr);
}

// Gives a default tag when there is no game state, so callers test NamesCountry before using it.
CCountryTag CCombat::GetPlayer()
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr ? pState->GetPlayerTag() : CCountryTag();
}

// Starts from the values of the player's country and adds the messenger. Without such a country
// the list holds the messenger alone.
CList<CMessageValue> CCombat::ReportValues()
{
    CList<CMessageValue> values;
    if (const CCountry* pPlayer = PeekCountry(GetPlayer()))
        values = pPlayer->GetMessageValues();
    values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
    return values;
}

// Links the combat to its province and tells the local player if involved. The province is used
// without a test, so SetLocation must have been given one before this runs.
void CCombat::Start()
{
    const CCountryTag player = GetPlayer();
    CList<CMessageValue> values = ReportValues();
    values.AddTail(CMessageValue::Plain("ATTACKER", FormatCountryList(_pAttacker->GetCountries())));
    values.AddTail(CMessageValue::Plain("PROV", _pLocation->GetName()));
    const std::shared_ptr<CCombat> pSelf = GetWeakSelf().lock();
    const bool bPlayerAttacks = player.NamesCountry() && _pAttacker->HasCountry(player);
    const CCountryTag firstAttacker = _pAttacker->GetCountries().IsEmpty() ? CCountryTag() : *_pAttacker->GetCountries().begin();
    if (IsSiege())
    {
        _pLocation->SetSiege(pSelf);
        // In a siege the province's controller stands for the defender in the texts and as the
        // target, since there may be no defending units.
        const CCountryTag controller = _pLocation->GetControllerTag();
        values.AddTail(CMessageValue::Plain("DEFENDER", controller.GetName()));
        if (bPlayerAttacks)
            Report("SIEGETHEM", values, player, _pLocation, controller);
        else if (player.NamesCountry() && controller.GetIndex() == player.GetIndex())
            Report("SIEGEUS", values, firstAttacker, _pLocation, player);
        return;
    }
    // The province is linked before any report goes out, so a receiver already finds the battle
    // there.
    _pLocation->SetBattle(pSelf);
    values.AddTail(CMessageValue::Plain("DEFENDER", FormatCountryList(_pDefender->GetCountries())));
    const CCountryTag firstDefender = _pDefender->GetCountries().IsEmpty() ? CCountryTag() : *_pDefender->GetCountries().begin();
    const bool bNaval = GetKind() == _KIND_NAVAL_;
    if (bPlayerAttacks)
        Report(bNaval ? "NAVALATTACKTHEM" : "ATTACKTHEM", values, player, _pLocation, firstDefender);
    else if (player.NamesCountry() && _pDefender->HasCountry(player))
        Report(bNaval ? "NAVALATTACKUS" : "ATTACKUS", values, firstAttacker, _pLocation, player);
}

// Undoes the links that Start and the joining units made. The sides are emptied first, then the
// province lets go of this combat; no unit is deleted or moved.
void CCombat::End()
{
    _pAttacker->ReleaseUnits();
    _pDefender->ReleaseUnits();
    if (_pLocation == nullptr)
        return;
    // Only the link to this combat: another may already stand in the province.
    if (IsSiege())
    {
        if (_pLocation->GetSiege().get() == this)
            _pLocation->ClearSiege();
    }
    else if (_pLocation->GetBattle().get() == this)
        _pLocation->ClearBattle();
}

CString CCombat::GetName() const
{
    CString sName = GetMessageText(IsSiege() ? "SIEGE_OF" : "BATTLE_OF");
    sName += " ";
    if (_pLocation != nullptr)
        sName += _pLocation->GetName();
    return sName;
}

// Phase 1 is shock; any other value is named as fire.
CString CCombat::GetPhaseName() const { return GetMessageText(_iPhase == 1 ? "SHOCK_PHASE" : "FIRE_PHASE"); }

// ---- the three kinds

void CLandCombat::CreateSides()
{
    // The sides get weak pointers to the combat. As the combat owns its sides, shared ones would
    // keep the two alive through each other.
    _pAttacker = std::make_unique<CLandCombatSide>(true, GetWeakSelf());
    _pDefender = std::make_unique<CLandCombatSide>(false, GetWeakSelf());
}

std::uint32_t CLandCombat::GetKeyword() const { return _KEYWORD_LAND_COMBAT_; }

void CLandCombat::Start()
{
    // Both sides are deployed against each other before the common start reports the battle. The
    // casts hold because CreateSides made both sides of the land class.
    static_cast<CLandCombatSide&>(*_pAttacker).Deploy(*_pDefender);
    static_cast<CLandCombatSide&>(*_pDefender).Deploy(*_pAttacker);
    CCombat::Start();
}

void CNavalCombat::CreateSides()
{
    _pAttacker = std::make_unique<CNavalCombatSide>(true, GetWeakSelf());
    _pDefender = std::make_unique<CNavalCombatSide>(false, GetWeakSelf());
}

std::uint32_t CNavalCombat::GetKeyword() const { return _KEYWORD_NAVAL_COMBAT_; }

void CNavalCombat::Start()
{
    // Positioning is set on both sides before the battle is linked and reported; the casts rest on
    // CreateSides, as in the land combat.
    static_cast<CNavalCombatSide&>(*_pAttacker).InitPositioning();
    static_cast<CNavalCombatSide&>(*_pDefender).InitPositioning();
    CCombat::Start();
}
