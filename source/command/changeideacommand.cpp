#include "command/changeideacommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    const CIdea* FindIdea(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        return GetIdeaDatabase()->Find(sName);
    }
}

CChangeIdeaCommand::CChangeIdeaCommand() : CCommand(_TYPE_, false, 0, 0), _iValue(0), _pIdea(nullptr) {}

CChangeIdeaCommand::CChangeIdeaCommand(const CCountryTag& country, const CIdea* pIdea, std::int32_t iSlot)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iValue(iSlot), _pIdea(pIdea)
{
}

void CChangeIdeaCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_VALUE_, _iValue);
    writer.WriteString(_KEYWORD_IDEA_, _pIdea != nullptr ? _pIdea->GetTag() : CString());
}

void CChangeIdeaCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_VALUE_:
        reader.ReadInt(_iValue);
        break;
    case _KEYWORD_IDEA_:
        _pIdea = FindIdea(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeIdeaCommand::Execute()
{
    // Waits for the countries' ideas: the slot, the stability and revolt pass, the report.
}

std::uint32_t CChangeIdeaCommand::GetType() const { return _TYPE_; }

bool CChangeIdeaCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeIdeaCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeIdeaCommand::IsValid()
{
    if (_pIdea == nullptr || !_pIdea->IsValid() || !_country.NamesCountry() ||
        _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && _iValue >= 0 && static_cast<std::size_t>(_iValue) < pCountry->GetIdeas().size();
}

bool CChangeIdeaCommand::MayClientSend() const { return true; }

CCountryTag CChangeIdeaCommand::GetOrderingCountry() const { return _country; }
