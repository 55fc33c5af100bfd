/*
 * Empty start and stop calls and a constant reading share no state.
 */
#include "shell/memoryusage.h"

void CMemoryUsage::Begin() {}

void CMemoryUsage::End() {}

double CMemoryUsage::GetUsedKilobytes() const
{
    return 0.0;
}
