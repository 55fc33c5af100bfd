// Sieges: the thirty-day clock and its monthly roll, the assault, the fall of the fort.
#include "military/combat.h"

#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/savevalue.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace
{
    // The bonus of the siege's rolls stops here.
    constexpr std::int32_t MAX_RESULT = 8;
    // Days of a siege, breaches: far past any siege, far short of the integer's end.
    constexpr std::int32_t MAX_SAVED_COUNT = 100000000;

    // The default is used only while no defines exist, so callers pass the value that the formula
    // should then work with.
    CFixedPoint Military(int iIndex, CFixedPoint fDefault)
    {
        const CDefines* pDefines = GetDefines();
        return pDefines != nullptr ? pDefines->GetMilitary(iIndex) : fDefault;
    }

    // A country that is missing or has no technology yields 0. As a factor in the assault
    // formulas, that 0 wipes out all damage its side would deal.
    CFixedPoint InfantryShockOf(const CCountryTag& tag)
    {
        const CCountry* pCountry = PeekCountry(tag);
        return pCountry != nullptr && pCountry->GetTechnology() != nullptr ? pCountry->GetTechnology()->GetInfantryShock()
                                                                          : CFixedPoint(0);
    }

    CFixedPoint LandMoraleOf(const CCountryTag& tag)
    {
        const CCountry* pCountry = PeekCountry(tag);
        return pCountry != nullptr ? pCountry->GetLandMorale() : CFixedPoint(0);
    }

    int SiegeSkillOf(const CCombatSide& side)
    {
        const CLeader* pLeader = side.GetLeader();
        return pLeader != nullptr ? pLeader->GetSiege() : 0;
    }

    CLogStream RandomLog() { return CLogStream(__FILE__, __LINE__, _LOG_RANDOM_); }
}

CSiegeCombat::CSiegeCombat()
    : _iBreach(0), _iResult(0), _fMorale(0), _bAssault(false), _initialController(), _iTotal(0)
{
}

CSiegeCombat::~CSiegeCombat() = default;

// The base members come first and the assault flag last, and the flag is written only when set.
// _initialController is not written; PostLoad rebuilds it from the location.
void CSiegeCombat::WriteMembers(CPersistentWriter& writer) const
{
    CCombat::WriteMembers(writer);
    writer.WriteFixedPoint(_KEYWORD_MORALE_, _fMorale);
    writer.WriteInt(_KEYWORD_BREACH_, _iBreach);
    writer.WriteInt(_KEYWORD_TOTAL_, _iTotal);
    writer.WriteInt(_KEYWORD_RESULT_, _iResult);
    if (_bAssault)
        writer.WriteKeyword(_KEYWORD_ASSAULT_, _KEYWORD_YES_);
}

void CSiegeCombat::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    // The counts grow by one a day or a roll: no siege comes near the top of their range, and
    // one read there would run past it.
    case _KEYWORD_MORALE_:
        ReadSaveFixedPoint(reader, _fMorale, CFixedPoint(0), HighestSaveFixedPoint());
        break;
    case _KEYWORD_BREACH_:
        ReadSaveInt(reader, _iBreach, 0, MAX_SAVED_COUNT);
        break;
    case _KEYWORD_TOTAL_:
        ReadSaveInt(reader, _iTotal, 0, MAX_SAVED_COUNT);
        break;
    case _KEYWORD_RESULT_:
        // The rolls' bonus, which the siege keeps at most at MAX_RESULT.
        ReadSaveInt(reader, _iResult, 0, MAX_RESULT);
        break;
    case _KEYWORD_ASSAULT_:
        // Going through SetAssault also puts _iDay at -1, the value on which AssaultDay rolls new
        // dice. Any value other than yes leaves the siege an ordinary one.
        if (reader.GetValue().Is(_KEYWORD_YES_))
            SetAssault(true);
        break;
    default:
        CCombat::HandleToken(reader, iKey);
        break;
    }
}

void CSiegeCombat::PostLoad()
{
    CCombat::PostLoad();
    // Not saved: for as long as the siege runs it is the province's controller.
    if (_pLocation != nullptr)
        _initialController = _pLocation->GetControllerTag();
}

