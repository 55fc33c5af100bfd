// The daily, monthly and yearly updates of the world, in their fixed order, and the
// world-wide rules of their own: stale wars end in a white peace, rebel armies march.
#include "gamestate/gamestate.h"

#include "command/moveordercommand.h"
#include "country/country.h"
#include "country/mercenarypool.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "diplomacy/diplomaticaction.h"
#include "event/eventmanager.h"
#include "ai/aiplayer.h"
#include "gamestate/gameidler.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "map/provincetemplate.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"

#include <cstdlib>

namespace
{
    constexpr int YEARS_TO_WHITE_PEACE = 3;
    constexpr int INCOME_MONTHS = 12;


    bool ContainsIndex(const CList<CCountryTag>& tags, int iIndex)
    {
        for (const CCountryTag& tag : tags)
        {
            if (tag.GetIndex() == iIndex)
                return true;
        }
        return false;
    }

    // Visits the indices from iFirst below iEnd in order. The objects lie apart in memory and
    // each visit is shorter than a trip to memory: ask(i, false) is called iFar places ahead
    // of the visit, for what it reads first, and ask(i, true) iNear places ahead, for what
    // those lines lead to once they have come.
    template <typename TAsk, typename TVisit>
    void VisitAskingAhead(int iFirst, int iEnd, int iFar, int iNear, TAsk ask, TVisit visit)
    {
        for (int i = iFirst; i < iEnd; ++i)
        {
            if (i + iFar < iEnd)
                ask(i + iFar, false);
            if (i + iNear < iEnd)
                ask(i + iNear, true);
            visit(i);
        }
    }
}

void CGameState::DailyUpdate()
{
    CheckWars();
    UpdatePirates();
    GetMercenaryPool().Refresh();
    GetCotManager().DailyUpdate();
    GetPapacy().DailyUpdate();
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
            pCountry->DailyUpdate();
    }
    for (int i = 0; i < GetProvinceCount(); ++i)
        GetProvince(i)->DailyUpdate();
    GetCombatManager().DailyUpdate(GetScreen());
    if (!IsTutorial())
    {
        GetEventManager().DailyUpdate();
        UpdateRebels();
    }
    if (GetScreen() != nullptr)
    {
        GetScreen()->UpdateFogOfWar();
        GetScreen()->OnNewDay();
    }
    if (!IsTutorial())
    {
        for (CAIPlayer* pPlayer : GetComputerPlayers())
        {
            const CCountry* pCountry = GetCountry(pPlayer->GetTag().GetIndex());
            if (pCountry != nullptr && pCountry->Exists())
                GetComputerPlayerQueue().AddTail(pPlayer);
        }
    }
    // In a tutorial the computer-led countries accept the player's proposals instead; the
    // authority answers, as it answers for the computer players.
    if (IsTutorial() && HasAuthority())
    {
        for (int i = 1; i < GetCountryCount(); ++i)
        {
            CCountry* pCountry = GetCountry(i);
            if (pCountry != nullptr && CCountry::IsComputerCountry(pCountry->GetTag()))
                AcceptPendingProposals(*pCountry);
        }
    }
    GetProposals().Expire(GetDate());
    // A loan offered goes with its offer's expiry.
    GetPendingLoans().DropUnanswered(GetProposals());
}

