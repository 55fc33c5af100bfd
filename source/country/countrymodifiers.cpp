// The country's modifier set, rebuilt whole from its sources in a fixed order; its timed and
// triggered modifiers; the standard values and the posting of its messages.
#include "country/country.h"
#include "foundation/prefetch.h"

#include "country/advisor.h"
#include "country/empire.h"
#include "country/monarch.h"
#include "country/papacy.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/modifierkind.h"
#include "foundation/keywords.h"
#include "database/policy.h"
#include "database/policysetting.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/timedmodifier.h"
#include "database/triggeredmodifier.h"
#include "database/triggeredmodifierdatabase.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/unit.h"
#include "province/province.h"
#include "database/provincemodifiers.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    using ENamed = CStaticModifierDatabase::ENamed;

    // The cast is unchecked, so callers must pass a real enumerator; the -1 of the difficulty
    // tables has to be filtered out before. The result can be null, which AddNamed, AddScaled and
    // GetMaintenanceEffectText test for.
    CStaticModifier* Named(int iNamed)
    {
        return GetStaticModifierDatabase()->GetNamed(static_cast<ENamed>(iNamed));
    }

    // The difficulty modifiers by difficulty 0 .. 4; normal (2) adds none.
    constexpr int PLAYER_DIFFICULTY[5] = {CStaticModifierDatabase::_NAMED_VERY_EASY_PLAYER_,
                                          CStaticModifierDatabase::_NAMED_EASY_PLAYER_, -1,
                                          CStaticModifierDatabase::_NAMED_HARD_PLAYER_,
                                          CStaticModifierDatabase::_NAMED_VERY_HARD_PLAYER_};
    constexpr int AI_DIFFICULTY[5] = {CStaticModifierDatabase::_NAMED_VERY_EASY_AI_, CStaticModifierDatabase::_NAMED_EASY_AI_,
                                      -1, CStaticModifierDatabase::_NAMED_HARD_AI_,
                                      CStaticModifierDatabase::_NAMED_VERY_HARD_AI_};
}

// Reads the set as it stands, so a call made while UpdateModifiers is running sees only the
// sources added up to then.
CFixedPoint CCountry::GetModifier(std::uint32_t iKeyword) const
{
    return _modifiers.GetModifier(FindModifierKindIndex(iKeyword));
}

// A named modifier that the database lacks is passed over and adds nothing.
void CCountry::AddNamed(int iNamed)
{
    if (const CStaticModifier* pModifier = Named(iNamed))
        _modifiers.Add(pModifier);
}

// Refills the accumulator from the named modifier times the factor, then adds it to the set: a
// value of 0.5 per point with factor 3 counts as 1.5. The set is handed the accumulator's address,
// so pass a member of the country and not a local.
void CCountry::AddScaled(CScaledModifier& accumulator, int iNamed, CFixedPoint fFactor)
{
    // Without the named one the accumulator is scaled as it stands.
    if (const CStaticModifier* pModifier = Named(iNamed))
        accumulator.MakeFrom(*pModifier, fFactor);
    else
        accumulator.Scale(fFactor);
    _modifiers.Add(&accumulator);
}

// Meant to be called twice, first with false and then with true. The first pass asks memory for
// the set and the setting objects, the second reads those objects to ask for the entries they
// mark. Starting with true would make the second step wait for the objects themselves. Nothing in
// the country changes.
void CCountry::PrefetchModifiers(bool bEntries) const
{
    if (!bEntries)
    {
        PrefetchBytes(&_modifiers, 128);
        for (const CPolicySetting* pSetting : _apPolicySettings)
            PrefetchBytes(pSetting, 128);
        return;
    }
    // A setting that needs no remaking is read cold by the add that follows.
    _modifiers.PrefetchMarked();
    for (const CPolicySetting* pSetting : _apPolicySettings)
        pSetting->PrefetchMarked();
}

