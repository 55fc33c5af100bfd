/*
 * Passes a pause request to the current screen and records whether it changed anything. Execute
 * compares the pause state's key before and after the call; NeedsKeeping and GetKeptState report
 * that result, so they describe the latest Execute and mean nothing before it. The recorded state
 * is local to this machine and is not among the written fields.
 */
#include "command/pausegamecommand.h"

#include "command/addplayercommand.h"
#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/pausestate.h"

CPauseGameCommand::CPauseGameCommand() : CCommand(_TYPE_, false, 0, 0), _bForced(false) {}

CPauseGameCommand::CPauseGameCommand(const CString& sName, bool bForced)
    : CCommand(_TYPE_, false, 0, 0), _sName(sName), _bForced(bForced)
{
}

void CPauseGameCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteBool(_KEYWORD_VALUE_, _bForced);
}

void CPauseGameCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_VALUE_:
        reader.ReadBool(_bForced);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CPauseGameCommand::Execute()
{
    // Reset before the early return, so a run without a screen does not report the state of a
    // previous run.
    _iKeptState = -1;
    CGameIdler* pScreen = GetGameState().GetScreen();
    if (pScreen == nullptr)
        return;
    const CPauseState* pState = pScreen->FindPauseState();
    // The key is copied out because pState points at the state that Pause may alter. With key 1
    // before and 1 after, _iKeptState stays -1 and the command is not kept; with 1 before and 0
    // after it becomes 0, which still counts as kept.
    const int iBefore = pState != nullptr ? pState->GetStateKey() : -1;
    pScreen->Pause(_bForced, _sName, GetTickstamp());
    if (pState != nullptr && pState->GetStateKey() != iBefore)
        _iKeptState = pState->GetStateKey();
}

bool CPauseGameCommand::NeedsKeeping() const { return _iKeptState >= 0; }

std::int64_t CPauseGameCommand::GetKeptState() const { return _iKeptState; }

std::uint32_t CPauseGameCommand::GetType() const { return _TYPE_; }

bool CPauseGameCommand::IsLobbyCommand() const { return true; }

CCommand* CPauseGameCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CPauseGameCommand::IsValid() { return _sName.Length() <= static_cast<std::size_t>(CAddPlayerCommand::MAX_NAME_LENGTH); }

bool CPauseGameCommand::MayClientSend() const { return true; }

bool CPauseGameCommand::MayComeFrom(std::uint32_t) const { return !_bForced; }
