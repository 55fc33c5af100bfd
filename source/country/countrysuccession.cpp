// The ruler's death and what follows it: heirs, regencies, inheritance, personal unions and
// succession wars, and the names and regnal numbers of new rulers. Everything runs inside
// the synchronised daily tick; only messages and sounds depend on the local player.
#include "country/country.h"
#include "country/successionprompt.h"

#include "command/createsuccessionwarcommand.h"
#include "country/alliance.h"
#include "country/diplomaticagreement.h"
#include "country/empire.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "country/numberwords.h"
#include "country/relation.h"
#include "country/union.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/databasetext.h"
#include "database/defines.h"
#include "database/government.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gamestate/playerrecord.h"
#include "history/countryhistory.h"
#include "history/historydatabase.h"
#include "military/diplomacy.h"
#include "military/unit.h"
#include "province/province.h"
#include "shell/soundsystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
    // Rolls for the ruler's death and carries out the outcome the draws pick. OnPersonalUnion
    // makes the rolls and settles regency, inheritance, succession war and union itself; where it
    // returns true it has put nobody on the throne, and OnNewMonarch is the method that makes an
    // ordinary successor. Each change of ruler here calls RetireMonarch before SetMonarch, because
    // the retiring step reads the ruler still in office. Agreements enter through Conclude and
    // leave through Dissolve, so that the diplomacy and both relation records stay in step.
    // Messages come from a few local helpers that read the player's view and change nothing in the
    // succession.
    const int RANDOM_SUCCESSION = 13;
    const int RANDOM_RULER_NAMES = 15;
    const int RANDOM_TAKEOVER = 16;
    const int DEATH_CHANCE_DEFINE = 4;
    const int BATTLE_DEATH_DEFINE = 9;
    // The death chance is counted in parts of this number. A chance of 50, for example, means 50
    // in 91250 at each roll, or about 0.055 percent.
    const int DEATH_DIVISOR = 91250;

    bool IsGovernment(const CGovernment* pGovernment)
    {
        return pGovernment != nullptr && pGovernment->IsValid();
    }

    // Without a country of the local player's own nothing matches, not even a tag that itself
    // names no country. The answer differs between machines, so it may steer messages and sounds
    // but not the state of the game.
    bool IsPlayer(const CCountryTag& tag)
    {
        const CCountryTag player = GetGameState().GetPlayerTag();
        return player.NamesCountry() && player.GetIndex() == tag.GetIndex();
    }

    // The local player has discovered the country's capital.
    bool PlayerSees(const CCountry& country)
    {
        const CCountryTag player = GetGameState().GetPlayerTag();
        const CProvince* pCapital = country.GetCapitalProvince();
        return player.NamesCountry() && pCapital != nullptr && pCapital->IsDiscoveredBy(player);
    }

    // The actor is the country that gains or acts, the target the one it happens to. An event
    // within one country passes the same tag for both.
    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor, const CCountryTag& target)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find(pType), values, actor, nullptr, target, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }

    CString Text(const char* pKey)
    {
        return GetDatabaseText(pKey, __FILE__, __LINE__);
    }

    // Gives an empty string when the country has no valid government, so the message texts can use
    // the result without a test of their own.
    CString RulerTitle(const CCountry& country, bool bFemale)
    {
        const CGovernment* pGovernment = country.GetGovernment();
        return IsGovernment(pGovernment) ? pGovernment->GetRulerTitle(bFemale) : CString();
    }

    // The countries of the game in list order, but for this one.
    std::vector<CCountry*> Others(const CCountry& self)
    {
        // The list order has to be the same on every machine: random picks index into lists built
        // from this one, and equal claimants are settled by who comes first.
        std::vector<CCountry*> apOthers;
        const CGameState& state = GetGameState();
        for (int i = 0; i < state.GetCountryCount(); ++i)
        {
            CCountry* pCountry = state.GetCountry(i);
            if (pCountry != nullptr && pCountry != &self)
                apOthers.push_back(pCountry);
        }
        return apOthers;
    }

    const CRelation* RelationWith(const CCountry& self, const CCountry& other)
    {
        return self.GetRelation(other.GetTag().GetIndex());
    }

    // A missing relation record counts as no marriage, so callers can test any pair of countries.
    // AreAtWar treats a missing record the same way.
    bool IsMarriedTo(const CCountry& self, const CCountry& other)
    {
        const CRelation* pRelation = RelationWith(self, other);
        return pRelation != nullptr && pRelation->HasRoyalMarriage();
    }

    bool AreAtWar(const CCountry& self, const CCountry& other)
    {
        const CRelation* pRelation = RelationWith(self, other);
        return pRelation != nullptr && pRelation->IsAtWar();
    }

    // The relation records of the country that pass the test.
    template <typename TTest>
    int CountRelations(const CCountry& country, TTest test)
    {
        int iCount = 0;
        for (int i = 0; i < country.GetRelationCount(); ++i)
        {
            const CRelation* pRelation = country.GetRelation(i);
            iCount += pRelation != nullptr && test(*pRelation) ? 1 : 0;
        }
        return iCount;
    }

    // Unions of either side.
    int CountUnions(const CCountry& country)
    {
        return CountRelations(country, [](const CRelation& relation) { return relation.IsUnion(); });
    }

    int CountRoyalMarriages(const CCountry& country)
    {
        return CountRelations(country, [](const CRelation& relation) { return relation.HasRoyalMarriage(); });
    }

    // IsInUnion is the junior's side of a union, where IsUnion matches either side and LeadsUnion
    // the senior's. Mixing them up would let a senior pass for a junior.
    bool IsJuniorOfAnyUnion(const CCountry& country)
    {
        return CountRelations(country, [](const CRelation& relation) { return relation.IsInUnion(); }) > 0;
    }
    // Takes the agreement into the diplomacy and both relation records.
    void Conclude(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& first,
                  const CCountryTag& second)
    {
        // The parties and the date are set first, since the diplomacy and the relation records
        // take the agreement by them. The order of the two tags matters: for a union the first is
        // the senior.
        pAgreement->Set(first, second, GetGameDate());
        GetGameState().GetDiplomacy().AddRelation(pAgreement, false);
        pAgreement->Activate();
    }

    // Out of both relation records and the diplomacy; freed when nobody holds it any more.
    void Dissolve(const std::shared_ptr<CDiplomaticAgreement>& pAgreement)
    {
        // The steps of Conclude in reverse. The caller has to hold its own shared pointer through
        // the call, because the removal works on the raw pointer.
        pAgreement->Deactivate();
        GetGameState().GetDiplomacy().RemoveRelation(pAgreement.get(), false);
    }

    // The claimant of highest score among the candidates the filter lets through; the first
    // of equals wins. Null when none passes.
    template <typename TFilter>
    CCountry* BestClaimant(const std::vector<CCountry*>& apCandidates, TFilter filter)
    {
        CCountry* pBest = nullptr;
        int iBest = -999999;
        for (CCountry* pCandidate : apCandidates)
        {
            if (!filter(*pCandidate))
                continue;
            // Prestige weighs 200 to each point of yearly tax: a prestige of 0.5 with a yearly tax
            // of 40 scores 100 + 40 = 140, ahead of a country without prestige that earns 120.
            const int iScore = (pCandidate->GetPrestige() * CFixedPoint(200)).ToInt() + pCandidate->GetYearlyTaxIncome().ToInt();
            if (iScore > iBest)
            {
                iBest = iScore;
                pBest = pCandidate;
            }
        }
        return pBest;
    }

    // Turns away both a search that found nobody and a country whose tag names none, as a war
    // command needs two usable tags.
    bool IsRealClaimant(const CCountry* pCountry)
    {
        return pCountry != nullptr && pCountry->GetTag().NamesCountry();
    }
}

