#include "military/revolts.h"

#include "gamestate/personids.h"

CId CRevolts::NewUnitId()
{
    const std::int32_t iNumber = CPersonIds::GetRebel();
    CPersonIds::SetRebel(iNumber + 1);
    return CId(_UNIT_ID_TYPE_, static_cast<std::uint32_t>(iNumber));
}

std::int32_t CRevolts::GetUnitIdCounter()
{
    return CPersonIds::GetRebel();
}

void CRevolts::SetUnitIdCounter(std::int32_t iValue)
{
    CPersonIds::SetRebel(iValue);
}
