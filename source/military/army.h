// CArmy: a land unit. It may be carried by a navy; the navy's list of carried armies and the
// army's transport link always agree (CNavy::LoadArmy, CNavy::UnloadArmy).
#pragma once

#include "military/unit.h"

class CNavy;

class CArmy : public CUnit
{
public:
    CArmy();
    // A carried army leaves its navy's list first.
    ~CArmy() override;

    bool IsArmy() const override { return true; }
    CArmy* AsArmy() override { return this; }

    // The navy carrying the army; null on land.
    CNavy* GetTransport() const { return _pTransport; }
    // Only the link; CNavy::LoadArmy and UnloadArmy keep the navy's list in step.
    void SetTransport(CNavy* pNavy) { _pTransport = pNavy; }
    bool IsTransported() const { return _pTransport != nullptr; }

private:
    CNavy* _pTransport;     // not owned
};
