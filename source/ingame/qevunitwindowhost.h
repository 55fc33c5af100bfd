// CQevUnitWindowHost: the in-game controller as the unit windows see it (unitwindowhost.h).
// A handle only: the controller outlives every window and dialog that holds one.
#pragma once

#include <memory>

#include "panels/unitwindowhost.h"

class CQevIdler;

class CQevUnitWindowHost : public CUnitWindowHost
{
public:
    explicit CQevUnitWindowHost(CQevIdler& idler) : _Idler(idler) {}

    CGameIdler& GetScreen() override;
    void QueueDeselect(CSelectable* pObject) override;
    bool Select(CUnit* pUnit) override;
    int GetSelectionCount() const override;
    void OpenReorgWindow() override;
    void CloseReorgWindow() override;
    void RequestTabRebuild() override;
    std::unique_ptr<CUnitWindowHost> Clone() const override { return std::make_unique<CQevUnitWindowHost>(_Idler); }

private:
    CQevIdler& _Idler;
};
