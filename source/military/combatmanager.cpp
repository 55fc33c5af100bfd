#include "military/combatmanager.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/savevalue.h"
#include "military/combat.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>
#include <ostream>
#include <vector>

CCombatManager::CCombatManager() = default;

CCombatManager::~CCombatManager() = default;

void CCombatManager::Reset() { _apCombats.clear(); }

void CCombatManager::WriteMembers(CPersistentWriter& writer) const
{
    for (const std::shared_ptr<CCombat>& pCombat : _apCombats)
        writer.WriteObject(pCombat->GetKeyword(), *pCombat);
}

CCombat* CCombatManager::MakeCombat(int iKind)
{
    switch (iKind)
    {
    case CCombat::_KIND_LAND_: return new CLandCombat();
    case CCombat::_KIND_NAVAL_: return new CNavalCombat();
    case CCombat::_KIND_SIEGE_: return new CSiegeCombat();
    default: return nullptr;
    }
}

void CCombatManager::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    int iKind = 0;
    switch (iKey)
    {
    case _KEYWORD_LAND_COMBAT_: iKind = CCombat::_KIND_LAND_; break;
    case _KEYWORD_NAVAL_COMBAT_: iKind = CCombat::_KIND_NAVAL_; break;
    case _KEYWORD_SIEGE_COMBAT_: iKind = CCombat::_KIND_SIEGE_; break;
    default:
        reader.SkipValue();
        return;
    }
    std::shared_ptr<CCombat> pCombat(MakeCombat(iKind));
    AddCombat(pCombat);
    pCombat->CreateSides();
    reader.ReadObject(*pCombat);
    if (!pCombat->CheckLoaded())
    {
        // Nothing links to it yet: dropping it leaves no unit or province behind.
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Combat refused: its province or its regiments do not fit its units" << std::endl;
        _apCombats.erase(std::remove(_apCombats.begin(), _apCombats.end(), pCombat), _apCombats.end());
        return;
    }
    // A province holds one battle and one siege, a unit fights in one of each: a second one
    // (the same combat written twice) would take the first one's units and leave it behind.
    if (IsFoughtAlready(*pCombat))
    {
        LogSaveEntrySkipped(reader, CString("a second combat of the kind in province ") +
                                        CString(static_cast<int>(pCombat->GetLocation()->GetId())));
        _apCombats.erase(std::remove(_apCombats.begin(), _apCombats.end(), pCombat), _apCombats.end());
        return;
    }
    pCombat->PostLoad();
}

bool CCombatManager::IsFoughtAlready(const CCombat& combat)
{
    const CProvince* pLocation = combat.GetLocation();
    if (combat.IsSiege() ? pLocation->HasSiege() : pLocation->HasBattle())
        return true;
    for (const CCombatSide* pSide : {&combat.GetAttacker(), &combat.GetDefender()})
    {
        for (const CUnit* pUnit : pSide->GetUnits())
        {
            if (combat.IsSiege() ? pUnit->IsInSiege() : pUnit->IsInBattle())
                return true;
        }
    }
    return false;
}

std::shared_ptr<CCombat> CCombatManager::GetShared(const CCombat* pCombat) const
{
    for (const std::shared_ptr<CCombat>& pListed : _apCombats)
    {
        if (pListed.get() == pCombat)
            return pListed;
    }
    return std::shared_ptr<CCombat>();
}

bool CCombatManager::IsListed(const CCombat* pCombat) const { return GetShared(pCombat) != nullptr; }

void CCombatManager::AddCombat(const std::shared_ptr<CCombat>& pCombat)
{
    if (pCombat != nullptr && !IsListed(pCombat.get()))
        _apCombats.push_back(pCombat);
}

void CCombatManager::DailyUpdate(CGameIdler* pScreen)
{
    const std::vector<std::shared_ptr<CCombat>> apToday = _apCombats;
    for (const std::shared_ptr<CCombat>& pCombat : apToday)
    {
        // Ended by an earlier combat of the walk.
        if (!IsListed(pCombat.get()))
            continue;
        if (pCombat->DailyUpdate(pScreen))
            EndCombat(pCombat);
    }
}

void CCombatManager::RemoveCombat(const std::shared_ptr<CCombat>& pCombat)
{
    if (pCombat == nullptr)
        return;
    // Keeps it alive through its end, whoever held the caller's pointer.
    const std::shared_ptr<CCombat> pKeep = pCombat;
    pKeep->End();
    _apCombats.erase(std::remove(_apCombats.begin(), _apCombats.end(), pKeep), _apCombats.end());
}

