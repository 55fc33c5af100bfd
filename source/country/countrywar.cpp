// The country at war: its war state, casus belli, the return of occupied provinces,
// annexation and the name lists of messages.
#include "country/country.h"

#include "country/advisor.h"
#include "country/cardinal.h"
#include "country/casusbelli.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/combatmanager.h"
#include "military/diplomacy.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"
#include "province/selectable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace
{
    bool IsOutlaw(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }

    // The texts joined: ", " between them, " " and the "AND" text before the last.
    CString JoinNames(const std::vector<CString>& asNames)
    {
        CString sResult;
        const std::size_t iCount = asNames.size();
        for (std::size_t i = 0; i < iCount; ++i)
        {
            sResult += asNames[i];
            const std::size_t iFollowing = iCount - i - 1;
            if (iFollowing > 1)
                sResult += ", ";
            else if (iFollowing == 1)
            {
                // The text file's reader drops a cell's trailing blank, so the blank after
                // the "AND" text is added here when the text has none.
                const CString sAnd = GetMessageText("AND");
                sResult += CString(" ") + sAnd;
                if (sAnd.IsEmpty() || sAnd.ToStdString().back() != ' ')
                    sResult += " ";
            }
        }
        return sResult;
    }

    template <typename TValue>
    CString JoinList(const CList<TValue>& list, const std::function<CString(const TValue&)>& name)
    {
        std::vector<CString> asNames;
        for (const TValue& value : list)
            asNames.push_back(name(value));
        return JoinNames(asNames);
    }
}

bool CCountry::IsAtWarWith(const CCountryTag& tag) const
{
    if (tag.GetIndex() == _tag.GetIndex())
        return false;
    if (HasWarWith(tag.GetIndex()))
        return true;
    return IsOutlaw(tag) || IsOutlaw(_tag);
}

bool IsAtWarWithAnyOf(const CList<CCountryTag>& tags, const CCountryTag& tag)
{
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    const CCountry* pCountry = pCountries != nullptr && tag.GetIndex() > 0 ? pCountries->GetCountry(tag) : nullptr;
    if (pCountry == nullptr)
        return false;
    for (const CCountryTag& entry : tags)
    {
        if (pCountry->IsAtWarWith(entry))
            return true;
    }
    return false;
}

bool CCountry::IsAtWar() const
{
    // The relations hold the truth; UpdateWarState keeps the flag and the enemies in step
    // with them. Asked many times a day, the walk's answer is kept until a relation's war
    // link moves anywhere (the stamp starts above 0, so a new country has no answer yet).
    const std::uint64_t iStamp = GetRelationWarStamp();
    if (_iAtWarStamp != iStamp)
    {
        _bAtWarAnswer = std::any_of(_apRelations.begin(), _apRelations.end(),
                                    [](const CRelation* pRelation) { return pRelation != nullptr && pRelation->IsAtWar(); });
        _iAtWarStamp = iStamp;
    }
    return _bAtWarAnswer;
}

void CCountry::UpdateWarState(bool bStampLastWar)
{
    _bAtWar = false;
    _aEnemies.clear();
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return;
    for (int i = 0; i < pCountries->GetCount(); ++i)
    {
        CRelation* pRelation = GetRelation(i);
        if (pRelation == nullptr || !pRelation->IsAtWar())
            continue;
        _bAtWar = true;
        const CCountryTag enemy = pCountries->GetTag(i);
        _aEnemies.push_back(enemy);
        if (bStampLastWar)
            pRelation->SetLastWar(today);
        if (bStampLastWar && state.NotifiesScreen())
        {
            CProvince* pCapital = GetCapitalProvince();
            if (pCapital != nullptr && !pCapital->IsDiscoveredBy(enemy))
                pCapital->Discover(enemy, today, true, enemy.GetIndex() == state.GetPlayerTag().GetIndex());
        }
    }
    // Units that may no longer stand where they are must leave.
    _units.CheckAccess();
}

