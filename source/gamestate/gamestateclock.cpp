// The game clock: real time into posted days, the execution of a day on every machine, and
// the computer players' queued thinking.
#include "gamestate/gamestate.h"

#include "command/dailytickcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "event/eventmanager.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "ai/aiidregistry.h"
#include "ai/aiking.h"
#include "ai/aiplayer.h"
#include "ai/airandom.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gameidler.h"
#include "military/unit.h"
#include "military/war.h"
#include "session/session.h"
#include "shell/systemfactory.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace
{
    // Real seconds per game day, by speed.
    constexpr float SECONDS_PER_DAY[] = {10.0f, 5.0f, 2.0f, 1.0f, 0.05f};
    constexpr double AI_BUDGET_SECONDS = 0.02;
    constexpr int SYNC_EXIT_CODE = 23;
    // A new computer player hears of the wars already running.

    void ExitAfterFlush(int iExitCode)
    {
        // Every log target writes its lines through at once; only the C streams may hold some.
        std::fflush(nullptr);
        std::_Exit(iExitCode);
    }

    CGameState::FExitHook g_pExitHook = &ExitAfterFlush;
}

void CGameState::SetExitHook(FExitHook pHook)
{
    g_pExitHook = pHook != nullptr ? pHook : &ExitAfterFlush;
}

CSession* CGameState::GetScreenSession() const
{
    return GetScreen() != nullptr ? GetScreen()->GetSession() : nullptr;
}

bool CGameState::HasAuthority() const
{
    const CSession* pSession = GetScreenSession();
    return pSession != nullptr && pSession->HasAuthority();
}

void CGameState::PostToScreenSession(CCommand* pCommand) const
{
    if (CSession* pSession = GetScreenSession())
        pSession->PostCommand(pCommand);
    else
        delete pCommand;
}

namespace
{
    // A generator of the authority's own, seeded from the wall clock on first use unless a tool
    // seeded it.
    CRandom& SeededOnFirstUse(CRandom& generator, bool& bSeeded)
    {
        if (!bSeeded)
        {
            generator.SeedRandomFromTime();
            bSeeded = true;
        }
        return generator;
    }
}

CRandom& CGameState::GetPirateRandom()
{
    return SeededOnFirstUse(_pirateRandom, _bPirateRandomSeeded);
}

void CGameState::SeedPirateRandom(std::uint32_t iSeed)
{
    _pirateRandom.Seed(iSeed);
    _bPirateRandomSeeded = true;
}

CRandom& CGameState::GetAnswerRandom()
{
    return SeededOnFirstUse(_answerRandom, _bAnswerRandomSeeded);
}

void CGameState::SeedAnswerRandom(std::uint32_t iSeed)
{
    _answerRandom.Seed(iSeed);
    _bAnswerRandomSeeded = true;
}

void CGameState::AdvanceClock(float fElapsed)
{
    const float fClock = GetClock() + fElapsed;
    SetClock(fClock);
    if (fClock < SECONDS_PER_DAY[GetSpeed()])
        return;
    if (!HasAuthority())
        return;
    // The next day waits until every computer player has thought about this one.
    if (!GetComputerPlayerQueue().IsEmpty())
        return;
    // The surplus is dropped: a long frame posts one day, not several.
    SetClock(0.0f);
    PostToScreenSession(new CDailyTickCommand(GetRandomSeed(), GetRandomCallCount(), GetRecordedStateDigest()));
}

namespace
{
    // The other machines' days are compared with this one's only in a game of several.
    bool IsNetworkGame(const CSession* pSession)
    {
        return pSession != nullptr &&
               (pSession->GetMode() == CSession::_MODE_HOST_ || pSession->GetMode() == CSession::_MODE_CLIENT_);
    }
}

void CGameState::DailyTick(std::int32_t iSeed, std::int32_t iCount, std::optional<std::uint32_t> digest)
{
    CDate date = GetDate();
    const int iMonth = date.GetMonth();
    const int iYear = date.GetYear();
    date.AddDays(1);
    SetDate(date);
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Daily tick on " << date.ToString() << std::endl;

    // A day without a digest (from a peer that sends none, or the first of a game) and a
    // machine that took none compare the generator alone.
    const std::optional<std::uint32_t>& own = GetRecordedStateDigest();
    const bool bStatePart = digest.has_value() && own.has_value() && *digest != *own;
    if (iCount != GetRandomCallCount() || iSeed != GetRandomSeed() || bStatePart)
    {
        {
            // Written when the stream ends, before the program does.
            CLogStream stream(__FILE__, __LINE__, _LOG_ERROR_);
            stream << "Games out of synch: Seed is " << GetRandomSeed() << ", should be " << iSeed << " Count is "
                   << GetRandomCallCount() << ", should be " << iCount;
            if (digest.has_value() && own.has_value())
                stream << " State is " << *own << ", should be " << *digest;
            stream << " on " << date.ToString() << std::endl;
        }
        g_pExitHook(SYNC_EXIT_CODE);
        return;
    }

    RecordRandomState();
    DailyUpdate();
    if (GetDate().GetMonth() != iMonth)
    {
        MonthlyUpdate();
        if (GetScreen() != nullptr)
            GetScreen()->OnNewMonth();
    }
    if (GetDate().GetYear() != iYear)
    {
        YearlyUpdate();
        if (GetScreen() != nullptr)
            GetScreen()->OnNewYear();
    }
    CList<CId>& pending = GetPendingUnitDeletions();
    while (!pending.IsEmpty())
    {
        const CId id = pending.GetHead()->GetValue();
        pending.RemoveHead();
        // An id may have been reused by something else since it was queued.
        if (CUnit* pUnit = AsUnit(FindIdObject(id)))
            DeleteUnit(pUnit);
    }
    // What the next day carries and is compared with, at the same point of the command order
    // on every machine.
    RecordStateDigest(IsNetworkGame(GetScreenSession()) ? std::optional<std::uint32_t>(ComputeStateDigest())
                                                        : std::nullopt);
}

