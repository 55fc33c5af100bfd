/*
 * Passes the authority's seed, call count and optional state digest to the game state's daily
 * tick, then tells one registered observer that the day is done. The observer is shared by all
 * commands of the process and is not part of what is written or read.
 */
#include "command/dailytickcommand.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    CDailyTickCommand::FDayObserver g_pDayObserver = nullptr;
    void* g_pDayObserverContext = nullptr;
}

CDailyTickCommand::CDailyTickCommand() : CCommand(_TYPE_, false, 0, 0), _iSeed(0), _iCount(0) {}

CDailyTickCommand::CDailyTickCommand(std::int32_t iSeed, std::int32_t iCount, std::optional<std::uint32_t> digest)
    : CCommand(_TYPE_, false, 0, 0), _iSeed(iSeed), _iCount(iCount), _digest(digest)
{
}

void CDailyTickCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_VALUE_, _iSeed);
    writer.WriteInt(_KEYWORD_RANGE_, _iCount);
    // Without a digest the key is left out entirely, so the reader can tell "none" from a digest
    // of 0. The cast keeps all 32 bits: 0xFFFFFFFF is written as -1 and turns back into 0xFFFFFFFF
    // in HandleToken.
    if (_digest.has_value())
        writer.WriteInt(_KEYWORD_TOTAL_, static_cast<std::int32_t>(*_digest));
}

void CDailyTickCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_RANGE_:
        reader.ReadInt(_iCount);
        break;
    case _KEYWORD_VALUE_:
        reader.ReadInt(_iSeed);
        break;
    case _KEYWORD_TOTAL_:
    {
        // A digest that does not read is none: the day is checked by the generator alone.
        std::int32_t iDigest = 0;
        // The reset also drops a digest set by an earlier "total" of the same command.
        if (reader.ReadInt(iDigest))
            _digest = static_cast<std::uint32_t>(iDigest);
        else
            _digest.reset();
        break;
    }
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CDailyTickCommand::Execute()
{
    GetGameState().DailyTick(_iSeed, _iCount, _digest);
    // Called after DailyTick has returned, so the observer sees the state with the day's changes
    // made.
    if (g_pDayObserver != nullptr)
        g_pDayObserver(g_pDayObserverContext);
}

void CDailyTickCommand::SetDayObserver(FDayObserver pObserver, void* pContext)
{
    // There is one slot: a new observer replaces the previous one. Passing null also clears the
    // context, so no stale pointer is kept.
    g_pDayObserver = pObserver;
    g_pDayObserverContext = pObserver != nullptr ? pContext : nullptr;
}

std::uint32_t CDailyTickCommand::GetType() const { return _TYPE_; }

bool CDailyTickCommand::IsLobbyCommand() const { return false; }

CCommand* CDailyTickCommand::Clone(const CString&) const
{
    CDailyTickCommand* pCopy = new CDailyTickCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CDailyTickCommand::ClonesAsCopy() const { return true; }

bool CDailyTickCommand::IsValid() { return true; }

bool CDailyTickCommand::ReadsBackUnchanged() const { return true; }