void CCountry::AddWarExhaustion(CFixedPoint fDelta)
{
    _fWarExhaustion += fDelta;
    if (_fWarExhaustion < CFixedPoint(0))
        _fWarExhaustion = CFixedPoint(0);
}

void CCountry::AddCasusBelli(const CCountryTag& tag)
{
    if (tag.GetIndex() == _tag.GetIndex())
        return;
    auto pCasusBelli = std::make_shared<CCasusBelli>();
    pCasusBelli->Set(_tag, tag, GetGameState().GetDate());
    // The list owns it: linked into the relation only once it is held.
    GetGameState().GetDiplomacy().AddRelation(pCasusBelli, true);
    pCasusBelli->Activate();
}

void CCountry::ReturnOccupiedProvinces(const CCountryTag& tag)
{
    const CDate today = GetGameState().GetDate();
    // A copy: each hand-back changes the list.
    const std::vector<int> aiControlled = _aiControlledProvinces;
    for (int iId : aiControlled)
    {
        CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == tag.GetIndex()
            && pProvince->GetControllerTag().GetIndex() == _tag.GetIndex())
            pProvince->SetController(pProvince->GetOwnerTag(), today, true);
    }
}

void CCountry::Annex(const CCountryTag& tag)
{
    CGameState& state = GetGameState();
    CCountryDatabase* pCountries = PeekCountryDatabase();
    CCountry* pVictim = pCountries != nullptr && tag.GetIndex() > 0 ? pCountries->GetCountry(tag) : nullptr;
    if (pVictim == nullptr || pVictim == this)
        return;
    const CCountryTag victim = pVictim->GetTag();
    const CDate today = state.GetDate();

    // Provinces; the hand-over gives their constructions to the annexer as well.
    const std::vector<int> aiOwned = pVictim->GetOwnedProvinces();
    for (int iId : aiOwned)
    {
        if (CProvince* pProvince = FindProvince(iId))
            pProvince->ChangeOwner(_tag, today, true);
    }
    // Units: deleted, not handed over.
    while (!pVictim->GetUnits().IsEmpty())
    {
        CUnit* pUnit = pVictim->GetUnits().GetHead()->GetValue();
        // The deletion takes the unit out of its owner's list: that must be this list.
        if (pUnit->GetOwnerTag().GetIndex() != victim.GetIndex())
            pUnit->SetOwnerTag(victim);
        state.DeleteUnit(pUnit);
    }
    // The elector's seat.
    if (state.GetEmpire().IsElector(victim))
        state.GetEmpire().RemoveElector(victim, true);
    // Its occupations end.
    const std::vector<int> aiControlled = pVictim->GetControlledProvinces();
    for (int iId : aiControlled)
    {
        CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetControllerTag().GetIndex() == victim.GetIndex())
            pProvince->SetController(pProvince->GetOwnerTag(), today, true);
    }
    // The defender of the faith.
    CReligion* pVictimReligion = pVictim->GetReligion();
    if (pVictimReligion != nullptr && pVictimReligion->GetDefenderIndex() == victim.GetIndex())
        pVictimReligion->SetDefender("---", 0);
    // The cardinals.
    CPapacy& papacy = state.GetPapacy();
    bool bCardinalMoved = false;
    for (CCardinal* pCardinal : papacy.GetCardinals())
    {
        if (pCardinal->GetController().GetIndex() != victim.GetIndex())
            continue;
        if (_pReligion != nullptr && _pReligion->HasPapacy())
            pCardinal->SetController(_tag);
        else
            pCardinal->SetController(pCountries->FindTag("PAP"));
        bCardinalMoved = true;
    }
    if (bCardinalMoved)
        papacy.UpdateController();
    // Reputation.
    if (pVictimReligion == nullptr || !pVictimReligion->MayAnnex())
        AddBadboy(CFixedPoint(pVictim->GetCityCount()));
    // Advisors back to the pool.
    while (!pVictim->GetAdvisors().empty())
    {
        CAdvisor* pAdvisor = pVictim->GetAdvisors().front();
        pVictim->RemoveAdvisor(pAdvisor);
        state.GetAdvisorPool().AddAdvisor(pAdvisor);
    }
    // Luck.
    pVictim->SetLucky(false);
    state.PickLuckyNations();
    // Wars and agreements.
    CDiplomacy& diplomacy = state.GetDiplomacy();
    std::vector<int> aiFormerEnemies;
    for (int i = 0; i < pCountries->GetCount(); ++i)
    {
        if (i == victim.GetIndex())
            continue;
        CRelation* pRelation = pVictim->GetRelation(i);
        if (pRelation == nullptr)
            continue;
        if (CWar* pWar = pRelation->GetWar())
        {
            aiFormerEnemies.push_back(i);
            if (pWar->IsAttacker(victim))
                pWar->RemoveAttacker(victim, true);
            else
                pWar->RemoveDefender(victim, true);
        }
        for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement :
             {pRelation->GetAlliance(), pRelation->GetSubjectAgreement(), pRelation->GetRoyalMarriage(),
              pRelation->GetGuaranteeGiven(), pRelation->GetGuaranteeReceived(), pRelation->GetWarningGiven(),
              pRelation->GetWarningReceived(), pRelation->GetTradeAgreement()})
            diplomacy.EndAgreement(pAgreement.get(), true);
        // The relation's reset drops these links; ended here, they are not left in the list
        // to come back with the next load.
        if (const auto pSubsidies = pRelation->GetSubsidies())
            diplomacy.EndAgreement(pSubsidies.get(), true);
        for (const std::shared_ptr<CCasusBelli>& pCasusBelli : pRelation->GetCasusBelliList())
            diplomacy.EndAgreement(pCasusBelli.get(), true);
        pRelation->Reset();
    }
    // A war whose other side was empty never linked the victim: it leaves it all the same,
    // since a country without provinces cannot fight.
    const std::vector<CWar*> apWars(state.GetActiveWars().begin(), state.GetActiveWars().end());
    for (CWar* pWar : apWars)
    {
        if (pWar->IsAttacker(victim))
            pWar->RemoveAttacker(victim, true);
        else if (pWar->IsDefender(victim))
            pWar->RemoveDefender(victim, true);
    }
    // Its merchants leave the centres of trade.
    pVictim->LeaveCentersOfTrade();
    // Its wars ended as any war ends: what its enemies fought against it stops at once.
    for (int i : aiFormerEnemies)
    {
        if (CCountry* pEnemy = pCountries->Get(i))
            pEnemy->RefreshAfterPeace();
    }
}