void CCombatManager::EndCombat(const std::shared_ptr<CCombat>& pCombat)
{
    if (pCombat == nullptr)
        return;
    CProvince* pProvince = pCombat->GetLocation();
    RemoveCombat(pCombat);
    if (pProvince == nullptr)
        return;
    std::vector<const CUnit*> apHandled;
    const auto IsHandled = [&apHandled](const CUnit* pUnit) {
        return std::find(apHandled.begin(), apHandled.end(), pUnit) != apHandled.end();
    };
    while (static_cast<int>(apHandled.size()) < pProvince->GetUnits().GetCount())
    {
        CUnit* pNext = nullptr;
        for (CUnit* pUnit : pProvince->GetUnits())
        {
            if (!IsHandled(pUnit))
            {
                pNext = pUnit;
                break;
            }
        }
        if (pNext == nullptr)
            break;
        apHandled.push_back(pNext);
        OnUnitEnteredProvince(pNext, pProvince);
    }
}

void CCombatManager::OnUnitEnteredProvince(CUnit* pUnit, CProvince* pProvince)
{
    if (pUnit == nullptr || pProvince == nullptr || pProvince->GetId() == 0)
        return;
    if (pUnit->IsInBattle())
    {
        if (const std::shared_ptr<CCombat> pBattle = pUnit->GetBattle())
            pBattle->RemoveUnit(pUnit, false);
    }
    if (JoinRunningCombat(pProvince, pUnit) != 0)
        return;
    if (!pUnit->IsInBattle())
        TryStartCombat(pProvince, pUnit);
    // A unit of the owner where the owner holds takes nothing (TakeProvince keeps the
    // controller): the common case is answered before the province's map record, its fort
    // level or the unit's kind is looked up (every test only reads).
    const CCountryTag& owner = pUnit->GetOwnerTag();
    const bool bHome = owner.GetIndex() == pProvince->GetOwnerTag().GetIndex()
                       && owner.GetIndex() == pProvince->GetControllerTag().GetIndex() && !owner.IsNatives();
    if (pUnit->IsInBattle() || bHome || pUnit->IsEvicted() || !pProvince->IsLand() || pUnit->IsRetreating() ||
        pProvince->GetFortLevel() != 0 || !pUnit->IsArmy())
        return;
    const CCountryTag before = pProvince->GetControllerTag();
    // Rebels standing in a province they hold already take nothing: taking an occupied
    // province sends rebels home, which would disband them in their own every day.
    if (before.GetIndex() == pUnit->GetOwnerTag().GetIndex() && before.IsRebels())
        return;
    pProvince->TakeProvince(pUnit->GetOwnerTag());
    const CCountryTag after = pProvince->GetControllerTag();
    const CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    if (after.GetIndex() == before.GetIndex() || !player.NamesCountry() ||
        pProvince->GetOwnerTag().GetIndex() != player.GetIndex() || after.GetIndex() == player.GetIndex())
        return;
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
    values.AddTail(CMessageValue::Plain("PROV", pProvince->GetName()));
    values.AddTail(CMessageValue::Plain("COUNTRY", after.GetName()));
    if (CMessageTypeDatabase* pTypes = GetMessageTypeDatabase())
        pTypes->Dispatch<CMessageTypeDatabase>(
            CMessage(pTypes->Find("PROVINCELOST"), values, after, pProvince, after, CString(), CId()), nullptr, nullptr);
}

int CCombatManager::JoinRunningCombat(CProvince* pProvince, CUnit* pUnit)
{
    // A unit the battle turns away (it is the enemy of both sides, or of neither) may still
    // join the siege that runs beside it.
    // Most provinces hold neither: asking first spares the locks.
    if (pProvince->HasBattle())
    {
        const std::shared_ptr<CCombat> pBattle = pProvince->GetBattle();
        if (pBattle != nullptr && pBattle->JoinUnit(pUnit))
            return pBattle->GetKind();
    }
    if (pProvince->HasSiege())
    {
        const std::shared_ptr<CCombat> pSiege = pProvince->GetSiege();
        if (pSiege != nullptr && pSiege->JoinUnit(pUnit))
            return pSiege->GetKind();
    }
    return 0;
}