// Empties the set and adds the sources again, so it can be called whenever one of them changed.
// Order matters in places: the efficiency factors and the diplomat minimum read what was added
// before them. Religion, government, the policy settings and the advisors are used without a null
// test and must be set.
void CCountry::UpdateModifiers()
{
    using DB = CStaticModifierDatabase;
    CGameState* pState = PeekGameState();
    const CDate today = GetGameDate();
    // The scaled copies lie together and are looked at once a month: they are asked of memory
    // while the sources before them are added.
    PrefetchSpan(&_inflationModifier, &_controlledCardinalsModifier + 1);

    // Without this, each rebuild would add the sources on top of those from the last one.
    _modifiers.Clear();
    AddNamed(DB::_NAMED_BASE_VALUES_);

    // The shared placeholder of "no ruler" has no skills and so adds nothing; leaving it out
    // keeps one holder that every ruler-less country would share out of the set.
    CMonarch* pRuler = GetMonarch();
    if (pRuler->IsValid())
    {
        // The ruler's own holder is brought up to date before it is added; the advisors below
        // follow the same order.
        pRuler->UpdateModifiers();
        _modifiers.Add(&pRuler->GetModifiers());
    }
    _modifiers.Add(_pReligion);
    _modifiers.Add(_pGovernment);

    // The restriction is a new holder of one value, the excess: the same excess makes the same
    // holder, which the copy of it holds already while nothing else changed it.
    const int iLimitPosition = GetPolicy(_pGovernment->GetLimitPolicy());
    const int iExcess = _pGovernment->GetPolicyExcess(iLimitPosition);
    // Remakes the copy if it was never made, if its stamp shows a change since it was made, if the
    // excess differs, or if its number of entries no longer matches the number of modifier kinds.
    if (_iRestrictionMade == 0 || _governmentModifier.GetStamp() != _iRestrictionMade || iExcess != _iRestrictionExcess
        || _governmentModifier.GetEntryCount() != GetModifierKindCount())
    {
        const CStaticModifier restriction = _pGovernment->GetPolicyRestriction(iLimitPosition);
        _governmentModifier.Assign(restriction);
        _governmentModifier.SetTag(restriction.GetTag());
        // Taken after Assign and SetTag, so that it marks the finished copy. An earlier stamp
        // could differ from the one compared next time and force a remake on each call.
        _iRestrictionMade = _governmentModifier.GetStamp();
        _iRestrictionExcess = iExcess;
    }
    _modifiers.Add(&_governmentModifier);

    for (CPolicySetting* pSetting : _apPolicySettings)
    {
        // Rebuilds the setting's own values from its policy's sides.
        pSetting->SetValue(pSetting->GetValue());
        _modifiers.Add(pSetting);
    }
    for (const CIdea* pIdea : _apIdeaSlots)
    {
        // Slots without a real idea are passed over.
        if (IsReal(pIdea))
            _modifiers.Add(pIdea);
    }
    for (CAdvisor* pAdvisor : _apAdvisors)
    {
        pAdvisor->UpdateModifiers();
        _modifiers.Add(&pAdvisor->GetModifiers());
    }
    // Controlled, not owned: an occupied province counts for the occupier.
    for (int iId : _aiControlledProvinces)
    {
        if (const CProvince* pProvince = FindProvince(iId))
            _modifiers.Add(&pProvince->GetModifiers());
    }

    if (IsBankrupt())
        AddNamed(DB::_NAMED_BANKRUPTCY_);
    if (IsWarTaxActive())
        AddNamed(DB::_NAMED_WAR_TAXES_);
    if (_bLucky)
        AddNamed(DB::_NAMED_LUCK_);
    // Exactly one of the two is added on each rebuild.
    AddNamed(IsAtWar() ? DB::_NAMED_WAR_ : DB::_NAMED_PEACE_);
    // The tag must also name a country: comparing indices alone could match a country-less tag
    // with an empire that has no emperor. The papacy test below guards against the same case.
    if (pState != nullptr && pState->GetEmpire().GetEmperor().GetIndex() == _tag.GetIndex() && _tag.NamesCountry())
    {
        AddNamed(DB::_NAMED_EMPEROR_);
        CEmpire& empire = pState->GetEmpire();
        // Refreshes the empire's modifier before it is added on the next line, so the emperor does
        // not get an outdated one.
        empire.ApplyStatesInHre();
        _modifiers.Add(&empire.GetModifier());
    }
    if (IsDefenderOfFaith())
        AddNamed(DB::_NAMED_DEFENDER_OF_FAITH_);
    if (pState != nullptr && _tag.NamesCountry() && pState->GetPapacy().GetController().GetIndex() == _tag.GetIndex())
        AddNamed(DB::_NAMED_CURIA_CONTROLLER_);
    AddScaled(_controlledCardinalsModifier, DB::_NAMED_CONTROLLED_CARDINALS_, CFixedPoint(GetCardinalCount()));
    AddScaled(_tradeRefusalModifier, DB::_NAMED_TRADE_REFUSAL_, CFixedPoint(GetTradeRefusalCount()));
    AddScaled(_tradeAgreementModifier, DB::_NAMED_TRADE_AGREEMENT_, CFixedPoint(GetTradeAgreementCount()));
    // The factor is 1 however many monopolies there are, so five count the same as one. The counts
    // above it do scale their modifiers.
    if (GetMonopolyCount() > 0)
        AddScaled(_monopolyModifier, DB::_NAMED_MONOPOLY_, CFixedPoint(1));
    AddScaled(_landMaintenanceModifier, DB::_NAMED_LAND_MAINTENANCE_, _fLandMaintenance);
    AddScaled(_navalMaintenanceModifier, DB::_NAMED_NAVAL_MAINTENANCE_, _fNavalMaintenance);
    AddScaled(_warExhaustionModifier, DB::_NAMED_WAR_EXHAUSTION_, _fWarExhaustion);
    AddScaled(_badboyModifier, DB::_NAMED_BADBOY_, _fBadboy);
    AddScaled(_prestigeModifier, DB::_NAMED_PRESTIGE_, _fPrestige);
    // Stability goes in up to twice. At -2 the general modifier and the negative one are both
    // scaled by -2; at 0 only the general one is added, with factor 0.
    AddScaled(_stabilityModifier, DB::_NAMED_STABILITY_, _fStability);
    // The data gives one point's worth; negative stability turns the sign with the factor.
    if (_fStability > CFixedPoint(0))
        AddScaled(_positiveStabilityModifier, DB::_NAMED_POSITIVE_STABILITY_, _fStability);
    else if (_fStability < CFixedPoint(0))
        AddScaled(_negativeStabilityModifier, DB::_NAMED_NEGATIVE_STABILITY_, _fStability);
    AddScaled(_inflationModifier, DB::_NAMED_INFLATION_, _fInflation);
    AddScaled(_bankLoanModifier, DB::_NAMED_BANK_LOAN_, CFixedPoint(CountBankLoans()));
    AddScaled(_cancelledLoanModifier, DB::_NAMED_CANCELLED_LOAN_, CFixedPoint(_iCancelledLoans));
    // Both read the set as built so far.
    AddScaled(_tradeEfficiencyModifier, DB::_NAMED_TRADE_EFFICIENCY_, GetTradeEfficiency());
    // Evaluated after the trade efficiency holder has joined the set. The timed, triggered and
    // difficulty modifiers further down come too late to influence either factor.
    AddScaled(_productionEfficiencyModifier, DB::_NAMED_PRODUCTION_EFFICIENCY_, GetProductionEfficiency());

    // Expired timed modifiers leave here; one expiring today still counts. One that a save of
    // today held stays listed through today, counting no more.
    for (auto it = _apTimedModifiers.begin(); it != _apTimedModifiers.end();)
    {
        CTimedModifier* pTimed = *it;
        // The country owns its timed modifiers, so the object is deleted before erase drops the
        // pointer. Erase returns the following element, which is why the loop continues without
        // advancing.
        if (pTimed->LeavesOn(today))
        {
            delete pTimed;
            it = _apTimedModifiers.erase(it);
            continue;
        }
        if (!pTimed->AppliesOn(today))
        {
            ++it;
            continue;
        }
        // A timed modifier can be listed without a static modifier behind it; it then runs out
        // like the others but adds nothing.
        if (pTimed->GetModifier() != nullptr)
            _modifiers.Add(pTimed->GetModifier());
        ++it;
    }

    // Technology spread: others of the group far ahead make a table dearer, by the test and
    // the amount as they stand (a lead greater than our own level).
    _technologyCostModifier.Clear();
    const CDefines* pDefines = GetDefines();
    const CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    // The group's countries that exist, in database order, are the same for every table.
    static std::vector<const CTechnologyState*> s_apGroup;
    // The vector is shared by the calls for all countries and keeps its capacity between them, so
    // it must be emptied here, and two calls must not run at the same time.
    s_apGroup.clear();
    for (int i = 0; pCountries != nullptr && i < pCountries->GetCount(); ++i)
    {
        const CCountry* pOther = pCountries->Get(i);
        // The country itself is in the list too if it exists, but its lead over itself is 0 and
        // never passes the test below.
        if (pOther != nullptr && pOther->Exists() && pOther->_pTechnologyGroup == _pTechnologyGroup)
            s_apGroup.push_back(pOther->_pTechnology);
    }
    for (int t = 0; t < pTechnology->GetTableCount(); ++t)
    {
        const CTechnologyTable* pTable = pTechnology->GetTable(t);
        const int iOurs = _pTechnology->GetLevel(pTable);
        CFixedPoint fSum(0);
        for (const CTechnologyState* pTheirs : s_apGroup)
        {
            const int iTheirs = pTheirs->GetLevel(pTable);
            // With our level at 4, a country at 8 leads by 4 and adds nothing, while one at 9
            // leads by 5 and adds the define times 9 - 8 = 1. At our level 0, a country at level 3
            // adds three times the define.
            if (iTheirs - iOurs > iOurs)
                fSum += pDefines->GetCountry(10) * CFixedPoint(iTheirs - 2 * iOurs);
        }
        // The contributions of all countries are summed first and capped once per table, so the
        // limit holds for the whole group and not for each country. A table without a lead gets 0.
        _technologyCostModifier.SetModifier(pTable->GetCostModifierKind(), std::min(fSum, pDefines->GetCountry(11)));
    }
    _modifiers.Add(&_technologyCostModifier);

    // Taken from the list without testing the triggers again. OnTriggeredModifiers maintains that
    // list but does not rebuild the set itself, so its changes count from the next rebuild.
    for (const CTriggeredModifier* pTriggered : _apTriggeredModifiers)
        _modifiers.Add(pTriggered);

    const int iDiplomats = FindModifierKindIndex(_KEYWORD_DIPLOMATS_);
    const CFixedPoint fDiplomats = _modifiers.GetModifier(iDiplomats);
    // Fills the sum up to one diplomat: at 0.4 the holder gets 0.6, at -0.5 it gets 1.5. From 1
    // upwards nothing is added.
    if (fDiplomats < CFixedPoint(1))
    {
        _minimumDiplomats.Clear();
        _minimumDiplomats.SetModifier(iDiplomats, CFixedPoint(1) - fDiplomats);
        _modifiers.Add(&_minimumDiplomats);
    }

    // Without a game state the difficulty counts as normal, whose table entry is -1, so no
    // difficulty modifier is added.
    const int iDifficulty = pState != nullptr ? pState->GetDifficulty() : CQevSettings::_DIFFICULTY_NORMAL_;
    if (iDifficulty >= 0 && iDifficulty < 5)
    {
        // A missing game state is tested first, so that the pointer is not followed.
        const bool bComputer = pState == nullptr || pState->IsComputerControlled(_tag);
        const int iNamed = bComputer ? AI_DIFFICULTY[iDifficulty] : PLAYER_DIFFICULTY[iDifficulty];
        if (iNamed >= 0)
            AddNamed(iNamed);
    }
}