CString FormatCountryList(const CList<CCountryTag>& tags)
{
    return JoinList<CCountryTag>(tags, [](const CCountryTag& tag) { return tag.GetName(); });
}

CString FormatCountryListWithFlags(const CList<CCountryTag>& tags)
{
    return JoinList<CCountryTag>(tags, [](const CCountryTag& tag) { return tag.GetName() + " (@" + tag.GetText() + ")"; });
}

CString FormatProvinceList(const CList<int>& provinces)
{
    return JoinList<int>(provinces, [](const int& iId) {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        return pProvince != nullptr ? pProvince->GetName() : CString();
    });
}

CString FormatSelectableList(const CList<CSelectable*>& objects)
{
    std::vector<CString> asNames;
    std::vector<const CSelectable*> apSeen;
    for (const CSelectable* pObject : objects)
    {
        if (pObject == nullptr || std::find(apSeen.begin(), apSeen.end(), pObject) != apSeen.end())
            continue;
        apSeen.push_back(pObject);
        asNames.push_back(pObject->GetName());
    }
    return JoinNames(asNames);
}

CString FormatNamedList(const std::vector<CString>& asNames)
{
    return JoinNames(asNames);
}

void CCountry::RefreshAfterPeace()
{
    // Battles and sieges with a former enemy end at once and the idle units look again where
    // they stand; then fleets of a former enemy lift their blockades of what this country holds.
    OnWarStateChanged();
    CProvince::UpdateOwnerBlockades(_tag);
}

void CCountry::OnWarStateChanged()
{
    GetGameState().GetCombatManager().RecheckCountry(this);
    _units.CheckAccess();
}
