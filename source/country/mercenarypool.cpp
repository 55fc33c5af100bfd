#include "country/mercenarypool.h"

CMercenaryPool::CMercenaryPool() = default;

CMercenaryPool::~CMercenaryPool() = default;

void CMercenaryPool::Refresh() {}

CMercenaryPool& GetMercenaryPool()
{
    static CMercenaryPool pool;
    return pool;
}