// The new object belongs to the list until UpdateModifiers deletes it. Tags already listed are not
// looked for, so adding one twice makes two entries that both count. The maximum manpower is
// updated after the rebuild, so that it finds the new set in place.
void CCountry::AddTimedModifier(const CString& sTag, int iDays)
{
    CDate expiry = GetGameDate();
    expiry.AddDays(iDays);
    _apTimedModifiers.push_back(new CTimedModifier(GetStaticModifierDatabase()->Find(sTag), expiry));
    UpdateModifiers();
    UpdateMaxManpower();
}

// Compares addresses, so it needs the database's own object and not a copy. Null is refused
// because it would match timed modifiers that have no static modifier. An entry that is still
// listed but no longer counts is found as well.
bool CCountry::HasTimedModifier(const CStaticModifier* pModifier) const
{
    return pModifier != nullptr && std::any_of(_apTimedModifiers.begin(), _apTimedModifiers.end(),
                                               [pModifier](const CTimedModifier* pTimed) { return pTimed->GetModifier() == pModifier; });
}

CString CCountry::GetBuildCostModifierText() const
{
    return _modifiers.GetSourceText(FindModifierKindIndex(_KEYWORD_BUILD_COST_));
}

namespace
{
    // The effect text in grey: its green bonuses and red maluses no longer hold.
    CString Ended(const CString& sEffect)
    {
        constexpr char COLOUR = '\xA7';
        // The leading grey code covers text that stands before the first colour code of the
        // effect.
        std::string sText = std::string(1, COLOUR) + "g" + sEffect.ToStdString();
        // Replaces the letter after each colour marker and steps over it. With § as the marker,
        // "§G+5§!" becomes "§g§g+5§g", so codes that would end a colour turn grey too. The bound i
        // + 1 leaves a marker at the very end alone, as no letter follows it.
        for (std::size_t i = 0; i + 1 < sText.size(); ++i)
            if (sText[i] == COLOUR)
                sText[++i] = 'g';
        return CString(sText);
    }

