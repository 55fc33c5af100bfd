#include "province/construction.h"

CConstruction::CConstruction() : _pProvince(nullptr) {}

CConstruction::~CConstruction() = default;

std::uint32_t CConstruction::GetKindKeyword() const
{
    return 0;
}

bool CConstruction::IsMilitary() const
{
    return false;
}

bool CConstruction::Complete()
{
    return true;
}

void CConstruction::UpdateProgress(const CDate&) {}

void CConstruction::PostLoad() {}

void CConstruction::SetDates(const CDate& start, const CDate& end)
{
    _startDate = start;
    _endDate = end;
}
