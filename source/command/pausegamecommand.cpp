#include "command/pausegamecommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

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
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->Pause(_bForced, _sName, GetTickstamp());
}

std::uint32_t CPauseGameCommand::GetType() const { return _TYPE_; }

bool CPauseGameCommand::IsLobbyCommand() const { return true; }

CCommand* CPauseGameCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CPauseGameCommand::IsValid() { return true; }

bool CPauseGameCommand::MayClientSend() const { return true; }

bool CPauseGameCommand::MayComeFrom(std::uint32_t) const { return !_bForced; }
