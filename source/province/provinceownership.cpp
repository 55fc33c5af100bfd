// The province's owner, controller and cores, kept in step with the countries' lists; the
// outcome of troops taking the province; discovery and its spread; the fog of war; colonies.
#include "province/province.h"
#include "province/provincegroup.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistorytarget.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "province/construction.h"
#include "province/port.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace
{
    const CFixedPoint CAPITAL_LOST_PRESTIGE = CFixedPoint::FromRaw(-200);
    const CFixedPoint NATIVE_DAMAGE_PER_STRENGTH(100);
    const CFixedPoint NATIVES_PER_SIZE(100);

    bool IsOutlaw(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }

    // Rebels, pirates and natives are at war with everybody, also with nobody's province.
    bool IsAtWar(const CCountry* pCountry, const CCountryTag& other)
    {
        // A null pCountry stands for a province without an owner, so only rebels, pirates and
        // natives count as its enemies. For a real country the answer is left wholly to
        // IsAtWarWith.
        return pCountry != nullptr ? pCountry->IsAtWarWith(other) : IsOutlaw(other);
    }

    void DispatchMessage(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                         CProvince* pProvince, const CCountryTag& target)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        pTypes->Dispatch<CMessageTypeDatabase>(CMessage(pTypes->Find(pType), values, actor, pProvince, target, CString(), CId()),
                                               nullptr, nullptr);
    }
}

// ---- owner and controller

void CProvince::SetOwner(const CCountryTag& tag, const CDate& date, bool bHistory, bool bKeepLists)
{
    const CCountryTag old = _owner;
    if (bHistory && tag.GetIndex() != old.GetIndex())
        AddHistoryEntry(new CProvinceHistoryOwner(_pHistoryTarget, tag.GetText()), date);
    _owner = tag;
    // These stamps move on every call, even when the owner stays the same. A reader that kept an
    // older value at worst works its result out once more for nothing.
    MoveOwnerStamp();
    MoveControlStamp();
    MoveValuesStamp();
    // With bKeepLists the caller answers for the countries' lists. Otherwise the old owner is
    // served before the new one, so that a call with the same tag takes the province out and puts
    // it back; the other way round it would end up missing from the list.
    if (!bKeepLists)
    {
        if (CCountry* pOld = CountryOf(old))
            pOld->RemoveOwnedProvince(_iId);
        if (CCountry* pNew = CountryOf(tag))
            pNew->AddOwnedProvince(_iId);
    }
    // The first owner of a province nobody controls also becomes its controller. SetController in
    // turn gives an ownerless province an owner, but _owner is already set here, so the two do not
    // call each other without end.
    if (!_controller.NamesCountry() && tag.NamesCountry())
        SetController(tag, date, false);
    // A call with the same owner still passes through the list update and the filling of an empty
    // controller above, but sends no ownership change.
    if (tag.GetIndex() == old.GetIndex())
        return;
    // Control is also reported when the old or the new owner is the controller, because the
    // province then starts or stops being held by its owner. With owner A and controller B, a
    // change to owner B is reported as a control change, a change to owner C is not.
    if (old.GetIndex() == _controller.GetIndex() || tag.GetIndex() == _controller.GetIndex())
        Notify(_CHANGE_CONTROL_);
    Notify(_CHANGE_OWNERSHIP_);
    // Units whose owner may no longer stand here must leave.
    _units.CheckAccess();
}

namespace
{
    // Starts above 0, so that nothing kept against 0 is taken for read.
    std::uint64_t s_iControlStamp = 1;
    std::uint64_t s_iValuesStamp = 1;
    std::uint64_t s_iTemplateStamp = 1;
    std::uint64_t s_iOwnerStamp = 1;
    std::uint64_t s_iBlockadeStamp = 1;
}

// One counter serves all provinces. A reader keeps the value beside its result and compares it
// later: a difference says that some province changed, not which one.
std::uint64_t CProvince::GetControlStamp()
{
    return s_iControlStamp;
}

void CProvince::MoveControlStamp()
{
    ++s_iControlStamp;
}

std::uint64_t CProvince::GetTemplateStamp()
{
    return s_iTemplateStamp;
}

