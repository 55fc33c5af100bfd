#include "dialogs/diplomaticrequests.h"

#include "dialogs/dialog.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"

namespace
{
const char* const ICON_TYPE = "diplomatic_request";
const char* const ICON_BUTTON = "request_button";
// Frames of the flashing icon's half beat.
constexpr int FLASH_FRAMES = 15;
}

CDiplomaticRequest::CDiplomaticRequest(CGameIdler* pIdler, CDialog* pDialog, std::int32_t iKind,
                                       const CCountryTag& sender, const CDate& arrival)
    : _pIdler(pIdler),
      _pDialog(pDialog),
      _iKind(iKind),
      _sender(sender),
      _arrival(arrival),
      _Delegate(this, &CDiplomaticRequest::Open)
{
    _Delegate.SetRightClick(&CDiplomaticRequest::OnRightClick);
    if (_pDialog != nullptr)
        _pDialog->Hide();
    CGuiManager* pManager = pIdler != nullptr ? pIdler->GetGuiManager() : nullptr;
    if (pManager != nullptr && pManager->FindType(CString(ICON_TYPE)) != nullptr)
        _pIcon = pManager->CreateWindow(CString(ICON_TYPE), pIdler->GetScene());
    if (_pIcon == nullptr)
        return;
    _pIcon->Show();
    if (CEngineButton* pButton = _pIcon->FindButton(CString(ICON_BUTTON)))
        pButton->AddListener(&_Delegate);
}

CDiplomaticRequest::~CDiplomaticRequest()
{
    delete _pDialog;
    if (_pIcon == nullptr)
        return;
    if (CEngineButton* pButton = _pIcon->FindButton(CString(ICON_BUTTON)))
        pButton->RemoveListener(&_Delegate);
    _pIcon->Close();
}

bool CDiplomaticRequest::Update()
{
    if (_bDone || _pDialog == nullptr)
        return false;
    const std::int64_t iDays = GetGameState().GetDate().GetTotalDays() - _arrival.GetTotalDays();
    if (iDays > WAIT_DAYS)
    {
        Decline();
        return false;
    }
    // Its subject gone (a loan withdrawn): nothing to wait for.
    if (!_pDialog->Update())
    {
        _bDone = true;
        return false;
    }
    _bFlashing = iDays >= FLASH_DAYS;
    if (_pIcon != nullptr)
    {
        ++_iFrames;
        if (!_bFlashing || (_iFrames / FLASH_FRAMES) % 2 == 0)
            _pIcon->Show();
        else
            _pIcon->Hide();
    }
    return true;
}

void CDiplomaticRequest::Open()
{
    if (_bDone || _pDialog == nullptr)
        return;
    _bDone = true;
    CDialog* pDialog = _pDialog;
    _pDialog = nullptr;
    pDialog->Show();
    pDialog->BringToFront();
    if (_pIdler != nullptr)
        _pIdler->AddDialog(pDialog);
    else
        delete pDialog;
}

void CDiplomaticRequest::Decline()
{
    if (_bDone || _pDialog == nullptr)
        return;
    _bDone = true;
    _pDialog->OnDecline();
}

void CDiplomaticRequest::OnRightClick(CGuiElement*) { Decline(); }

CDiplomaticRequestRow::CDiplomaticRequestRow(CGameIdler* pIdler, CWindow* pRow) : _pIdler(pIdler), _pRow(pRow) {}

CDiplomaticRequestRow::~CDiplomaticRequestRow() = default;

void CDiplomaticRequestRow::Add(CDialog* pDialog, std::int32_t iKind, const CCountryTag& sender,
                                const CDate& arrival)
{
    if (pDialog == nullptr)
        return;
    _apRequests.push_back(std::make_unique<CDiplomaticRequest>(_pIdler, pDialog, iKind, sender, arrival));
    Layout();
}

void CDiplomaticRequestRow::Update()
{
    const std::size_t iBefore = _apRequests.size();
    for (std::size_t i = 0; i < _apRequests.size();)
    {
        if (_apRequests[i]->Update())
            ++i;
        else
            _apRequests.erase(_apRequests.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_apRequests.size() != iBefore)
        Layout();
}

void CDiplomaticRequestRow::Layout()
{
    const CPoint16 origin = _pRow != nullptr ? _pRow->GetPosition() : CPoint16(0, 0);
    std::int16_t iX = static_cast<std::int16_t>(origin.x);
    for (const auto& pRequest : _apRequests)
    {
        if (CWindow* pIcon = pRequest->GetIcon())
        {
            pIcon->SetPosition(iX, static_cast<std::int16_t>(origin.y));
            pIcon->BringToFront();
        }
        iX = static_cast<std::int16_t>(iX + ICON_SPACING);
    }
}