void CGameState::RunAIQueue()
{
    CList<CAIPlayer*>& queue = GetComputerPlayerQueue();
    if (queue.IsEmpty())
        return;
    const double fStart = GetSystemFactory()->GetTime();
    while (!queue.IsEmpty())
    {
        CAIPlayer* pPlayer = queue.GetHead()->GetValue();
        queue.RemoveHead();
        pPlayer->DailyUpdate();
        if (GetSystemFactory()->GetTime() - fStart > AI_BUDGET_SECONDS)
            break;
    }
}

void CGameState::StartAI()
{
    if (!HasAuthority())
        return;
    CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Starting AI" << std::endl;
    ResetAIIds();
    SeedAIRandom(static_cast<std::uint32_t>(GetRandomSeed()) ^ AI_SEED_MIX);
    _bAIStarted = true;
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        CCountry* pCountry = GetCountry(i);
        if (pCountry == nullptr)
            continue;
        if (GetController(pCountry->GetTag()) == _CONTROLLER_COMPUTER_)
        {
            CAIPlayer* pPlayer = CreateComputerPlayer(*pCountry);
            // A computer player built anew makes its month's decisions first, as a new game's
            // do after the start's month: a save holds nothing of the computer players, and
            // the game saved at its start goes on as the one that was not saved.
            if (IsLoadedGame() && !IsTutorial() && pCountry->Exists())
                pPlayer->MonthlyUpdate();
            CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI takes control or " << pCountry->GetName() << std::endl;
        }
        else
        {
            CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Human takes control or " << pCountry->GetName() << std::endl;
        }
    }
    if (IsInPlay())
        StartKings();
    // A save keeps the firings whose answers were still on their way; they are answered again.
    GetEventManager().AnswerPendingFirings();
}

void CGameState::StartKings()
{
    if (!IsAIStarted() || AreKingsStarted())
        return;
    _bKingsStarted = true;
    for (CAIPlayer* pPlayer : GetComputerPlayers())
        pPlayer->SpawnKing();
    for (CWar* pWar : GetActiveWars())
    {
        for (const CCountryTag& attacker : pWar->GetAttackers())
        {
            for (const CCountryTag& defender : pWar->GetDefenders())
                NotifyGameEvent(CGameEventListener::_EVENT_JOINED_WAR_, &CGameEventListener::OnJoinedWar, attacker, defender);
        }
    }
}

CAIPlayer* CGameState::CreateComputerPlayer(CCountry& country)
{
    CAIPlayer* pPlayer = new CAIPlayer(country.GetTag());
    country.SetAI(pPlayer);
    AddComputerPlayer(pPlayer);
    return pPlayer;
}

void CGameState::StartKingOf(CAIPlayer& player)
{
    player.SpawnKing();
    CAIKing* pKing = player.GetKing();
    const CCountryTag tag = player.GetTag();
    for (CWar* pWar : GetGameState().GetActiveWars())
    {
        for (const CCountryTag& attacker : pWar->GetAttackers())
        {
            for (const CCountryTag& defender : pWar->GetDefenders())
            {
                if (attacker.GetIndex() == tag.GetIndex() || defender.GetIndex() == tag.GetIndex())
                    pKing->OnJoinedWar(attacker, defender);
            }
        }
    }
}

void CGameState::OnControllerChanged(const CCountryTag& tag)
{
    if (!IsAIStarted() || !HasAuthority())
        return;
    CCountry* pCountry = PeekCountry(tag);
    if (pCountry == nullptr)
        return;
    const bool bComputer = IsComputerControlled(tag);
    if (bComputer && pCountry->GetAI() == nullptr)
    {
        CAIPlayer* pPlayer = CreateComputerPlayer(*pCountry);
        CLogStream(__FILE__, __LINE__, _LOG_AI_) << "AI takes control or " << pCountry->GetName() << std::endl;
        if (AreKingsStarted())
            StartKingOf(*pPlayer);
    }
    else if (!bComputer && pCountry->GetAI() != nullptr)
    {
        DiscardComputerPlayer(pCountry->GetAI());
        CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Human takes control or " << pCountry->GetName() << std::endl;
    }
}