void CProvince::MoveTemplateStamp()
{
    ++s_iTemplateStamp;
}

std::uint64_t CProvince::GetOwnerStamp()
{
    return s_iOwnerStamp;
}

void CProvince::MoveOwnerStamp()
{
    ++s_iOwnerStamp;
}

std::uint64_t CProvince::GetValuesStamp()
{
    return s_iValuesStamp;
}

// Changes of owner, cores and absorbed natives move this stamp, so code that writes such a field
// directly has to call this itself.
void CProvince::MoveValuesStamp()
{
    ++s_iValuesStamp;
}

std::uint64_t CProvince::GetBlockadeStamp()
{
    return s_iBlockadeStamp;
}

void CProvince::MoveBlockadeStamp()
{
    ++s_iBlockadeStamp;
}

// Moves control and everything that hangs on it: the countries' lists, a missing owner, prestige,
// the blockade and the province groups. bGame marks a change in the running game; without it there
// is no history entry, no loss of prestige and no rebuild of the group sets.
void CProvince::SetController(const CCountryTag& tag, const CDate& date, bool bGame)
{
    // Has to be read before _controller is written, since UpdateProvinceGroups below needs the
    // effective controller from both before and after the change.
    const CCountryTag oldEffective = GetEffectiveController();
    const CCountryTag old = _controller;
    if (bGame && tag.GetIndex() != old.GetIndex())
        AddHistoryEntry(new CProvinceHistoryController(_pHistoryTarget, tag.GetText()), date);
    if (CCountry* pOld = CountryOf(old))
        pOld->RemoveControlledProvince(_iId);
    _controller = tag;
    MoveControlStamp();
    if (CCountry* pNew = CountryOf(tag))
        pNew->AddControlledProvince(_iId);
    // Land without an owner falls to the country that takes control of it. _controller is already
    // set by now, which keeps SetOwner from calling back into this method. The prestige test below
    // then finds owner and controller equal and does nothing.
    if (!_owner.NamesCountry() && tag.NamesCountry())
        SetOwner(tag, date, false, false);
    // Only the step from the owner to somebody else costs prestige. A province passing from one
    // occupier to another, or back to its owner, costs nothing.
    if (bGame && old.GetIndex() == _owner.GetIndex() && tag.GetIndex() != _owner.GetIndex())
    {
        CCountry* pOwner = CountryOf(_owner);
        if (pOwner != nullptr && pOwner->GetCapital() == _iId)
            pOwner->AddPrestige(CAPITAL_LOST_PRESTIGE);
    }
    UpdateBlockade();
    // The province groups follow the effective controller; a change in the running game
    // rebuilds the group sets.
    UpdateProvinceGroups(this, GetEffectiveController(), oldEffective);
    // Comes after the group update because a split can make new groups, which have no set until a
    // rebuild. With bGame false the sets stay as the last rebuild left them.
    if (bGame)
        RebuildProvinceGroupSets();
    if (tag.GetIndex() != old.GetIndex())
    {
        // Listeners are told last, when the lists, the blockade and the groups already agree with
        // the new controller.
        Notify(_CHANGE_CONTROL_);
        Notify(_CHANGE_OWNERSHIP_);
    }
}