    // Holds the values that the gained and the lost message share; only the gained one adds an
    // explanation.
    CList<CMessageValue> TriggeredModifierValues(const CTriggeredModifier& modifier, bool bEnded)
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_GOV")));
        values.AddTail(CMessageValue("NAME", modifier.GetName()));
        values.AddTail(CMessageValue("EFFECT", bEnded ? Ended(modifier.GetEffectText()) : modifier.GetEffectText()));
        return values;
    }
}

void CCountry::PostTriggeredModifierGained(const CTriggeredModifier& modifier) const
{
    CList<CMessageValue> values = TriggeredModifierValues(modifier, false);
    values.AddTail(CMessageValue::Plain("EXPLANATION", modifier.GetTriggerText()));
    PostPlayerMessage("TRIGMOD", values, CCountryTag(), nullptr);
}

// Posts the message again for each listed modifier, without testing triggers or changing the list.
void CCountry::ReportTriggeredModifiers() const
{
    for (const CTriggeredModifier* pModifier : _apTriggeredModifiers)
        PostTriggeredModifierGained(*pModifier);
}

// Works in two passes: active modifiers not yet listed are announced and added in database order,
// then listed ones that are no longer active are announced and removed. The list holds the
// database's objects, so removal erases the pointer without deleting, unlike the timed modifiers.
void CCountry::OnTriggeredModifiers()
{
    const CTriggeredModifierDatabase* pDatabase = GetTriggeredModifierDatabase();
    for (int i = 0; i < pDatabase->GetCount(); ++i)
    {
        CTriggeredModifier* pModifier = pDatabase->Get(i);
        const bool bListed = std::find(_apTriggeredModifiers.begin(), _apTriggeredModifiers.end(), pModifier)
                             != _apTriggeredModifiers.end();
        if (bListed || !pModifier->IsActive(_tag))
            continue;
        PostTriggeredModifierGained(*pModifier);
        _apTriggeredModifiers.push_back(pModifier);
    }
    for (auto it = _apTriggeredModifiers.begin(); it != _apTriggeredModifiers.end();)
    {
        if ((*it)->IsActive(_tag))
        {
            ++it;
            continue;
        }
        PostPlayerMessage("TRIGMODLOST", TriggeredModifierValues(**it, true), CCountryTag(), nullptr);
        it = _apTriggeredModifiers.erase(it);
    }
}

