// CLedgerHost: what the statistics ledger needs of the screen that owns it (the in-game
// controller): the request to close it. A request only sets the screen's flag; the screen
// deletes the ledger at the end of its frame, so the ledger stays usable until then.
#pragma once

#include <cstdint>

class CLedgerHost
{
public:
    virtual ~CLedgerHost() = default;
    // The page to reopen on next time.
    virtual void RequestLedgerClose(std::int32_t iPage) = 0;
};
