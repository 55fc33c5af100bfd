// CLedgerWidgetOwner: what the ledger's widgets ask of the window that shows them (the
// statistics ledger): a row of its table was clicked, and its own controls are to come back
// in front of the graphics the widgets have just shown.
#pragma once

#include "ledger/ledgercell.h"

class CMouse;

class CLedgerWidgetOwner
{
public:
    virtual ~CLedgerWidgetOwner() = default;
    // A copy of the clicked row's key cell, whose row key names the row in the table data.
    virtual void OnRowClicked(CLedgerCell keyCell, CMouse* pMouse) = 0;
    virtual void RaiseControls() = 0;
};