void CSiegeCombat::CreateSides()
{
    _pAttacker = std::make_unique<CLandCombatSide>(true, GetWeakSelf());
    _pDefender = std::make_unique<CSiegeCombatSide>(false, GetWeakSelf());
}

std::uint32_t CSiegeCombat::GetKeyword() const { return _KEYWORD_SIEGE_COMBAT_; }

// The garrison's morale starts at the full land morale of the province's controller. From there
// assaults wear it down and the monthly roll of OrdinaryDay restores it.
void CSiegeCombat::SetLocation(CProvince* pProvince)
{
    CCombat::SetLocation(pProvince);
    if (pProvince != nullptr)
        _fMorale = LandMoraleOf(pProvince->GetControllerTag());
}

bool CSiegeCombat::JoinUnit(CUnit* pUnit)
{
    // Only an army besieges, as only an army starts a siege (GetSiegeKind): a fleet in the port
    // of a besieged province is no besieger, and a save that named one would be refused.
    if (pUnit == nullptr || !pUnit->IsArmy() || !_pDefender->CanAllEngage(pUnit) || pUnit->IsInSiege() ||
        pUnit->IsMoving())
        return false;
    AddAttackerUnit(pUnit);
    return true;
}

// The controller is noted now because DailyUpdate hands the province over before the closing
// report is sent, and the report must still tell who lost it. The location has to be set before
// this call, as it is used without a check.
void CSiegeCombat::Start()
{
    CCombat::Start();
    _initialController = _pLocation->GetControllerTag();
}

// One unfit besieger is enough to make the whole siege invalid: an evicted unit, one whose owner
// is no country, one not at war with the present controller, or one of the controller's own. The
// controller is read afresh, so a province changing hands is judged by its new holder.
bool CSiegeCombat::IsValid() const
{
    if (_pAttacker->GetCountries().IsEmpty() || _pLocation == nullptr)
        return false;
    const CCountryTag controller = _pLocation->GetControllerTag();
    for (const CUnit* pUnit : _pAttacker->GetUnits())
    {
        const CCountry* pOwner = PeekCountry(pUnit->GetOwnerTag());
        if (pUnit->IsEvicted() || pOwner == nullptr || !pOwner->IsAtWarWith(controller) ||
            pUnit->GetOwnerTag().GetIndex() == controller.GetIndex())
            return false;
    }
    return true;
}

void CSiegeCombat::SetAssault(bool bOn)
{
    _bAssault = bOn;
    // Both kinds of siege day share this counter. At -1 the next AssaultDay rolls dice at once,
    // while an ordinary siege resumed after an assault counts 0, 1, 2 and so on, and makes its
    // roll on the 31st counted day.
    _iDay = -1;
    // The map poses the besiegers by it each frame: firing while they assault, idle after.
}

// In men, where unit strengths count regiments of 1000; comparisons between the two have to
// convert.
std::int32_t CSiegeCombat::GetGarrisonSize() const
{
    return _pLocation != nullptr ? _pLocation->GetGarrison().ToInt() : 0;
}

