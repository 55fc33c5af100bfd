/*
 * Rolls each month for new revolts and settles what becomes of provinces that rebels hold.
 * MonthlyCountry first rolls for the controlled provinces, then goes through the owned ones under
 * rebel control, and last breaks the country up if rebels hold too many. After three years of
 * rebel control a province can bring back a country that has a core on it, or go over to the
 * best-scoring neighbour; the rebel units standing there then change sides with it. Rebel armies
 * and regiments draw their ids from one counter kept in CPersonIds.
 */
#include "military/revolts.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/religion.h"
#include "diplomacy/declarewaraction.h"
#include "map/provincetemplate.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gamestate/personids.h"
#include "military/army.h"
#include "military/combatmanager.h"
#include "military/regiment.h"
#include "province/province.h"
#include "shell/soundsystem.h"

#include <algorithm>
#include <cmath>

namespace
{
    const int RANDOM_REVOLTS = 27;
    // A larger divisor makes revolts rarer, so at equal risk a human's provinces rise less often
    // than a computer player's.
    const int HUMAN_DIVISOR = 1500;
    const int COMPUTER_DIVISOR = 400;

    bool IsOneOf(const CCountryTag& tag, std::initializer_list<const char*> apLetters)
    {
        for (const char* pLetters : apLetters)
        {
            if (tag.GetText() == pLetters)
                return true;
        }
        return false;
    }

    // The tag is looked up by its letters on each call, so the country database must be loaded
    // before any revolt code runs.
    CCountryTag Rebels()
    {
        return GetCountryDatabase()->FindTag("REB");
    }

    // All the stats weigh the same: one point of maneuver counts as much as one of offensive fire.
    int Strength(const CUnitType& type)
    {
        return type.GetManeuver() + type.GetOffensiveMorale() + type.GetDefensiveMorale() + type.GetOffensiveFire() +
               type.GetDefensiveFire() + type.GetOffensiveShock() + type.GetDefensiveShock();
    }

    // The strongest type of the category among the current types of the countries holding
    // cores on the province; the first of equals wins.
    const CUnitType* StrongestCoreType(const CProvince& province, int iCategory)
    {
        const CUnitType* pBest = nullptr;
        for (const CCountryTag& core : province.GetCores())
        {
            const CCountry* pCountry = PeekCountry(core);
            const CUnitType* pType = pCountry != nullptr ? pCountry->GetUnitType(iCategory) : nullptr;
            // A country without a valid type of this very category is passed over; if that leaves
            // none, the result is null and the caller has to cope.
            if (pType == nullptr || !pType->IsValid() || pType->GetCategory() != iCategory)
                continue;
            if (pBest == nullptr || Strength(*pType) > Strength(*pBest))
                pBest = pType;
        }
        return pBest;
    }

    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor, CProvince* pProvince,
              const CCountryTag& target)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find(pType), values, actor, pProvince, target, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
}

// Each call uses up one number. With the counter at 100, a revolt of three regiments gives the
// army 100 and the regiments 101 to 103, leaving 104.
CId CRevolts::NewUnitId()
{
    const std::int32_t iNumber = CPersonIds::GetRebel();
    CPersonIds::SetRebel(iNumber + 1);
    return CId(_UNIT_ID_TYPE_, static_cast<std::uint32_t>(iNumber));
}

std::int32_t CRevolts::GetUnitIdCounter()
{
    return CPersonIds::GetRebel();
}

void CRevolts::SetUnitIdCounter(std::int32_t iValue)
{
    CPersonIds::SetRebel(iValue);
}

// One shared object, made at the first call.
CRevolts& GetRevolts()
{
    static CRevolts s_revolts;
    return s_revolts;
}

void CRevolts::MonthlyCountry(CCountry& country)
{
    // The rebels themselves are among the tags left out, so they do not revolt against their own
    // rule.
    if (IsOneOf(country.GetTag(), { "REB", "NAT", "PIR" }))
        return;
    UpdateCountry(country, 0);
    CheckRebels(country);
    // Counted after CheckRebels, since provinces that have just risen or defected no longer weigh
    // against the country. Six provinces under rebels against five own cities held breaks it up;
    // five against five does not.
    if (country.GetRebelProvinceCount() > country.GetOwnCitiesHeld() && country.GetCityCount() > 0)
    {
        country.BreakUp();
        country.UpdateStatistics();
    }
}

