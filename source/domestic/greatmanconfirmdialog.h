// CGreatManConfirmDialog: the question before an advisor is hired into a court slot (with
// his price now and his yearly cost) or the advisor in a slot is dismissed. Agreeing posts one
// `change_advisor` (the player's country, the new advisor or none, the slot) through the
// session and asks for the court to return to its slots on the next frame; declining posts
// nothing. A hiring dialog goes by itself, posting nothing, once its advisor left the pool.
// The advisor is only compared with the pool's until then. Main thread only.
#pragma once

#include "dialogs/dialog.h"

class CAdvisor;
class CDomesticHost;

class CGreatManConfirmDialog : public CDialog
{
public:
    // On the dialog type "DefaultConfirm"; a null new advisor asks for a dismissal of the one
    // in the slot, who plays no part in a hiring.
    CGreatManConfirmDialog(CDomesticHost* pHost, CAdvisor* pNewAdvisor, int iSlot, const CAdvisor* pInSlot);

    void OnAgree() override;
    // A dismissal always; a hiring while its advisor is in the pool.
    bool IsValid() override;

    CAdvisor* GetNewAdvisor() const { return _pNewAdvisor; }
    int GetSlot() const { return _iSlot; }

private:
    CDomesticHost* _pHost;          // not owned
    CAdvisor* _pNewAdvisor;         // not owned; null for a dismissal
    int _iSlot;
};
