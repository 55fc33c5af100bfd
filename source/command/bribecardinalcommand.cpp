/*
 * Settles one bribe attempt: a random draw decides it, the local player is told if it concerns
 * him, and then the briber is charged and the cardinal and prestige are updated. The message is
 * put together before the state changes, so its names and the cost belong to the situation the
 * attempt was made in. The cardinal is held by id, and both IsValid and Execute look him up
 * afresh.
 */
#include "command/bribecardinalcommand.h"

#include "command/commandfields.h"
#include "command/commandmessages.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/papacy.h"
#include "database/defines.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"

namespace
{
    constexpr int RANDOM_BRIBE = 25;
}

CBribeCardinalCommand::CBribeCardinalCommand() : CCountryOrderCommand(_TYPE_) {}

// A null cardinal gives the null id, which keeps the constructor from reading through the pointer.
CBribeCardinalCommand::CBribeCardinalCommand(const CCountryTag& country, CCardinal* pCardinal)
    : CCountryOrderCommand(_TYPE_, country), _cardinal(pCardinal, pCardinal != nullptr ? pCardinal->GetId() : CId())
{
}

void CBribeCardinalCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteId(_KEYWORD_CARDINAL_, _cardinal.GetId());
}

void CBribeCardinalCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_CARDINAL_)
        _cardinal.SetId(ReadReference(reader));
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CBribeCardinalCommand::Execute()
{
    CCardinal* pCardinal = _cardinal.Get();
    CCountry* pBriber = FindCountry();
    if (pCardinal == nullptr || pBriber == nullptr)
        return;
    const CCountryTag& briber = GetCountry();
    // Held as a copy, because SetController below replaces the controller.
    const CCountryTag victim = pCardinal->GetController();
    // The remainder must lie below the chance: at a chance of 30, 29 succeeds and 30 fails. The
    // draw stands outside the local player's branches, so that it is made whichever machine runs
    // the order.
    const bool bSuccess = GetRandom(RANDOM_BRIBE) % 100 < pCardinal->GetBribeChance(briber);

    CList<CMessageValue> values = LocalPlayerTitleValues();
    values.AddTail(CMessageValue("ACTOR", briber.GetName()));
    values.AddTail(CMessageValue("CARDINAL", pCardinal->GetName()));
    values.AddTail(CMessageValue("MESSENGER", GetMessageText(CString("MESSAGE_HEAD_BISH"))));
    const char* pType = nullptr;
    CString sOther = victim.GetName();
    // The first match wins: the victim's player hears of success and failure, then the briber's
    // player does, and a bystander hears only of a success by a country whose capital he knows.
    if (IsLocalPlayer(victim))
    {
        pType = bSuccess ? "CARDINALBRIBE" : "FCARDINABRIBE";
        sOther = briber.GetName();
    }
    else if (IsLocalPlayer(briber))
        pType = bSuccess ? "WECARDINALBRIBE" : "WEFCARDINABRIBE";
    else if (bSuccess && LocalPlayerKnowsCapitalOf(briber))
        pType = "OHTERCARDINALBRIBE";
    // Null means that the local player has no part in the matter; the bribe itself goes on below.
    if (pType != nullptr)
    {
        // Both keys carry the same name, that of the briber for the victim's player and that of
        // the victim for everyone else.
        values.AddTail(CMessageValue("OTHER", sOther));
        values.AddTail(CMessageValue("BRIBER", sOther));
        PostCommandMessage(pType, values, briber, nullptr, victim, true);
    }

    // Charged before the cardinal changes hands, so the cost is asked while the old controller
    // still holds him.
    pBriber->Spend(CCountryLedger::_EXPENSE_BRIBES_, pCardinal->GetBribeCost(briber));
    if (bSuccess)
    {
        pCardinal->SetController(briber);
        pBriber->AddPrestige(GetDefines()->GetDiplomacy(2));
        // Needs the new controller in place, so it comes after SetController.
        GetGameState().GetPapacy().UpdateController();
    }
    else
        pBriber->AddPrestige(GetDefines()->GetDiplomacy(1));
    // There may be no screen, and the order must work without one.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->RefreshPapacyWindow();
}

std::uint32_t CBribeCardinalCommand::GetType() const { return _TYPE_; }

CCommand* CBribeCardinalCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBribeCardinalCommand::IsValid()
{
    const CCardinal* pCardinal = _cardinal.Get();
    return pCardinal != nullptr && FindCountry() != nullptr && pCardinal->CanBribe(GetCountry());
}