// Returns true when the siege is over, whether the fort fell or the besiegers are gone or no
// longer at war. Only a won day reaches the transfer of the province and the report.
bool CSiegeCombat::DailyUpdate(CGameIdler*)
{
    UpdateWarDates();
    // Counted before the battle check, so days on which a battle suspends the siege are part of
    // the duration in the report.
    ++_iTotal;
    if (_pLocation == nullptr || _pLocation->HasBattle())
        return false;
    // A copy, because RemoveUnit below changes the attacker's own list while the loop runs.
    const std::vector<CUnit*> apUnits(_pAttacker->GetUnits().begin(), _pAttacker->GetUnits().end());
    for (CUnit* pUnit : apUnits)
    {
        if (pUnit->IsIdleWithStrength())
            continue;
        // The unit leaves the side first and then drops its own link to the siege, so neither
        // keeps naming the other.
        _pAttacker->RemoveUnit(pUnit, false);
        pUnit->ClearSiege();
    }
    if (_pAttacker->GetCountries().IsEmpty())
        return true;
    // The first country of the attacking side stands for all of them: its war with the controller
    // keeps the siege going, and the province is taken in its name.
    const CCountryTag first = *_pAttacker->GetCountries().begin();
    const CCountry* pFirst = PeekCountry(first);
    if (pFirst == nullptr || !pFirst->IsAtWarWith(_pLocation->GetControllerTag()))
        return true;
    CString sStatus;
    // Kept aside because AssaultDay switches _bAssault off when it wins, and the report still has
    // to tell an assault from a surrender.
    const bool bByAssault = _bAssault;
    const bool bWon = _bAssault ? AssaultDay() : OrdinaryDay(sStatus);
    // OrdinaryDay fills the text only on a day with a roll, so other days leave the previous
    // status standing.
    if (!sStatus.IsEmpty())
    {
        _sStatusText = sStatus;
        if (CGameIdler* pScreen = GetGameState().GetScreen())
            pScreen->AddMapText(_pLocation, sStatus, "siegeinfo", 0.0f, 2.0f);
    }
    if (!bWon)
        return false;
    _pLocation->TakeProvince(first);
    // Checked after the transfer, so the tradition goes to the new controller, and only if it is
    // not the owner: freeing an owner's own province earns none. The gain is 0.005 per fort level,
    // so a level 3 fort gives 0.015.
    if (_pLocation->GetControllerTag().GetIndex() != _pLocation->GetOwnerTag().GetIndex())
    {
        if (CCountry* pController = PeekCountry(_pLocation->GetControllerTag()))
            pController->AddArmyTradition(CFixedPoint::FromRaw(5) * CFixedPoint(_pLocation->GetFortLevel()));
    }
    // Replaces whatever the siege left of the old garrison with 100 men for the new controller.
    _pLocation->SetGarrison(CFixedPoint(100));
    SendSiegeOverReport(bByAssault);
    return true;
}

