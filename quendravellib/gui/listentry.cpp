/*
 * Passes a list box's calls on to the row's window: place, measure, show, hide, parent and name.
 * Without a window these do nothing, and the size and position read (0, 0). The priority, detach
 * and ordering calls are empty here and left to derived rows.
 */
#include "gui/listentry.h"

#include "gui/fixedwindow.h"
#include "gui/guimanager.h"

CListEntry::CListEntry(CGuiManager* pManager, CScene* pParent, const CString& sTemplate)
    : _pWindow(nullptr), _bVisible(false), _pManager(pManager)
{
    if (_pManager != nullptr)
        _pWindow = _pManager->CreateWindow(sTemplate, pParent);
}

CListEntry::CListEntry(CGuiManager* pManager) : _pWindow(nullptr), _bVisible(false), _pManager(pManager) {}

// Within a destructor this runs the CloseWindow of this class, not a derived override, so a
// derived row has to close widgets of its own in its own destructor.
CListEntry::~CListEntry() { CloseWindow(); }

void CListEntry::SetPosition(const CPoint16& position)
{
    // Under a group object a window's translation adds to the group's.
    if (_pWindow != nullptr)
        _pWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
}

void CListEntry::SetPriority(float) {}

void CListEntry::CloseWindow()
{
    if (_pWindow == nullptr)
        return;
    // The manager may be gone already at shutdown, its windows with it.
    if (_pManager != nullptr && CGuiManager::GetInstance() == _pManager && _pManager->HasObject(_pWindow))
        _pWindow->Close();
    // Cleared even if the window was not closed here, so a second call, such as the destructor's
    // after an explicit one, returns at once.
    _pWindow = nullptr;
}

void CListEntry::GetSize(CPoint16& size) const
{
    size = _pWindow != nullptr ? _pWindow->GetWindowSize() : CPoint16(0, 0);
}

void CListEntry::Show()
{
    // Recorded apart from the window, so IsVisible also answers for a row without one.
    _bVisible = true;
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CListEntry::Hide()
{
    _bVisible = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CListEntry::GetPosition(CPoint16& position) const
{
    position = _pWindow != nullptr ? _pWindow->GetPosition() : CPoint16(0, 0);
}

void CListEntry::SetParentObject(CGraphicsObject* pParent)
{
    if (_pWindow != nullptr)
        _pWindow->SetParentObject(pParent);
}

void CListEntry::DetachParentObject() {}

void CListEntry::BringToFront() {}

void CListEntry::SendToBack() {}

void CListEntry::SetName(const CString& sName)
{
    if (_pWindow != nullptr)
        _pWindow->SetOwnerName(sName);
}