void CProvince::ChangeOwner(const CCountryTag& tag, const CDate& date, bool bGame)
{
    const CCountryTag oldOwner = _owner;
    // A country without land that gets this province in play rises again (from rebels, a
    // peace or an event): its levels are still those of the year it fell.
    const auto IsRealCountry = [](const CCountryTag& country) { return country.NamesCountry() && !IsOutlaw(country); };
    // Stays null outside the running game and for rebels, pirates, natives and the null tag, so
    // none of these takes over technology below.
    CCountry* pRising = bGame && IsRealCountry(tag) ? PeekCountry(tag) : nullptr;
    // Whether the country exists has to be asked before the province changes hands, as it holds
    // land afterwards. pFrom is set only when pRising is, which is why the later use of pRising
    // tests pFrom alone.
    const CCountry* pFrom = pRising != nullptr && !pRising->Exists() && IsRealCountry(oldOwner) ? PeekCountry(oldOwner) : nullptr;
    // Control goes first, while _owner is still the old one, so SetController can see an owner
    // losing its capital and take the prestige. With SetOwner first, the old controller would no
    // longer match the owner and nothing would be taken.
    SetController(tag, date, bGame);
    SetOwner(tag, date, bGame, false);
    if (pFrom != nullptr && pFrom != pRising)
        pRising->TakeUpTechnologyOf(*pFrom);
    // The units that may no longer stand here leave with the unit list's access check.
    if (oldOwner.GetIndex() != tag.GetIndex())
        NotifyProvinceOwnerChanged(oldOwner, this);
    const CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->NotifiesScreen())
    {
        // An owner always knows its provinces: a peace or an annexation can hand over land
        // the receiver never found.
        if (tag.NamesCountry() && !IsDiscoveredBy(tag))
            Discover(tag, GetGameDate(), true, bGame);
        // The sea zone outside the port is made known to the new owner as well; a province without
        // a port has none to reveal.
        CProvince* pSeaZone = HasPort() ? FindProvince(_pPort->GetSeaZone()) : nullptr;
        if (pSeaZone != nullptr && !pSeaZone->IsDiscoveredBy(tag))
            pSeaZone->Discover(tag, GetGameDate(), true, bGame);
    }
    // Constructions carry on under the new owner here, whereas TakeProvince deletes them when the
    // controller changes.
    for (CConstruction* pConstruction : _constructions)
        pConstruction->SetCountry(tag);
    Recalculate();
}

// Settles who controls the province after the winner's units prevail. Natives take nothing: they
// damage the settlement and disappear. Anybody else becomes the controller or hands the province
// back to its owner, depending on war and on who held it before.
void CProvince::TakeProvince(const CCountryTag& winner)
{
    // The owner's own unit where the owner holds: whether at war with itself or not, the
    // controller stays (the daily check of every unit standing at home).
    if (winner.GetIndex() == _owner.GetIndex() && _owner.GetIndex() == _controller.GetIndex() && !winner.IsNatives())
        return;
    const CCountryTag before = _controller;
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    if (winner.IsNatives())
    {
        CFixedPoint fDamage(0);
        for (CUnit* pUnit : _units)
        {
            if (pUnit->GetOwnerTag().GetIndex() != winner.GetIndex())
                continue;
            fDamage += pUnit->GetStrength();
            // The loop is still walking _units, so the unit is handed over for later removal
            // instead of being taken out of the list here.
            state.RemoveUnitLater(pUnit);
        }
        // Natives of strength 2 and 1 add up to 3 and cost the province 300 of its city size.
        AddCitySize(CFixedPoint(0) - fDamage * NATIVE_DAMAGE_PER_STRENGTH);
        // The message goes out before the colony can be lost below, while _owner still names the
        // country it concerns.
        if (IsLocalPlayer(_owner))
        {
            CList<CMessageValue> values;
            if (const CCountry* pOwner = CountryOf(_owner))
                values = pOwner->GetMessageValues();
            values.AddTail(CMessageValue("PROVINCE", GetName()));
            values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
            DispatchMessage("COLONYDAMAGED", values, _owner, this, CCountryTag());
        }
        // The damage may have left too little for a settlement, and the colony is then lost
        // altogether. The owner is cleared before the controller: in the reverse order
        // SetController would see an owner losing control and could charge prestige for a capital.
        if (!IsSettled() && _owner.NamesCountry())
        {
            SetOwner(CCountryTag(), today, true, false);
            SetController(CCountryTag(), today, true);
            // Ships in the lost colony are removed; this loop leaves land units where they are.
            for (CUnit* pUnit : _units)
            {
                if (pUnit->IsNavy())
                    state.RemoveUnitLater(pUnit);
            }
        }
    }
    else
    {
        CCountryTag newController = winner;
        // Rebels who win where the owner is not in control do not keep the province. If A owns it
        // and B occupies it, a rebel victory gives control back to A and the rebel units go.
        if (winner.IsRebels() && _owner.GetIndex() != _controller.GetIndex())
        {
            for (CUnit* pUnit : _units)
            {
                if (pUnit->GetOwnerTag().GetIndex() == winner.GetIndex())
                    state.RemoveUnitLater(pUnit);
            }
            newController = _owner;
        }
        // A winner the owner is not at war with frees the province for the owner: A owns it, B
        // occupies it, A's friend C wins, and A is the controller again. In land without an owner
        // the new controller is the null tag unless the winner is an outlaw, so an army marching
        // in claims nothing.
        if (!IsAtWar(CountryOf(_owner), winner))
            newController = _owner;
        if (newController.GetIndex() != _controller.GetIndex())
            SetController(newController, today, true);
    }
    // Both branches meet here. If control did not change, as after a native raid the colony
    // survived, the constructions are kept.
    if (_controller.GetIndex() == before.GetIndex())
        return;
    // The province owns its constructions, so they are deleted here, and the list is cleared
    // straight after so that it keeps no pointers to them.
    for (CConstruction* pConstruction : _constructions)
        delete pConstruction;
    _constructions.Clear();
    if (CCountry* pOld = CountryOf(before))
        pOld->UpdateStatistics();
    if (CCountry* pNew = CountryOf(_controller))
        pNew->UpdateStatistics();
    // The province group sets are rebuilt with the province groups.
}