// Decided from the list of players and not from IsAI, since computer players are attached on the
// authority only. Outcomes that every machine must reach alike depend on this answer.
bool CCountry::IsComputerCountry(const CCountryTag& tag)
{
    for (const CPlayerRecord& player : GetGameState().GetPlayers())
    {
        if (player.GetTag().GetIndex() == tag.GetIndex())
            return false;
    }
    return true;
}

// Keeps the last search result so that the history is not read again for an unchanged root. The
// kept date is used only if root, change count and ruler all match; without a root there is no
// count to check, and the search runs each time.
CDate CCountry::FindRulerStart(SRulerStart& kept, const CId& ruler, const CHistoryBlock* pRoot)
{
    if (pRoot == nullptr)
        return FindMonarchStartDate(ruler, pRoot);
    // A root's count never comes back, nor does another root take one it had: the same root
    // at the same count holds what the search read then.
    const std::uint64_t iCount = pRoot->GetChangeCount();
    if (kept.pRoot != pRoot || kept.iCount != iCount || !(kept.ruler == ruler))
    {
        kept.date = FindMonarchStartDate(ruler, pRoot);
        kept.pRoot = pRoot;
        kept.iCount = iCount;
        kept.ruler = ruler;
    }
    return kept.date;
}

// Returns false when nobody died, when the death is held back, or when the outcome has been
// carried out here. Returns true when the ruler must be replaced and this method has not done so.
// A regent is never rolled for, so a regency does not end here.
bool CCountry::OnPersonalUnion()
{
    CMonarch* pRuler = GetMonarch();
    if (pRuler->IsRegent())
        return false;
    CDefines* pDefines = GetDefines();
    int iChance = pDefines->GetCountry(DEATH_CHANCE_DEFINE).ToInt();
    const CLeader* pOwnLeader = pRuler->GetLeader();
    if (pOwnLeader != nullptr && pOwnLeader->GetUnit() != nullptr && pOwnLeader->GetUnit()->IsInBattle())
        iChance += pDefines->GetCountry(BATTLE_DEATH_DEFINE).ToInt();
    // An empty date means the start of the reign is not known yet. It is looked up once and then
    // kept in the member. The two places searched have a kept result each, so that one lookup does
    // not push out the other.
    if (_rulerSince == CDate())
    {
        _rulerSince = FindRulerStart(_aRulerStarts[0], pRuler->GetId(), GetHistory());
        if (_rulerSince.GetYear() <= 1)
        {
            // A ruler from the history files took power in the history database's records.
            CHistoryDatabase* pHistory = GetHistoryDatabase();
            const int iIndex = _tag.GetIndex();
            if (iIndex >= 0 && iIndex < pHistory->GetCountryRootCount())
                _rulerSince = FindRulerStart(_aRulerStarts[1], pRuler->GetId(), pHistory->GetCountryRoot(iIndex));
        }
    }
    const CDate today = GetGameDate();
    // The additions stack. After 25 years the chance grows by 25, after 35 years by 35 + 100 =
    // 135, and after 55 years by 55 + 100 + 1000 = 1155, which alone is about 1.3 percent at each
    // roll.
    const int iYears = today.GetYear() - _rulerSince.GetYear();
    if (iYears > 20)
        iChance += iYears;
    if (iYears > 30)
        iChance += 100;
    if (iYears > 50)
        iChance += 1000;

    // The draw lies between 0 and 91249, and the ruler lives when it reaches the chance. An
    // invalid ruler still gives true here, so a country without a proper ruler does not wait for a
    // death.
    if (GetRandom(RANDOM_SUCCESSION) % DEATH_DIVISOR >= iChance)
        return !pRuler->IsValid();

    // The ruler dies.
    const int iUnions = CountUnions(*this);
    // A junior shares the senior's ruler, so the death is decided in the senior's country and
    // reaches the juniors through OnNewMonarch. Without this test the shared ruler could die in
    // one country and reign on in the other.
    if (iUnions > 0 && IsJuniorOfAnyUnion(*this))
        return false;
    // A ruler in the first year of the reign is spared. One who began on 10 March cannot die here
    // before 10 March of the next year, when the two dates are equal and the test no longer holds.
    CDate firstYear = _rulerSince;
    firstYear.AddYears(1);
    if (firstYear > today)
        return false;
    if (IsGovernment(_pGovernment) && _pGovernment->HasRepublicanName())
        return true;
    // One roll of 0 to 99 picks the outcome: below 80 an ordinary successor, 80 to 93 a regency,
    // 94 and 95 an inheritance for computer countries, 99 a succession war if there are marriages
    // enough, and a union for the rest. An outcome that lacks its conditions mostly falls back to
    // an ordinary successor.
    const int iRoll = GetRandom(RANDOM_SUCCESSION) % 100;
    if (iRoll < 80)
        return true;
    // Countries in a union and religious governments stop here, so they are never inherited,
    // fought over or made a junior by the tests below.
    if (iUnions > 0 || (IsGovernment(_pGovernment) && _pGovernment->IsReligious()))
        return true;
    // A lucky country gets the regency on the whole range from 80 to 99 and so never reaches the
    // outcomes that could cost it its independence.
    if (iRoll < 94 || IsLucky())
    {
        DissolveRoyalMarriages();
        OnRegency();
        return false;
    }
    const std::vector<CCountry*> apOthers = Others(*this);
    // A country led by a player is not inherited on 94 or 95; it goes on to the tests below and
    // may end up in a union instead.
    if (iRoll < 96 && IsComputerCountry(_tag))
    {
        std::vector<CCountry*> apHeirs;
        for (CCountry* pOther : apOthers)
        {
            // An heir must have a ruler of its own, at least the income of this country, and a
            // royal marriage with it. A lucky heir is entered twice: beside one ordinary heir it
            // holds two of three entries and wins two times in three.
            if (pOther->GetMonarch()->IsRegent() || pOther->GetEstimatedMonthlyIncome() < GetEstimatedMonthlyIncome() ||
                !IsMarriedTo(*this, *pOther))
                continue;
            apHeirs.push_back(pOther);
            if (pOther->IsLucky())
                apHeirs.push_back(pOther);
        }
        if (apHeirs.empty())
            return true;
        CCountry* pHeir = apHeirs[static_cast<std::size_t>(GetRandom(RANDOM_SUCCESSION)) % apHeirs.size()];
        OnInheritance(pHeir->GetTag());
        return false;
    }
    if (iUnions > 0 || IsSubject())
        return true;
    if (iRoll == 99 && CountRoyalMarriages(*this) >= 2)
    {
        std::vector<CCountry*> apCandidates;
        for (CCountry* pOther : apOthers)
        {
            // The marriages have to be read before anything dissolves them. Countries at war with
            // this one are left out, since they could not back a claim in its name.
            if (!pOther->GetMonarch()->IsRegent() && !AreAtWar(*this, *pOther) && IsMarriedTo(*this, *pOther))
                apCandidates.push_back(pOther);
        }
        if (apCandidates.size() < 2)
            return true;
        CCountry* pFirst = BestClaimant(apCandidates, [](const CCountry&) { return true; });
        // The size test above makes sure there is a first claimant for this filter to compare
        // with. The second may not be at war with the first already, or there would be no new war
        // to start.
        CCountry* pSecond = BestClaimant(apCandidates, [pFirst](const CCountry& candidate)
                                         { return &candidate != pFirst && !AreAtWar(*pFirst, candidate); });
        if (!IsRealClaimant(pFirst) || !IsRealClaimant(pSecond))
            return true;
        OnRegency();
        // A computer player (attached on the authority only) backs the first claimant at once;
        // the local player's choice comes from the succession-war dialog of the screen.
        if (IsAI())
            GetGameState().PostToScreenSession(
                new CCreateSuccessionWarCommand(_tag, pFirst->GetTag(), pSecond->GetTag()));
        else if (IsPlayerCountry() && SuccessionPrompt() != nullptr && GetGameState().GetScreen() != nullptr)
            SuccessionPrompt()(*GetGameState().GetScreen(), pFirst->GetTag(), pSecond->GetTag());
        return false;
    }
    std::vector<CCountry*> apSeniors;
    for (CCountry* pOther : apOthers)
    {
        // A senior may have no union on either side, so unions made here do not form chains of
        // juniors under juniors.
        if (!pOther->GetMonarch()->IsRegent() && CountUnions(*pOther) <= 0 && IsMarriedTo(*this, *pOther))
            apSeniors.push_back(pOther);
    }
    if (apSeniors.empty())
        return true;
    CCountry& senior = *apSeniors[static_cast<std::size_t>(GetRandom(RANDOM_SUCCESSION)) % apSeniors.size()];
    Conclude(std::make_shared<CUnion>(), senior.GetTag(), _tag);
    // Allied already, the pair keeps the alliance it holds: a second one would stand unseen
    // beside it once either ended (each relation links one), still in force in the save, and
    // a war between the two would then be read back as a war between allies.
    if (const CRelation* pTowards = senior.GetRelation(_tag); pTowards == nullptr || !pTowards->HasAlliance())
        Conclude(std::make_shared<CAlliance>(), senior.GetTag(), _tag);
    // The old ruler is retired while still in office, and the marriages go only now because the
    // choice of the senior rested on them. The senior's ruler is then set with false, where rulers
    // created in this file are set with true.
    RetireMonarch();
    DissolveRoyalMarriages();
    SetMonarch(senior.GetMonarch(), false);

    const char* pType = nullptr;
    if (IsPlayer(senior.GetTag()))
        pType = "UNIONWEMASTER";
    else if (IsPlayer(_tag))
        pType = "UNIONWELESSER";
    else if (PlayerSees(senior) || PlayerSees(*this))
        pType = "UNIONOTHER";
    if (pType != nullptr)
    {
        const CString sTitle = RulerTitle(senior, senior.GetMonarch()->IsFemale());
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MONARCHTITLE", Text("MY") + " " + sTitle));
        values.AddTail(CMessageValue("TITLE", sTitle));
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        values.AddTail(CMessageValue("INHERITED", GetName()));
        values.AddTail(CMessageValue("COUNTRY", senior.GetName()));
        Post(pType, values, senior.GetTag(), _tag);
    }
    return false;
}

