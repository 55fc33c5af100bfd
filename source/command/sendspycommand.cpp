#include "command/sendspycommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/spyaction.h"
#include "database/spyactiondatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    const CSpyAction* FindSpyAction(CPersistentReader& reader)
    {
        return GetSpyActionDatabase()->Find(reader.GetValue().GetText());
    }
}

CSendSpyCommand::CSendSpyCommand() : CCommand(_TYPE_, false, 0, 0), _iTarget(0), _pAction(nullptr) {}

CSendSpyCommand::CSendSpyCommand(const CSpyAction* pAction, const CCountryTag& country, std::int32_t iTarget)
    : CCommand(_TYPE_, false, 0, 0), _iTarget(iTarget), _pAction(pAction), _country(country)
{
}

void CSendSpyCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_TARGET_, _iTarget);
    if (_pAction != nullptr)
        writer.WriteKeyword(_KEYWORD_ACTION_, _pAction->GetKeyword());
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CSendSpyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TARGET_:
        reader.ReadInt(_iTarget);
        break;
    case _KEYWORD_ACTION_:
        _pAction = FindSpyAction(reader);
        break;
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSendSpyCommand::Execute()
{
    // Waits for the spy missions: the three draws, the effects, the costs and the reports.
}

std::uint32_t CSendSpyCommand::GetType() const { return _TYPE_; }

bool CSendSpyCommand::IsLobbyCommand() const { return false; }

CCommand* CSendSpyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendSpyCommand::IsValid()
{
    if (_pAction == nullptr || !_country.NamesCountry() || !IsProvinceOfGame(_iTarget))
        return false;
    const CCountry* pCountry = PeekCountry(_country);
    return pCountry != nullptr && pCountry->CanSendSpy(*_pAction, *GetGameState().GetProvince(_iTarget));
}

bool CSendSpyCommand::MayClientSend() const { return true; }

CCountryTag CSendSpyCommand::GetOrderingCountry() const { return _country; }
