#include "country/subsidies.h"

#include "country/countrykeywords.h"
#include "country/relation.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CSubsidies::CSubsidies()
    : _iAmount(0), _iDuration(0)
{
}

void CSubsidies::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const SCountryKeywords& k = GetCountryKeywords();
    if (iKey == k._iAmount)
        reader.ReadInt(_iAmount);
    else if (iKey == k._iDuration)
        reader.ReadInt(_iDuration);
    else
        CDiplomaticAgreement::HandleToken(reader, iKey);
}

void CSubsidies::WriteMembers(CPersistentWriter& writer) const
{
    const SCountryKeywords& k = GetCountryKeywords();
    CDiplomaticAgreement::WriteMembers(writer);
    writer.WriteInt(k._iAmount, _iAmount);
    writer.WriteInt(k._iDuration, _iDuration);
}

bool CSubsidies::IsExpired(const CDate& today) const
{
    CDate end = GetStartDate();
    end.AddMonths(_iDuration);
    return today > end;
}

std::uint32_t CSubsidies::GetType() const
{
    return GetCountryKeywords()._iSubsidies;
}

void CSubsidies::Activate()
{
    LinkBoth(&CRelation::SetSubsidies, true);
}

void CSubsidies::Deactivate()
{
    LinkBoth(&CRelation::SetSubsidies, false);
}