// Juniors are dealt with first, while GetMonarch still gives the ruler who is leaving. Only then
// is the successor made and put in place.
void CCountry::OnNewMonarch()
{
    const CGameState& state = GetGameState();
    if (CountUnions(*this) > 0)
    {
        for (int i = 0; i < state.GetCountryCount(); ++i)
        {
            CCountry* pJunior = state.GetCountry(i);
            CRelation* pRelation = pJunior != nullptr && pJunior != this ? GetRelation(pJunior->GetTag().GetIndex()) : nullptr;
            if (pRelation == nullptr || !pRelation->LeadsUnion())
                continue;
            // Only a junior without a player and with strictly fewer provinces can be taken over;
            // equal size is not enough.
            if (IsComputerCountry(pJunior->GetTag()) && _aiOwnedProvinces.size() > pJunior->GetOwnedProvinces().size())
            {
                // Each point of stability is worth 10 percent, a shared culture group 10 and luck
                // 10. Stability 2 with both gives 20 + 10 + 10 = 40, so draws of 0 to 39 take the
                // junior over. At zero or less no draw succeeds.
                int iChance = _fStability.ToInt() * 10;
                const CCulture* pOurs = _pPrimaryCulture;
                const CCulture* pTheirs = pJunior->GetPrimaryCulture();
                if (pOurs != nullptr && pTheirs != nullptr && pOurs->GetGroup() != nullptr &&
                    pOurs->GetGroup() == pTheirs->GetGroup())
                    iChance += 10;
                if (IsLucky())
                    iChance += 10;
                if (GetRandom(RANDOM_TAKEOVER) % 100 < iChance)
                {
                    pJunior->OnInheritance(_tag);
                    continue;
                }
            }
            // A junior that is not taken over gets a ruler of its own through this same method,
            // and the union ends after that. The local shared pointer keeps the agreement alive
            // until Dissolve is done with it.
            pJunior->AddPreviousMonarch(GetMonarch());
            pJunior->OnNewMonarch();
            // The alliance made with the union stays.
            if (std::shared_ptr<CDiplomaticAgreement> pUnion = pRelation->GetSubjectAgreement())
                Dissolve(pUnion);
            pRelation->SetSubjectAgreement(nullptr);
        }
    }

    // The ruler object has to exist before the name is drawn, because GenerateMonarchName may mark
    // it as female. The name also has to come before RetireMonarch and SetMonarch, as the
    // numbering counts the ruler still in office.
    CMonarch* pNew = new CMonarch;
    const bool bRepublic = IsGovernment(_pGovernment) && _pGovernment->HasRepublicanName();
    const CString sName = bRepublic ? GenerateLeaderName(false) : GenerateMonarchName(*pNew);
    pNew->AssignNewId();
    pNew->Generate(sName, IsLucky() ? 2 : 0);
    DissolveRoyalMarriages();
    _bConverting = false;

    // What the message needs from the old ruler is copied before the retirement, so that it does
    // not depend on what becomes of the object afterwards.
    const CMonarch* pOld = GetMonarch();
    const bool bOldRegent = pOld->IsRegent();
    const CString sOldName = pOld->GetName();
    RetireMonarch();
    SetMonarch(pNew, true);

    // The succession is complete at this point. Everything below depends on the local player and
    // must not draw random numbers or change the country.
    const bool bPlayer = IsPlayer(_tag);
    if (!bPlayer && !PlayerSees(*this))
        return;
    CList<CMessageValue> values = GetMessageValues();
    values.AddTail(CMessageValue("TITLE", RulerTitle(*this, pNew->IsFemale())));
    // A republic has nobody to mourn in this sense, and neither does a country whose regent steps
    // down, so both use the election texts with an empty mourning part.
    if (bRepublic || bOldRegent)
    {
        values.AddTail(CMessageValue("RISE", CString("MONARCH_HOW_PRES")));
        values.AddTail(CMessageValue("ACTION", CString("MONARCH_ACTION_PRES")));
        values.AddTail(CMessageValue("MOURN", CString()));
    }
    else
    {
        values.AddTail(CMessageValue("RISE", CString("MONARCH_HOW_KING")));
        values.AddTail(CMessageValue("ACTION", CString("MONARCH_ACTION_KING")));
        // The mourning text names the old ruler through its own argument.
        values.AddTail(CMessageValue("MOURN", "NEWMON_MOURN"));
        values.AddTail(CMessageValue("OLD", sOldName));
    }
    if (!bPlayer)
    {
        Post("NEWMONOTHER", values, _tag, _tag);
        return;
    }
    // Several rulers may change close together, so a sound that is still playing is not started
    // again.
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iSound = pSound->GetSoundId("newmonarch", true);
    if (!pSound->IsPlaying(iSound))
        pSound->Play(iSound);
    const int iAdm = pNew->GetADM();
    const int iMil = pNew->GetMIL();
    const int iDip = pNew->GetDIP();
    values.AddTail(CMessageValue("ADM", CString(iAdm)));
    values.AddTail(CMessageValue("MIL", CString(iMil)));
    values.AddTail(CMessageValue("DIP", CString(iDip)));
    values.AddTail(CMessageValue("STAT", GetNewMonarchQualityKey(iAdm, iMil, iDip)));
    Post("NEWMON", values, _tag, _tag);
}

