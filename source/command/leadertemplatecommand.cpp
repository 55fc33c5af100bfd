#include "command/leadertemplatecommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/monarch.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    const CCountry* FindCountry(const CCountryTag& tag)
    {
        return tag.NamesCountry() ? GetGameState().GetCountry(tag.GetIndex()) : nullptr;
    }
}

CLeaderTemplateCommand::CLeaderTemplateCommand(std::uint32_t iType, const CCountryTag& country)
    : CCommand(iType, false, 0, 0), _country(country)
{
}

CLeaderTemplateCommand::CLeaderTemplateCommand(const CLeaderTemplateCommand& other)
    : CCommand(other), CCountryOrder(other), _country(other._country)
{
    _leader.CopyFrom(other._leader);
}

void CLeaderTemplateCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteObject(_KEYWORD_LEADER_, _leader);
}

void CLeaderTemplateCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LEADER_:
        reader.ReadObject(_leader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CLeaderTemplateCommand::IsLobbyCommand() const { return false; }

bool CLeaderTemplateCommand::MayClientSend() const { return true; }

CCountryTag CLeaderTemplateCommand::GetOrderingCountry() const { return _country; }

CCreateLeaderCommand::CCreateLeaderCommand() : CLeaderTemplateCommand(_TYPE_, CCountryTag()) {}

CCreateLeaderCommand::CCreateLeaderCommand(const CCountryTag& country, int iLeaderType)
    : CLeaderTemplateCommand(_TYPE_, country)
{
    GetTemplate().SetType(iLeaderType);
}

void CCreateLeaderCommand::Execute()
{
    // Waits for the countries' leader recruitment (name, skills, envoy, cost, tradition).
}

std::uint32_t CCreateLeaderCommand::GetType() const { return _TYPE_; }

CCommand* CCreateLeaderCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateLeaderCommand::IsValid()
{
    // The recruitment test (envoy, treasury, ideas) waits for the countries' leader recruitment.
    const int iType = GetLeader().GetType();
    return FindCountry(GetCountry()) != nullptr && iType >= CLeader::_TYPE_GENERAL_ &&
           iType <= CLeader::_TYPE_EXPLORER_;
}

CConvertKingCommand::CConvertKingCommand() : CLeaderTemplateCommand(_TYPE_, CCountryTag()) {}

CConvertKingCommand::CConvertKingCommand(const CCountryTag& country) : CLeaderTemplateCommand(_TYPE_, country)
{
    GetTemplate().SetType(CLeader::_TYPE_GENERAL_);
    const CCountry* pCountry = FindCountry(country);
    if (pCountry != nullptr && pCountry->GetMonarch() != nullptr)
        GetTemplate().SetName(pCountry->GetMonarch()->GetName());
}

void CConvertKingCommand::Execute()
{
    // Waits for the countries' leader recruitment (the ruler's skills and leader record).
}

std::uint32_t CConvertKingCommand::GetType() const { return _TYPE_; }

CCommand* CConvertKingCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConvertKingCommand::IsValid()
{
    const CCountry* pCountry = FindCountry(GetCountry());
    return pCountry != nullptr && pCountry->CanRulerLead();
}