// Provinces taken on 10 March 1500 reach their end date on 10 March 1503. CheckRebels acts only
// once that day has passed, OnRebelProvince already on the day itself.
CDate CRevolts::RebelYearsEnd(const CProvince& province)
{
    // From the day the rebels took it this time: counted from their first hold ever, a
    // province they once held would defect the month they take it again.
    CDate end = province.FindLatestControllerDate(Rebels());
    end.AddYears(3);
    return end;
}

// Goes through the country's cities under rebel control. Each is first offered to the dead
// countries with a core on it, and then to OnRebelProvince.
bool CRevolts::CheckRebels(CCountry& country)
{
    const CCountryTag rebels = Rebels();
    const CDate today = GetGameDate();
    const CGameState& state = GetGameState();
    // A copy: provinces leave the list as they rise or defect. A province that has left is
    // no longer held by the rebels, so visiting it again changes nothing.
    const std::vector<int> aiOwned = country.GetOwnedProvinces();
    for (int iId : aiOwned)
    {
        // Id 0 is not taken as a province, and ids beyond the state's count are skipped.
        CProvince* pProvince = iId > 0 && iId < state.GetProvinceCount() ? state.GetProvince(iId) : nullptr;
        if (pProvince == nullptr || pProvince->GetControllerTag().GetIndex() != rebels.GetIndex() || !pProvince->IsCity())
            continue;
        const CDate end = RebelYearsEnd(*pProvince);
        // A copy: a rising changes the cores' holders, not the cores, but stay safe.
        const std::vector<CCountryTag> aCores = pProvince->GetCores();
        for (const CCountryTag& core : aCores)
        {
            CCountry* pCore = PeekCountry(core);
            // Only a country that does not exist at the moment can rise; once it has risen, Exists
            // keeps it from rising again for the next province.
            if (pCore == nullptr || pCore->Exists() || IsOneOf(core, { "REB", "NAT", "PIR" }) || !(end < today))
                continue;
            // The whole map is searched, so the new country also takes rebel-held cores that
            // belong to other owners, and those whose three years are not yet up.
            std::vector<CProvince*> apRising;
            for (int i = 0; i < state.GetProvinceCount(); ++i)
            {
                CProvince* pOther = state.GetProvince(i);
                if (pOther != nullptr && pOther->GetControllerTag().GetIndex() == rebels.GetIndex() && pOther->IsCore(core))
                    apRising.push_back(pOther);
            }
            // An earlier core in this loop may already have taken the provinces.
            if (apRising.empty())
                continue;
            // The country must own its provinces before the rest makes sense: then the rebels
            // there become its army, the old owner gets its casus belli, and the new country
            // declares war.
            IndependenceRevolt(core, apRising);
            for (CProvince* pRisen : apRising)
                HandOverRebelUnits(*pRisen, core);
            country.AddCasusBelli(core);
            DeclareWar(core, country.GetTag());
        }
        // This tests the controller again, so a province that has just passed to a new country is
        // left alone.
        OnRebelProvince(*pProvince);
    }
    return false;
}

