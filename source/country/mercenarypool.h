// CMercenaryPool: the mercenary regiments on offer to every country. Offers nothing yet; the
// game state refreshes it every day and every month, and the mercenaries' rules fill it in.
#pragma once

class CMercenaryPool
{
public:
    CMercenaryPool();
    ~CMercenaryPool();

    void Refresh();
};

// The one pool, made on first use.
CMercenaryPool& GetMercenaryPool();