int CCombatManager::TryStartCombat(CProvince* pProvince, CUnit* pUnit)
{
    if (pUnit->IsInBattle())
        return 0;
    CUnit* pEnemy = nullptr;
    // A country's own units never engage each other, and a capital can hold hundreds of them,
    // each of which asks every day.
    // An evicted or retreating unit, or one on the wrong kind of ground, engages no one.
    // The province's kept answer goes first: the ground and the unit's kind are read only
    // when another country's unit stands there. Most stacks of several countries are allies':
    // the units are walked only when the owner is at war with one of the countries there.
    const CProvince* pHere = pUnit->GetLocation();
    if (!pProvince->HoldsNoUnitsBut(pUnit->GetOwnerTag().GetIndex()) && !pUnit->IsEvicted() && !pUnit->IsRetreating()
        && (pHere == nullptr || pHere->IsLand() == pUnit->IsArmy()) && pUnit->IsAtWarWithAnyOf(pProvince->GetUnitOwners()))
    {
        for (CUnit* pOther : pProvince->GetUnits())
        {
            if (pUnit->CanEngage(pOther))
            {
                pEnemy = pOther;
                break;
            }
        }
    }
    int iKind = 0;
    if (pEnemy != nullptr)
        iKind = pProvince->IsLand() ? CCombat::_KIND_LAND_ : CCombat::_KIND_NAVAL_;
    else if (!pUnit->IsInSiege())
        iKind = GetSiegeKind(pProvince, pUnit);
    if (iKind != 0 && !pProvince->HasBattle())
        CreateCombat(pProvince, iKind, pUnit, pEnemy);
    return iKind;
}

int CCombatManager::GetSiegeKind(CProvince* pProvince, CUnit* pUnit) const
{
    // The cheapest tests first: any of them decides alike.
    if (pUnit->GetOwnerTag().GetIndex() == pProvince->GetControllerTag().GetIndex() || !pUnit->IsArmy() || pUnit->IsEvicted()
        || pUnit->IsMoving() || pProvince->HasBattle() || pProvince->GetFortLevel() < 1 || !pUnit->IsIdleWithStrength())
        return 0;
    const CCountry* pController = PeekCountry(pProvince->GetControllerTag());
    return pController != nullptr && pController->IsAtWarWith(pUnit->GetOwnerTag()) ? CCombat::_KIND_SIEGE_ : 0;
}

std::shared_ptr<CCombat> CCombatManager::CreateCombat(CProvince* pProvince, int iKind, CUnit* pUnit, CUnit* pEnemy)
{
    std::shared_ptr<CCombat> pCombat(MakeCombat(iKind));
    if (pCombat == nullptr)
        return pCombat;
    AddCombat(pCombat);
    pCombat->CreateSides();
    pCombat->SetLocation(pProvince);
    pCombat->AddAttackerUnit(pUnit);
    pCombat->AddDefenderUnit(pEnemy);
    const std::vector<CUnit*> apOthers(pProvince->GetUnits().begin(), pProvince->GetUnits().end());
    for (CUnit* pOther : apOthers)
    {
        if (pOther != pUnit && pOther != pEnemy)
            pCombat->JoinUnit(pOther);
    }
    pCombat->Start();
    return pCombat;
}

void CCombatManager::RecheckCountry(CCountry* pCountry)
{
    if (pCountry == nullptr)
        return;
    std::vector<std::shared_ptr<CCombat>> apInvalid;
    const auto Collect = [&apInvalid](const std::shared_ptr<CCombat>& pCombat) {
        if (pCombat != nullptr && !pCombat->IsValid() && std::find(apInvalid.begin(), apInvalid.end(), pCombat) == apInvalid.end())
            apInvalid.push_back(pCombat);
    };
    for (const CUnit* pUnit : pCountry->GetUnits())
    {
        Collect(pUnit->GetBattle());
        Collect(pUnit->GetSiege());
    }
    for (const std::vector<int>& aiProvinces : {pCountry->GetControlledProvinces(), pCountry->GetOwnedProvinces()})
    {
        for (int iId : aiProvinces)
        {
            if (const CProvince* pProvince = CProvince::FindProvince(iId))
                Collect(pProvince->GetSiege());
        }
    }
    for (const std::shared_ptr<CCombat>& pCombat : apInvalid)
    {
        if (!pCombat->IsValid())
            EndCombat(pCombat);
    }
    CUnitList& units = pCountry->GetUnits();
    units.BeginWalk();
    for (CUnit* pUnit : units)
    {
        if (!pUnit->IsInBattle() && !pUnit->IsRetreating())
            OnUnitEnteredProvince(pUnit, pUnit->GetLocation());
    }
    units.EndWalk();
}