// Counts one day and, on every thirtieth, makes the roll that may shrink the garrison, breach the
// wall or end the siege. Returns true only on surrender.
bool CSiegeCombat::OrdinaryDay(CString& sStatus)
{
    const bool bLog = IsRandomLogEnabled();
    const CFixedPoint fStrength = _pAttacker->GetUnits().GetTotalStrength();
    const CFixedPoint fGarrison = _pLocation->GetGarrison() / CFixedPoint(1000);
    // Too few besiegers stop the clock without resetting it. A garrison of 2500 men is 2.5
    // regiments, so a strength of 2.4 gains no day, while exactly 2.5 does.
    if (fStrength < fGarrison)
    {
        if (bLog)
        {
            RandomLog() << "Attacker less than garr" << std::endl;
            RandomLog() << "GetAttacker().GetUnits().GetTotalStrength() " << fStrength.GetRaw() << std::endl;
            RandomLog() << "GetLocation()->GetGarrison() / CFixedPoint(1000) " << fGarrison.GetRaw() << std::endl;
        }
        return false;
    }
    ++_iDay;
    if (_iDay < 30)
        return false;
    _iDay = 0;
    const CCountryTag controller = _pLocation->GetControllerTag();
    // The garrison recovers 0.1 morale per roll, not per day, as long as it is below the
    // controller's land morale.
    if (_fMorale < LandMoraleOf(controller))
        _fMorale += CFixedPoint::FromRaw(100);
    if (bLog)
        RandomLog() << "Land morale " << _fMorale.GetRaw() << std::endl;
    const int iFort = _pLocation->GetFortLevel();
    // Siege skill of the attacking leader counts for the roll, that of the defending leader and
    // the fort level against it. Skills 3 and 1 at a level 2 fort cancel out to 0. A side without
    // a leader has skill 0.
    int iModifier = SiegeSkillOf(*_pAttacker) - SiegeSkillOf(*_pDefender) - iFort;
    // Without a fort level the guns have nothing to measure against: no bonus.
    if (iFort != 0)
    {
        // Artillery is measured per fort level and the limits are strict: 6 against level 2 is 3
        // and adds 2, and 8 against level 2 is exactly 4 and still adds 2.
        const CFixedPoint fArtillery = _pAttacker->GetUnits().GetTotal(CUnitType::_TYPE_ARTILLERY_) / CFixedPoint(iFort);
        if (fArtillery > CFixedPoint(4))
            iModifier += 3;
        else if (fArtillery > CFixedPoint(2))
            iModifier += 2;
        else if (fArtillery > CFixedPoint(0))
            iModifier += 1;
    }
    if (_pLocation->IsBlockaded())
        ++iModifier;
    // The draw gives 1 to 10 before the modifiers. As 14 is needed for surrender, a siege with no
    // other modifier depends on the bonus earned by earlier rolls: with _iResult at 8, a 6 is
    // enough.
    int iRoll = GetRandom(8) % 10 + 1 + iModifier + _iResult;
    const int iGarrison = GetGarrisonSize();
    // Fewer than 100 men always surrender, whatever the modifiers. The draw above has been made
    // all the same, so each roll takes one number from the generator.
    if (iGarrison < 100)
        iRoll = 99;
    const char* pKey = "STATUS_QUO";
    CFixedPoint fLoss(0);
    bool bWon = false;
    if (iRoll >= 14)
    {
        pKey = "SURRENDER";
        _pDefender->Retreat();
        bWon = true;
    }
    else if (iRoll == 13)
    {
        // Desertion costs a tenth of the garrison, 100 of 1000 men, but adds nothing to the bonus
        // of later rolls.
        pKey = "DEF_DESERT";
        fLoss = CFixedPoint::FromRaw(100) * CFixedPoint(iGarrison);
        if (bLog)
            RandomLog() << "Desert" << std::endl << "vLoss " << fLoss.GetRaw() << std::endl;
    }
    else if (iRoll >= 11)
    {
        pKey = "BREACH";
        // A breach, on 11 or 12, kills nobody; it takes the wall bonus away from the defenders in
        // AssaultDay and adds 2 to later rolls.
        ++_iBreach;
        _iResult += 2;
        if (bLog)
            RandomLog() << "breach" << std::endl;
    }
    else if (iRoll >= 8)
    {
        pKey = "WATER_SHORTAGE";
        // From 8 to 10 the garrison loses 3 percent, 30 of 1000 men, and later rolls gain 3, more
        // than a breach gives them.
        _iResult += 3;
        fLoss = CFixedPoint::FromRaw(30) * CFixedPoint(iGarrison);
        if (bLog)
            RandomLog() << "Water" << std::endl << "vLoss " << fLoss.GetRaw() << std::endl;
    }
    else if (iRoll >= 5)
    {
        pKey = "FOOD_SHORTAGE";
        // From 5 to 7 the loss is 1 percent and the gain 1. A roll of 4 or less changes nothing
        // but the status text.
        _iResult += 1;
        fLoss = CFixedPoint::FromRaw(10) * CFixedPoint(iGarrison);
        if (bLog)
            RandomLog() << "Food" << std::endl << "vLoss " << fLoss.GetRaw() << std::endl;
    }
    sStatus = GetMessageText(pKey);
    _pLocation->SetGarrison(_pLocation->GetGarrison() - fLoss);
    // Capped after the additions, so a bonus of 7 with a water shortage becomes 8 and not 10.
    // HandleToken accepts the same range from a save.
    _iResult = std::min(_iResult, MAX_RESULT);
    return bWon;
}