// ---- cores

bool CProvince::IsCore(const CCountryTag& tag) const
{
    return std::any_of(_aCores.begin(), _aCores.end(),
                       [&tag](const CCountryTag& core) { return core.GetIndex() == tag.GetIndex(); });
}

void CProvince::AddCore(const CCountryTag& tag, bool bHistory)
{
    // Refusing a second entry keeps each tag in the list at most once. RemoveCore relies on this,
    // as it erases just the first match.
    if (IsCore(tag))
    {
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Failed to set prov " << _iId << " as core for "
                                                      << tag.GetText() << ", it is allready core!" << std::endl;
        return;
    }
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget, _KEYWORD_ADD_CORE_, _KEYWORD_ADD_CORE_, tag.GetText()),
                        GetGameDate());
    _aCores.push_back(tag);
    MoveValuesStamp();
    if (CCountry* pCountry = CountryOf(tag))
        pCountry->AddCore(_iId);
}

void CProvince::RemoveCore(const CCountryTag& tag, bool bHistory)
{
    auto it = std::find_if(_aCores.begin(), _aCores.end(),
                           [&tag](const CCountryTag& core) { return core.GetIndex() == tag.GetIndex(); });
    if (it == _aCores.end())
    {
        CLogStream("province", __LINE__, _LOG_ERROR_) << "Failed to remove prov " << _iId << " as core for "
                                                      << tag.GetText() << ", it hasnt got it!" << std::endl;
        return;
    }
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget, _KEYWORD_REMOVE_CORE_, _KEYWORD_ADD_CORE_, tag.GetText()),
                        GetGameDate());
    _aCores.erase(it);
    MoveValuesStamp();
    if (CCountry* pCountry = CountryOf(tag))
        pCountry->RemoveCore(_iId);
}

// ---- discovery

void CProvince::Discover(const CCountryTag& tag, const CDate& date, bool bHistory, bool bMessage)
{
    const bool bLocal = IsLocalPlayer(tag);
    const CCountry* pCountry = PeekCountry(tag);
    CProvince* pProvince = this;
    // Each step moves to an owner's capital the tag has not found yet, so the walk ends
    // within as many steps as there are provinces.
    const int iMaxSteps = std::max(PeekGameState() != nullptr ? PeekGameState()->GetProvinceCount() : 0, 1);
    // Finding a province of A also reveals A's capital if the tag did not know it. If that capital
    // now belongs to B, the walk goes on to B's capital, and so forth. Without a game state the
    // limit is 1, which allows two provinces.
    for (int iStep = 0; pProvince != nullptr && iStep <= iMaxSteps; ++iStep)
    {
        bool bWasHidden = false;
        // The template flag is what the local player sees, so discoveries by other countries leave
        // it alone and are kept just in the province's own table.
        if (bLocal && pProvince->_pTemplate != nullptr)
        {
            bWasHidden = pProvince->_pTemplate->_bTerraIncognita;
            pProvince->_pTemplate->_bTerraIncognita = false;
        }
        pProvince->SetDiscoveredBy(tag, true);
        if (pCountry != nullptr)
        {
            // Not forced, so an earlier date stays. These dates are what SpreadDiscovery later
            // uses to pass the knowledge on to other countries of the same technology group or
            // religion.
            pProvince->SetDiscoveryDate(pCountry->GetTechnologyGroup(), date, false);
            pProvince->SetReligionDiscoveryDate(pCountry->GetReligion(), date, false);
        }
        if (bWasHidden)
            pProvince->Notify(_CHANGE_DISCOVERY_);
        if (bHistory)
            pProvince->AddHistoryEntry(new CProvinceHistoryDiscoveredBy(pProvince->_pHistoryTarget, CString(), tag.GetText()),
                                       GetGameDate());
        if (bMessage)
        {
            CList<CMessageValue> values;
            values.AddTail(CMessageValue("PROV", pProvince->GetName()));
            DispatchMessage("DISCOVER", values, tag, pProvince, tag);
        }
        CProvince* pNext = nullptr;
        if (const CCountry* pOwner = CountryOf(pProvince->_owner))
            pNext = pOwner->GetCapitalProvince();
        // The province just handled is already marked as discovered, so an owner whose capital is
        // this very province ends the walk too.
        if (pNext == nullptr || pNext->IsDiscoveredBy(tag))
            break;
        pProvince = pNext;
    }
}