// Works on a local copy, so asking for a text does not disturb the accumulator the set was given.
// If the named modifier is missing, the copy carries only the accumulator's tag.
CString CCountry::GetMaintenanceEffectText(const CStaticModifier& accumulator, int iNamed, CFixedPoint fFactor) const
{
    CStaticModifier copy(accumulator.GetTag());
    if (const CStaticModifier* pModifier = Named(iNamed))
    {
        copy.Assign(*pModifier);
        copy.SetTag(pModifier->GetTag());
    }
    copy.Scale(fFactor);
    return copy.GetEffectText();
}

// The factor comes from the caller and not from _fLandMaintenance, so the effect of a rate can be
// shown before it is set. The naval version works the same way.
CString CCountry::GetLandMaintenanceEffectText(CFixedPoint fFactor) const
{
    return GetMaintenanceEffectText(_landMaintenanceModifier, CStaticModifierDatabase::_NAMED_LAND_MAINTENANCE_, fFactor);
}

CString CCountry::GetNavalMaintenanceEffectText(CFixedPoint fFactor) const
{
    return GetMaintenanceEffectText(_navalMaintenanceModifier, CStaticModifierDatabase::_NAMED_NAVAL_MAINTENANCE_, fFactor);
}

// Refills one list owned by the country and returns a reference to it, so the next call overwrites
// what an earlier caller still holds. Copy it before adding values.
const CList<CMessageValue>& CCountry::GetMessageValues() const
{
    const CMonarch* pRuler = GetMonarch();
    _messageValues.Clear();
    _messageValues.AddTail(CMessageValue("MONARCHNAME", pRuler->GetName()));
    // The tag is the key of the country's name.
    _messageValues.AddTail(CMessageValue("COUNTRY", _tag.GetText()));
    _messageValues.AddTail(
        CMessageValue("MONARCHTITLE", GetMessageText("MY") + " " + _pGovernment->GetRulerTitle(pRuler->IsFemale())));
    return _messageValues;
}

