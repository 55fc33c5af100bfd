// CLedgerHost: what the statistics ledger needs of the screen that owns it (the in-game
// controller): the request to close it and the map and command operations of the row
// actions. A close request only sets the screen's flag; the screen deletes the ledger at the
// end of its frame, so the ledger stays usable until then. The ledger itself writes no game
// state: a change goes out as a posted command or through the confirmation dialog the
// screen owns.
#pragma once

#include <cstdint>

class CBuilding;
class CCommand;
class CProvince;
class CSelectable;

class CLedgerHost
{
public:
    virtual ~CLedgerHost() = default;
    // The page to reopen on next time.
    virtual void RequestLedgerClose(std::int32_t iPage) = 0;
    virtual void CenterOnProvinceId(std::int32_t iProvinceId) = 0;
    virtual void CenterOnProvince(CProvince* pProvince) = 0;
    // Selects the province and opens its panel.
    virtual void SelectProvinceId(std::int32_t iProvinceId) = 0;
    virtual void AddToSelection(CSelectable* pObject) = 0;
    // Posts the command to the session; the host takes it, also when there is no session.
    virtual void PostCommand(CCommand* pCommand) = 0;
    // The confirmation dialog of the building in the province, into the screen's dialogs.
    virtual void OpenBuildConfirm(const CBuilding* pBuilding, const CProvince* pProvince) = 0;
};
