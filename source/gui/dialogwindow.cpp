/*
 * Builds a dialog window with its shields and makes the two act as one: closing, raising, showing
 * and hiding the window does the same to its shields. The shields are found by name in a map,
 * while the list of names copied from the type gives the order in which they are visited. The
 * setters address child elements by fixed names, and a name the dialog lacks changes nothing.
 */
#include "gui/dialogwindow.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/button.h"
#include "gui/dialogtype.h"
#include "gui/enginebutton.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/shield.h"
#include "gui/textbox.h"

CDialogWindow::CDialogWindow(CDialogType* pType, CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                             const CIntPair& areaSize)
    : CWindow(pType, pGraphics, pManager, pScene, areaSize, nullptr),
      _pLeftIcon(nullptr),
      _pRightIcon(nullptr),
      _FrontListener(this, nullptr, &CDialogWindow::BringToFront)
{
    // Names whose shield cannot be made stay in this list without an entry in the map;
    // VisitShields passes over them.
    _ShieldNames = pType->GetShieldNames();
    for (const CString& sName : _ShieldNames)
    {
        CShield* pShield = pType->CreateShield(sName, pScene, GetGraphicsObject());
        if (pShield == nullptr)
            continue;
        pShield->Show();
        // The shield is entered twice: as an element of the window under its name, and in the map,
        // which hands it back as a CShield.
        AddElement(sName, pShield);
        _Shields.Insert(sName, pShield);
    }
    // Through the listener the background raises the shields along with the window, as it calls
    // this class's BringToFront.
    if (CButton* pBackground = GetBackground())
        pBackground->AddListener(&_FrontListener);
    SetOrientedPosition(static_cast<std::int16_t>(pType->GetPosition().x),
                        static_cast<std::int16_t>(pType->GetPosition().y));
}

// The listener is a member and ends with the window, so the background must not keep a pointer to
// it. The background may be gone already, hence the question to the manager before it is touched.
// The shields are not deleted here, only forgotten.
CDialogWindow::~CDialogWindow()
{
    CGuiManager* pManager = GetManager();
    if (CButton* pBackground = GetBackground())
        if (pManager != nullptr && pManager->HasObject(pBackground))
            pBackground->RemoveListener(&_FrontListener);
    _ShieldNames.Clear();
    _Shields.Clear();
}

template <typename FVisit>
void CDialogWindow::VisitShields(FVisit visit) const
{
    for (const CString& sName : _ShieldNames)
        if (CShield* pShield = _Shields.Find(sName))
            visit(pShield);
}

void CDialogWindow::Close()
{
    // Here the shields come before the window; in the three methods below they follow it.
    VisitShields([](CShield* pShield) { pShield->Close(); });
    CWindow::Close();
}

void CDialogWindow::BringToFront()
{
    CWindow::BringToFront();
    // Raised after the window, the shields end up in front of it instead of behind it.
    VisitShields([](CShield* pShield) { pShield->BringToFront(); });
}

void CDialogWindow::Show()
{
    CWindow::Show();
    VisitShields([](CShield* pShield) { pShield->Show(); });
}

void CDialogWindow::Hide()
{
    CWindow::Hide();
    VisitShields([](CShield* pShield) { pShield->Hide(); });
}

void CDialogWindow::SetText(const char* pChild, const CString& sText)
{
    CTextBox* pBox = FindTextBox(CString(pChild));
    if (pBox == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Dialog \"" << GetTypeName() << "\": no text box \"" << pChild << "\"; its text is not shown."
            << std::endl;
        return;
    }
    pBox->SetText(sText);
}

// A dialog without that button is left as it is and nothing is logged, unlike a missing text box
// in SetText.
void CDialogWindow::SetCaption(const char* pChild, const CString& sText)
{
    if (CEngineButton* pButton = FindButton(CString(pChild)))
        pButton->SetText(sText, CString());
}

// This setter and the next three work only if the dialog type names its elements exactly so.
void CDialogWindow::SetTitle(const CString& sText) { SetText("Title", sText); }

void CDialogWindow::SetDescription(const CString& sText) { SetText("Description", sText); }

void CDialogWindow::SetAgreeText(const CString& sText) { SetCaption("AgreeButton", sText); }

void CDialogWindow::SetDeclineText(const CString& sText) { SetCaption("DeclineButton", sText); }

// Callers must check for null: the log line is the only other sign that the type lists no such
// shield or that it could not be made.
CShield* CDialogWindow::FindShieldOrLog(const char* pName) const
{
    CShield* pShield = _Shields.Find(CString(pName));
    if (pShield == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Dialog \"" << GetTypeName() << "\": no shield \"" << pName << "\"." << std::endl;
    return pShield;
}

void CDialogWindow::SetLeftShield(const CCountryTag& country)
{
    if (CShield* pShield = FindShieldOrLog("LeftShield"))
        pShield->SetCountry(country);
}

void CDialogWindow::SetRightShield(const CCountryTag& country)
{
    if (CShield* pShield = FindShieldOrLog("RightShield"))
        pShield->SetCountry(country);
}

// Puts an icon in the place of a shield. pStored is a reference to the member of the side
// concerned, so one routine serves both; it is set even for a null icon, which leaves the shield
// as it was.
void CDialogWindow::PutIcon(CIcon* pIcon, const char* pShield, const char* pName, CIcon*& pStored)
{
    pStored = pIcon;
    CShield* pPlace = FindShieldOrLog(pShield);
    if (pIcon == nullptr)
        return;
    if (pPlace != nullptr)
    {
        // The shield is hidden but stays in the map, as its position is still needed for the icon.
        // Without a shield the icon keeps its own position and is added all the same.
        pPlace->Hide();
        pIcon->SetPosition(pPlace->GetPosition());
    }
    AddElement(CString(pName), pIcon);
}

void CDialogWindow::SetLeftIcon(CIcon* pIcon) { PutIcon(pIcon, "LeftShield", "LeftIcon", _pLeftIcon); }

void CDialogWindow::SetRightIcon(CIcon* pIcon) { PutIcon(pIcon, "RightShield", "RightIcon", _pRightIcon); }
