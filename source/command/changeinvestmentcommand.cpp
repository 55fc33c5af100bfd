/*
 * Carries a list of shares for the country's distribution settings and hands the whole list over
 * when executed. The list is matched by position, so its order must be that of the country's
 * distribution. IsValid checks length and range; Execute passes the list on without checking
 * either.
 */
#include "command/changeinvestmentcommand.h"

#include "command/commandfields.h"
#include "command/sliderrange.h"
#include "country/country.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CChangeInvestmentCommand::CChangeInvestmentCommand() : CCountryOrderCommand(_TYPE_) {}

CChangeInvestmentCommand::CChangeInvestmentCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData)
    : CCountryOrderCommand(_TYPE_, country), _afData(afData)
{
}

void CChangeInvestmentCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    WriteFixedPointList(writer, _KEYWORD_DATA_, _afData);
}

void CChangeInvestmentCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_DATA_)
        ReadFixedPointList(reader, _afData);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CChangeInvestmentCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr)
        return;
    pCountry->SetDistributionShares(_afData);
    CGameIdler* pScreen = GetGameState().GetScreen();
    // The domestic tab is refreshed only when the order concerns the player's own country, as
    // another country's shares do not call for it. There may be no screen at all, hence the null
    // test.
    if (pScreen != nullptr && GetGameState().GetPlayerTag().GetIndex() == GetCountry().GetIndex())
        pScreen->RefreshDomesticTab();
}

std::uint32_t CChangeInvestmentCommand::GetType() const { return _TYPE_; }

CCommand* CChangeInvestmentCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeInvestmentCommand::ClonesAsCopy() const { return true; }

// Only the tag is tested, so the answer does not depend on the shares.
bool CChangeInvestmentCommand::ReadsBackUnchanged() const { return TagReadsBackUnchanged(GetCountry()); }

bool CChangeInvestmentCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    // One share for each setting: a shorter list would leave the rest as they were.
    return pCountry != nullptr && _afData.size() == pCountry->GetDistribution().size() &&
           AreAllWithin(_afData, CFixedPoint(0), CFixedPoint(1));
}
