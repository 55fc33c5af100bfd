/*
 * Sells a country one extra investment into the distribution entry whose name matches the tag.
 * IsValid compares the treasury with the price, and Execute pays it and then borrows the entry's
 * slider for a single Invest call.
 */
#include "command/boostcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const CFixedPoint BOOST_PRICE(200);
    const CFixedPoint BOOST_INVESTMENT(100);
}

CBoostCommand::CBoostCommand() : CCountryOrderCommand(_TYPE_) {}

CBoostCommand::CBoostCommand(const CCountryTag& country, const CString& sTag)
    : CCountryOrderCommand(_TYPE_, country), _sTag(sTag)
{
}

void CBoostCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_TAG_, _sTag);
}

void CBoostCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // The tag is kept as plain text and not checked here; it is first compared with the entries in
    // Execute.
    if (iKey == _KEYWORD_TAG_)
        reader.ReadString(_sTag);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CBoostCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr)
        return;
    // The tag also picks the ledger line: "stability" has its own, and every other name,
    // "treasury" included, is booked as a technology boost.
    pCountry->Spend(_sTag == CString("stability") ? CCountryLedger::_EXPENSE_STABILITY_BOOST_
                                                  : CCountryLedger::_EXPENSE_TECHNOLOGY_BOOST_,
                    BOOST_PRICE);
    for (const std::unique_ptr<CDistributionSetting>& pSetting : pCountry->GetDistribution())
    {
        if (pSetting->GetName() != _sTag)
            continue;
        // A month's investment at a full slider, whatever the player's setting.
        const CFixedPoint fShare = pSetting->GetValue();
        // Invest is given only the amount, so the share has to be set on the entry itself. A
        // slider at 0.3 goes to 1 for the call and back to 0.3 after it; without the way back the
        // order would change the player's budget.
        pSetting->SetValue(CFixedPoint(1));
        static_cast<void>(pSetting->Invest(BOOST_INVESTMENT));
        pSetting->SetValue(fShare);
        return;
    }
}

std::uint32_t CBoostCommand::GetType() const { return _TYPE_; }

CCommand* CBoostCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBoostCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    // A treasury of exactly 200 is enough.
    return pCountry != nullptr && pCountry->GetTreasury() >= BOOST_PRICE;
}