// The order of the tests decides. All three abilities below 4 is inferior and all above 5
// superior; after that the highest one above 5 gives the key. Values of 5, 5 and 5 pass every test
// and come out as average.
const char* CCountry::GetNewMonarchQualityKey(int iAdm, int iMil, int iDip)
{
    if (iAdm < 4 && iMil < 4 && iDip < 4)
        return "NEWMON_INFERIOR";
    if (iAdm > 5 && iMil > 5 && iDip > 5)
        return "NEWMON_SUPERIOR";
    // A tie goes to the test that comes first, military before administration before diplomacy.
    // With ADM 7, MIL 7 and DIP 4 the answer is the military key.
    if (iMil > 5 && iAdm <= iMil && iDip <= iMil)
        return "NEWMON_GOODMIL";
    if (iAdm > 5 && iMil <= iAdm && iDip <= iAdm)
        return "NEWMON_GOODADM";
    if (iDip > 5 && iAdm <= iDip && iMil <= iDip)
        return "NEWMON_GOODDIP";
    return "NEWMON_AVARAGE";
}

// The royal marriages are left alone here; a caller that wants them gone dissolves them itself, as
// the ordinary regency does and the succession war does not.
void CCountry::OnRegency()
{
    CMonarch* pRegent = new CMonarch;
    pRegent->AssignNewId();
    // A regent is generated with one less than an ordinary ruler in either case: 1 against 2 for a
    // lucky country, -1 against 0 for others.
    pRegent->Generate(Text("REGENT"), IsLucky() ? 1 : -1);
    pRegent->SetRegent(true);
    RetireMonarch();
    SetMonarch(pRegent, true);

    const char* pType = IsPlayer(_tag) ? "REGENT" : (PlayerSees(*this) ? "REGENTOTHER" : nullptr);
    if (pType == nullptr)
        return;
    CList<CMessageValue> values = GetMessageValues();
    values.AddTail(CMessageValue("ACTOR", GetName()));
    Post(pType, values, _tag, _tag);
}

