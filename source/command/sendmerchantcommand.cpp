/*
 * Sends a merchant to the centre of trade in the order's province. FindCenter is the shared
 * lookup: IsValid uses it to judge the order, together with envoys and money, and Execute uses it
 * again to find where the merchant is booked. Execute then enters the arrival date, uses up an
 * envoy and books the cost.
 */
#include "command/sendmerchantcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "province/centeroftrade.h"
#include "province/province.h"

namespace
{
    constexpr int _ENVOY_MERCHANT_ = 1;
}

CSendMerchantCommand::CSendMerchantCommand() : CEnvoyOrderCommand(_TYPE_, CCountryTag(), 0) {}

CSendMerchantCommand::CSendMerchantCommand(const CCountryTag& country, std::int32_t iLocation)
    : CEnvoyOrderCommand(_TYPE_, country, iLocation)
{
}

CCenterOfTrade* CSendMerchantCommand::FindCenter() const
{
    // The range check must come first, because the province is dereferenced on the next step.
    if (!IsProvinceOfGame(_iLocation))
        return nullptr;
    CCenterOfTrade* pCenter = GetGameState().GetProvince(_iLocation)->GetCenterOfTrade();
    return pCenter != nullptr && pCenter->IsValid() ? pCenter : nullptr;
}

void CSendMerchantCommand::Execute()
{
    CCenterOfTrade* pCenter = FindCenter();
    if (FindSender() == nullptr || pCenter == nullptr)
        return;
    CCountry& country = *GetGameState().GetCountry(GetCountry().GetIndex());
    const CDate today = GetGameDate();
    const int iDays = country.GetMerchantTravelTime(*pCenter);
    if (IsRandomLogEnabled())
        CLogStream("sendmerchantcommand", __LINE__, _LOG_RANDOM_)
            << "Sending merchant from " << country.GetName() << " to " << pCenter->GetProvince()->GetName() << " on "
            << today.ToString() << " arriving after " << iDays << std::endl;
    CDate arrival = today;
    arrival.AddDays(iDays);
    // The merchant is entered with his arrival date, not as present: with a travel time of 40 days
    // he is due 40 days after today.
    pCenter->GetMerchants(country.GetTag())->AddEnRoute(arrival);
    country.UseEnvoy(_ENVOY_MERCHANT_);
    // A computer player's merchant is booked but costs it nothing.
    const CFixedPoint fCost = country.GetMerchantCost(*pCenter);
    // The cost is credited before it is spent: with a treasury of 100 and a cost of 30 it goes to
    // 130 and back to 100, while the expense still reaches the ledger.
    if (GetGameState().IsComputerControlled(country.GetTag()))
        country.AddToTreasury(fCost);
    country.Spend(CCountryLedger::_EXPENSE_MERCHANT_, fCost);
}

std::uint32_t CSendMerchantCommand::GetType() const { return _TYPE_; }

CCommand* CSendMerchantCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMerchantCommand::ClonesAsCopy() const { return true; }

bool CSendMerchantCommand::ReadsBackUnchanged() const { return TagReadsBackUnchanged(GetCountry()); }

bool CSendMerchantCommand::IsValid()
{
    const CCountry* pCountry = FindSender();
    const CCenterOfTrade* pCenter = FindCenter();
    // Envoys are counted whole, so 0.9 of a merchant is not enough.
    if (pCountry == nullptr || pCenter == nullptr || pCountry->GetEnvoys(_ENVOY_MERCHANT_).ToInt() < 1)
        return false;
    // Computer players skip the treasury check because Execute credits them the cost.
    if (GetGameState().IsComputerControlled(pCountry->GetTag()))
        return true;
    // A treasury exactly equal to the cost is enough.
    return pCountry->GetTreasury() >= pCountry->GetMerchantCost(*pCenter);
}