bool CCountry::IsPlayerCountry() const
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr && _tag.NamesCountry() && pState->GetPlayerTag().GetIndex() == _tag.GetIndex();
}

// Messages of countries other than the player's are dropped silently, so callers need not test for
// the player themselves.
void CCountry::PostPlayerMessage(const char* pType, const CList<CMessageValue>& extras, const CCountryTag& target,
                                 CProvince* pProvince) const
{
    if (IsPlayerCountry())
        DispatchCountryMessage(pType, extras, target, pProvince);
}

// The player's own country gets the first type, and news from another country the second. The
// latter needs a player who has a country. With bOnlyWhenKnown it also needs this country's
// capital to be discovered by the player, and a country without a capital counts as unknown.
void CCountry::PostNewsMessage(const char* pOwnType, const char* pOtherType, bool bOnlyWhenKnown) const
{
    if (IsPlayerCountry())
    {
        DispatchCountryMessage(pOwnType, CList<CMessageValue>(), CCountryTag(), nullptr);
        return;
    }
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || !pState->GetPlayerTag().NamesCountry())
        return;
    const CProvince* pCapital = GetCapitalProvince();
    if (bOnlyWhenKnown && (pCapital == nullptr || !pCapital->IsDiscoveredBy(pState->GetPlayerTag())))
        return;
    DispatchCountryMessage(pOtherType, CList<CMessageValue>(), CCountryTag(), nullptr);
}

void CCountry::DispatchCountryMessage(const char* pType, const CList<CMessageValue>& extras, const CCountryTag& target,
                                      CProvince* pProvince) const
{
    // A copy, because the extras must not end up in the country's shared list. The general values
    // come first and the extras follow in their given order.
    CList<CMessageValue> values = GetMessageValues();
    for (const CMessageValue& value : extras)
        values.AddTail(value);
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    pTypes->Dispatch(CMessage(pTypes->Find(pType), values, _tag, pProvince, target, CString(), CId()), pTypes,
                     &CMessageTypeDatabase::JumpToMessage);
}

void CCountry::PlayPlayerSound(const char* pName) const
{
    if (!IsPlayerCountry())
        return;
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iSound = pSound->GetSoundId(pName, false);
    // A negative id means there is nothing to play. A sound already running is left alone, so
    // repeated events do not start it over.
    if (iSound >= 0 && !pSound->IsPlaying(iSound))
        pSound->Play(iSound);
}

// Does nothing if the actor names no country, cannot be found or has no capital, or if there is no
// idler to move the view.
void CCountry::GoToActorCapital(const CMessage& message)
{
    const CCountryTag actor = message.GetActor();
    if (!actor.NamesCountry() || _pIdler == nullptr)
        return;
    if (const CCountry* pActor = PeekCountry(actor))
    {
        if (CProvince* pCapital = pActor->GetCapitalProvince())
            _pIdler->CenterOnProvince(pCapital);
    }
}

// Picks the first unit in list order that stands in the message's province. With several there the
// others are ignored, and with none the selection stays as it is.
void CCountry::SelectUnitAtMessageProvince(const CMessage& message)
{
    const CProvince* pProvince = message.GetProvince();
    if (pProvince == nullptr || _pIdler == nullptr)
        return;
    for (const CUnit* pUnit : _units)
    {
        if (pUnit->GetLocation() == pProvince)
        {
            _pIdler->SelectUnit(pUnit->GetId());
            return;
        }
    }
}

// A construction already listed is not added again, so one removal is enough to take it out.
void CCountry::AddColonyConstruction(CColonyConstruction* pConstruction)
{
    if (std::find(_apColonists.begin(), _apColonists.end(), pConstruction) == _apColonists.end())
        _apColonists.push_back(pConstruction);
}

// Only erases the pointer; the construction is not deleted here. One that is not listed is
// ignored.
void CCountry::RemoveColonyConstruction(CColonyConstruction* pConstruction)
{
    auto it = std::find(_apColonists.begin(), _apColonists.end(), pConstruction);
    if (it != _apColonists.end())
        _apColonists.erase(it);
}
