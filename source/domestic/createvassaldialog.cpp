/*
 * Asks before a country is released and turns agreement into an order. The constructor fills
 * shields and texts from the two tags. OnAgree marks the view, posts the command and closes, while
 * IsValid looks the vassal up afresh on each call.
 */
#include "domestic/createvassaldialog.h"

#include "command/createvassalcommand.h"
#include "country/country.h"
#include "dialogs/dialogtexts.h"
#include "domestic/countryview.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/vassalselectionentry.h"
#include "gui/dialogwindow.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

CCreateVassalDialog::CCreateVassalDialog(CDomesticHost* pHost, CCountryView* pView, const CCountryTag& vassal,
                                         const CCountryTag& releaser)
    : CDialog(pHost != nullptr ? pHost->GetDialogScreen() : nullptr, CString("DefaultDiplomacyDialog")),
      _pHost(pHost),
      _pView(pView),
      _releaser(releaser),
      _vassal(vassal)
{
    SetLeftShield(vassal);
    SetRightShield(vassal);
    SetTitle(Localised("CREATEVASSAL"));
    CText description = Text("VASSALPROVNUM");
    // Counted once here, so the number stays as it was when the dialog was made.
    description.SetArgument(
        "NUMBER", static_cast<std::int32_t>(CVassalSelectionEntry::ReleasedProvinces(vassal, releaser).size()));
    SetDescription(Format(description));
    if (GetWindow() != nullptr)
        GetWindow()->SetMoveable(false);
}

void CCreateVassalDialog::OnAgree()
{
    // A second agreement after Close would otherwise post the order again.
    if (IsClosed())
        return;
    if (_pView != nullptr)
        _pView->SetPendingVassal(_vassal);
    // Without host or session nothing is posted, yet the dialog still closes.
    if (CSession* pSession = _pHost != nullptr ? _pHost->GetSession() : nullptr)
        pSession->PostCommand(new CCreateVassalCommand(_vassal, _releaser));
    Close();
}

bool CCreateVassalDialog::IsValid()
{
    // A tag that names no country makes the dialog invalid too.
    const CCountry* pVassal = CountryOf(_vassal);
    return pVassal != nullptr && !pVassal->Exists();
}
