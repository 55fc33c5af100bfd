#include "ingame/standinwindows.h"

#include "foundation/textrequest.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "ingame/qevidler.h"
#include "shell/qevsettings.h"

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }
}

CStandInPlate::CStandInPlate(CQevIdler& idler, const char* pType, const CString& sTitle) : _pWindow(nullptr)
{
    CGuiManager* pManager = idler.GetGuiManager();
    if (pManager != nullptr && pManager->FindType(pType) != nullptr)
        _pWindow = pManager->CreateWindow(pType, idler.GetScene());
    if (_pWindow != nullptr)
        _pWindow->Hide();
    SetTitle(sTitle);
}

CStandInPlate::~CStandInPlate()
{
    if (_pWindow != nullptr)
        _pWindow->Close();
}

void CStandInPlate::Show()
{
    _bShown = true;
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CStandInPlate::Hide()
{
    _bShown = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CStandInPlate::SetTitle(const CString& sTitle)
{
    if (CTextBox* pTitle = _pWindow != nullptr ? _pWindow->FindTextBox("standin_title") : nullptr)
        pTitle->SetText(sTitle);
}

CStandInLedger::CStandInLedger(CQevIdler& idler, std::int32_t iPage)
    : _iPage(iPage), _Plate(idler, "standin_ledger", Localised("LEDGER_TITLE"))
{
}