void CProvince::Undiscover(const CCountryTag& tag)
{
    if (IsLocalPlayer(tag) && _pTemplate != nullptr)
        _pTemplate->_bTerraIncognita = true;
    // The dates of the technology group and religion stay as they were, so SpreadDiscovery can
    // make the province known to the tag again.
    SetDiscoveredBy(tag, false);
    if (tag.GetIndex() == _controller.GetIndex())
        Notify(_CHANGE_DISCOVERY_);
}

namespace
{
    // The stamps behind GetDiscoveryStamp: one counter for every change, the value it had at
    // each country's last change and at the last reset.
    struct SDiscoveryStamps
    {
        // Changes and resets draw from the same counter, which makes their values comparable: the
        // larger one happened later.
        std::uint64_t _iCounter = 0;
        std::uint64_t _iLastReset = 0;
        std::vector<std::uint64_t> _aiLastChange;   // by country index
    };

    SDiscoveryStamps& DiscoveryStamps()
    {
        static SDiscoveryStamps s_stamps;
        return s_stamps;
    }
}

void CProvince::NoteDiscoveryReset()
{
    SDiscoveryStamps& stamps = DiscoveryStamps();
    // One write raises the stamp of every country at once, with no need to touch the list by
    // country.
    stamps._iLastReset = ++stamps._iCounter;
}

std::uint64_t CProvince::GetDiscoveryStamp(const CCountryTag& tag)
{
    const SDiscoveryStamps& stamps = DiscoveryStamps();
    const int iIndex = tag.GetIndex();
    // A country without a recorded change counts as 0, so just the last reset speaks for it.
    const std::uint64_t iChange =
        iIndex >= 0 && static_cast<std::size_t>(iIndex) < stamps._aiLastChange.size() ? stamps._aiLastChange[static_cast<std::size_t>(iIndex)] : 0;
    // With a country's last change at 5 and a reset at 7 the stamp is 7. If that country then
    // changes at 8, it reads 8 while a country without a later change still reads 7.
    return std::max(iChange, stamps._iLastReset);
}

void CProvince::SetDiscoveredBy(const CCountryTag& tag, bool bDiscovered)
{
    const int iIndex = tag.GetIndex();
    if (iIndex < 0)
        return;
    if (static_cast<std::size_t>(iIndex) >= _aiDiscoveredBy.size())
    {
        // A country the database got after this province was reset.
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        const int iCount = pDatabase != nullptr ? pDatabase->GetCount() : 0;
        // An index the database does not know either is ignored instead of growing the table for
        // it.
        if (iIndex >= iCount)
            return;
        // Grows to the full count of countries at once, not just to this index. The version moves
        // because the table itself changed, even if the value written below turns out to be the 0
        // it already holds.
        _aiDiscoveredBy.resize(static_cast<std::size_t>(iCount), 0);
        ++_iDiscoveredByVersion;
    }
    const std::uint8_t iValue = bDiscovered ? 1 : 0;
    // Marking what is already marked moves neither version nor stamp, so repeated calls do not
    // make readers start over.
    if (_aiDiscoveredBy[static_cast<std::size_t>(iIndex)] == iValue)
        return;
    _aiDiscoveredBy[static_cast<std::size_t>(iIndex)] = iValue;
    ++_iDiscoveredByVersion;
    SDiscoveryStamps& stamps = DiscoveryStamps();
    if (static_cast<std::size_t>(iIndex) >= stamps._aiLastChange.size())
        stamps._aiLastChange.resize(static_cast<std::size_t>(iIndex) + 1, 0);
    stamps._aiLastChange[static_cast<std::size_t>(iIndex)] = ++stamps._iCounter;
}

