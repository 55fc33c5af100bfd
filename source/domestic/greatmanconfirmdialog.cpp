/*
 * Asks before an advisor is hired or dismissed and, on agreement, posts the order and has the
 * court's tab rebuilt. A null new advisor selects dismissal throughout: in the texts, in IsValid
 * and in the posted command.
 */
#include "domestic/greatmanconfirmdialog.h"

#include "command/changeadvisorcommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gamestate/gamestate.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

CGreatManConfirmDialog::CGreatManConfirmDialog(CDomesticHost* pHost, CAdvisor* pNewAdvisor, int iSlot,
                                               const CAdvisor* pInSlot)
    : CDialog(pHost != nullptr ? pHost->GetDialogScreen() : nullptr, CString("DefaultConfirm")),
      _pHost(pHost),
      _pNewAdvisor(pNewAdvisor),
      _iSlot(iSlot)
{
    // Hiring fills in the price at today's game date and the yearly cost, both for the player's
    // country, to two decimals.
    if (pNewAdvisor != nullptr)
    {
        const CCountryTag player = pHost != nullptr ? pHost->GetPlayerTag() : CCountryTag();
        SetTitle(Localised("CONFIRMGMTITLE"));
        CText description = Text("CONFIRMGMDESC");
        description.SetArgument("NAME", LookedUp(pNewAdvisor->GetName()));
        description.SetArgument(
            "NOW", LookedUp(Printed("%.2f", pNewAdvisor->GetHireCost(player, GetGameState().GetDate()).ToDouble())));
        description.SetArgument("LATER", LookedUp(Printed("%.2f", pNewAdvisor->GetYearlyCost(player).ToDouble())));
        SetDescription(Format(description));
        return;
    }
    SetTitle(Localised("CONFIRMSACKGMTITLE"));
    CText description = Text("CONFIRMSACKGMDESC");
    // An empty name stands in when the slot's advisor is not given.
    description.SetArgument("NAME", LookedUp(pInSlot != nullptr ? pInSlot->GetName() : CString()));
    SetDescription(Format(description));
}

// The closed test keeps a second agreement from posting the order twice.
void CGreatManConfirmDialog::OnAgree()
{
    // An advisor gone since the last frame's poll is not named in an order.
    if (IsClosed() || !IsValid() || _pHost == nullptr)
        return;
    if (CSession* pSession = _pHost->GetSession())
        pSession->PostCommand(new CChangeAdvisorCommand(_pHost->GetPlayerTag(), _pNewAdvisor, _iSlot));
    // The host is still read after Close, so closing must leave this object alive.
    Close();
    _pHost->RequestTabRebuild();
}

bool CGreatManConfirmDialog::IsValid()
{
    // The null test comes first, so a dismissal never consults the pool.
    return _pNewAdvisor == nullptr || GetGameState().GetAdvisorPool().IsInPool(_pNewAdvisor);
}
