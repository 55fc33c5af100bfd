#include "gui/panelbase.h"

CPanelBase::~CPanelBase() = default;
void CPanelBase::DrawView() {}
CGuiCallback::~CGuiCallback() = default;
