/*
 * Ties a tab to its window: the constructor makes it hidden and stamps it, and Show raises and
 * reveals it. Derived tabs reach the children through ListBox, Position and Listen, which share
 * one record of missing names. Listen also records each button and delegate pair, which the
 * destructor uses to detach them.
 */
#include "domestic/domesticview.h"

#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/domesticwindows.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"

CDomesticView::CDomesticView(CDomesticHost* pHost, const CString& sWindowType, const CString& sContextName)
    : CDomesticTab(pHost), _pHost(pHost), _sContextName(sContextName)
{
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    // The type is looked up first, so CreateWindow is called only for a type the manager knows.
    CWindow* pWindow = pManager != nullptr && pManager->FindType(sWindowType) != nullptr
                           ? pManager->CreateWindow(sWindowType, pHost->GetScene())
                           : nullptr;
    if (pWindow == nullptr)
    {
        // Returning here leaves GetWindow null, which Show and StampContext test for.
        _Lookup.LogMissing(nullptr, sWindowType);
        return;
    }
    pWindow->Hide();
    SetWindow(pWindow);
    StampContext();
}

CDomesticView::~CDomesticView()
{
    // A button outliving the tab would otherwise keep a pointer to a delegate that is gone.
    for (const std::pair<CEngineButton*, CGuiDelegate*>& binding : _Bindings)
        binding.first->RemoveListener(binding.second);
}

void CDomesticView::Show()
{
    if (GetWindow() == nullptr)
        return;
    GetWindow()->BringToFront();
    CDomesticTab::Show();
}

CCountry* CDomesticView::GetPlayerCountry() const
{
    return _pHost != nullptr ? domestictexts::CountryOf(_pHost->GetPlayerTag()) : nullptr;
}

void CDomesticView::StampContext()
{
    if (GetWindow() != nullptr)
        GetWindow()->SetOwnerName(_sContextName);
}

CListBox* CDomesticView::ListBox(CWindow* pWindow, const char* pName) const
{
    if (pWindow == nullptr)
        return nullptr;
    // An element found under the name that is not a CListBox counts as missing and is logged too.
    auto* pList = dynamic_cast<CListBox*>(pWindow->FindListBox(CString(pName)));
    if (pList == nullptr)
        _Lookup.LogMissing(pWindow, CString(pName));
    return pList;
}

const CPositionType* CDomesticView::Position(const char* pName) const
{
    return domesticwindows::FindPosition(_pHost, pName, _Lookup);
}

CEngineButton* CDomesticView::Listen(CWindow* pWindow, const char* pButton, CGuiDelegate& delegate)
{
    CEngineButton* pFound = _Lookup.Button(pWindow, pButton);
    if (pFound != nullptr)
    {
        pFound->AddListener(&delegate);
        // Recorded only when the listener was really added, so the destructor never meets a null
        // button.
        _Bindings.emplace_back(pFound, &delegate);
    }
    return pFound;
}