// Called on the country that is inherited, with the tag of the one that gains it. An unknown heir
// leaves everything as it was.
void CCountry::OnInheritance(const CCountryTag& heirTag)
{
    CCountry* pHeir = PeekCountry(heirTag);
    if (pHeir == nullptr)
        return;
    // The message is built before the annexation, while this country still has its ruler and its
    // name to read.
    const char* pType = IsPlayer(heirTag) ? "INHERITWE" : (PlayerSees(*pHeir) ? "INHERITOTHER" : nullptr);
    if (pType != nullptr)
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MONARCHTITLE", Text("MY") + " " + RulerTitle(*pHeir, GetMonarch()->IsFemale())));
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        values.AddTail(CMessageValue("INHERITED", GetName()));
        values.AddTail(CMessageValue("COUNTRY", pHeir->GetName()));
        Post(pType, values, heirTag, _tag);
    }
    CEmpire& empire = GetGameState().GetEmpire();
    // The elector's seat passes on before the annexation too. An heir that is an elector already
    // gains no second seat, and the number of electors then drops by one.
    if (empire.IsElector(_tag))
    {
        empire.RemoveElector(_tag, true);
        if (!empire.IsElector(heirTag))
            empire.AddElector(heirTag, true);
    }
    pHeir->Annex(_tag);
}

