#include "command/sendmerchantcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    constexpr int _ENVOY_MERCHANT_ = 1;
}

CSendMerchantCommand::CSendMerchantCommand() : CCommand(_TYPE_, false, 0, 0), _iLocation(0) {}

CSendMerchantCommand::CSendMerchantCommand(const CCountryTag& country, std::int32_t iLocation)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iLocation(iLocation)
{
}

void CSendMerchantCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
}

void CSendMerchantCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iLocation);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSendMerchantCommand::Execute()
{
    // Waits for the centres of trade: the merchant on the way, its travel time and cost.
}

std::uint32_t CSendMerchantCommand::GetType() const { return _TYPE_; }

bool CSendMerchantCommand::IsLobbyCommand() const { return false; }

CCommand* CSendMerchantCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMerchantCommand::IsValid()
{
    if (!_country.NamesCountry() || !IsProvinceOfGame(_iLocation) ||
        _country.GetIndex() >= GetGameState().GetCountryCount())
        return false;
    // The merchant cost of a human country is tested with the centres of trade.
    const CCountry* pCountry = GetGameState().GetCountry(_country.GetIndex());
    return pCountry != nullptr && pCountry->GetEnvoys(_ENVOY_MERCHANT_) >= 1;
}

bool CSendMerchantCommand::MayClientSend() const { return true; }

CCountryTag CSendMerchantCommand::GetOrderingCountry() const { return _country; }
