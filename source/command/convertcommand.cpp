#include "command/convertcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    const CReligion* FindReligion(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        const CReligionDatabase* pDatabase = GetReligionDatabase();
        const CReligion* pReligion = pDatabase != nullptr ? pDatabase->Find(sName) : nullptr;
        return pReligion != nullptr && pReligion->IsValid() ? pReligion : nullptr;
    }
}

CConvertCommand::CConvertCommand() : CCommand(_TYPE_, false, 0, 0), _pReligion(nullptr) {}

CConvertCommand::CConvertCommand(const CCountryTag& country, const CReligion* pReligion)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _pReligion(pReligion)
{
}

void CConvertCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteString(_KEYWORD_RELIGION_, _pReligion != nullptr ? _pReligion->GetTag() : CString());
}

void CConvertCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_RELIGION_:
        _pReligion = FindReligion(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CConvertCommand::Execute()
{
    // Waits for the countries' religion: stability, relations, alliances, cardinals, reports.
}

std::uint32_t CConvertCommand::GetType() const { return _TYPE_; }

bool CConvertCommand::IsLobbyCommand() const { return false; }

CCommand* CConvertCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConvertCommand::IsValid()
{
    if (!_country.NamesCountry() || _pReligion == nullptr || _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetReligion() != _pReligion;
}

bool CConvertCommand::MayClientSend() const { return true; }

CCountryTag CConvertCommand::GetOrderingCountry() const { return _country; }