CDate CProvince::GetDiscoveryDate(const CTechnologyGroup* pGroup) const
{
    // A missing group, or one outside the list, reads as never discovered, so callers need no
    // check of their own.
    if (pGroup == nullptr || pGroup->GetId() < 0 || static_cast<std::size_t>(pGroup->GetId()) >= _aDiscoveryDates.size())
        return DATE_NEVER;
    return _aDiscoveryDates[static_cast<std::size_t>(pGroup->GetId())];
}

void CProvince::SetDiscoveryDate(const CTechnologyGroup* pGroup, const CDate& date, bool bForce)
{
    if (pGroup == nullptr || pGroup->GetId() < 0 || static_cast<std::size_t>(pGroup->GetId()) >= _aDiscoveryDates.size())
        return;
    CDate& stored = _aDiscoveryDates[static_cast<std::size_t>(pGroup->GetId())];
    // The earliest date wins: with 1500 stored, 1490 replaces it and 1510 is dropped. bForce
    // writes the date either way and moves the version even if it is equal.
    if (bForce || date < stored)
    {
        stored = date;
        ++_iDateListsVersion;
    }
}

CDate CProvince::GetReligionDiscoveryDate(const CReligion* pReligion) const
{
    if (pReligion == nullptr || pReligion->GetId() < 0
        || static_cast<std::size_t>(pReligion->GetId()) >= _aReligionDates.size())
        return DATE_NEVER;
    return _aReligionDates[static_cast<std::size_t>(pReligion->GetId())];
}

void CProvince::SetReligionDiscoveryDate(const CReligion* pReligion, const CDate& date, bool bForce)
{
    if (pReligion == nullptr || pReligion->GetId() < 0
        || static_cast<std::size_t>(pReligion->GetId()) >= _aReligionDates.size())
        return;
    CDate& stored = _aReligionDates[static_cast<std::size_t>(pReligion->GetId())];
    if (bForce || date < stored)
    {
        stored = date;
        ++_iDateListsVersion;
    }
}

// Makes the province known to existing countries whose technology group has known it for 50 years
// or whose religion has for 100. Each of the two also passes its date on to the other, so
// knowledge can travel between groups through a shared religion.
void CProvince::SpreadDiscovery(bool bSilent)
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    const CDate today = pState->GetDate();
    // Index 0 is the null country.
    for (int i = 1; i < pState->GetCountryCount(); ++i)
    {
        const CCountry* pCountry = pState->GetCountry(i);
        if (pCountry == nullptr || !pCountry->Exists())
            continue;
        const CCountryTag tag = pCountry->GetTag();
        if (IsDiscoveredBy(tag))
            continue;
        const CTechnologyGroup* pGroup = pCountry->GetTechnologyGroup();
        const CReligion* pReligion = pCountry->GetReligion();
        bool bFound = false;
        // Unknown dates stay far beyond any game date, so nothing spreads from them.
        CDate byGroup = GetDiscoveryDate(pGroup);
        if (byGroup < DATE_NEVER)
        {
            // A group that found the province in 1450 shares it with its other countries from 1500
            // on, that day included.
            byGroup.AddYears(50);
            if (!(today < byGroup))
            {
                bFound = true;
                // The date handed on is the day the knowledge fell due, not today, so a late run
                // gives the same dates as a timely one. A group date in year 1 falls due in 51 and
                // is not handed to the religion; one in 1450 falls due in 1500 and is.
                if (byGroup.GetYear() > 100)
                    SetReligionDiscoveryDate(pReligion, byGroup, false);
            }
        }
        if (IsReal(pReligion) && !pReligion->MayAnnex())
        {
            // Read after the group step, which may just have set it. A date set there to 1500
            // counts for the religion's countries only from 1600 on.
            CDate byReligion = GetReligionDiscoveryDate(pReligion);
            if (byReligion < DATE_NEVER)
            {
                byReligion.AddYears(100);
                if (!(today < byReligion))
                {
                    bFound = true;
                    SetDiscoveryDate(pGroup, byReligion, false);
                }
            }
        }
        if (!bFound)
            continue;
        // Today's date cannot displace the earlier dates set above, because Discover does not
        // force them. It also reveals the owner's capital where that is still unknown.
        Discover(tag, today, false, false);
        if (!bSilent && _pListener != nullptr && IsLocalPlayer(tag))
            _pListener->AddRevealedProvince(this);
    }
}

