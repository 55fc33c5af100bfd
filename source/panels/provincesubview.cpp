/*
 * Forwards Show and Hide to the child window and keeps the province pointer, with empty defaults
 * for the rest.
 */
#include "panels/provincesubview.h"

#include "gui/fixedwindow.h"

CProvinceSubView::CProvinceSubView(CProvincePanel* pPanel, CWindow* pWindow)
    : _pWindow(pWindow), _pPanel(pPanel), _pProvince(nullptr)
{
}

CProvinceSubView::~CProvinceSubView() = default;

void CProvinceSubView::Show()
{
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CProvinceSubView::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

// An override has to store the province itself or call this, or GetProvince keeps returning the
// old one.
void CProvinceSubView::Update(CProvince* pProvince) { _pProvince = pProvince; }

void CProvinceSubView::Refresh() {}

CTooltip CProvinceSubView::GetTooltip(CGuiElement*) { return CTooltip(); }

bool CProvinceSubView::IsShown() const { return _pWindow != nullptr && _pWindow->IsShown(); }