// One day of storming: both sides' damage is worked out from the strengths at the start of the day
// and then applied. Returns true when the fort falls; any other end of the assault returns false
// and the siege goes on as an ordinary one.
bool CSiegeCombat::AssaultDay()
{
    const bool bLog = IsRandomLogEnabled();
    // One pair of dice serves five days: after a roll _iDay runs from 1 to 5, and the sixth day
    // rolls again.
    if (_iDay == -1 || _iDay >= 5)
    {
        _pAttacker->RollDice();
        _pDefender->RollDice();
        _iDay = 0;
    }
    ++_iDay;
    // Added to the defender's die alone, and only while the wall is whole.
    const int iWall = HasBreach() ? 0 : Military(3, CFixedPoint(4)).ToInt();
    const CUnitList& units = _pAttacker->GetUnits();
    const CFixedPoint fInfantry = units.GetTotal(CUnitType::_TYPE_INFANTRY_);
    const int iGarrison = GetGarrisonSize();
    CFixedPoint fAttackerRate = GetCasualtyRate(_pAttacker->GetDice());
    // The garrison loses morale only when outnumbered by infantry: 2.5 regiments are 2500 men and
    // press 2000 defenders, but not 2500.
    if (fInfantry * CFixedPoint(1000) > CFixedPoint(iGarrison))
    {
        if (bLog)
        {
            RandomLog() << "Total troops in " << _pLocation->GetName() << " " << fInfantry.GetRaw() << std::endl;
            RandomLog() << "Attacker damage " << fAttackerRate.GetRaw() << std::endl;
            RandomLog() << "Morale " << _fMorale.GetRaw() << std::endl;
        }
        // Uses the bare casualty rate, so it must come before the rate is scaled by the define and
        // the infantry shock below.
        _fMorale -= fAttackerRate;
    }
    const CCountryTag first = *_pAttacker->GetCountries().begin();
    fAttackerRate = fAttackerRate * Military(2, CFixedPoint::FromRaw(10)) * InfantryShockOf(first);
    const CFixedPoint fGarrisonDamage = fInfantry * CFixedPoint(1000) * fAttackerRate;
    // The unscaled rate is kept apart because it is also the morale each infantry subunit loses;
    // only the strength loss uses the scaled one.
    const CFixedPoint fDefenderRaw = GetCasualtyRate(_pDefender->GetDice() + iWall);
    const CFixedPoint fDefenderRate =
        fDefenderRaw * InfantryShockOf(_pLocation->GetControllerTag()) * Military(1, CFixedPoint::FromRaw(100));
    const CFixedPoint fAttackerDamage = CFixedPoint(iGarrison) * fDefenderRate;
    if (bLog)
    {
        RandomLog() << "Morale " << _fMorale.GetRaw() << std::endl;
        RandomLog() << "Attacker damage " << fAttackerRate.GetRaw() << std::endl;
        RandomLog() << "Defender damage " << fDefenderRate.GetRaw() << std::endl;
    }
    // Guards the division by the infantry total.
    if (fInfantry > CFixedPoint(0))
    {
        // Every infantry subunit takes the same share: damage of 0.6 against a total of 3 costs
        // each of them 0.2, before its size modifier.
        const CFixedPoint fLoss = fAttackerDamage / fInfantry;
        if (bLog)
        {
            RandomLog() << "vTotal " << fInfantry.GetRaw() << std::endl << "Even losses!" << std::endl;
            RandomLog() << "vLoss " << fLoss.GetRaw() << std::endl << "vDefenderStrength " << fAttackerDamage.GetRaw() << std::endl;
            RandomLog() << "vTotal " << fInfantry.GetRaw() << std::endl;
        }
        for (CUnit* pUnit : units)
        {
            for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                // Only infantry storms the wall, so cavalry and artillery lose neither strength
                // nor morale.
                if (pSubUnit->GetUnitType()->GetCategory() != CUnitType::_TYPE_INFANTRY_)
                    continue;
                const CFixedPoint fTaken = fLoss / pSubUnit->GetSizeModifier();
                if (bLog)
                {
                    RandomLog() << "vLoss " << fLoss.GetRaw() << std::endl << "vActual " << fTaken.GetRaw() << std::endl;
                    RandomLog() << "pSub->GetSizeModifier() " << pSubUnit->GetSizeModifier().GetRaw() << std::endl;
                }
                pSubUnit->SetStrength(pSubUnit->GetStrength() - fTaken);
                pSubUnit->SetMorale(pSubUnit->GetMorale() - fDefenderRaw);
                // The side's losses count fLoss, which is the strength taken times the size
                // modifier, the same measure that CSubUnit::ApplyPendingLosses returns.
                _pAttacker->SetLosses(_pAttacker->GetLosses() + fLoss);
            }
        }
    }
    _pLocation->SetGarrison(_pLocation->GetGarrison() - fGarrisonDamage);
    // Tested before the attacker's own collapse, so if both sides break on the same day the fort
    // falls.
    if (_fMorale <= CFixedPoint(0) || GetGarrisonSize() <= 0)
    {
        if (bLog)
            RandomLog() << "Assault stopped" << std::endl << "_vMorale " << _fMorale.GetRaw() << std::endl;
        SetAssault(false);
        return true;
    }
    // A beaten attacker only calls off the assault; the siege itself stays.
    if (_pAttacker->IsBeaten())
    {
        SetAssault(false);
        return false;
    }
    // Summed again after the losses, since fInfantry still holds the morning's total. Below 0.001,
    // less than one man, nobody is left to storm.
    const CFixedPoint fLeft = units.GetTotal(CUnitType::_TYPE_INFANTRY_);
    if (fLeft < CFixedPoint::FromRaw(1))
    {
        if (bLog)
            RandomLog() << "Assault stopped2" << std::endl
                        << "_pAttacker->GetUnits().GetTotal(_TYPE_INFANTRY_) " << fLeft.GetRaw() << std::endl;
        SetAssault(false);
    }
    return false;
}

