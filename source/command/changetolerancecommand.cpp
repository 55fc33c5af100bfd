/*
 * Replaces a country's tolerance values with the list the order carries and then lets the
 * provinces it controls recalculate. The values have no names: position alone ties an entry to its
 * religion, so IsValid insists on matching lengths before the order counts as good.
 */
#include "command/changetolerancecommand.h"

#include "command/commandfields.h"
#include "command/sliderrange.h"
#include "country/country.h"
#include "database/religiondatabase.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

CChangeToleranceCommand::CChangeToleranceCommand() : CCountryOrderCommand(_TYPE_) {}

CChangeToleranceCommand::CChangeToleranceCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData)
    : CCountryOrderCommand(_TYPE_, country), _afData(afData)
{
}

void CChangeToleranceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    WriteFixedPointList(writer, _KEYWORD_DATA_, _afData);
}

void CChangeToleranceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // The reader appends to the list, which is empty in a command built by the default
    // constructor.
    if (iKey == _KEYWORD_DATA_)
        ReadFixedPointList(reader, _afData);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

void CChangeToleranceCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    if (pCountry == nullptr)
        return;
    std::vector<CFixedPoint>& afTolerance = pCountry->GetToleranceList();
    // Stops at the shorter list: with 8 values for a list of 10, the first 8 are replaced and the
    // last 2 stay.
    for (std::size_t i = 0; i < afTolerance.size() && i < _afData.size(); ++i)
        afTolerance[i] = _afData[i];
    // Runs after the whole list is copied, so no province recalculates against a half-replaced
    // one.
    for (int iProvince : pCountry->GetControlledProvinces())
    {
        // Ids outside the game's range are skipped, 0 included.
        if (iProvince > 0 && iProvince < GetGameState().GetProvinceCount())
            GetGameState().GetProvince(iProvince)->Recalculate();
    }
}

std::uint32_t CChangeToleranceCommand::GetType() const { return _TYPE_; }

CCommand* CChangeToleranceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeToleranceCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    const CReligionDatabase* pReligions = GetReligionDatabase();
    return pCountry != nullptr && pReligions != nullptr && _afData.size() == pCountry->GetToleranceList().size() &&
           _afData.size() == static_cast<std::size_t>(pReligions->GetReligionCount()) &&
           AreAllWithin(_afData, CFixedPoint(-MAX_TOLERANCE), CFixedPoint(MAX_TOLERANCE));
}
