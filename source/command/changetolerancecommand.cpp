#include "command/changetolerancecommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/religiondatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CChangeToleranceCommand::CChangeToleranceCommand() : CCommand(_TYPE_, false, 0, 0) {}

CChangeToleranceCommand::CChangeToleranceCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _afData(afData)
{
}

void CChangeToleranceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    WriteFixedPointList(writer, _KEYWORD_DATA_, _afData);
}

void CChangeToleranceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_DATA_:
        ReadFixedPointList(reader, _afData);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeToleranceCommand::Execute()
{
    // Waits for the countries' religion, which sets the tolerances and recalculates provinces.
}

std::uint32_t CChangeToleranceCommand::GetType() const { return _TYPE_; }

bool CChangeToleranceCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeToleranceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeToleranceCommand::IsValid()
{
    if (!_country.NamesCountry() || _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    const CReligionDatabase* pReligions = GetReligionDatabase();
    return pCountry != nullptr && pReligions != nullptr && _afData.size() == pCountry->GetToleranceList().size() &&
           _afData.size() == static_cast<std::size_t>(pReligions->GetReligionCount());
}

bool CChangeToleranceCommand::MayClientSend() const { return true; }

CCountryTag CChangeToleranceCommand::GetOrderingCountry() const { return _country; }
