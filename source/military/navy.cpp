#include "military/navy.h"

#include "military/army.h"

CNavy::CNavy() = default;

CNavy::~CNavy()
{
    for (CArmy* pArmy : _transportedArmies)
        pArmy->SetTransport(nullptr);
    _transportedArmies.Clear();
}

void CNavy::LoadArmy(CArmy* pArmy)
{
    if (pArmy == nullptr)
        return;
    if (pArmy->GetTransport() != nullptr && pArmy->GetTransport() != this)
        pArmy->GetTransport()->UnloadArmy(pArmy);
    pArmy->SetTransport(this);
    if (_transportedArmies.Find(pArmy) == nullptr)
        _transportedArmies.AddTail(pArmy);
}

void CNavy::UnloadArmy(CArmy* pArmy)
{
    if (pArmy == nullptr)
        return;
    if (pArmy->GetTransport() == this)
        pArmy->SetTransport(nullptr);
    _transportedArmies.Remove(_transportedArmies.Find(pArmy));
}
