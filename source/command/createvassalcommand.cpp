#include "command/createvassalcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CCreateVassalCommand::CCreateVassalCommand() : CCommand(_TYPE_, false, 0, 0) {}

CCreateVassalCommand::CCreateVassalCommand(const CCountryTag& from, const CCountryTag& to)
    : CCommand(_TYPE_, false, 0, 0), _from(from), _to(to)
{
}

void CCreateVassalCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_FROM_, _from);
    WriteCountryTag(writer, _KEYWORD_TO_, _to);
}

void CCreateVassalCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FROM_:
        _from = ReadCountryTag(reader);
        break;
    case _KEYWORD_TO_:
        _to = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CCreateVassalCommand::Execute()
{
    // Waits for the countries' vassals: the provinces, the agreement, the new ruler.
}

std::uint32_t CCreateVassalCommand::GetType() const { return _TYPE_; }

bool CCreateVassalCommand::IsLobbyCommand() const { return false; }

CCommand* CCreateVassalCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateVassalCommand::IsValid()
{
    if (!_from.NamesCountry() || !_to.NamesCountry() || _from.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pFrom = GetGameState().GetCountry(_from.GetIndex());
    return pFrom != nullptr && !pFrom->Exists();
}

bool CCreateVassalCommand::MayClientSend() const { return true; }

CCountryTag CCreateVassalCommand::GetOrderingCountry() const { return _to; }