void CRevolts::OnRebelProvince(CProvince& province)
{
    const CCountryTag rebels = Rebels();
    if (province.GetControllerTag().GetIndex() != rebels.GetIndex())
        return;
    const CDate today = GetGameDate();
    const CCountryTag owner = province.GetOwnerTag();
    const CCountry* pOwner = PeekCountry(owner);
    // A siege in progress puts the decision off to a later month, and the owner's capital does not
    // defect.
    if (today < RebelYearsEnd(province) || province.HasSiege() || pOwner == nullptr || pOwner->GetCapital() == province.GetId())
        return;
    const CReligion* pReligion = province.GetReligion();
    // A province without a religion counts as one that may not annex.
    const bool bMayAnnex = pReligion != nullptr && pReligion->MayAnnex();
    const CGameState& state = GetGameState();

    CCountry* pBest = nullptr;
    // Starting from 0 means a neighbour needs a score above zero; the -1 set below therefore rules
    // a candidate out.
    int iBestScore = 0;
    const CProvinceTemplate* pTemplate = province.GetTemplate();
    const std::int32_t iNeighbours = pTemplate != nullptr ? pTemplate->GetAdjacencyCount() : 0;
    for (std::int32_t i = 0; i < iNeighbours; ++i)
    {
        const std::int32_t iNeighbour = pTemplate->GetNeighbour(i);
        const CProvince* pNeighbour = iNeighbour > 0 && iNeighbour < state.GetProvinceCount() ? state.GetProvince(iNeighbour) : nullptr;
        if (pNeighbour == nullptr)
            continue;
        const CCountryTag neighbourOwner = pNeighbour->GetOwnerTag();
        CCountry* pCandidate = PeekCountry(neighbourOwner);
        // A neighbour that has not discovered the province cannot receive it, and the present
        // owner is no candidate.
        if (pCandidate == nullptr || neighbourOwner.GetIndex() == owner.GetIndex() || !province.IsDiscoveredBy(neighbourOwner))
            continue;
        const CRelation* pRelation = pCandidate->GetRelation(owner.GetIndex());
        if (pRelation != nullptr && pRelation->IsAtWar())
            continue;
        // A neighbour that accepts the culture, shares the religion, has a core and a tolerance of
        // 3 scores 35 + 20 + 10 + 20 + 3 = 88, because the same religion also means the same
        // group. One with nothing in common has 10 plus its tolerance, and a tolerance of -10
        // brings that to 0, which is not enough.
        int iScore = pCandidate->IsAcceptedCulture(province.GetCulture()) ? 35 : 10;
        const CReligion* pState = pCandidate->GetReligion();
        if (pState != nullptr && pState == pReligion)
            iScore += 20;
        if (pState != nullptr && pReligion != nullptr && pState->GetGroup() == pReligion->GetGroup())
            iScore += 10;
        iScore += pCandidate->GetTolerance(pReligion).ToInt();
        if (province.IsCore(neighbourOwner))
            iScore += 20;
        const CCountryTag controller = pNeighbour->GetControllerTag();
        // The exclusions replace the whole score, so they have to come after all the additions.
        // This one drops a neighbouring province that is itself under rebels.
        if (controller.GetIndex() == rebels.GetIndex())
            iScore = -1;
        const CCountry* pController = PeekCountry(controller);
        // Here the religion of the neighbouring province's controller counts, which need not be
        // its owner.
        if (!bMayAnnex && pController != nullptr && pController->GetReligion() != nullptr && pController->GetReligion()->MayAnnex())
            iScore = -1;
        // With equal scores the neighbour listed first in the template wins. An owner with several
        // adjacent provinces is scored once for each of them.
        if (iScore > iBestScore)
        {
            iBestScore = iScore;
            pBest = pCandidate;
        }
    }
    if (pBest != nullptr)
    {
        Defect(*pBest, province);
        return;
    }
    for (const CCountryTag& core : province.GetCores())
    {
        CCountry* pClaimant = PeekCountry(core);
        if (pClaimant == nullptr || pClaimant->Exists() || core.GetIndex() == owner.GetIndex() || !province.IsDiscoveredBy(core))
            continue;
        const CRelation* pRelation = pClaimant->GetRelation(owner.GetIndex());
        if (pRelation != nullptr && pRelation->IsAtWar())
            continue;
        if (!bMayAnnex && pClaimant->GetReligion() != nullptr && pClaimant->GetReligion()->MayAnnex())
            continue;
        Defect(*pClaimant, province);
        return;
    }
}

// The bonus is added to each province's own risk; the monthly call passes 0.
void CRevolts::UpdateCountry(CCountry& country, int iBonus)
{
    if (!country.Exists())
        return;
    const int iDivisor = CCountry::IsComputerCountry(country.GetTag()) ? COMPUTER_DIVISOR : HUMAN_DIVISOR;
    // A copy: a revolt may change which provinces the country controls.
    const std::vector<int> aiControlled = country.GetControlledProvinces();
    const CGameState& state = GetGameState();
    for (int iId : aiControlled)
    {
        CProvince* pProvince = iId > 0 && iId < state.GetProvinceCount() ? state.GetProvince(iId) : nullptr;
        if (pProvince == nullptr)
            continue;
        const int iRisk = pProvince->GetRevoltRisk().ToInt();
        // With risk 5 and no bonus, a remainder of 0 to 4 starts a revolt: five values out of 400
        // for a computer country, five out of 1500 for a human. A sum of 0 never does. The size is
        // the province's manpower, at least one regiment.
        if (GetRandom(RANDOM_REVOLTS) % iDivisor < iRisk + iBonus)
            StartRevolt(*pProvince, std::max(pProvince->GetManpower().ToInt(), 1));
    }
}