void CProvince::UpdateTerraIncognita()
{
    const CGameState* pState = PeekGameState();
    if (_pTemplate != nullptr && pState != nullptr)
        _pTemplate->_bTerraIncognita = !IsDiscoveredBy(pState->GetPlayerTag());
}

void CProvince::SetFogOfWar(bool bFog)
{
    if (_pTemplate != nullptr)
        _pTemplate->_bFogOfWar = bFog;
    const bool bChanged = _bFogOfWar != bFog;
    // The template flag is written every time, but listeners hear only of a real change in the
    // province's own flag.
    _bFogOfWar = bFog;
    if (bChanged)
        Notify(_CHANGE_FOG_);
}

void SpreadDiscoveryForNewGame()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return;
    for (int i = 0; i < pState->GetProvinceCount(); ++i)
    {
        CProvince* pProvince = pState->GetProvince(i);
        if (pProvince == nullptr)
            continue;
        // A pass goes through the countries in index order, so a date set by a later country can
        // matter to an earlier one. Further passes let such chains run on, for example from a
        // group to a religion and from there to another group.
        for (int iPass = 0; iPass < 4; ++iPass)
            pProvince->SpreadDiscovery(true);
    }
    // Provinces can be known without Discover having run for them, and then the owner's capital
    // may still be hidden. This sweep closes that gap. Discover follows the chain of capitals
    // itself, so one sweep is enough even if a capital comes earlier in the list.
    for (int i = 1; i < pState->GetCountryCount(); ++i)
    {
        const CCountry* pCountry = pState->GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const CCountryTag tag = pCountry->GetTag();
        for (int j = 0; j < pState->GetProvinceCount(); ++j)
        {
            const CProvince* pProvince = pState->GetProvince(j);
            if (pProvince == nullptr || !pProvince->IsDiscoveredBy(tag) || !pProvince->GetOwnerTag().NamesCountry())
                continue;
            const CCountry* pOwner = PeekCountry(pProvince->GetOwnerTag());
            CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
            if (pCapital != nullptr && !pCapital->IsDiscoveredBy(tag))
                pCapital->Discover(tag, pState->GetDate(), false, false);
        }
    }
}

// ---- colonies

CCountryTag CProvince::GetColonizer() const
{
    // The first colony under construction decides; with none the null tag is returned.
    for (const CConstruction* pConstruction : _constructions)
    {
        if (pConstruction->GetKindKeyword() == _KEYWORD_COLONY_CONSTRUCTION_)
            return pConstruction->GetCountry();
    }
    return CCountryTag();
}

void CProvince::ClearNativesOfNewCity(bool bWasCity)
{
    // bWasCity is the state the caller noted before its change, so natives vanish at the moment
    // the province becomes a city and not on later calls. Unlike in AbsorbNatives, they add
    // nothing to the city size.
    if (!bWasCity && IsCity() && HasNatives())
        SetNativeSize(CFixedPoint(0), false);
}

void CProvince::AbsorbNatives()
{
    if (!IsCity() || !HasNatives())
        return;
    // The natives join the city before their number is cleared: a native size of 5 adds 500 to the
    // city size.
    AddCitySize(_fNativeSize * NATIVES_PER_SIZE);
    _fNativeSize = CFixedPoint(0);
    MoveValuesStamp();
}
