/*
 * Keeps the list of listeners told when a window is hidden, and gives the optional window
 * operations defaults that do nothing or answer null or (0, 0), so a window kind overrides only
 * those it supports.
 */
#include "gui/windowbase.h"

CWindowListener::~CWindowListener() = default;

CWindowListenerHolder::CWindowListenerHolder() = default;

CWindowListenerHolder::~CWindowListenerHolder() = default;

void CWindowListenerHolder::AddListener(CWindowListener* pListener) { _Listeners.AddTail(pListener); }

bool CWindowListenerHolder::RemoveListener(CWindowListener* pListener)
{
    return _Listeners.Remove(_Listeners.Find(pListener));
}

CWindowListenerHolder* CWindowListenerHolder::GetSharedSource() const { return nullptr; }

// Calls through the stored raw pointers, so a listener must be removed before it is destroyed.
void CWindowListenerHolder::FireHidden()
{
    _Listeners.Walk([](CList<CWindowListener*>::CNode* pNode) { pNode->GetValue()->OnWindowHidden(); });
}

CWindowBase::CWindowBase(CGuiType* pType, CGuiManager* pManager) : CGuiElement(pType, pManager) {}

CWindowBase::~CWindowBase() = default;

// The default does not pass the point on to SetPosition: a window kind without its own override
// stays where it is.
void CWindowBase::SetOrientedPosition(std::int16_t, std::int16_t) {}
void CWindowBase::SetWindowSize(std::int16_t, std::int16_t) {}
CIntPair CWindowBase::GetGraphicsPosition() const { return CIntPair(0, 0); }
CWindow* CWindowBase::FindWindow(const CString&) const { return nullptr; }
void CWindowBase::HideChildWindows() {}
CGuiElement* CWindowBase::FindListBox(const CString&) const { return nullptr; }
void CWindowBase::SetUpSound(std::int32_t) {}
void CWindowBase::SetDownSound(std::int32_t) {}
void CWindowBase::RemoveAddedElements() {}
void CWindowBase::ForgetAddedElements() {}
void CWindowBase::SetGraphicsPosition(const CIntPair&) {}
