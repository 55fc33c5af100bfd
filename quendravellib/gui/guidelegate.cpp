/*
 * Empty defaults for the events a listener may leave alone.
 */
#include "gui/guidelegate.h"

CGuiDelegate::~CGuiDelegate() = default;

void CGuiDelegate::OnClicked(CGuiElement*) {}
void CGuiDelegate::OnDoubleClick() {}
void CGuiDelegate::OnRightClick(CGuiElement*) {}
