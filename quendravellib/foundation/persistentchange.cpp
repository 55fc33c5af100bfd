#include "foundation/persistentchange.h"

#include <algorithm>
#include <vector>

namespace
{
    constexpr std::uint32_t NO_SLOT = 0;
    constexpr std::uint32_t SHARED_SLOT = 0xffffffffu;

    // Entry 0 stands for no watch. An entry's tick is 0 while no watch has it: a mark that
    // still names it tells nobody and may be claimed by any watch.
    struct SChangeTable
    {
        std::vector<std::uint64_t> aiTicks = std::vector<std::uint64_t>(1, 0);
        std::vector<std::uint32_t> aiFree;
        std::uint64_t iTick = 0;         // the last tick handed out
        std::uint64_t iSharedTick = 0;   // the last touch of a mark claimed twice
    };

    // Never freed: watches may be destroyed by static destructors in any order.
    SChangeTable& Table()
    {
        static SChangeTable* pTable = new SChangeTable;
        return *pTable;
    }
}

CChangeWatch::CChangeWatch()
{
    SChangeTable& table = Table();
    if (table.aiFree.empty())
    {
        _iSlot = static_cast<std::uint32_t>(table.aiTicks.size());
        table.aiTicks.push_back(0);
    }
    else
    {
        _iSlot = table.aiFree.back();
        table.aiFree.pop_back();
    }
    table.aiTicks[_iSlot] = ++table.iTick;
}

CChangeWatch::~CChangeWatch()
{
    SChangeTable& table = Table();
    table.aiTicks[_iSlot] = 0;
    table.aiFree.push_back(_iSlot);
}

std::uint64_t CChangeWatch::GetCount() const
{
    const SChangeTable& table = Table();
    return std::max(table.aiTicks[_iSlot], table.iSharedTick);
}

void CChangeWatch::Touch()
{
    SChangeTable& table = Table();
    table.aiTicks[_iSlot] = ++table.iTick;
}

CChangeMark& CChangeMark::operator=(const CChangeMark&)
{
    Touch();
    return *this;
}

void CChangeMark::Claim(const CChangeWatch& watch) const
{
    if (_iSlot == watch._iSlot || _iSlot == SHARED_SLOT)
        return;
    // A mark of a watch gone is free to take; one that another watch still holds is shared.
    if (_iSlot == NO_SLOT || Table().aiTicks[_iSlot] == 0)
        _iSlot = watch._iSlot;
    else
        _iSlot = SHARED_SLOT;
}

void CChangeMark::Touch() const
{
    if (_iSlot == NO_SLOT)
        return;
    SChangeTable& table = Table();
    if (_iSlot == SHARED_SLOT)
        table.iSharedTick = ++table.iTick;
    else if (table.aiTicks[_iSlot] != 0)
        table.aiTicks[_iSlot] = ++table.iTick;
}
