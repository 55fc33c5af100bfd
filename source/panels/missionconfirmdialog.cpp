/*
 * Asks the player to confirm a missionary and posts the order on agreement. The constructor
 * reaches the host through the view and its panel, composes the question with cost and time, and
 * centres the window. OnAgree and OnDecline both ignore a dialog that is already closed, do their
 * one action and then close it.
 */
#include "panels/missionconfirmdialog.h"

#include <cstdio>

#include "command/sendmissionarycommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/textrequest.h"
#include "gui/dialogwindow.h"
#include "gui/guimanager.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/provinceview.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/qevsettings.h"

namespace
{
    CText TextOf(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

    CString Printed(const char* pFormat, double fValue)
    {
        // snprintf cuts a longer text to 63 characters and a terminator, so a huge value is
        // shortened instead of overrunning the buffer.
        char acText[64];
        std::snprintf(acText, sizeof(acText), pFormat, fValue);
        return CString(acText);
    }

    CProvincePanelHost* HostOf(CProvinceView* pView)
    {
        return pView != nullptr && pView->GetPanel() != nullptr ? pView->GetPanel()->GetIdler() : nullptr;
    }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        // Only indexes from 1 to GetCount() - 1 reach GetCountry; index 0 and anything out of
        // range give null.
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }
}

// HostOf is called for the base as well as for _pHost, because the base is built before any member
// has its value.
CMissionConfirmDialog::CMissionConfirmDialog(CProvinceView* pView, CProvince* pProvince)
    : CDialog(HostOf(pView) != nullptr ? HostOf(pView)->GetDialogScreen() : nullptr, CString("DefaultConfirm")),
      _pView(pView),
      _pHost(HostOf(pView)),
      _iProvince(pProvince != nullptr ? pProvince->GetId() : -1)
{
    if (_pWindow == nullptr)
        return;
    const CTextForm& language = GetQevSettings().GetLanguage();
    SetTitle(TextOf("CONFIRMMISSIONTITLE").GetString(language));
    CString sDescription;
    if (pProvince != nullptr)
    {
        CText body = TextOf("CONFIRMMISSIONTEXT");
        body.SetArgument("PROV", pProvince->GetName());
        sDescription = body.GetString(language) + "\n";
        const CCountry* pPlayer = CountryOf(_pHost->GetPlayerTag());
        CText cost = TextOf("COST_TIME");
        // The cost is narrowed to single precision before it is printed with one decimal. Without
        // a player country, cost and time are shown as 0.
        const double fCost =
            pPlayer != nullptr ? static_cast<float>(pPlayer->GetMissionaryCost(*pProvince).ToDouble()) : 0.0;
        const int iTime = pPlayer != nullptr ? pPlayer->GetMissionaryTime(*pProvince) : 0;
        cost.SetArgument("AMOUNT", Printed("%.1f", fCost));
        cost.SetArgument("TIME", CString(iTime));
        sDescription += cost.GetString(language);
    }
    SetDescription(sDescription);
    // The graphics' screen size replaces the GUI manager's when there is a graphics object.
    CIntPair screen = _pHost->GetGuiManager() != nullptr ? _pHost->GetGuiManager()->GetScreenSize() : CIntPair(0, 0);
    if (_pHost->GetGraphics() != nullptr)
        screen = _pHost->GetGraphics()->GetScreenSize();
    // The window's middle at the screen's middle (positions name the window's corner).
    const CPoint16 size = _pWindow->GetWindowSize();
    // On a 1024 x 768 screen a 400 x 200 window goes to (512 - 200, 384 - 100) = (312, 284).
    SetPosition(CIntPair(screen.x / 2 - size.x / 2, screen.y / 2 - size.y / 2));
    BringToFront();
}

void CMissionConfirmDialog::OnAgree()
{
    if (IsClosed())
        return;
    // A province that has disappeared gets no order, but the dialog closes all the same.
    if (IsValid() && _pHost != nullptr)
        Post(new CSendMissionaryCommand(_pHost->GetPlayerTag(), _iProvince));
    Close();
}

void CMissionConfirmDialog::OnDecline()
{
    if (IsClosed())
        return;
    if (_pView != nullptr)
        _pView->OnMissionaryDialogDeclined();
    Close();
}

bool CMissionConfirmDialog::IsValid() { return CProvince::FindProvince(_iProvince) != nullptr; }
