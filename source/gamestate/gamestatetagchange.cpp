// The tag change of an event: the country that carried tag A carries B from now on, and the
// country that carried B takes A in exchange. Runs on every machine in the same order; only
// the player's move to the new country travels as a command.
#include "gamestate/gamestate.h"

#include "command/setcontrollercommand.h"
#include "country/cardinal.h"
#include "country/country.h"
#include "country/papacy.h"
#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "ai/aiplayer.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "session/session.h"

#include <ostream>
#include <vector>

namespace
{
    // Everything a relation record holds about the other country moves from one record to
    // the other; the source is reset.
    void MoveRelation(CRelation& from, CRelation& to)
    {
        to.SetValue(from.GetValue());
        to.CopyGuaranteesAndWarnings(from);
        to.SetRoyalMarriage(from.GetRoyalMarriage());
        to.SetTradeAgreement(from.GetTradeAgreement());
        to.SetAlliance(from.GetAlliance());
        to.SetSubjectAgreement(from.GetSubjectAgreement());
        to.SetWar(from.GetWar());
        to.SetPermanentCasusBelli(from.GetPermanentCasusBelli());
        to.SetWarFlag(from.GetWarFlag());
        to.SetTradeRefusal(from.IsTradeRefused());
        to.SetMilitaryAccess(from.GivesMilitaryAccess());
        to.SetSubsidies(from.GetSubsidies());
        from.Reset();
    }
}

void CGameState::ChangeTag(const CCountryTag& oldTag, const CCountryTag& newTag)
{
    // Copies: the caller may pass a country's own tag, which changes below.
    const CCountryTag a = oldTag;
    const CCountryTag b = newTag;
    const int iA = a.GetIndex();
    const int iB = b.GetIndex();
    // The tags come from event scripts: a tag that names no country, or the same country
    // twice, would wipe the relations of the country at that index.
    if (iA <= 0 || iB <= 0 || iA == iB || iA >= GetCountryCount() || iB >= GetCountryCount() || a.IsXXX()
        || b.IsXXX())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Tag change from " << a.GetText() << " to " << b.GetText() << " refused" << std::endl;
        return;
    }

    RecordTagMove(a, b);
    const bool bPlayer = GetPlayerTag().GetIndex() == iA;
    // Led by a player of this machine or of another: the computer players run on the host,
    // which is seldom the player's machine.
    const bool bLedByPlayer = bPlayer || GetController(a) != _CONTROLLER_COMPUTER_;
    if (bPlayer)
    {
        if (CSession* pSession = GetScreenSession())
            PostToScreenSession(new CSetControllerCommand(b, GetPlayerTag(), pSession->GetMachineId()));
    }

    CCountry* pX = GetCountry(iA);
    CCountry* pY = GetCountry(iB);
    CCountryDatabase* pDatabase = PeekCountryDatabase();
    if (pDatabase != nullptr && iA < pDatabase->GetCount() && iB < pDatabase->GetCount())
        pDatabase->SwapCountries(a, b);
    SwapCountries(iA, iB);

    for (int i = 0; i < GetCountryCount(); ++i)
    {
        CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        CRelation* pFrom = pCountry->GetRelation(iA);
        CRelation* pTo = pCountry->GetRelation(iB);
        if (pFrom != nullptr && pTo != nullptr)
            MoveRelation(*pFrom, *pTo);
    }

    // The agreements go with the country: a side that named A names B, so that a save
    // links them into the records of the country that now carries B.
    for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : GetDiplomacy().GetRelations())
    {
        if (pAgreement->GetFirst().GetIndex() == iA)
            pAgreement->SetFirst(b);
        if (pAgreement->GetSecond().GetIndex() == iA)
            pAgreement->SetSecond(b);
    }

    // The cardinals and the curia change hands with the tags. In every centre of trade the
    // two levels change places and A's merchants on the way join B's.
    CPapacy& papacy = GetPapacy();
    for (CCardinal* pCardinal : papacy.GetCardinals())
    {
        const int iController = pCardinal->GetController().GetIndex();
        if (iController == iA)
            pCardinal->RenameController(b);
        else if (iController == iB)
            pCardinal->RenameController(a);
    }
    if (papacy.GetController().GetIndex() == iA)
        papacy.SetController(b);
    else if (papacy.GetController().GetIndex() == iB)
        papacy.SetController(a);
    for (CCenterOfTrade* pCenter : GetCotManager().GetCenters())
    {
        CCotMerchants* pFrom = pCenter->GetMerchants(a);
        CCotMerchants* pTo = pCenter->GetMerchants(b);
        if (pFrom == nullptr || pTo == nullptr)
            continue;
        const int iLevel = pFrom->GetLevel();
        pFrom->SetLevel(pTo->GetLevel());
        pTo->SetLevel(iLevel);
        pFrom->MoveEnRouteTo(*pTo);
    }

    // Each country carries its own provinces, cores and units over by its own lists, which
    // the provinces keep complete; a walk of the map by tag would hand the provinces of the
    // first country to the second.
    if (pX != nullptr)
        pX->ChangeTag(b);
    if (pY != nullptr)
        pY->ChangeTag(a);

    if (bPlayer)
        SetPlayerTag(b);
    // The player's new tag is no computer player's any more: its player makes way for one of
    // the old tag, which leads the country that carries it now.
    const std::vector<CAIPlayer*>& apPlayers = GetComputerPlayers();
    for (std::size_t i = 0; bLedByPlayer && i < apPlayers.size(); ++i)
    {
        if (apPlayers[i]->GetTag().GetIndex() != iB)
            continue;
        CAIPlayer* pNew = new CAIPlayer(a);
        CAIPlayer* pOld = ReplaceComputerPlayer(i, pNew);
        // The queue only refers to the players; a deleted one must not be thought for.
        CList<CAIPlayer*>& queue = GetComputerPlayerQueue();
        while (CList<CAIPlayer*>::CNode* pNode = queue.Find(pOld))
            queue.Remove(pNode);
        for (CCountry* pCountry : {pX, pY})
        {
            if (pCountry != nullptr && pCountry->GetAI() == pOld)
                pCountry->SetAI(nullptr);
        }
        delete pOld;
        if (pY != nullptr)
            pY->SetAI(pNew);
        if (AreKingsStarted())
            StartKingOf(*pNew);
    }
    // Every computer player keeps its tag and leads the country that carries it now; the
    // swap left each country with the other's, which it would keep after that player is
    // discarded.
    for (CCountry* pCountry : {pX, pY})
    {
        if (pCountry == nullptr)
            continue;
        CAIPlayer* pLeader = nullptr;
        for (CAIPlayer* pComputer : apPlayers)
            if (pComputer->GetTag().GetIndex() == pCountry->GetTag().GetIndex())
                pLeader = pComputer;
        pCountry->SetAI(pLeader);
    }
}
