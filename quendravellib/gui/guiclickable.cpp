/*
 * Gives clickable widgets defaults that ignore calls and report no text or size.
 */
#include "gui/guiclickable.h"

CGuiClickable::CGuiClickable(CGuiType* pType, CGuiManager* pManager) : CGuiElement(pType, pManager) {}

CGuiClickable::~CGuiClickable() = default;

void CGuiClickable::ReservedArgumentHook(std::int32_t) {}
void CGuiClickable::SetSprite(const CString&) {}

const CString& CGuiClickable::GetText() const
{
    // Static, because the returned reference must outlive the call.
    static const CString s_sEmpty;
    return s_sEmpty;
}

void CGuiClickable::GetSize(CPoint16& size) const
{
    size.x = 0;
    size.y = 0;
}

void CGuiClickable::ReservedLastHook(std::int32_t) {}
