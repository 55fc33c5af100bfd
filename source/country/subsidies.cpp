/*
 * Adds an amount and a duration to the common agreement, whose own members are read and written by
 * the base class. Linking goes through CRelation::SetSubsidies, and CRelation::MonthlyUpdate acts
 * on IsExpired.
 */
#include "country/subsidies.h"

#include "foundation/keywords.h"
#include "country/relation.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CSubsidies::CSubsidies()
    : _iAmount(0), _iDuration(0)
{
}

void CSubsidies::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_AMOUNT_)
        reader.ReadInt(_iAmount);
    else if (iKey == _KEYWORD_DURATION_)
        reader.ReadInt(_iDuration);
    else
        CDiplomaticAgreement::HandleToken(reader, iKey);
}

void CSubsidies::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAgreement::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_AMOUNT_, _iAmount);
    writer.WriteInt(_KEYWORD_DURATION_, _iDuration);
}

// Twelve months from 1500.1.1 still run on 1501.1.1 and are expired on 1501.1.2.
bool CSubsidies::IsExpired(const CDate& today) const
{
    CDate end = GetStartDate();
    end.AddMonths(_iDuration);
    return today > end;
}

std::uint32_t CSubsidies::GetType() const
{
    return _KEYWORD_SUBSIDIES_;
}

void CSubsidies::Activate()
{
    LinkBoth(&CRelation::SetSubsidies, true);
}

void CSubsidies::Deactivate()
{
    LinkBoth(&CRelation::SetSubsidies, false);
}
