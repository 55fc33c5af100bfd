/*
 * Writes the question's texts once at construction and turns an agreement into at most one posted
 * order, testing validity again at the click because the province may have gone since.
 */
#include "panels/buildconfirmdialog.h"

#include "command/constructbuildingcommand.h"
#include "country/country.h"
#include "database/building.h"
#include "gamestate/gamestate.h"
#include "panels/subviewsupport.h"
#include "province/province.h"

using namespace SubViewSupport;

CBuildConfirmDialog::CBuildConfirmDialog(CGameIdler* pIdler, const CBuilding* pBuilding, const CProvince* pProvince)
    : CDialog(pIdler, CString("DefaultConfirm")),
      _pBuilding(pBuilding),
      _iProvince(pProvince != nullptr ? pProvince->GetId() : -1)
{
    SetTitle(Localised("CONFIRMBUILDTITLE"));
    // Without a building only the title is set; IsValid then stays false, so agreeing just closes.
    if (_pBuilding == nullptr)
        return;
    // The player's price, also for another country's province.
    const CCountry* pPlayer = CountryOf(GetGameState().GetPlayerTag());
    CText cost = Text("COST_MONTHS");
    // Without a player country the text shows 0.00 and a time of 0.
    const float fCost = pPlayer != nullptr ? static_cast<float>(pPlayer->GetBuildCost(_pBuilding).ToDouble()) : 0.0f;
    cost.SetArgument(CString("AMOUNT"), Number(Printed("%.2f", fCost)));
    cost.SetArgument(CString("TIME"), Number(CString(pPlayer != nullptr ? pPlayer->GetBuildTime(_pBuilding) : 0)));
    SetDescription(Localised("CONFIRMBUILDTEXT") + " " + _pBuilding->GetName() + "\n" + Finished(cost));
}

void CBuildConfirmDialog::OnAgree()
{
    // A second agreement on a closed dialog must not post the order again.
    if (IsClosed())
        return;
    if (IsValid())
        Post(new CConstructBuildingCommand(_pBuilding, _iProvince));
    Close();
}

bool CBuildConfirmDialog::IsValid() { return _pBuilding != nullptr && CProvince::FindProvince(_iProvince) != nullptr; }