// Takes the ruler out of the army and into the list of earlier rulers, but leaves the throne as it
// is: the caller must set a new ruler straight afterwards. An invalid ruler is not recorded.
void CCountry::RetireMonarch()
{
    CMonarch* pRuler = GetMonarch();
    if (pRuler->IsValid())
        AddPreviousMonarch(pRuler);
    CLeader* pLeader = pRuler->GetLeader();
    if (pLeader == nullptr)
        return;
    if (CUnit* pUnit = pLeader->GetUnit())
    {
        // Losing the ruler in the middle of a battle or siege costs one point of stability; a
        // ruler leading an idle unit costs nothing.
        if (pUnit->IsInBattle() || pUnit->IsInSiege())
            ReduceStability(CFixedPoint(1));
        // The unit is given the null leader before the old one is removed, so that it does not
        // keep pointing at a leader that is gone.
        pUnit->SetLeader(GetNullLeader());
    }
    RemoveLeader(pLeader);
}

// Searches from the other side, because the link is cleared on the senior's relation record.
// Neither the ruler nor an alliance between the two is touched.
void CCountry::LeaveUnionAsJunior()
{
    const CGameState& state = GetGameState();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        CCountry* pSenior = state.GetCountry(i);
        CRelation* pRelation = pSenior != nullptr && pSenior != this ? pSenior->GetRelation(_tag.GetIndex()) : nullptr;
        if (pRelation == nullptr || !pRelation->LeadsUnion())
            continue;
        if (std::shared_ptr<CDiplomaticAgreement> pUnion = pRelation->GetSubjectAgreement())
            Dissolve(pUnion);
        pRelation->SetSubjectAgreement(nullptr);
    }
}