// Compares the two sides' striking power, the attacker's over the garrison's, so above 1 favours
// an assault. With shock 1 and the default factors, 5 infantry at morale 2 give 0.1, and 1000
// defenders at morale 2 give 0.2: the ratio is 0.5.
CFixedPoint CSiegeCombat::GetAssaultRatio() const
{
    const CUnitList& units = _pAttacker->GetUnits();
    const CCountryTag first = _pAttacker->GetCountries().IsEmpty() ? CCountryTag() : *_pAttacker->GetCountries().begin();
    CFixedPoint fOwn =
        units.GetTotal(CUnitType::_TYPE_INFANTRY_) * Military(2, CFixedPoint::FromRaw(10)) * InfantryShockOf(first);
    CFixedPoint fMorale = units.GetAverageMorale();
    // Besiegers with an average morale below 0.2 count as unable to storm, which makes the ratio's
    // upper part 0.
    if (fMorale < CFixedPoint::FromRaw(200))
        fMorale = CFixedPoint(0);
    fOwn = fOwn * fMorale;
    const CCountryTag controller = _pLocation != nullptr ? _pLocation->GetControllerTag() : CCountryTag();
    const CFixedPoint fTheirs = CFixedPoint(GetGarrisonSize()) / CFixedPoint(1000) * InfantryShockOf(controller) *
                                Military(1, CFixedPoint::FromRaw(100)) * _fMorale;
    return fOwn / fTheirs;
}

// Has to run after the province has changed hands: the winner is read from the present controller,
// the loser from _initialController.
void CSiegeCombat::SendSiegeOverReport(bool bByAssault) const
{
    const CCountryTag player = GetPlayer();
    if (!player.NamesCountry())
        return;
    // Only a player among the attackers, or one who held the province when the siege began, gets
    // the report.
    if (!_pAttacker->HasCountry(player) && _initialController.GetIndex() != player.GetIndex())
        return;
    CList<CMessageValue> values = ReportValues();
    values.AddTail(CMessageValue::Plain("NAME", GetName()));
    values.AddTail(CMessageValue::Plain("TIME", CString(_iTotal)));
    values.AddTail(CMessageValue::Plain("REASON", GetMessageText(bByAssault ? "SIEGE_ASSAULT" : "SIEGE_DEFEAT")));
    values.AddTail(
        CMessageValue::Plain("RESDESC", GetMessageText(bByAssault ? "SIEGE_REASON_DESC_KILL" : "SIEGE_REASON_DESC_LIVE")));
    values.AddTail(CMessageValue::Plain(
        "RESULT", GetMessageText(_initialController.GetIndex() == player.GetIndex() ? "RESULT_LOSS" : "RESULT_WON")));
    values.AddTail(CMessageValue::Plain("WINNER", _pLocation->GetControllerTag().GetName()));
    values.AddTail(CMessageValue::Plain("NUM", CString(_pAttacker->GetLosses(), 0)));
    values.AddTail(CMessageValue::Plain("ATTACKER", FormatCountryList(_pAttacker->GetCountries())));
    const CCountryTag first = _pAttacker->GetCountries().IsEmpty() ? CCountryTag() : *_pAttacker->GetCountries().begin();
    Report("SIEGEOVER", values, first, _pLocation, _initialController);
}
