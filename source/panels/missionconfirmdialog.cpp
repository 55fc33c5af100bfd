#include "panels/missionconfirmdialog.h"

#include <cstdio>

#include "command/sendmissionarycommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/textrequest.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/qevguimanager.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/provinceview.h"
#include "province/province.h"
#include "render/graphics.h"
#include "session/session.h"
#include "shell/qevsettings.h"

namespace
{
    CText TextOf(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

    CString Printed(const char* pFormat, double fValue)
    {
        char acText[64];
        std::snprintf(acText, sizeof(acText), pFormat, fValue);
        return CString(acText);
    }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }
}

CMissionConfirmDialog::CMissionConfirmDialog(CProvinceView* pView, CProvince* pProvince)
    : _pView(pView),
      _pHost(pView != nullptr && pView->GetPanel() != nullptr ? pView->GetPanel()->GetIdler() : nullptr),
      _iProvince(pProvince != nullptr ? pProvince->GetId() : -1),
      _pWindow(nullptr),
      _AgreeDelegate(this, &CMissionConfirmDialog::OnAgree),
      _DeclineDelegate(this, &CMissionConfirmDialog::OnDecline),
      _bClosed(false)
{
    auto* pManager = _pHost != nullptr ? dynamic_cast<CQevGuiManager*>(_pHost->GetGuiManager()) : nullptr;
    _pWindow = pManager != nullptr ? pManager->CreateDialogWindow(CString("DefaultConfirm"), _pHost->GetScene()) : nullptr;
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pAgree = _pWindow->FindButton(CString("AgreeButton")))
        pAgree->AddListener(&_AgreeDelegate);
    if (CEngineButton* pDecline = _pWindow->FindButton(CString("DeclineButton")))
        pDecline->AddListener(&_DeclineDelegate);
    const CTextForm& language = GetQevSettings().GetLanguage();
    _pWindow->SetTitle(TextOf("CONFIRMMISSIONTITLE").GetString(language));
    CString sDescription;
    if (pProvince != nullptr)
    {
        CText body = TextOf("CONFIRMMISSIONTEXT");
        body.SetArgument("PROV", pProvince->GetName());
        sDescription = body.GetString(language) + "\n";
        const CCountry* pPlayer = CountryOf(_pHost->GetPlayerTag());
        CText cost = TextOf("COST_TIME");
        const double fCost =
            pPlayer != nullptr ? static_cast<float>(pPlayer->GetMissionaryCost(*pProvince).ToDouble()) : 0.0;
        const int iTime = pPlayer != nullptr ? pPlayer->GetMissionaryTime(*pProvince) : 0;
        cost.SetArgument("AMOUNT", Printed("%.1f", fCost));
        cost.SetArgument("TIME", CString(iTime));
        sDescription += cost.GetString(language);
    }
    _pWindow->SetDescription(sDescription);
    CIntPair screen = pManager->GetScreenSize();
    if (_pHost->GetGraphics() != nullptr)
        screen = _pHost->GetGraphics()->GetScreenSize();
    // The window's middle at the screen's middle (positions name the window's corner).
    const CPoint16 size = _pWindow->GetWindowSize();
    _pWindow->SetPosition(static_cast<std::int16_t>(screen.x / 2 - size.x / 2),
                          static_cast<std::int16_t>(screen.y / 2 - size.y / 2));
    _pWindow->Show();
    _pWindow->BringToFront();
}

CMissionConfirmDialog::~CMissionConfirmDialog()
{
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pAgree = _pWindow->FindButton(CString("AgreeButton")))
        pAgree->RemoveListener(&_AgreeDelegate);
    if (CEngineButton* pDecline = _pWindow->FindButton(CString("DeclineButton")))
        pDecline->RemoveListener(&_DeclineDelegate);
    _pWindow->Hide();
    _pWindow->Close();
}

bool CMissionConfirmDialog::Update() { return !_bClosed && IsValid(); }

void CMissionConfirmDialog::OnAgree()
{
    if (_bClosed)
        return;
    if (IsValid() && _pHost != nullptr)
        if (CSession* pSession = _pHost->GetSession())
            pSession->PostCommand(new CSendMissionaryCommand(_pHost->GetPlayerTag(), _iProvince));
    Close();
}

void CMissionConfirmDialog::OnDecline()
{
    if (_bClosed)
        return;
    if (_pView != nullptr)
        _pView->OnMissionaryDialogDeclined();
    Close();
}

bool CMissionConfirmDialog::IsValid() const { return CProvince::FindProvince(_iProvince) != nullptr; }

void CMissionConfirmDialog::Close()
{
    _bClosed = true;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}
