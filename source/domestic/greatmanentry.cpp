/*
 * Shows one advisor slot as a window and passes clicks on to the court view. The constructor
 * builds the window hidden, SetAdvisor fills it as often as the slot changes, and OnClick hands
 * the view the slot's index. Without a window the entry still remembers its advisor, but draws
 * nothing and gets no clicks.
 */
#include "domestic/greatmanentry.h"

#include "country/advisor.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "dialogs/dialogtexts.h"
#include "domestic/courtview.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    void SetText(CWindow* pWindow, const char* pBox, const CString& sText)
    {
        if (CInstantTextBox* pFound = pWindow != nullptr ? pWindow->FindInstantTextBox(CString(pBox)) : nullptr)
            pFound->SetText(sText);
    }
}

CGreatManEntry::CGreatManEntry(CDomesticHost* pHost, int iSlot, CCourtView* pView)
    : _ClickDelegate(this, &CGreatManEntry::OnClick),
      _pHost(pHost),
      _pWindow(nullptr),
      _pButton(nullptr),
      _iSlot(iSlot),
      _pView(pView),
      _pAdvisor(GetNullAdvisor())
{
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    // The manager is null when the host is, so the scene below is read from a host that exists.
    if (pManager == nullptr || pManager->FindType(CString("domesticpanel_greatmenentry")) == nullptr)
        return;
    _pWindow = pManager->CreateWindow(CString("domesticpanel_greatmenentry"), pHost->GetScene());
    if (_pWindow == nullptr)
        return;
    _pWindow->Hide();
    _pButton = _pWindow->FindButton(CString("greatmen_button"));
    if (_pButton != nullptr)
        _pButton->AddListener(&_ClickDelegate);
}

// The delegate is a member of this entry, so it comes off the button before the window that owns
// the button is closed.
CGreatManEntry::~CGreatManEntry()
{
    if (_pButton != nullptr)
        _pButton->RemoveListener(&_ClickDelegate);
    if (_pWindow != nullptr)
        _pWindow->Close();
}

void CGreatManEntry::SetAdvisor(CAdvisor* pAdvisor)
{
    // Null becomes the placeholder, so the pointer kept is never null and an empty slot is told by
    // IsValid alone.
    if (pAdvisor == nullptr)
        pAdvisor = GetNullAdvisor();
    _pAdvisor = pAdvisor;
    if (_pWindow == nullptr)
        return;
    SetText(_pWindow, "domestictext_greatmen_name", pAdvisor->GetName());
    CIcon* pSkill = _pWindow->FindIcon(CString("greatman_skill"));
    if (!pAdvisor->IsValid())
    {
        // The texts of an earlier advisor would otherwise stay in the emptied slot.
        for (const char* pBox : {"domestictext_greatmen_effect", "domestictext_greatmen_title",
                                 "domestictext_greatmen_value", "domestictext_greatmen_desc"})
            SetText(_pWindow, pBox, CString());
        if (pSkill != nullptr)
            pSkill->Hide();
    }
    else
    {
        // The slot's window was shown with its children just before.
        pAdvisor->UpdateModifiers();
        SetText(_pWindow, "domestictext_greatmen_effect", pAdvisor->GetModifiers().GetEffectText());
        SetText(_pWindow, "domestictext_greatmen_title", CString());
        SetText(_pWindow, "domestictext_greatmen_value",
                CCourtView::CostText(_pHost != nullptr ? pAdvisor->GetYearlyCost(_pHost->GetPlayerTag()) : CFixedPoint()));
        CText description = Text("ADVISOR_DESC");
        description.SetArgument("AGE", CCourtView::AgeText(*pAdvisor));
        SetText(_pWindow, "domestictext_greatmen_desc", Format(description));
        // Frames run one ahead of the skill: skill 3 shows frame 4. Only the frame is set here, so
        // an icon hidden for an empty slot relies on the window's showing to reappear.
        if (pSkill != nullptr)
            pSkill->SetFrame(pAdvisor->GetSkill() + 1);
    }
    // One frame per advisor type, the last one for an empty slot.
    if (_pButton != nullptr)
        _pButton->SetFrame(pAdvisor->IsValid() && pAdvisor->GetType() != nullptr ? pAdvisor->GetType()->GetId()
                                                                                : GetAdvisorTypeDatabase()->GetCount());
}

void CGreatManEntry::OnClick()
{
    if (_pView != nullptr)
        _pView->OpenSelection(_iSlot);
}