void CCountry::DissolveRoyalMarriages()
{
    for (int i = 0; i < GetRelationCount(); ++i)
    {
        CRelation* pRelation = GetRelation(i);
        std::shared_ptr<CDiplomaticAgreement> pMarriage = pRelation != nullptr ? pRelation->GetRoyalMarriage() : nullptr;
        // Only marriages in which this country is the first party are dissolved; those concluded
        // by the other side stay. The entry for the country itself is passed over.
        if (pMarriage != nullptr && pMarriage->GetFirst().GetIndex() == _tag.GetIndex() && i != _tag.GetIndex())
            Dissolve(pMarriage);
    }
}

// Draws a name from the weighted list and fills in the regnal number if the entry has a place for
// one. With no names, or no entry drawn, the name is empty.
CString CCountry::GenerateMonarchName(CMonarch& ruler) const
{
    if (_rulerNames.GetCount() == 0)
        return CString();
    const CWeightedNameList::SEntry* pEntry = _rulerNames.PickWeighted(GetRandom(RANDOM_RULER_NAMES), true);
    if (pEntry == nullptr)
        return CString();
    if (pEntry->_bMarked)
        ruler.SetFemale(true);
    std::vector<CString> asWords = pEntry->_sName.Split(' ');
    std::size_t iNumberWord = asWords.size();
    for (std::size_t i = 0; i < asWords.size(); ++i)
    {
        // A word that begins with '#' marks the place of the number, and the figure after it is
        // the last number taken before the game's own rulers. Entries without such a word are used
        // as they stand.
        if (asWords[i].Length() > 0 && asWords[i].GetAt(0) == '#')
        {
            iNumberWord = i;
            break;
        }
    }
    if (iNumberWord == asWords.size())
        return pEntry->_sName;
    const std::size_t iHash = pEntry->_sName.Find('#');
    int iNumber = pEntry->_sName.SubString(iHash + 1, pEntry->_sName.Length()).ToInt();
    std::vector<CMonarch*> apHolders = _apPreviousRulers;
    // The ruler in office is not yet among the earlier ones, so it is added here. Otherwise a
    // successor of the same name could get the same number.
    apHolders.push_back(GetMonarch());
    for (const CMonarch* pHolder : apHolders)
    {
        const std::vector<CString> asTheirs = pHolder->GetName().Split(' ');
        if (asTheirs.size() <= iNumberWord)
            continue;
        // All the words before the number must match. Names too short to have a word at that place
        // were passed over above, so the comparison stays inside both lists.
        if (!std::equal(asWords.begin(), asWords.begin() + static_cast<std::ptrdiff_t>(iNumberWord), asTheirs.begin()))
            continue;
        iNumber = std::max(iNumber, FromRoman(asTheirs[iNumberWord]));
    }
    // The new number is one above the highest found. For "Karl #3" with an earlier "Karl V" the
    // highest is 5 and the name becomes "Karl VI"; with no earlier Karl it is "Karl IV", and "#0"
    // starts at I.
    asWords[iNumberWord] = ToRoman(iNumber >= 0 ? iNumber + 1 : 1);
    CString sName;
    for (std::size_t i = 0; i < asWords.size(); ++i)
        sName += (i == 0 ? CString() : CString(" ")) + asWords[i];
    return sName;
}