// Raises a rebel army of iSize regiments in the province, lets the combat manager react, and tells
// the player if he controls the place.
void CRevolts::StartRevolt(CProvince& province, int iSize)
{
    CCountry* pRebels = PeekCountry(Rebels());
    if (pRebels == nullptr)
        return;
    iSize = std::max(iSize, 1);
    const CUnitType* pCavalry = StrongestCoreType(province, CUnitType::_TYPE_CAVALRY_);
    const CUnitType* pInfantry = StrongestCoreType(province, CUnitType::_TYPE_INFANTRY_);
    // Infantry is the main type; if the core countries offer none, the whole army is cavalry. With
    // neither there is no revolt, and this is settled before anything is created.
    const CUnitType* pMain = pInfantry != nullptr ? pInfantry : pCavalry;
    if (pMain == nullptr)
        return;

    CArmy* pArmy = new CArmy();
    pArmy->Register(NewUnitId(), CString());
    pArmy->SetName(pRebels->GetSubUnitName(pMain, province, true));
    // The rebel country takes the army over before it is placed and filled.
    pRebels->AddUnit(pArmy);
    pArmy->PlaceModel(&province);
    pArmy->UpdateGraphics();
    pArmy->PlaceModel(pArmy->GetLocation());

    // The dearer the cavalry is to the province's controller, the fewer the rebels bring.
    double fShare = 0.5;
    if (const CCountry* pController = PeekCountry(province.GetControllerTag()))
    {
        const double fInfantryCost = pController->GetUnitCost(CUnitType::_TYPE_INFANTRY_, false).ToDouble();
        const double fCavalryCost = pController->GetUnitCost(CUnitType::_TYPE_CAVALRY_, false).ToDouble();
        // The test keeps the division from running on two zero costs; the share then stays at one
        // half.
        if (fInfantryCost + fCavalryCost > 0.0)
            fShare = fInfantryCost / (fInfantryCost + fCavalryCost);
    }
    // Infantry at 10 and cavalry at 30 give a share of 0.25. For 5 regiments the limit is 1.25, so
    // regiments 0 and 1 are cavalry and the other three infantry: a fraction rounds up.
    const double fLimit = iSize * fShare;
    const CFixedPoint fMorale = pRebels->GetLandMorale();
    for (int i = 0; i < iSize; ++i)
    {
        // Without a cavalry type the limit has no effect and all regiments are of the main type.
        const CUnitType* pType = i < fLimit && pCavalry != nullptr ? pCavalry : pMain;
        CRegiment* pRegiment = new CRegiment();
        pRegiment->Register(NewUnitId(), CString());
        pRegiment->SetUnitType(pType);
        pRegiment->SetName(pRebels->GetSubUnitName(pType, province, true));
        pRegiment->SetHome(&province);
        pRegiment->SetMorale(fMorale);
        pArmy->AddSubUnit(pRegiment);
    }
    if (IsRandomLogEnabled())
    {
        const CCountry* pOwner = PeekCountry(province.GetOwnerTag());
        CLogStream("revolts", __LINE__, _LOG_RANDOM_)
            << "Revolt in " << province.GetName() << ", " << (pOwner != nullptr ? pOwner->GetName() : CString()) << " "
            << pArmy->GetId().GetNumber() << " " << pArmy->GetId().GetType() << " size: " << pArmy->GetNumSubUnits()
            << std::endl;
    }
    // Called once the regiments are in, so that the combat manager meets the army at its full
    // size.
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pArmy, &province);

    const CCountryTag player = GetGameState().GetPlayerTag();
    // The army stands by now; only the message and the sound depend on who controls the province.
    if (!player.NamesCountry() || province.GetControllerTag().GetIndex() != player.GetIndex())
        return;
    CList<CMessageValue> values;
    if (const CCountry* pController = PeekCountry(province.GetControllerTag()))
        values = pController->GetMessageValues();
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_MARS"));
    values.AddTail(CMessageValue("PROV", province.GetName()));
    Post("REVOLT", values, Rebels(), &province, Rebels());
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iSound = pSound->GetSoundId("revolt", true);
    // Several revolts in one month do not start the sound again while it is still playing.
    if (!pSound->IsPlaying(iSound))
        pSound->Play(iSound);
}