void CGameState::CheckWars()
{
    // A stale war with neither side occupied ends in a white peace.
    const auto ends = [this](const CWar* pWar)
    {
        CDate limit = pWar->GetLastActionDate();
        limit.AddYears(YEARS_TO_WHITE_PEACE);
        const bool bStale = limit <= GetDate() || pWar->GetAttackers().IsEmpty() || pWar->GetDefenders().IsEmpty();
        return bStale && !IsSideOccupied(pWar->GetAttackers(), pWar->GetDefenders())
               && !IsSideOccupied(pWar->GetDefenders(), pWar->GetAttackers());
    };
    // Most days no war ends: the tests read the list in place up to the first war that does,
    // and from that war on a copy is walked, as an ending changes the list.
    const CList<CWar*>::CNode* pFirst = GetActiveWars().FindIf(ends);
    if (pFirst == nullptr)
        return;
    CList<CWar*> wars;
    for (const CList<CWar*>::CNode* pNode = pFirst; pNode != nullptr; pNode = pNode->GetNext())
    {
        if (!pNode->IsRemoved())
            wars.AddTail(pNode->GetValue());
    }
    for (CWar* pWar : wars)
    {
        if (!ends(pWar))
            continue;

        const CCountryTag player = GetPlayerTag();
        const CCountry* pPlayer = GetCountry(player.GetIndex());
        CList<CCountryTag> participants;
        CList<CCountryTag> formerAttackers;
        CList<CCountryTag> formerDefenders;
        bool bPlayerAttacker = false;
        bool bPlayerDefender = false;
        bool bSeen = false;
        // A peace is worth a message when the player fought in it or knows a participant.
        auto note = [&](const CCountryTag& tag, bool& bPlayerSide)
        {
            if (tag.GetIndex() == player.GetIndex())
            {
                bPlayerSide = true;
                bSeen = true;
            }
            else if (!bSeen && GetCountry(tag.GetIndex()) != nullptr)
            {
                const CProvince* pCapital = GetCountry(tag.GetIndex())->GetCapitalProvince();
                if (pCapital != nullptr && pPlayer != nullptr && pCapital->IsDiscoveredBy(player))
                    bSeen = true;
            }
        };
        while (!pWar->GetAttackers().IsEmpty())
        {
            const CCountryTag tag = pWar->GetAttackers().GetHead()->GetValue();
            participants.AddTail(tag);
            pWar->RemoveAttacker(tag, true);
            formerAttackers.AddTail(tag);
            note(tag, bPlayerAttacker);
        }
        while (!pWar->GetDefenders().IsEmpty())
        {
            const CCountryTag tag = pWar->GetDefenders().GetHead()->GetValue();
            participants.AddTail(tag);
            pWar->RemoveDefender(tag, true);
            formerDefenders.AddTail(tag);
            note(tag, bPlayerDefender);
        }
        for (const CCountryTag& tag : participants)
        {
            if (CCountry* pCountry = GetCountry(tag.GetIndex()))
                pCountry->RefreshAfterPeace();
        }

        if (!formerAttackers.IsEmpty() && !formerDefenders.IsEmpty() && bSeen)
        {
            CList<CMessageValue> values;
            if (pPlayer != nullptr)
                values = pPlayer->GetMessageValues();
            values.AddTail(CMessageValue::Plain("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
            const CCountryTag firstAttacker = formerAttackers.GetHead()->GetValue();
            const CCountryTag firstDefender = formerDefenders.GetHead()->GetValue();
            CString sType;
            CCountryTag actor;
            CCountryTag target;
            if (bPlayerAttacker)
            {
                values.AddTail(CMessageValue::Plain("COUNTRYSIDE", FormatCountryList(formerDefenders)));
                sType = "WHITEPEACEWE";
                actor = firstDefender;
                target = player;
            }
            else if (bPlayerDefender)
            {
                values.AddTail(CMessageValue::Plain("COUNTRYSIDE", FormatCountryList(formerAttackers)));
                sType = "WHITEPEACEWE";
                actor = firstAttacker;
                target = player;
            }
            else
            {
                values.AddTail(CMessageValue::Plain("COUNTRYSIDE", FormatCountryList(formerAttackers)));
                values.AddTail(CMessageValue::Plain("OTHER", FormatCountryList(formerDefenders)));
                values.AddTail(CMessageValue::Plain("COUNTRY", firstAttacker.GetName()));
                sType = "WHITEPEACEOTHER";
                actor = firstAttacker;
                target = firstDefender;
            }
            CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
            // The message has no province, so the jump goes to the actor's capital.
            pTypes->Dispatch(CMessage(pTypes->Find(sType), values, actor, nullptr, target, CString(), CId()), pTypes,
                             &CMessageTypeDatabase::JumpToMessage);
        }
        RemoveActiveWar(pWar);
        AddPreviousWar(pWar);
    }
}

bool CGameState::IsSideOccupied(const CList<CCountryTag>& first, const CList<CCountryTag>& second) const
{
    for (const CCountryTag& tag : first)
    {
        const CCountry* pCountry = GetCountry(tag.GetIndex());
        if (pCountry == nullptr)
            continue;
        for (int iProvince : pCountry->GetOwnedProvinces())
        {
            const int iController = GetProvince(iProvince)->GetControllerTag().GetIndex();
            if (iController != tag.GetIndex() && ContainsIndex(second, iController))
                return true;
        }
    }
    return false;
}

void CGameState::UpdateRebels()
{
    if (!HasAuthority())
        return;
    const CCountryTag rebels = GetCountryDatabase()->FindTag("REB");
    if (!rebels.NamesCountry())
        return;
    CCountry* pRebels = GetCountry(rebels.GetIndex());
    if (pRebels == nullptr)
        return;
    for (CUnit* pUnit : pRebels->GetUnits())
    {
        if (pUnit->IsInSiege() || pUnit->IsInBattle() || pUnit->IsMoving())
            continue;
        CProvince* pHere = pUnit->GetLocation();
        if (pHere == nullptr || pHere->GetControllerTag().GetIndex() != rebels.GetIndex())
            continue;
        const CProvinceTemplate* pTemplate = pHere->GetTemplate();
        if (pTemplate == nullptr)
            continue;
        CFixedPoint fBest = 0;
        CProvince* pTarget = nullptr;
        for (int i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
        {
            const int iNeighbour = pTemplate->GetNeighbour(i);
            if (iNeighbour <= 0 || iNeighbour >= GetProvinceCount())
                continue;
            CProvince* pNeighbour = GetProvince(iNeighbour);
            if (!pNeighbour->IsLand() || !pNeighbour->GetOwnerTag().NamesCountry() ||
                pNeighbour->GetControllerTag().GetIndex() == rebels.GetIndex())
                continue;
            // The march is the authority's own choice; it reaches the others as an order.
            CFixedPoint fScore = CFixedPoint(1) + CFixedPoint(std::rand() % 4);
            for (const CCountryTag& core : pNeighbour->GetCores())
            {
                const CCountry* pCoreCountry = GetCountry(core.GetIndex());
                if (pCoreCountry == nullptr || !pCoreCountry->Exists())
                    fScore += CFixedPoint(5);
                if (pHere->IsCore(core))
                    fScore += CFixedPoint(10);
            }
            if (fScore > fBest)
            {
                fBest = fScore;
                pTarget = pNeighbour;
            }
        }
        if (pTarget != nullptr)
            PostToScreenSession(new CMoveOrderCommand(pUnit, pTarget->GetId(), true));
    }
}

void CGameState::MonthlyUpdate()
{
    const std::vector<CTradeGoods*>& apGoods = GetTradeGoodsDatabase()->GetList();
    const std::vector<CBuilding*>& apBuildings = GetBuildingDatabase()->GetList();
    for (CTradeGoods* pGoods : apGoods)
        pGoods->ResetProduction();
    for (CBuilding* pBuilding : apBuildings)
        pBuilding->ResetCount();
    // A province's count reads the members from its building slots to its goods, then the
    // slots themselves.
    VisitAskingAhead(
        0, GetProvinceCount(), 8, 4, [this](int i, bool bSlots) { GetProvince(i)->PrefetchBuildingCount(bSlots); },
        [&](int i)
        {
            const CProvince* pProvince = GetProvince(i);
            const int iGoods = pProvince->GetTradeGoods()->GetId();
            if (iGoods >= 0 && iGoods < static_cast<int>(apGoods.size()))
                apGoods[static_cast<std::size_t>(iGoods)]->AddProduction(pProvince->GetPopulationFactor());
            for (CBuilding* pBuilding : apBuildings)
            {
                if (pProvince->HasBuilding(pBuilding))
                    pBuilding->IncrementCount();
            }
        });
    for (CTradeGoods* pGoods : apGoods)
        pGoods->UpdateMarket(GetActiveWars().GetCount());
    GetCotManager().MonthlyUpdate();
    // A province's sum of modifiers and its scaled copies are rebuilt entry by entry, and their
    // entries lie apart from the province: the holders are asked for two ahead, their entries
    // one ahead.
    VisitAskingAhead(
        1, GetProvinceCount(), 2, 1, [this](int i, bool bEntries) { GetProvince(i)->PrefetchModifiers(bEntries); },
        [this](int i) { GetProvince(i)->MonthlyUpdate(); });
    CheckNativeUprisings();
    // The same for a country's sum and its policy settings.
    VisitAskingAhead(
        1, GetCountryCount(), 2, 1,
        [this](int i, bool bEntries)
        {
            if (const CCountry* pAhead = GetCountry(i))
                pAhead->PrefetchModifiers(bEntries);
        },
        [this](int i)
        {
            if (CCountry* pCountry = GetCountry(i))
                pCountry->MonthlyUpdate();
        });
    GetAdvisorPool().MonthlyUpdate();
    GetMercenaryPool().Refresh();
    if (!IsTutorial() && HasAuthority())
    {
        for (CAIPlayer* pPlayer : GetComputerPlayers())
        {
            const CCountry* pCountry = GetCountry(pPlayer->GetTag().GetIndex());
            if (pCountry != nullptr && pCountry->Exists())
                pPlayer->MonthlyUpdate();
        }
    }
}

void CGameState::StartCountries(bool bNewGame)
{
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        if (bNewGame)
        {
            pCountry->RemoveOldLeaders(GetDate());
            pCountry->UpdateCores(true);
            pCountry->CheckCapital();
        }
        pCountry->UpdateStatistics();
        pCountry->OnTriggeredModifiers();
        pCountry->UpdateModifiers();
        pCountry->UpdateMaxManpower();
    }
}

void CGameState::YearlyUpdate()
{
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
            pCountry->YearlyUpdate();
    }
    const int iYear = GetDate().GetYear();
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        const CString sTag = pCountry->GetTag().GetText();
        GetNationSizeStatistics().AddValue(sTag, static_cast<std::int32_t>(pCountry->GetOwnedProvinces().size()), iYear);
        // The series hold whole numbers.
        GetInflationStatistics().AddValue(sTag, pCountry->GetInflation().ToInt(), iYear);
        GetIncomeStatistics().AddValue(sTag, pCountry->GetEstimatedMonthlyIncome().ToInt() * INCOME_MONTHS, iYear);
    }
}
