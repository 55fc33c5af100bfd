/*
 * Passes showing, hiding and the final close on to the page's one window, each skipped while no
 * window is set; leaving and tooltips are empty defaults for derived pages.
 */
#include "gui/domestictab.h"

#include "gui/fixedwindow.h"

CDomesticTab::CDomesticTab(void* pOwner) : _pWindow(nullptr), _pOwner(pOwner) {}

CDomesticTab::~CDomesticTab()
{
    if (_pWindow != nullptr)
        _pWindow->Close();
    _pWindow = nullptr;
}

void CDomesticTab::Show()
{
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CDomesticTab::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CDomesticTab::OnLeave() {}

CTooltip CDomesticTab::GetTooltip(const CGuiElement*) const { return CTooltip(); }