// Turns the rebel units standing in the province into units of the given country; units of other
// owners stay as they are.
void CRevolts::HandOverRebelUnits(CProvince& province, const CCountryTag& tag)
{
    const CCountryTag rebels = Rebels();
    CCountry* pRebels = PeekCountry(rebels);
    CCountry* pNew = PeekCountry(tag);
    if (pRebels == nullptr || pNew == nullptr)
        return;
    // The units are gathered first, so that the province's list is not being walked while they
    // change hands.
    std::vector<CUnit*> apUnits;
    for (CUnit* pUnit : province.GetUnits())
    {
        if (pUnit->GetOwnerTag().GetIndex() == rebels.GetIndex())
            apUnits.push_back(pUnit);
    }
    for (CUnit* pUnit : apUnits)
    {
        // The rebels must let go of the unit before its tag changes and the new country takes it,
        // so that it does not belong to two countries. The graphics are refreshed afterwards to
        // suit the new owner.
        pRebels->RemoveUnit(pUnit);
        pUnit->SetOwnerTag(tag);
        pNew->AddUnit(pUnit);
        pUnit->UpdateGraphics();
        pUnit->PlaceModel(pUnit->GetLocation());
    }
}

// Gives the province to the country, which must already exist, and hands it the rebel units there.
void CRevolts::Defect(CCountry& country, CProvince& province)
{
    if (!country.GetTag().NamesCountry() || !country.Exists())
        return;
    const CDate today = GetGameDate();
    // Kept before SetOwner changes it: the casus belli and the message below both need the former
    // owner.
    const CCountryTag oldOwner = province.GetOwnerTag();
    if (CCountry* pOldOwner = PeekCountry(oldOwner))
        pOldOwner->AddCasusBelli(country.GetTag());
    province.SetOwner(country.GetTag(), today, true, false);
    province.SetController(country.GetTag(), today, true);
    HandOverRebelUnits(province, country.GetTag());

    const CCountryTag player = GetGameState().GetPlayerTag();
    // The first case that fits decides: the player gains the province, loses it, or merely knows
    // of it. If none fits, no message is posted.
    const char* pType = nullptr;
    if (player.NamesCountry() && player.GetIndex() == country.GetTag().GetIndex())
        pType = "THEYDEFECT";
    else if (player.NamesCountry() && player.GetIndex() == oldOwner.GetIndex())
        pType = "WEDEFECT";
    else if (player.NamesCountry() && province.IsDiscoveredBy(player))
        pType = "OTHERDEFECT";
    if (pType == nullptr)
        return;
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("COUNTRY", country.GetTag().GetText()));
    values.AddTail(CMessageValue("PROV", province.GetName()));
    Post(pType, values, oldOwner, &province, country.GetTag());
}

// Brings the country to life by giving it the listed provinces; hostilities and rebel units are
// left to the caller.
void CRevolts::IndependenceRevolt(const CCountryTag& tag, const std::vector<CProvince*>& apProvinces)
{
    CCountry* pCountry = PeekCountry(tag);
    if (pCountry == nullptr)
        return;
    const CDate today = GetGameDate();
    CCountryTag oppressor;
    for (CProvince* pProvince : apProvinces)
    {
        // Read before ChangeOwner, after which the province would name the new country as its
        // owner.
        oppressor = pProvince->GetOwnerTag();
        pProvince->ChangeOwner(tag, today, true);
    }
    const CCountryTag player = GetGameState().GetPlayerTag();
    CProvince* pCapital = pCountry->GetCapitalProvince();
    // The player hears of the new state only if he has discovered its capital, which is looked up
    // after the provinces have changed hands.
    if (player.NamesCountry() && pCapital != nullptr && pCapital->IsDiscoveredBy(player))
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        values.AddTail(CMessageValue("ACTOR", tag.GetText()));
        values.AddTail(CMessageValue("OPRESSOR", oppressor.GetText()));
        Post("INDEPENDANCE", values, tag, pCapital, tag);
    }
    // Reached whether or not a message was posted.
    pCountry->OnNewMonarch();
}
