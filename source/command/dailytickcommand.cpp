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

CDailyTickCommand::CDailyTickCommand(std::int32_t iSeed, std::int32_t iCount)
    : CCommand(_TYPE_, false, 0, 0), _iSeed(iSeed), _iCount(iCount)
{
}

void CDailyTickCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_VALUE_, _iSeed);
    writer.WriteInt(_KEYWORD_RANGE_, _iCount);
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
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CDailyTickCommand::Execute()
{
    GetGameState().DailyTick(_iSeed, _iCount);
    if (g_pDayObserver != nullptr)
        g_pDayObserver(g_pDayObserverContext);
}

void CDailyTickCommand::SetDayObserver(FDayObserver pObserver, void* pContext)
{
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
